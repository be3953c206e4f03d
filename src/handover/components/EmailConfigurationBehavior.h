#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"

#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <string>

class BigIconButtonBehavior;
class SmallIconButtonBehavior;

namespace UI {
class InputField;
class Text;
class Toggle;
} // namespace UI

// The form that mails a configuration to a customer: first name, last name,
// e-mail address, the terms check box, an error text under each of them and
// the send button.
class EmailConfigurationBehavior : public Engine::ComponentT<EmailConfigurationBehavior, CoreViewBehavior> {
public:
    using OnMenuButtonClickType = std::function<void(const std::string&)>;

    static void DescribeProperties(Engine::PropertyTable<EmailConfigurationBehavior> aTable);

    OnMenuButtonClickType OnClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> SubTitle;
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<BigIconButtonBehavior> SendButton;
    Engine::Ref<UI::Text> FirstNameLabel;
    Engine::Ref<UI::Text> LastNameLabel;
    Engine::Ref<UI::Text> EmailAddressLabel;
    Engine::Ref<UI::Text> TermsAndConditionsLabel;
    Engine::Ref<UI::InputField> FirstName;
    Engine::Ref<UI::InputField> LastName;
    Engine::Ref<UI::InputField> EmailAddress;
    Engine::Ref<UI::Toggle> TermsAndConditionsCheckbox;
    Engine::Ref<UI::Text> FirstNameError;
    Engine::Ref<UI::Text> LastNameError;
    Engine::Ref<UI::Text> EmailAddressError;
    Engine::Ref<UI::Text> TermsAndConditionsError;

    struct FormData {
        std::string FirstName;
        std::string LastName;
        std::string EmailAddress;
        bool AcceptedTerms = false;
    };

    // First name, last name, e-mail address, terms.
    using ErrorTexts = std::array<std::string, 4>;
    using ErrorFlags = std::array<bool, 4>;

    EmailConfigurationBehavior() = default;
    // Copied by its property table (Instantiate).
    EmailConfigurationBehavior(const EmailConfigurationBehavior&) = delete;

    void SetUIData(const nlohmann::json& aTable);
    FormData GetData() const;
    void SetErrorMessages(const ErrorTexts& aTexts);
    void SetShowErrorMessages(const ErrorFlags& aShow);

protected:
    void OnStart() override;

private:
    std::array<UI::Text*, 4> Errors() const;
    void OnButtonClick(const std::string& aId);
};
