/*
 * Drives a form with two password fields: it fills in texts and buttons from a table, forwards
 * button clicks and hands out what was typed. OnStart connects the three buttons to OnButtonClick,
 * which passes the button's id to whoever set OnClick. SetUIData takes a table from widget name to
 * that widget's values and can be called again to refresh texts and themes. The view does not
 * compare the passwords; its user reads them with GetData and answers through the two error
 * message methods, which set text and visibility separately.
 */
#include "src/shared/popups/ChangePasswordBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

using Table = std::unordered_map<std::string, WidgetData>;

// A widget missing from the table keeps its present text, while an entry without "label" clears
// it. With only "title" in the table, the title changes and the other labels stay.
void SetLabel(UI::Text* aText, const Table& aData, const std::string& aKey)
{
    const auto entry = aData.find(aKey);
    if (!aText || entry == aData.end()) {
        return;
    }
    const auto label = entry->second.find("label");
    aText->SetText(label != entry->second.end() ? label->second : std::string());
}

void ShowText(UI::Text* aText, bool aShow)
{
    if (aText) {
        aText->GetGameObject()->SetActive(aShow);
    }
}

// The themer looked for sits on the field's parent, not on the field itself. A missing field,
// parent or themer is passed over.
void ReapplyParentSprite(UI::InputField* aField)
{
    Engine::Transform* parent = aField ? aField->GetTransform()->GetParent() : nullptr;
    if (auto* themer = parent ? parent->GetGameObject()->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

} // namespace

// Adds listeners without removing earlier ones, so it must run once per view; a second run would
// report each click twice.
void ChangePasswordBehavior::OnStart()
{
    Engine::Ref<ChangePasswordBehavior> self(this);
    // Holds a reference that is resolved at each click, so a button that outlives the view reports
    // nothing. All three buttons share this one handler and are told apart by the id alone.
    auto report = [self](const std::string& aId) {
        if (ChangePasswordBehavior* view = self.Get()) {
            view->OnButtonClick(aId);
        }
    };
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        close->OnClick.AddListener(report);
    }
    // The close button is wired separately because it has a different type and cannot be in this
    // list.
    for (BigIconButtonBehavior* button : {SubmitButton.Get(), TermsAndConditionsButton.Get()}) {
        if (button) {
            button->OnClick.AddListener(report);
        }
    }
}

void ChangePasswordBehavior::OnButtonClick(const std::string& aId)
{
    // Without a receiver the click is dropped.
    if (OnClick) {
        OnClick(aId);
    }
}

// Each part is optional twice over: the widget may be missing from the view and its entry from the
// table. The key strings are a contract with whoever builds the table, and a misspelt one leaves
// its widget unchanged without any message.
void ChangePasswordBehavior::SetUIData(const Table& aData)
{
    SetLabel(Title.Get(), aData, "title");
    if (UI::Text* subTitle = SubTitle.Get()) {
        SetLabel(subTitle, aData, "subTitle");
        // Applied after the text is set, and also when the table has no "subTitle" entry.
        if (auto* themer = subTitle->GetGameObject()->GetComponent<LabelThemer>()) {
            themer->ApplyTheme();
        }
    }
    SetLabel(PasswordLabel.Get(), aData, "passwordLabel");
    SetLabel(RepeatPasswordLabel.Get(), aData, "repeatPasswordLabel");
    SetLabel(Description.Get(), aData, "descriptionLabel");
    if (SmallIconButtonBehavior* close = CloseButton.Get()) {
        if (const auto it = aData.find("closeButton"); it != aData.end()) {
            close->SetData(it->second);
        }
        // Outside the inner test, so the theme is refreshed even when the table brings no new data
        // for the button; the submit button below works the same way.
        close->ApplyTheme();
    }
    if (BigIconButtonBehavior* submit = SubmitButton.Get()) {
        if (const auto it = aData.find("submitButton"); it != aData.end()) {
            submit->SetData(it->second);
        }
        submit->ApplyTheme();
    }
    if (BigIconButtonBehavior* terms = TermsAndConditionsButton.Get()) {
        if (const auto it = aData.find("termsAndConditionsButton"); it != aData.end()) {
            terms->SetData(it->second);
        }
    }
    ReapplyParentSprite(Password.Get());
    ReapplyParentSprite(RepeatedPassword.Get());
}

// Overwrites both arguments. A missing field gives an empty string, which the caller cannot tell
// from a field left empty.
void ChangePasswordBehavior::GetData(std::string& aPassword, std::string& aRepeatedPassword) const
{
    aPassword = Password ? Password->GetText() : std::string();
    aRepeatedPassword = RepeatedPassword ? RepeatedPassword->GetText() : std::string();
}

// Changes the texts only; an error that is hidden stays hidden until SetShowErrorMessages shows
// it.
void ChangePasswordBehavior::SetErrorMessages(const std::string& aPasswordError,
                                              const std::string& aRepeatedPasswordError)
{
    if (UI::Text* error = PasswordError.Get()) {
        error->SetText(aPasswordError);
    }
    if (UI::Text* error = RepeatedPasswordError.Get()) {
        error->SetText(aRepeatedPasswordError);
    }
}

// Switches each message's whole object on or off and keeps its text, so hiding and showing brings
// the same message back.
void ChangePasswordBehavior::SetShowErrorMessages(bool aShowPasswordError, bool aShowRepeatedPasswordError)
{
    ShowText(PasswordError.Get(), aShowPasswordError);
    ShowText(RepeatedPasswordError.Get(), aShowRepeatedPasswordError);
}

// Empties what was typed but leaves the error messages alone; a caller resetting the form has to
// hide those as well.
void ChangePasswordBehavior::ClearEntries()
{
    for (UI::InputField* field : {Password.Get(), RepeatedPassword.Get()}) {
        if (field) {
            // Set without notifying, so that clearing the form does not count as typing.
            field->SetTextWithoutNotify("");
        }
    }
}

// The quoted names link the fields to the view template, so renaming one breaks that link even
// though the code still compiles. A new reference field needs an entry here too, and the base
// class adds its own properties first.
void ChangePasswordBehavior::DescribeProperties(Engine::PropertyTable<ChangePasswordBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("CloseButton", &ChangePasswordBehavior::CloseButton)
        .Reference("SubmitButton", &ChangePasswordBehavior::SubmitButton)
        .Reference("TermsAndConditionsButton", &ChangePasswordBehavior::TermsAndConditionsButton)
        .Reference("Password", &ChangePasswordBehavior::Password)
        .Reference("RepeatedPassword", &ChangePasswordBehavior::RepeatedPassword)
        .Reference("PasswordError", &ChangePasswordBehavior::PasswordError)
        .Reference("RepeatedPasswordError", &ChangePasswordBehavior::RepeatedPasswordError)
        .Reference("Title", &ChangePasswordBehavior::Title)
        .Reference("SubTitle", &ChangePasswordBehavior::SubTitle)
        .Reference("PasswordLabel", &ChangePasswordBehavior::PasswordLabel)
        .Reference("RepeatPasswordLabel", &ChangePasswordBehavior::RepeatPasswordLabel)
        .Reference("Description", &ChangePasswordBehavior::Description);
}
