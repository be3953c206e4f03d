/*
 * Fills, reads and marks up the e-mail form, leaving all checking of the entries to its owner.
 * SetUIData writes labels and themes from a JSON table, and OnStart ties the two buttons to the
 * one OnClick callback. The owner reads the entries with GetData, sets error texts with
 * SetErrorMessages and chooses which of them appear with SetShowErrorMessages. Each widget
 * reference is tested before use, so a form lacking some of them still works with the rest.
 */
#include "src/handover/components/EmailConfigurationBehavior.h"

#include "src/dealer/components/DealerFormTable.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using Table = DealerFormTable;

} // namespace

// The base class adds its properties first. Each string is the name under which a reference is
// listed, so a new widget member needs an entry here as well. OnClick is not listed and so is not
// carried by the table.
void EmailConfigurationBehavior::DescribeProperties(Engine::PropertyTable<EmailConfigurationBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    using B = EmailConfigurationBehavior;
    aTable.Reference("Title", &B::Title)
        .Reference("SubTitle", &B::SubTitle)
        .Reference("CloseButton", &B::CloseButton)
        .Reference("SendButton", &B::SendButton)
        .Reference("FirstNameLabel", &B::FirstNameLabel)
        .Reference("LastNameLabel", &B::LastNameLabel)
        .Reference("EmailAddressLabel", &B::EmailAddressLabel)
        .Reference("TermsAndConditionsLabel", &B::TermsAndConditionsLabel)
        .Reference("FirstName", &B::FirstName)
        .Reference("LastName", &B::LastName)
        .Reference("EmailAddress", &B::EmailAddress)
        .Reference("TermsAndConditionsCheckbox", &B::TermsAndConditionsCheckbox)
        .Reference("FirstNameError", &B::FirstNameError)
        .Reference("LastNameError", &B::LastNameError)
        .Reference("EmailAddressError", &B::EmailAddressError)
        .Reference("TermsAndConditionsError", &B::TermsAndConditionsError);
}

// The text a button passes along is ignored; a fixed id, "close" or "send", tells the owner which
// one was pressed.
void EmailConfigurationBehavior::OnStart()
{
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener([this](const std::string&) { OnButtonClick("close"); });
    }
    if (BigIconButtonBehavior* send = SendButton.Get()) {
        send->OnClick.AddListener([this](const std::string&) { OnButtonClick("send"); });
    }
}

// OnClick is read at the time of the click, so it may be set or replaced after OnStart. A click
// while it is empty does nothing.
void EmailConfigurationBehavior::OnButtonClick(const std::string& aId)
{
    if (OnClick) {
        OnClick(aId);
    }
}

// A table that is not an object changes nothing at all: no label, theme or activated field.
void EmailConfigurationBehavior::SetUIData(const nlohmann::json& aTable)
{
    if (!aTable.is_object()) {
        return;
    }
    const std::pair<const char*, UI::Text*> labels[] = {
        {"title", Title.Get()},
        {"subTitle", SubTitle.Get()},
        {"firstNameLabel", FirstNameLabel.Get()},
        {"lastNameLabel", LastNameLabel.Get()},
        {"emailAddressLabel", EmailAddressLabel.Get()},
        {"termsAndConditionsLabel", TermsAndConditionsLabel.Get()},
    };
    for (const auto& [key, text] : labels) {
        // A key without an entry leaves the label's present text in place.
        if (const auto label = Table::Entry(aTable, key); label && text) {
            text->SetText(*label);
        }
    }
    Table::Theme(SubTitle ? SubTitle->GetGameObject() : nullptr);
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->SetData(Table::Widget(aTable, "closeButton"));
        close->ApplyTheme();
    }
    if (BigIconButtonBehavior* send = SendButton.Get()) {
        send->SetData(Table::Widget(aTable, "sendButton"));
        send->ApplyTheme();
    }
    // Each call with a valid table activates the first name field again.
    if (UI::InputField* first = FirstName.Get()) {
        first->ActivateInputField();
    }
    for (UI::InputField* input : {FirstName.Get(), LastName.Get(), EmailAddress.Get()}) {
        // The theme goes to the object around each input, not to the input itself, hence the step
        // up to the parent.
        Engine::Transform* frame = input ? input->GetTransform()->GetParent() : nullptr;
        Table::Theme(frame ? frame->GetGameObject() : nullptr);
    }
    if (UI::Toggle* terms = TermsAndConditionsCheckbox.Get()) {
        Table::Theme(WidgetUtility::FindChild(terms->GetGameObject(), "Background"));
    }
}

// Entries are returned as typed, without trimming. A missing input gives "" and a missing check
// box counts as terms not accepted.
EmailConfigurationBehavior::FormData EmailConfigurationBehavior::GetData() const
{
    FormData data;
    data.FirstName = FirstName ? FirstName->GetText() : std::string();
    data.LastName = LastName ? LastName->GetText() : std::string();
    data.EmailAddress = EmailAddress ? EmailAddress->GetText() : std::string();
    data.AcceptedTerms = TermsAndConditionsCheckbox && TermsAndConditionsCheckbox->IsOn();
    return data;
}

// The order must match ErrorTexts and ErrorFlags, because the setters pair them by index: 2 is the
// e-mail address in all three. Entries may be null.
std::array<UI::Text*, 4> EmailConfigurationBehavior::Errors() const
{
    return {FirstNameError.Get(), LastNameError.Get(), EmailAddressError.Get(), TermsAndConditionsError.Get()};
}

// Changes the texts only; whether they are visible is left to SetShowErrorMessages.
void EmailConfigurationBehavior::SetErrorMessages(const ErrorTexts& aTexts)
{
    const auto errors = Errors();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i]) {
            errors[i]->SetText(aTexts[i]);
        }
    }
}

// Sets all four states, so flags of {false, false, true, false} show the e-mail error and hide the
// other three.
void EmailConfigurationBehavior::SetShowErrorMessages(const ErrorFlags& aShow)
{
    const auto errors = Errors();
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i]) {
            errors[i]->GetGameObject()->SetActive(aShow[i]);
        }
    }
}
