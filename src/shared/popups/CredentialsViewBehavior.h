#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace UI {
class InputField;
class Text;
} // namespace UI
class BigIconButtonBehavior;
class SmallIconButtonBehavior;

// The dealer-credentials popup: an e-mail and a password field with their
// labels and error texts, a close and an OK button reporting their ids.
class CredentialsViewBehavior : public Engine::ComponentT<CredentialsViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<CredentialsViewBehavior> aTable);

    // What a confirmed dealer password unlocks; travels as the notes' body.
    enum CredentialsCheckAction : std::int32_t {
        None = 0,
        OpenMenu = 1,
        OpenSettings = 2,
        DoLogout = 3,
        OpenDownloadHub = 4,
        OpenFeedbackForm = 5,
        OpenOneUnitMode = 6,
        CloseOneUnitMode = 7,
    };

    // (button id)
    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> OKButton;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> SubTitle;
    Engine::Ref<UI::InputField> EmailAddress;
    Engine::Ref<UI::InputField> Password;
    Engine::Ref<UI::Text> EmailAddressLabel;
    Engine::Ref<UI::Text> PasswordLabel;
    Engine::Ref<UI::Text> EmailAddressError;
    Engine::Ref<UI::Text> PasswordError;

    // Empties both fields, focuses the password and hides both errors.
    void Init();
    // Keys "title", "subTitle", "closeButton", "okButton", "emailAddressLabel",
    // "passwordLabel"; a text is the entry's "label".
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    // Empty for a missing field.
    void GetData(std::string& aEmail, std::string& aPassword) const;
    void SetErrorMessages(const std::string& aEmailError, const std::string& aPasswordError);
    void SetShowErrorMessages(bool aShowEmail, bool aShowPassword);
    void OnButtonClick(const std::string& aId);

protected:
    void OnStart() override;
};
