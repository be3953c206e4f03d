/*
 * Hooks the access-code popup's two buttons and reports both through OnClick. The close button is
 * found by child name in OnAwake, while the submit button is a bound reference and has to wait for
 * OnStart. Only the id is reported, so the typed code is read from inputField by whoever handles
 * it.
 */
#include "src/shared/popups/PasswordViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

void PasswordViewBehavior::OnAwake()
{
    Engine::Ref<PasswordViewBehavior> self(this);
    // Without such a child the reference stays empty, and the later steps skip the close button.
    if (Engine::Transform* child = GetTransform()->Find("CloseButton")) {
        _closeButton =
            Engine::Ref<BigIconButtonBehavior>(child->GetGameObject()->GetComponent<BigIconButtonBehavior>());
    }
    if (BigIconButtonBehavior* close = _closeButton.Get()) {
        close->OnClick.AddListener([self](const std::string& aId) {
            if (PasswordViewBehavior* view = self.Get()) {
                view->OnClickHandler(aId);
            }
        });
    }
}

// The template's references are bound after Awake.
void PasswordViewBehavior::OnStart()
{
    Engine::Ref<PasswordViewBehavior> self(this);
    if (UI::Button* submit = submitButton.Get()) {
        submit->GetOnClick().AddListener([self]() {
            if (PasswordViewBehavior* view = self.Get()) {
                // This click event carries no id, so the fixed SUBMIT_ID stands in for it.
                view->OnClickHandler(SUBMIT_ID);
            }
        });
    }
}

void PasswordViewBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    if (BigIconButtonBehavior* close = _closeButton.Get()) {
        if (const auto it = aData.find(CLOSE_BUTTON_KEY); it != aData.end()) {
            close->SetData(it->second);
        }
        // Themes the button even when the map holds no data for it.
        close->ApplyTheme();
    }
}

void PasswordViewBehavior::OnClickHandler(const std::string& aId)
{
    // A press before a callback is set does nothing.
    if (OnClick) {
        OnClick(aId);
    }
}

void PasswordViewBehavior::DescribeProperties(Engine::PropertyTable<PasswordViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("inputField", &PasswordViewBehavior::inputField)
        .Reference("submitButton", &PasswordViewBehavior::submitButton);
}
