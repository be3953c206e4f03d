/*
 * Shows the sprite that matches isOn, first from Awake and later on each SetState call.
 */
#include "src/shared/widgets/ToggleImageBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

void ToggleImageBehavior::Awake()
{
    SetState(isOn);
}

void ToggleImageBehavior::SetState(bool aState)
{
    UI::Image* target = Target.Get();
    if (!target) {
        return;
    }
    // Set after the Target check, so without a Target isOn keeps its old value and IsOn does not
    // report the refused state.
    isOn = aState;
    target->SetSprite(isOn ? OnState : OffState);
}

void ToggleImageBehavior::DescribeProperties(Engine::PropertyTable<ToggleImageBehavior> aTable)
{
    aTable.Reference("Target", &ToggleImageBehavior::Target)
        .Asset("OnState", &ToggleImageBehavior::OnState)
        .Asset("OffState", &ToggleImageBehavior::OffState)
        .Field("isOn", &ToggleImageBehavior::isOn);
}
