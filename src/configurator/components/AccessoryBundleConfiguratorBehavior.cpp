/*
 * Finds the done button when the view awakes, raises its presses as the view's own OnClick and
 * hands data and theme changes down to it. OnAwake fills the references that the other methods
 * read. They test each one before use, so a screen without the button still works and merely skips
 * that part.
 */
#include "src/configurator/components/AccessoryBundleConfiguratorBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "src/shared/themes/BaseThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

void AccessoryBundleConfiguratorBehavior::DescribeProperties(
    Engine::PropertyTable<AccessoryBundleConfiguratorBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.InternalReference("_doneButton", &AccessoryBundleConfiguratorBehavior::_doneButton)
        .InternalReference("_doneButtonCmp", &AccessoryBundleConfiguratorBehavior::_doneButtonCmp)
        .InternalReference("_themeableUIControls", &AccessoryBundleConfiguratorBehavior::_themeableUIControls);
}

void AccessoryBundleConfiguratorBehavior::OnAwake()
{
    Engine::Transform* done = GetTransform()->Find("DoneButton");
    _doneButton = Engine::Ref<Engine::GameObject>(done ? done->GetGameObject() : nullptr);
    // Cleared first so that entries the list already holds, such as ones carried over by the
    // property table, don't pile up with those gathered below.
    _themeableUIControls.clear();
    if (Engine::GameObject* button = _doneButton.Get()) {
        _themeableUIControls.emplace_back(button);
        _doneButtonCmp = Engine::Ref<BigIconButtonBehavior>(button->GetComponent<BigIconButtonBehavior>());
        if (BigIconButtonBehavior* component = _doneButtonCmp.Get()) {
            // The listener keeps a Ref instead of a bare this pointer: the view is looked up at
            // each press, and a press that finds it gone does nothing.
            const Engine::Ref<AccessoryBundleConfiguratorBehavior> self(this);
            component->OnClick.AddListener([self](const std::string& aId) {
                if (AccessoryBundleConfiguratorBehavior* view = self.Get()) {
                    view->OnButtonClick(aId);
                }
            });
        }
    }
    for (BaseThemer* themer : GetGameObject()->GetComponentsInChildren<BaseThemer>(true)) {
        _themeableUIControls.emplace_back(themer->GetGameObject());
    }
}

// Without a "doneButton" entry the button keeps the data it has; other keys are ignored.
void AccessoryBundleConfiguratorBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    const auto done = aData.find("doneButton");
    if (done != aData.end()) {
        if (BigIconButtonBehavior* button = _doneButtonCmp.Get()) {
            button->SetData(done->second);
        }
    }
}

void AccessoryBundleConfiguratorBehavior::ApplyTheme()
{
    for (const auto& control : _themeableUIControls) {
        if (Engine::GameObject* object = control.Get()) {
            for (BaseThemer* themer : object->GetComponents<BaseThemer>()) {
                themer->ApplyTheme();
            }
        }
    }
    // Runs after the themers, so the button's own theming wins where both set the same property.
    if (BigIconButtonBehavior* button = _doneButtonCmp.Get()) {
        button->ApplyTheme();
    }
}

void AccessoryBundleConfiguratorBehavior::OnButtonClick(const std::string& aId)
{
    OnClick.Invoke(aId);
}
