/*
 * Runs the sign-in form's view side: it turns widget events into calls on itself, and what it is
 * told into texts and colours. A login click passes both fields' contents to OnSubmit, while
 * leaving either field clears the whole error display. Error text goes through errorUpdate, which
 * OnUpdate writes to the label later, whereas field tints change at once. OnStart has to find the
 * error label before messages can be stored.
 */
#include "src/reviewtool/views/LoginBehavior.h"

#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/InputFieldBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ReviewTool {

void LoginBehavior::DescribeProperties(Engine::PropertyTable<LoginBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("Title", &LoginBehavior::Title)
        .Reference("loginButton", &LoginBehavior::loginButton)
        .Reference("inputEmail", &LoginBehavior::inputEmail)
        .Reference("inputPassword", &LoginBehavior::inputPassword)
        .Reference("errorField", &LoginBehavior::errorField)
        .InternalReference("errorText", &LoginBehavior::errorText);
}

void LoginBehavior::OnStart()
{
    // The listeners hold a Ref and resolve it at each event, so an event that arrives when the
    // view is gone does nothing.
    Engine::Ref<LoginBehavior> self(this);
    if (BigIconButtonBehavior* button = loginButton.Get()) {
        button->OnClick.AddListener([self](const std::string& aId) {
            if (LoginBehavior* view = self.Get())
                view->OnButtonClickHandler(aId);
        });
    }
    for (InputFieldBehavior* field : {inputEmail.Get(), inputPassword.Get()}) {
        if (!field)
            continue;
        field->OnEndEdit.AddListener([self](const std::string& aId, const std::string& aText) {
            if (LoginBehavior* view = self.Get())
                view->OnEndEditHandler(aId, aText);
        });
    }
    if (Engine::GameObject* field = errorField.Get())
        errorText = Engine::Ref<UI::Text>(field->GetComponentInChildren<UI::Text>(true));
    // Must come after errorText is bound, because SetErrorMessage drops any text while there is no
    // label.
    SetErrorMessage("");
}

void LoginBehavior::OnUpdate()
{
    // Only the last message set since the previous update is written; an empty optional means no
    // change, whereas an empty string clears the label.
    if (!errorUpdate)
        return;
    if (UI::Text* text = errorText.Get())
        text->SetText(*errorUpdate);
    errorUpdate.reset();
}

void LoginBehavior::SetUIData(const std::unordered_map<std::string, std::string>& aData)
{
    if (const auto it = aData.find("title"); it != aData.end() && Title)
        Title->SetText(it->second);
    // Each field receives the whole map plus its own "placeholder" entry. The second assignment
    // overwrites the first, so the e-mail field must be given its data before that.
    WidgetData fieldData(aData.begin(), aData.end());
    if (const auto it = aData.find("email_placeholder"); it != aData.end() && inputEmail) {
        fieldData["placeholder"] = it->second;
        inputEmail->SetData(fieldData);
    }
    if (const auto it = aData.find("password_placeholder"); it != aData.end() && inputPassword) {
        fieldData["placeholder"] = it->second;
        inputPassword->SetData(fieldData);
    }
}

void LoginBehavior::SetErrorMessage(const std::string& aText)
{
    if (errorText)
        errorUpdate = aText;
}

void LoginBehavior::SetErrorField(bool aError, InputFieldType aType)
{
    // The tests exclude the other field instead of naming this one, so ALL passes both: EMAIL
    // skips this block, PASSWORD skips the next.
    if (aType != InputFieldType::EMAIL && inputPassword) {
        MarkField(*inputPassword, _passwordColour, aError);
        _passwordMarked = aError;
    }
    if (aType != InputFieldType::PASSWORD && inputEmail) {
        MarkField(*inputEmail, _emailColour, aError);
        _emailMarked = aError;
    }
}

void LoginBehavior::MarkField(InputFieldBehavior& aField, std::optional<Render::Color>& aOwnColour, bool aError)
{
    UI::Image* background = aField.GetInputSprite();
    if (!background)
        return;
    // The colour is stored once, before the first tint. Reading it on every call would, on a
    // second error in a row, save the tint as the field's own colour and make it impossible to
    // restore.
    if (!aOwnColour)
        aOwnColour = background->GetColor();
    // A light tint: the placeholder and the typed text stay readable on it.
    background->SetColor(aError ? ERROR_TINT : *aOwnColour);
}

bool LoginBehavior::IsMarked(InputFieldType aType) const
{
    switch (aType) {
    case InputFieldType::EMAIL:
        return _emailMarked;
    case InputFieldType::PASSWORD:
        return _passwordMarked;
    // ALL asks whether both fields are marked, not whether at least one is.
    case InputFieldType::ALL:
        return _emailMarked && _passwordMarked;
    }
    return false;
}

void LoginBehavior::OnEndEditHandler(const std::string&, const std::string&)
{
    SetErrorField(false, InputFieldType::ALL);
    SetErrorMessage("");
}

void LoginBehavior::OnButtonClickHandler(const std::string&)
{
    // OnSubmit is empty when no mediator is attached, and the click is then ignored. A missing
    // field submits an empty string.
    if (OnSubmit)
        OnSubmit(inputEmail ? inputEmail->GetText() : std::string(),
                 inputPassword ? inputPassword->GetText() : std::string());
}

} // namespace ReviewTool
