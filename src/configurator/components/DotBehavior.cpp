/*
 * Reports a click on the dot's button as an index through OnClicked, which is read at click time
 * and so may be set after Awake.
 */
#include "src/configurator/components/DotBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Button.h"

void DotBehavior::DescribeProperties(Engine::PropertyTable<DotBehavior> aTable)
{
    aTable.Field("itemIndex", &DotBehavior::itemIndex);
}

void DotBehavior::Awake()
{
    auto* button = GetGameObject()->GetComponentInChildren<UI::Button>(true);
    if (!button) {
        return;
    }
    button->GetOnClick().RemoveAllListeners();
    // Held as a Ref, so a click after the dot is gone does nothing.
    const Engine::Ref<DotBehavior> self(this);
    button->GetOnClick().AddListener([self] {
        DotBehavior* dot = self.Get();
        if (dot && dot->OnClicked) {
            dot->OnClicked(dot->itemIndex);
        }
    });
}
