#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace UI {
class InputField;
class Text;
} // namespace UI
class BigIconButtonBehavior;
class SmallIconButtonBehavior;

// The change-password popup of a temporary account: the new password twice
// with an error text under each, a terms button, submit and close. Buttons
// report their ids through OnClick; every element may be missing.
class ChangePasswordBehavior : public Engine::ComponentT<ChangePasswordBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ChangePasswordBehavior> aTable);

    // (button id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> SubmitButton;
    Engine::Ref<BigIconButtonBehavior> TermsAndConditionsButton;
    Engine::Ref<UI::InputField> Password;
    Engine::Ref<UI::InputField> RepeatedPassword;
    Engine::Ref<UI::Text> PasswordError;
    Engine::Ref<UI::Text> RepeatedPasswordError;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> SubTitle;
    Engine::Ref<UI::Text> PasswordLabel;
    Engine::Ref<UI::Text> RepeatPasswordLabel;
    Engine::Ref<UI::Text> Description;

    void Init() {}
    // Keys "title", "subTitle", "passwordLabel", "repeatPasswordLabel",
    // "descriptionLabel" (their "label"), "closeButton", "submitButton",
    // "termsAndConditionsButton" (button data).
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    // Empty for a missing field.
    void GetData(std::string& aPassword, std::string& aRepeatedPassword) const;
    void SetErrorMessages(const std::string& aPasswordError, const std::string& aRepeatedPasswordError);
    void SetShowErrorMessages(bool aShowPasswordError, bool aShowRepeatedPasswordError);
    // Empties both entries without telling their listeners.
    void ClearEntries();

protected:
    void OnStart() override;

private:
    void OnButtonClick(const std::string& aId);
};
