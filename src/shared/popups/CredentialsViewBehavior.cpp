/*
 * Fills, reads and resets the e-mail and password popup and funnels its two buttons into one
 * callback. OnStart hooks the buttons; a press then runs through OnButtonClick to whatever OnClick
 * holds at that moment. Texts and button data come in through SetUIData as a map keyed by element,
 * and GetData hands the typed entries back. Error wording and error visibility are set by separate
 * calls. An element whose reference is empty is skipped.
 */
#include "src/shared/popups/CredentialsViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

// Returns an empty string in two cases that aFound tells apart: with no "title" key it is false,
// with a "title" entry that has no "label" it is true.
std::string LabelOf(const std::unordered_map<std::string, WidgetData>& aData, const std::string& aKey, bool& aFound)
{
    const auto entry = aData.find(aKey);
    aFound = entry != aData.end();
    if (!aFound) {
        return {};
    }
    const auto label = entry->second.find("label");
    return label != entry->second.end() ? label->second : std::string();
}

void SetLabel(UI::Text* aText, const std::unordered_map<std::string, WidgetData>& aData, const std::string& aKey)
{
    bool found = false;
    const std::string label = LabelOf(aData, aKey, found);
    // An absent key leaves the text as it stands, while an entry without a "label" blanks it.
    if (aText && found) {
        aText->SetText(label);
    }
}

// Switches the text's whole object, not just the text component.
void ShowText(UI::Text* aText, bool aShow)
{
    if (aText) {
        aText->GetGameObject()->SetActive(aShow);
    }
}

} // namespace

void CredentialsViewBehavior::OnStart()
{
    // The listeners keep a Ref and resolve it on each press, so a press that arrives when the view
    // no longer resolves is dropped.
    Engine::Ref<CredentialsViewBehavior> self(this);
    auto report = [self](const std::string& aId) {
        if (CredentialsViewBehavior* view = self.Get()) {
            view->OnButtonClick(aId);
        }
    };
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener(report);
    }
    if (BigIconButtonBehavior* ok = OKButton.Get()) {
        ok->OnClick.AddListener(report);
    }
}

void CredentialsViewBehavior::OnButtonClick(const std::string& aId)
{
    // Checked at press time, so OnClick may be set or replaced after OnStart.
    if (OnClick) {
        OnClick(aId);
    }
}

void CredentialsViewBehavior::Init()
{
    for (UI::InputField* field : {EmailAddress.Get(), Password.Get()}) {
        if (field) {
            field->SetTextWithoutNotify("");
        }
    }
    if (UI::InputField* password = Password.Get()) {
        password->ActivateInputField();
    }
    // Hides the errors but keeps their wording, which stays until the next SetErrorMessages.
    SetShowErrorMessages(false, false);
}

void CredentialsViewBehavior::SetUIData(const std::unordered_map<std::string, WidgetData>& aData)
{
    SetLabel(Title.Get(), aData, "title");
    if (UI::Text* subTitle = SubTitle.Get()) {
        SetLabel(subTitle, aData, "subTitle");
        // The subtitle is re-themed on each call, even when the map has no "subTitle".
        if (auto* themer = subTitle->GetGameObject()->GetComponent<LabelThemer>()) {
            themer->ApplyTheme();
        }
    }
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        if (const auto it = aData.find("closeButton"); it != aData.end()) {
            close->SetData(it->second);
        }
        // Outside the lookup, so a call without "closeButton" still applies the theme.
        close->ApplyTheme();
    }
    if (BigIconButtonBehavior* ok = OKButton.Get()) {
        if (const auto it = aData.find("okButton"); it != aData.end()) {
            ok->SetData(it->second);
        }
        ok->ApplyTheme();
    }
    SetLabel(EmailAddressLabel.Get(), aData, "emailAddressLabel");
    SetLabel(PasswordLabel.Get(), aData, "passwordLabel");
}

void CredentialsViewBehavior::GetData(std::string& aEmail, std::string& aPassword) const
{
    // Both outputs are overwritten, so nothing the caller had in them survives a missing field.
    aEmail = EmailAddress ? EmailAddress->GetText() : std::string();
    aPassword = Password ? Password->GetText() : std::string();
}

void CredentialsViewBehavior::SetErrorMessages(const std::string& aEmailError, const std::string& aPasswordError)
{
    // Changes wording only; a hidden error stays hidden until SetShowErrorMessages.
    if (UI::Text* email = EmailAddressError.Get()) {
        email->SetText(aEmailError);
    }
    if (UI::Text* password = PasswordError.Get()) {
        password->SetText(aPasswordError);
    }
}

void CredentialsViewBehavior::SetShowErrorMessages(bool aShowEmail, bool aShowPassword)
{
    ShowText(EmailAddressError.Get(), aShowEmail);
    ShowText(PasswordError.Get(), aShowPassword);
}

void CredentialsViewBehavior::DescribeProperties(Engine::PropertyTable<CredentialsViewBehavior> aTable)
{
    // Hands the same table to the base class, so its properties are described along with these.
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("CloseButton", &CredentialsViewBehavior::CloseButton)
        .Reference("OKButton", &CredentialsViewBehavior::OKButton)
        .Reference("Title", &CredentialsViewBehavior::Title)
        .Reference("SubTitle", &CredentialsViewBehavior::SubTitle)
        .Reference("EmailAddress", &CredentialsViewBehavior::EmailAddress)
        .Reference("Password", &CredentialsViewBehavior::Password)
        .Reference("EmailAddressLabel", &CredentialsViewBehavior::EmailAddressLabel)
        .Reference("PasswordLabel", &CredentialsViewBehavior::PasswordLabel)
        .Reference("EmailAddressError", &CredentialsViewBehavior::EmailAddressError)
        .Reference("PasswordError", &CredentialsViewBehavior::PasswordError);
}
