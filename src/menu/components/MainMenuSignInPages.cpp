// The side menu view's sign-in pages inside SignInLayer: switching them, their fields, errors and results.
#include "src/menu/components/MainMenuBehavior.h"

#include "src/menu/components/MainMenuViewParts.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "platform/text/Replace.h"
#include "platform/text/Trim.h"
#include "src/utilities/formatting/StringUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include <cmath>

using namespace MainMenuView;

namespace {

// Runs the sign-in pages: wires their buttons, switches them, reads and resets their fields, and
// shows errors and results. Switching goes through SwitchPage, which marks the page in front by
// letting its canvas group block raycasts. GetActiveSignInPage reads that mark back, and
// GetShownSignInErrors uses the answer to pick the errors it lists. SetUISignInData has to run
// before UpdateDeviceAuthorizationResponse, since it stores the description that the latter fills
// in. Taps leave through OnButtonClickHandler and ticks through OnButtonToggled. The small helpers
// accept an empty reference, so a view without some elements still works.
std::string TextOf(const Engine::Ref<UI::InputField>& aField)
{
    const UI::InputField* field = aField.Get();
    return field ? field->GetText() : std::string();
}

void Clear(const Engine::Ref<UI::InputField>& aField)
{
    if (UI::InputField* field = aField.Get()) {
        // Emptied without a change event, so a reset does not look like typing to the field's
        // listeners.
        field->SetTextWithoutNotify("");
    }
}

void SetText(const Engine::Ref<UI::Text>& aLabel, const std::string& aText)
{
    if (UI::Text* label = aLabel.Get()) {
        label->SetText(aText);
    }
}

// A flagged error shows with its text; an unflagged one hides and keeps its text.
void ShowError(const Engine::Ref<UI::Text>& aLabel, const std::string& aText, bool aShow)
{
    if (UI::Text* label = aLabel.Get()) {
        if (aShow) {
            label->SetText(aText);
        }
        label->GetGameObject()->SetActive(aShow);
    }
}

// Goes further than ShowError with its flag off: the text is dropped as well, so no old message is
// left in the label after a reset.
void HideAndEmpty(const Engine::Ref<UI::Text>& aLabel)
{
    if (UI::Text* label = aLabel.Get()) {
        label->SetText("");
        label->GetGameObject()->SetActive(false);
    }
}

// The -1 for a missing list keeps it apart from row 0, a real choice. Callers have to check for it
// before using the result as an index.
int SelectedRow(const Engine::Ref<DropDownListBehavior>& aList)
{
    const DropDownListBehavior* list = aList.Get();
    return list ? list->GetSelected() : -1;
}

bool Ticked(const Engine::Ref<UI::Toggle>& aBox)
{
    const UI::Toggle* box = aBox.Get();
    return box && box->IsOn();
}

void SelectFirstRow(const Engine::Ref<DropDownListBehavior>& aList)
{
    // An empty list is left alone because it has no row 0 to select. The list therefore has to be
    // filled before a page that relies on this is opened.
    if (DropDownListBehavior* list = aList.Get(); list && !list->GetListItems().empty()) {
        list->SetSelected(0);
        list->SetSelectedLabel(0);
    }
}

// On: active, taking input, fading in. Off: no input, fading out; a page
// that shows nothing is left as it is, so pages never shown do not flash.
void SwitchPage(Engine::GameObject* aPage, bool aOn, bool aActivate)
{
    if (!aPage) {
        return;
    }
    // Does not depend on aOn: a page being switched off is activated too. The active flag alone
    // therefore does not tell which page is in front. With aActivate false, the object's own
    // active state stays as it was.
    if (aActivate) {
        aPage->SetActive(true);
    }
    auto* group = aPage->GetComponent<UI::CanvasGroup>();
    if (group) {
        // Changes at once and does not wait for the fade, so a page that is still fading out takes
        // no more taps.
        group->SetBlocksRaycasts(aOn);
    }
    auto* fade = aPage->GetComponent<FadeInOutAnimation>();
    if (!fade) {
        return;
    }
    // Fading out needs one of three things: a fade under way, no group to read the alpha from, or
    // an alpha above 0. A page at alpha 0 with no fade running is skipped. A page at alpha 0 whose
    // fade-in has just begun counts as running, so it is turned round and does not go on to
    // appear.
    if (aOn) {
        fade->FadeIn();
    } else if (fade->IsRunning() || !group || group->GetAlpha() > 0.0f) {
        fade->FadeOut();
    }
}

} // namespace

void MainMenuBehavior::ConnectSignInPages()
{
    // The listeners hold this reference and ask it again at each tap, so a tap that comes when the
    // view is gone reports nothing.
    Engine::Ref<MainMenuBehavior> self(this);
    // One listener serves all the buttons below, since each button hands over its own id. That id
    // comes from the data set on the button, not from this method.
    auto report = [self](const std::string& aId) {
        if (MainMenuBehavior* view = self.Get()) {
            view->OnButtonClickHandler(aId);
        }
    };
    for (SmallIconButtonBehavior* button :
         {SignInBackButton.Get(), KorvaniLoginBackButton.Get(), NewAccountBackButton_1.Get(),
          NewAccountBackButton_2.Get(), NewAccountBackButton_3.Get(), NewAccountBackButton_4.Get(),
          NewAccountTermsAndConditionsButton.Get(), SocialRegistrationTermsAndConditionsButton.Get(),
          ForgotPasswordBackButton_1.Get(), ForgotPasswordBackButton_2.Get(), DeviceAuthorizationBackButton.Get()}) {
        if (button) {
            // Old listeners go first, so connecting a second time does not report one tap twice.
            // This also drops listeners that other code added to the button, so such code has to
            // add them after this call.
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener(report);
        }
    }
    for (BigIconButtonBehavior* button :
         {FacebookLoginButton.Get(), GooglePlusLoginButton.Get(), KorvaniLoginButton.Get(), CreateAnAccountButton.Get(),
          KorvaniLoginNowButton.Get(), ForgotPasswordButton.Get(), NewAccountNextButton.Get(),
          NewAccountSendButton.Get(), SocialRegistrationSendButton.Get(), ForgotPasswordSendButton.Get()}) {
        if (button) {
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener(report);
        }
    }
    // A check box reports just its new state, so the ids are fixed here and not taken from the
    // text table.
    const std::pair<UI::Toggle*, const char*> boxes[] = {
        {NewAccountTermsAndConditionsCheckbox.Get(), "new_account_terms_and_conditions"},
        {SocialRegistrationTermsAndConditionsCheckbox.Get(), "social_registration_terms_and_conditions"}};
    for (const auto& [box, id] : boxes) {
        if (box) {
            box->GetOnValueChanged().RemoveAllListeners();
            // The id is copied into the listener as a string. OnButtonToggled is looked up when
            // the box changes, so it may be assigned after the pages are connected.
            box->GetOnValueChanged().AddListener([self, name = std::string(id)](bool aOn) {
                if (MainMenuBehavior* view = self.Get(); view && view->OnButtonToggled) {
                    view->OnButtonToggled(name, aOn);
                }
            });
        }
    }
}

void MainMenuBehavior::PopulateNewKorvaniAccountCountriesList(const std::vector<std::string>& aCountries)
{
    if (DropDownListBehavior* list = KorvaniAccountCountrieList.Get()) {
        FillList(*list, aCountries);
    }
}

void MainMenuBehavior::PopulateSocialRegistrationCountriesList(const std::vector<std::string>& aCountries)
{
    if (DropDownListBehavior* list = SocialRegistrationCountriesList.Get()) {
        FillList(*list, aCountries);
    }
}

void MainMenuBehavior::PopulateTitlesList(const std::vector<std::string>& aTitles)
{
    if (DropDownListBehavior* list = TitleList.Get()) {
        // Filled directly and not through FillList as the country lists are, with the rows named
        // in the loop below.
        list->Populate(aTitles);
        const auto& items = list->GetListItems();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (Engine::GameObject* row = items[i].itemObject.Get()) {
                // Names follow the position in the list: three titles give Row_0, Row_1 and Row_2.
                // A row without an object is passed over but still uses up its number, so if the
                // middle one is missing the names are Row_0 and Row_2.
                row->SetName("Row_" + std::to_string(i));
            }
        }
    }
}

void MainMenuBehavior::EnableKorvaniLogin(bool aEnable)
{
    SwitchPage(KorvaniLoginLayer.Get(), aEnable, true);
}

void MainMenuBehavior::EnableSignInOptions(bool aEnable)
{
    SwitchPage(SignInOptionsLayer.Get(), aEnable, true);
}

void MainMenuBehavior::SwitchToKorvaniCredentials(bool aEnable)
{
    // Both pages are switched in the same call with opposite values, so after it just one of these
    // two takes input. The account, reset and device pages are not touched.
    EnableKorvaniLogin(aEnable);
    EnableSignInOptions(!aEnable);
}

void MainMenuBehavior::ShowDeviceAuthorizationLayer(bool aEnable)
{
    SwitchPage(DeviceAuthorizationLayer.Get(), aEnable, true);
    // Switching the device page off brings no other page back. The caller has to turn on the page
    // that should follow, for example with EnableSignInOptions(true).
    if (aEnable) {
        EnableKorvaniLogin(false);
        EnableSignInOptions(false);
    }
}

void MainMenuBehavior::UpdateDeviceAuthorizationResponse(const std::string& aUrl, const std::string& aUserCode)
{
    // Starts from the stored description and not from the label, whose "{0}" is gone after the
    // first call. With "Open {0}", a first address A shows "Open A" and a later B shows "Open B".
    // Before the text table has supplied a description, the stored one is empty and so is the
    // label.
    SetText(DeviceAuthorizationDescription, Text::ReplaceAll(_deviceAuthorizationDescription, "{0}", aUrl));
    SetText(DeviceAuthorizationCodeField, aUserCode);
}

void MainMenuBehavior::OpenCreateAnAccountView(bool aOpen, int aIndex)
{
    Engine::GameObject* pages[] = {NewAccountLayer_1.Get(), NewAccountLayer_2.Get(), NewAccountLayer_3.Get(),
                                   NewAccountLayer_4.Get()};
    // At most one page matches: with aOpen set and aIndex 1, the second page goes on and the other
    // three go off. An index outside 0 to 3 matches none, and as the options go off below too,
    // neither they nor an account page would take input.
    for (int k = 0; k < 4; ++k) {
        SwitchPage(pages[k], aOpen && k == aIndex, true);
    }
    // The options page is not activated here, so it has to be active already when it comes back.
    // Closing makes it take input again and fades it in.
    SwitchPage(SignInOptionsLayer.Get(), !aOpen, false);
    // The pages with lists start on their first rows at each opening. Opening index 1 again, say
    // on the way back from a later page, therefore replaces the title and country chosen before.
    if (aOpen && aIndex == 1) {
        SelectFirstRow(TitleList);
        SelectFirstRow(KorvaniAccountCountrieList);
    } else if (aOpen && aIndex == 3) {
        SelectFirstRow(SocialRegistrationCountriesList);
    }
}

void MainMenuBehavior::OpenForgotPasswordView(bool aOpen, int aIndex)
{
    SwitchPage(ForgotPasswordLayer_1.Get(), aOpen && aIndex == 0, true);
    SwitchPage(ForgotPasswordLayer_2.Get(), aOpen && aIndex == 1, true);
    // Closing returns to the login form, not to the options as OpenCreateAnAccountView does. The
    // form is not activated here, so it has to be active already.
    SwitchPage(KorvaniLoginLayer.Get(), !aOpen, false);
}

void MainMenuBehavior::GetKorvaniLoginCredentials(std::string& aUserName, std::string& aPassword) const
{
    // Texts are handed over as the fields hold them: nothing is trimmed or checked here, so that
    // is left to the caller. The same holds for the other getters below.
    aUserName = TextOf(UserNameEditBox);
    aPassword = TextOf(PasswordEditBox);
}

void MainMenuBehavior::GetNewKorvaniAccountCredentials(std::string& aUserName, std::string& aPassword,
                                                       std::string& aRepeatedPassword) const
{
    aUserName = TextOf(NewAccountUserNameEditBox);
    aPassword = TextOf(NewAccountPasswordEditBox);
    // The two passwords are returned side by side and not compared here.
    aRepeatedPassword = TextOf(NewAccountRepeatedPasswordEditBox);
}

void MainMenuBehavior::GetNewKorvaniAccountData(int& aTitleIndex, std::string& aFirstName, std::string& aLastName,
                                                int& aCountryIndex, std::string& aDay, std::string& aMonth,
                                                std::string& aYear, bool& aTermsAndConditionsAccepted) const
{
    // Title and country are row numbers, so they mean something only against the lists last passed
    // to the populate methods. Either is -1 when its list is missing.
    aTitleIndex = SelectedRow(TitleList);
    aFirstName = TextOf(FirstNameEditBox);
    aLastName = TextOf(LastNameEditBox);
    aCountryIndex = SelectedRow(KorvaniAccountCountrieList);
    // The date stays three separate texts. Turning them into numbers and checking that they form a
    // real date is up to the caller.
    aDay = TextOf(DayEditBox);
    aMonth = TextOf(MonthEditBox);
    aYear = TextOf(YearEditBox);
    aTermsAndConditionsAccepted = Ticked(NewAccountTermsAndConditionsCheckbox);
}

void MainMenuBehavior::SetSocialRegistrationData(const std::string& aEmailAddress, const std::string& aFirstName,
                                                 const std::string& aLastName)
{
    // These are plain labels and not input fields, so the user cannot edit them here. That is why
    // GetSocialRegistrationData returns just the country row and the tick.
    SetText(SocialRegistrationEMailLabel, aEmailAddress);
    SetText(SocialRegistrationFirstNameLabel, aFirstName);
    SetText(SocialRegistrationLastNameLabel, aLastName);
}

void MainMenuBehavior::GetSocialRegistrationData(int& aCountryIndex, bool& aTermsAndConditionsAccepted) const
{
    aCountryIndex = SelectedRow(SocialRegistrationCountriesList);
    aTermsAndConditionsAccepted = Ticked(SocialRegistrationTermsAndConditionsCheckbox);
}

void MainMenuBehavior::GetForgotPasswordEmail(std::string& aEmailAddress) const
{
    aEmailAddress = TextOf(ForgotPasswordEmailEditBox);
}

void MainMenuBehavior::SetKorvaniLoginInputErrors(const std::string& aUserNameError, const std::string& aPasswordError,
                                                  bool aShowUserNameError, bool aShowPasswordError)
{
    // Both labels are set on each call, so a call describes the whole state of the form. With just
    // the password flag set, a user name error from an earlier call disappears.
    ShowError(UserNameErrorLabel, aUserNameError, aShowUserNameError);
    ShowError(PasswordErrorLabel, aPasswordError, aShowPasswordError);
}

void MainMenuBehavior::SetNewKorvaniAccountInputErrors_1(const std::string& aUserNameError,
                                                         const std::string& aPasswordError,
                                                         const std::string& aRepeatedPasswordError,
                                                         bool aShowUserNameError, bool aShowPasswordError,
                                                         bool aShowRepeatedPasswordError)
{
    ShowError(NewAccountUserNameErrorLabel, aUserNameError, aShowUserNameError);
    ShowError(NewAccountPasswordErrorLabel, aPasswordError, aShowPasswordError);
    ShowError(NewAccountRepeatPasswordErrorLabel, aRepeatedPasswordError, aShowRepeatedPasswordError);
}

void MainMenuBehavior::SetNewKorvaniAccountInputErrors_2(const std::string& aFirstNameError,
                                                         const std::string& aLastNameError,
                                                         const std::string& aBirthDateError,
                                                         const std::string& aTermsAndConditionsError,
                                                         bool aShowFirstNameError, bool aShowLastNameError,
                                                         bool aShowBirthDateError, bool aShowTermsAndConditionsError)
{
    ShowError(NewAccountFirstNameErrorLabel, aFirstNameError, aShowFirstNameError);
    ShowError(NewAccountLastNameErrorLabel, aLastNameError, aShowLastNameError);
    // Day, month and year share this one error label, so the caller has to fold their problems
    // into a single text.
    ShowError(NewAccountBirthDateErrorLabel, aBirthDateError, aShowBirthDateError);
    ShowError(NewAccountTermsAndConditionsErrorLabel, aTermsAndConditionsError, aShowTermsAndConditionsError);
}

void MainMenuBehavior::SetSocialRegistrationInputErrors(const std::string& aTermsAndConditionsError, bool aShow)
{
    ShowError(SocialRegistrationTermsAndConditionsErrorLabel, aTermsAndConditionsError, aShow);
}

void MainMenuBehavior::SetForgotPasswordInputErrors(const std::string& aEmailError, bool aShow)
{
    ShowError(ForgotPasswordEmailErrorLabel, aEmailError, aShow);
}

void MainMenuBehavior::SetNewKorvaniAccountResult(bool, const std::string& aMessage)
{
    // Fills in the text and switches no page. Showing the page is a separate call to
    // OpenCreateAnAccountView.
    SetText(NewAccountResultMessageLabel, aMessage);
}

void MainMenuBehavior::SetForgotPasswordResult(bool, const std::string& aMessage)
{
    // Here too the page is switched separately, through OpenForgotPasswordView.
    SetText(ForgotPasswordResultMessageLabel, aMessage);
}

void MainMenuBehavior::ResetKorvaniLoginCredentials()
{
    Clear(UserNameEditBox);
    Clear(PasswordEditBox);
    HideAndEmpty(UserNameErrorLabel);
    HideAndEmpty(PasswordErrorLabel);
}

void MainMenuBehavior::ResetNewKorvaniAccountCredentials()
{
    // Covers the fields of both the credentials step and the personal data step, so one call
    // empties what was typed in either. The list holds pointers, so the references themselves are
    // not copied.
    for (const Engine::Ref<UI::InputField>* field :
         {&NewAccountUserNameEditBox, &NewAccountPasswordEditBox, &NewAccountRepeatedPasswordEditBox, &FirstNameEditBox,
          &LastNameEditBox, &DayEditBox, &MonthEditBox, &YearEditBox}) {
        Clear(*field);
    }
    for (const Engine::Ref<UI::Text>* label :
         {&NewAccountUserNameErrorLabel, &NewAccountPasswordErrorLabel, &NewAccountRepeatPasswordErrorLabel}) {
        HideAndEmpty(*label);
    }
    // A list has no empty state to go back to, so its reset is the first row. Without rows nothing
    // happens.
    SelectFirstRow(TitleList);
}

void MainMenuBehavior::ResetSocialRegistrationView()
{
    // Goes through the setter with empty texts, so a label added there is emptied here as well.
    SetSocialRegistrationData("", "", "");
}

void MainMenuBehavior::ResetForgotPasswordView()
{
    Clear(ForgotPasswordEmailEditBox);
    HideAndEmpty(ForgotPasswordEmailErrorLabel);
}

std::string MainMenuBehavior::GetActiveSignInPage() const
{
    // The order matters if two pages should take input at once: the one named first here wins,
    // starting with the options page.
    for (const Engine::Ref<Engine::GameObject>* page :
         {&SignInOptionsLayer, &KorvaniLoginLayer, &NewAccountLayer_1, &NewAccountLayer_2, &NewAccountLayer_3,
          &NewAccountLayer_4, &ForgotPasswordLayer_1, &ForgotPasswordLayer_2, &DeviceAuthorizationLayer}) {
        const Engine::GameObject* object = page->Get();
        const auto* group = object ? object->GetComponent<UI::CanvasGroup>() : nullptr;
        // Input is the test, not visibility. A page that is fading out can still be seen but no
        // longer blocks raycasts, so it does not count. A page without a canvas group is never
        // reported, even if it is active.
        if (object && object->IsActiveSelf() && group && group->GetBlocksRaycasts()) {
            // This is the object's name in the scene, not the name of the member that refers to
            // it.
            return object->GetName();
        }
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> MainMenuBehavior::GetShownSignInErrors() const
{
    std::vector<std::pair<std::string, std::string>> shown;
    for (const Engine::Ref<UI::Text>* label :
         {&UserNameErrorLabel, &PasswordErrorLabel, &NewAccountUserNameErrorLabel, &NewAccountPasswordErrorLabel,
          &NewAccountRepeatPasswordErrorLabel, &NewAccountFirstNameErrorLabel, &NewAccountLastNameErrorLabel,
          &NewAccountBirthDateErrorLabel, &NewAccountTermsAndConditionsErrorLabel,
          &SocialRegistrationTermsAndConditionsErrorLabel, &ForgotPasswordEmailErrorLabel}) {
        const UI::Text* text = label->Get();
        // The page is taken to be the label's direct parent. An error label placed deeper, inside
        // a group of its own, would be compared by that group's name and left out.
        const Engine::Transform* page = text ? text->GetTransform()->GetParent() : nullptr;
        // Only the page in front shows its errors; the others keep theirs hidden.
        if (text && text->GetGameObject()->IsActiveSelf() && page &&
            page->GetGameObject()->GetName() == GetActiveSignInPage()) {
            // The label's object name comes first, then its text. Entries follow the order of the
            // list above, not their place on the screen.
            shown.emplace_back(text->GetGameObject()->GetName(), text->GetText());
        }
    }
    return shown;
}

void MainMenuBehavior::SetUISignInData(const TextTable& aData)
{
    // The table is split into groups by how a text is treated: these labels show it as given, and
    // the two groups further down change its capitals first.
    const std::pair<const char*, UI::Text*> labels[] = {
        {"loginRegisterTitle", LoginRegisterTitle.Get()},
        {"orLabel", OrLabel.Get()},
        {"korvaniLoginTitle", KorvaniLoginTitle.Get()},
        {"userNamePlaceholder", UserNamePlaceholderLabel.Get()},
        {"newAccountSubtitle_1", NewAccountSubtitle_1.Get()},
        {"newAccountSubtitle_2", NewAccountSubtitle_2.Get()},
        {"newAccountSubtitle_4", NewAccountSubtitle_4.Get()},
        {"newAccountUserNamePlaceholder", NewAccountUserNamePlaceholderLabel.Get()},
        {"newAccountBirthDateLabel", NewAccountBirthDateLabel.Get()},
        {"newAccountDayPlaceholder", NewAccountDayPlaceholderLabel.Get()},
        {"newAccountMonthPlaceholder", NewAccountMonthPlaceholderLabel.Get()},
        {"newAccountYearPlaceholder", NewAccountYearPlaceholderLabel.Get()},
        {"newAccountTermsAndConditionsLabel", NewAccountTermsAndConditionsLabel.Get()},
        {"forgotPasswordEmailPlaceholder", ForgotPasswordEmailPlaceholderLabel.Get()},
        {"deviceAuthorizationLabel", DeviceAuthorizationLabel.Get()},
        {"deviceAuthorizationDescription", DeviceAuthorizationDescription.Get()},
        {"deviceAuthorizationCodeLabel", DeviceAuthorizationCodeLabel.Get()}};
    for (const auto& [key, label] : labels) {
        // Key and element both have to exist. If either is missing the label keeps the text it
        // had, so a partial table changes just the entries it brings.
        if (const WidgetData* entry = Find(aData, key); entry && label) {
            label->SetText(Value(*entry, "label"));
        }
    }
    // Stored apart from the label, and even when the view has no such label, so the "{0}" survives
    // for UpdateDeviceAuthorizationResponse. Until that runs, the label shows the text with the
    // marker still in it.
    if (const WidgetData* entry = Find(aData, "deviceAuthorizationDescription")) {
        _deviceAuthorizationDescription = Value(*entry, "label");
    }
    const std::pair<const char*, UI::Text*> firstLetter[] = {
        {"passwordPlaceholder", PasswordPlaceholderLabel.Get()},
        {"newAccountTitle_1", NewAccountTitle_1.Get()},
        {"newAccountTitle_2", NewAccountTitle_2.Get()},
        {"newAccountTitle_3", NewAccountTitle_3.Get()},
        {"newAccountTitle_4", NewAccountTitle_4.Get()},
        {"newAccountPasswordPlaceholder", NewAccountPasswordPlaceholderLabel.Get()}};
    for (const auto& [key, label] : firstLetter) {
        if (const WidgetData* entry = Find(aData, key); entry && label) {
            // The capitals are changed for display only; the entry in the table stays as it came.
            label->SetText(StringUtility::FirstLetterUppercase_Single(Value(*entry, "label")));
        }
    }
    const std::pair<const char*, UI::Text*> eachWord[] = {
        {"newAccountRepeatPasswordPlaceholder", NewAccountRepeatPasswordPlaceholderLabel.Get()},
        {"newAccountFirstNamePlaceholder", NewAccountFirstNamePlaceholderLabel.Get()},
        {"newAccountLastNamePlaceholder", NewAccountLastNamePlaceholderLabel.Get()},
        {"forgotPasswordTitle_1", ForgotPasswordTitle_1.Get()},
        {"forgotPasswordTitle_2", ForgotPasswordTitle_2.Get()}};
    for (const auto& [key, label] : eachWord) {
        if (const WidgetData* entry = Find(aData, key); entry && label) {
            // Uses the other helper, so moving a key between these two groups changes how its text
            // is written on screen.
            label->SetText(StringUtility::FirstLetterUppercase_Multiple(Value(*entry, "label")));
        }
    }
    const std::pair<const char*, BigIconButtonBehavior*> bigButtons[] = {
        {"loginWithFacebookButton", FacebookLoginButton.Get()},
        {"loginWithGooglePlusButton", GooglePlusLoginButton.Get()},
        {"loginWithKorvaniAccountButton", KorvaniLoginButton.Get()},
        {"createAnAccountButton", CreateAnAccountButton.Get()},
        {"loginNowButton", KorvaniLoginNowButton.Get()},
        {"newAccountNextButton", NewAccountNextButton.Get()},
        {"newAccountSendButton", NewAccountSendButton.Get()},
        {"socialRegistrationSendButton", SocialRegistrationSendButton.Get()},
        {"forgotPasswordSendButton", ForgotPasswordSendButton.Get()}};
    for (const auto& [key, button] : bigButtons) {
        if (const WidgetData* entry = Find(aData, key); entry && button) {
            // Buttons get the whole entry and not just its label, so the other values it holds
            // reach the button as well.
            button->SetData(*entry);
        }
    }
    if (const WidgetData* entry = Find(aData, "forgotPasswordButton"); entry && ForgotPasswordButton) {
        // Works on a copy because the table is read-only here. Just the label is rewritten; the
        // entry's other values go to the button unchanged.
        WidgetData data = *entry;
        data["label"] = StringUtility::FirstLetterUppercase_Multiple(Value(data, "label"));
        ForgotPasswordButton->SetData(data);
    }
    // One key stands here twice on purpose: the terms buttons of both registration pages take the
    // same entry. A list of pairs allows this, where a map keyed by name would keep just one of
    // them.
    const std::pair<const char*, SmallIconButtonBehavior*> smallButtons[] = {
        {"signInBackButton", SignInBackButton.Get()},
        {"korvaniLoginBackButton", KorvaniLoginBackButton.Get()},
        {"newAccountBackButton_1", NewAccountBackButton_1.Get()},
        {"newAccountBackButton_2", NewAccountBackButton_2.Get()},
        {"newAccountBackButton_3", NewAccountBackButton_3.Get()},
        {"newAccountBackButton_4", NewAccountBackButton_4.Get()},
        {"newAccountTermsAndConditionsButton", NewAccountTermsAndConditionsButton.Get()},
        {"newAccountTermsAndConditionsButton", SocialRegistrationTermsAndConditionsButton.Get()},
        {"forgotPasswordBackButton_1", ForgotPasswordBackButton_1.Get()},
        {"forgotPasswordBackButton_2", ForgotPasswordBackButton_2.Get()},
        {"deviceAuthorizationBackButton", DeviceAuthorizationBackButton.Get()}};
    for (const auto& [key, button] : smallButtons) {
        if (const WidgetData* entry = Find(aData, key); entry && button) {
            button->SetData(*entry);
        }
    }
}
