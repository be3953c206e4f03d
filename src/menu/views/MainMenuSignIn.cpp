// The main menu's sign-in pages: the login form, the account and reset pages, the device page, their checks and answers.
#include "src/menu/views/MainMenuMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Waits.h"
#include "platform/text/Utf8.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/text/Replace.h"
#include "src/shell/login/DeviceAuthorizationResponseParams.h"
#include "src/shell/login/LoginCredentialsVO.h"
#include "src/shell/login/NewKorvaniAccountVO.h"
#include "src/shell/login/LoginEvent.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/shell/utils/MessageUtility.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/core/notes/ModelNotes.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/services/TrackerUtil.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/services/auth/SocialLoginVO.h"
#include "src/shared/MessageBoxParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/popups/CredentialsViewBehavior.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/UrlOpener.h"
#include "src/utilities/validation/DataValidationUtility.h"
#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace Bikeloft {

// Takes the sign-in pages from a click to a result page. RouteSignInButton finds the handler, and
// the account and password requests then share one path: read the form, turn it into error codes,
// show or clear the messages, open the loading indicator and wait for an answer. The answer
// handler starts a routine that closes the indicator and shows the outcome. _newKorvaniAccountData
// carries the name and password from the first account page to the second, and
// ApplySignInPagesOnClose drops it together with the typed input. The two send-success flags
// decide whether Back on a result page closes the menu or returns to the form.
bool MainMenuMediator::RouteSignInButton(const std::string& aId)
{
    // The sign-in pages.
    static constexpr ButtonRoute<MainMenuMediator> kRoutes[] = {
        {"terms_and_conditions", &MainMenuMediator::OnTermsAndConditionsClick},
        {"new_account_terms_and_conditions", &MainMenuMediator::OnTermsAndConditionsClick},
        {"sign_in_back", &MainMenuMediator::GoMenuStateBack},
        {"korvani_login_back", &MainMenuMediator::GoMenuStateBack},
        {"device_authorization_back", &MainMenuMediator::OnDeviceAuthorizationBackClick},
        {"login_with_facebook", &MainMenuMediator::OnFacebookLoginClick},
        {"login_with_google_plus", &MainMenuMediator::OnGoogleLoginClick},
        {"login_with_korvani_account", &MainMenuMediator::OnKorvaniAccountClick},
        {"korvani_login_now", &MainMenuMediator::LoginWithKorvaniCredentials},
        {"social_registration_send", &MainMenuMediator::SendSocialRegistration},
        {"create_an_account", &MainMenuMediator::OnCreateAnAccountClick},
        {"new_account_back_2", &MainMenuMediator::OnCreateAnAccountClick},
        {"new_account_back_1", &MainMenuMediator::OnNewAccountBack1Click},
        {"new_account_next", &MainMenuMediator::CheckNewKorvaniAcountUsernameAvailability},
        {"new_account_send", &MainMenuMediator::SendNewKorvaniAccountData},
        {"new_account_back_3", &MainMenuMediator::OnNewAccountBack3Click},
        {"new_account_back_4", &MainMenuMediator::OnNewAccountBack4Click},
        {"forgot_password", &MainMenuMediator::OnForgotPasswordClick},
        {"forgot_password_send", &MainMenuMediator::SendForgotPasswordEmail},
        {"forgot_password_back_1", &MainMenuMediator::OnForgotPasswordBack1Click},
        {"forgot_password_back_2", &MainMenuMediator::OnForgotPasswordBack2Click}};
    return RouteButton(*this, kRoutes, aId);
}

void MainMenuMediator::OnTermsAndConditionsClick()
{
    auto* settings = Retrieve<SettingsProxy>();
    auto* texts = Retrieve<LocalizationProxy>();
    if (settings && texts) {
        // A current country that the settings do not know opens no page.
        if (const auto country = settings->GetCountryDataByID(texts->GetCurrentCountryID())) {
            // From the settings document: https only.
            UrlOpener::OpenPage(country->TermsUrl);
        }
    }
}

void MainMenuMediator::OnDeviceAuthorizationBackClick()
{
    // Forgotten first: a back that closes the menu must not cancel twice.
    _hasReceivedDeviceResponse = false;
    GoMenuStateBack();
    // Goes out after the step back, so the flag is already cleared and the menu has been asked to
    // move by the time the cancelled login is handled.
    SendNotification(BikeloftNotes::LOGIN_CANCEL);
}

void MainMenuMediator::OnFacebookLoginClick()
{
    SendNotification(BikeloftNotes::LOGIN_WITH_FACEBOOK);
}

void MainMenuMediator::OnGoogleLoginClick()
{
    SendNotification(BikeloftNotes::LOGIN_WITH_GOOGLE);
}

void MainMenuMediator::OnKorvaniAccountClick()
{
    // Goes through a menu state request and not straight to the view, so that _currentMenuState
    // can become OpenLogin, which HandleKeyboardReturnPressed tests.
    RequestMenuState(MenuState::OpenLogin);
}

// Also serves as the second page's back button: page 0 is the first account page, whichever
// direction the user comes from.
void MainMenuMediator::OnCreateAnAccountClick()
{
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OpenCreateAnAccountView(true, 0);
    }
}

void MainMenuMediator::OnNewAccountBack1Click()
{
    // Leaving the first page drops the name and password kept by an earlier check, so they do not
    // linger after the form is given up.
    _newKorvaniAccountData.reset();
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OpenCreateAnAccountView(false, 0);
    }
}

void MainMenuMediator::OnNewAccountBack3Click()
{
    // After a success there is nothing left to correct, so Back closes the menu. After a failure
    // it returns to page 1, where the input is still in place because
    // SendNewKorvaniAccountDataError does not reset the form.
    if (_newKorvaniAccountSendDataSuccess) {
        RequestMenuState(MenuState::Close);
    } else if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OpenCreateAnAccountView(true, 1);
    }
}

void MainMenuMediator::OnNewAccountBack4Click()
{
    RequestMenuState(MenuState::Close);
}

void MainMenuMediator::OnForgotPasswordClick()
{
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OpenForgotPasswordView(true, 0);
    }
}

void MainMenuMediator::OnForgotPasswordBack1Click()
{
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OpenForgotPasswordView(false, 0);
    }
}

void MainMenuMediator::OnForgotPasswordBack2Click()
{
    // Same rule as on the account result page: a success closes the menu, a failure returns to the
    // address on page 0 for another try.
    if (_forgotPasswordSendEmailSuccess) {
        RequestMenuState(MenuState::Close);
    } else if (MainMenuBehavior* menu = _menu.Get()) {
        menu->OpenForgotPasswordView(true, 0);
    }
}

std::string MainMenuMediator::SignInText(const std::string& aKey) const
{
    return TextFor(aKey);
}

void MainMenuMediator::HandleKeyboardReturnPressed()
{
    // Return is passed on as a click on the login button, so it takes the same route as a tap. In
    // any other menu state, or while the mediator is inactive, the key does nothing here.
    if (IsActive && _currentMenuState == MenuState::OpenLogin) {
        OnButtonClick("korvani_login_now");
    }
}

void MainMenuMediator::HandleDeviceAuthorization(const std::shared_ptr<DeviceAuthorizationResponseParams>& aParams)
{
    MainMenuBehavior* menu = _menu.Get();
    // Tested before the flag is set, so an answer that cannot be shown does not count as received.
    if (!menu || !aParams) {
        return;
    }
    _hasReceivedDeviceResponse = true;
    // The address and the code are filled in before the layer is shown, so it never appears with
    // the values of an earlier attempt.
    menu->UpdateDeviceAuthorizationResponse(aParams->verificationUrl, aParams->userCode);
    menu->SwitchToKorvaniCredentials(false);
    menu->ExpandLoginArea(true);
    menu->ShowDeviceAuthorizationLayer(true);
}

void MainMenuMediator::ValidateCredentials(const std::string& aEmail, const std::string& aPassword, int& aEmailError,
                                           int& aPasswordError)
{
    // The fields are judged independently, so one call reports both. An address that fails the
    // format check together with an empty password gives 2 and 1. The password is tested only for
    // being empty; the length rule belongs to new accounts.
    aPasswordError = aPassword.empty() ? 1 : 0;
    aEmailError = aEmail.empty() ? 1 : (DataValidationUtility::IsValidEmailAddress(aEmail) ? 0 : 2);
}

void MainMenuMediator::ValidateNewKorvaniAccountCredentials_1(const std::string& aUserName,
                                                              const std::string& aPassword,
                                                              const std::string& aRepeatedPassword, int& aUserNameError,
                                                              int& aPasswordError, int& aRepeatedPasswordError)
{
    aUserNameError = 0;
    if (!DataValidationUtility::IsValidEmailAddress(aUserName)) {
        aUserNameError = 2;
    }
    // Tested after the format check so that 1 replaces the 2 an empty name may have been given.
    if (aUserName.empty()) {
        aUserNameError = 1;
    }
    // Characters, not bytes: "é" is one.
    const std::size_t length = Text::Utf8::DecodeLossy(aPassword).size();
    // Six characters is the minimum: five give 3, six give 0. "ééé" takes six bytes in UTF-8 but
    // counts as three characters, so it is too short.
    aPasswordError = aPassword.empty() ? 1 : (length <= 5 ? 3 : 0);
    aRepeatedPasswordError = aRepeatedPassword.empty() ? 1 : 0;
    // Compared only once both fields have passed on their own, so a short password is not reported
    // as a differing one too. "abc" repeated as "abd" gives 3 and 0, while "abcdef" repeated as
    // "abcdeg" gives 0 and 2.
    if (aPasswordError == 0 && aRepeatedPasswordError == 0 && aPassword != aRepeatedPassword) {
        aRepeatedPasswordError = 2;
    }
}

void MainMenuMediator::ValidateNewKorvaniAccountCredentials_2(const std::string& aFirstName,
                                                              const std::string& aLastName, const std::string& aDay,
                                                              const std::string& aMonth, const std::string& aYear,
                                                              bool aAccepted, int& aFirstNameError, int& aLastNameError,
                                                              int& aBirthDateError, int& aTermsAndConditionsError)
{
    aFirstNameError = aFirstName.empty() ? 1 : 0;
    aLastNameError = aLastName.empty() ? 1 : 0;
    aTermsAndConditionsError = aAccepted ? 0 : 3;
    // The birth date is optional: three empty fields are accepted. A partly filled date is not
    // treated as missing and goes to IsValidDate.
    const bool noDate = aDay.empty() && aMonth.empty() && aYear.empty();
    // The conditional binds more weakly than ||, so the whole "noDate or valid" test selects
    // between 0 and 1.
    aBirthDateError = noDate || DataValidationUtility::IsValidDate(aDay, aMonth, aYear) ? 0 : 1;
}

void MainMenuMediator::LoginWithKorvaniCredentials()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    std::string userName;
    std::string password;
    menu->GetKorvaniLoginCredentials(userName, password);
    int userNameError = 0;
    int passwordError = 0;
    ValidateCredentials(userName, password, userNameError, passwordError);
    if (userNameError != 0 || passwordError != 0) {
        // Without a LocalizationProxy no messages are set, but the return below still stops the
        // login.
        if (Retrieve<LocalizationProxy>()) {
            // The code is appended to form the text key: an empty field has code 1 and uses the
            // key ending in ERROR_1. A field without an error gets an empty message and a false
            // flag.
            const std::string prefix = "IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_";
            menu->SetKorvaniLoginInputErrors(userNameError ? SignInText(prefix + std::to_string(userNameError)) : "",
                                             passwordError ? SignInText(prefix + std::to_string(passwordError)) : "",
                                             userNameError != 0, passwordError != 0);
        }
        return;
    }
    // Clears what an earlier failed attempt left beside the fields.
    menu->SetKorvaniLoginInputErrors("", "", false, false);
    // Both strings are moved from here and must not be read below. The record has to exist before
    // the close is requested, since by then the form can no longer supply them.
    auto credentials = std::make_shared<LoginCredentialsVO>(std::move(userName), std::move(password));
    // Closing empties the form; the record is the only copy of the password.
    RequestMenuState(MenuState::Close);
    SendNotification(BikeloftNotes::LOGIN_START, credentials);
}

// The routine that ends the request sends LOADING_FINISH with the same text as aTag, so a tag has
// to be changed in all its places together.
void MainMenuMediator::StartLoading(const char* aTag)
{
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(aTag));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::GENERAL, 0, false, "", ""));
}

void MainMenuMediator::StartRoutine(void (MainMenuMediator::*aStep)())
{
    auto* application = Retrieve<ApplicationProxy>();
    if (!application) {
        // Nothing would ever run it: the indicator must not stay open.
        (this->*aStep)();
        return;
    }
    // The routine holds a plain this pointer and may run after the mediator is gone. The mediator
    // owns _alive, so the weak pointer expires with it, and it is tested before this is used.
    std::weak_ptr<bool> alive = _alive;
    application->StartCoroutine(Engine::RoutineFactory([this, alive, aStep]() -> Engine::Routine {
        if (alive.expired()) {
            co_return;
        }
        (this->*aStep)();
        // Nothing after the wait touches the mediator or the captures, so no second test of alive
        // is needed.
        co_await Engine::WaitForNextFrame{};
    }));
}

void MainMenuMediator::AnswerAtNextFrame(void (MainMenuMediator::*aHandler)(const std::string&))
{
    // Static so that the text still exists when the deferred call passes it on by reference,
    // without a capture.
    static const std::string NO_SERVICE = "no account service";
    auto* application = Retrieve<ApplicationProxy>();
    // Without an ApplicationProxy the answer comes inside this very call, before it returns.
    // Callers must therefore have their flags and records ready and the indicator open beforehand,
    // which is why they call this last.
    if (!application) {
        (this->*aHandler)(NO_SERVICE);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    application->InvokeNextUpdate([this, alive, aHandler] {
        // Same guard as in StartRoutine: an answer for a mediator that no longer exists is
        // dropped.
        if (!alive.expired()) {
            (this->*aHandler)(NO_SERVICE);
        }
    });
}

void MainMenuMediator::CheckNewKorvaniAcountUsernameAvailability()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    std::string userName;
    std::string password;
    std::string repeated;
    menu->GetNewKorvaniAccountCredentials(userName, password, repeated);
    int userNameError = 0;
    int passwordError = 0;
    int repeatedError = 0;
    ValidateNewKorvaniAccountCredentials_1(userName, password, repeated, userNameError, passwordError, repeatedError);
    if (userNameError != 0 || passwordError != 0 || repeatedError != 0) {
        if (Retrieve<LocalizationProxy>()) {
            // Code 0 gives an empty message. A four-character password has code 3 and uses the key
            // CHANGE_PASSWORD_VIEW_ERROR_3; the repetition shares that prefix, while the name uses
            // the e-mail one.
            auto text = [this](const char* aPrefix, int aCode) {
                return aCode ? SignInText(aPrefix + std::to_string(aCode)) : std::string();
            };
            menu->SetNewKorvaniAccountInputErrors_1(text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", userNameError),
                                                    text("CHANGE_PASSWORD_VIEW_ERROR_", passwordError),
                                                    text("CHANGE_PASSWORD_VIEW_ERROR_", repeatedError),
                                                    userNameError != 0, passwordError != 0, repeatedError != 0);
        }
        return;
    }
    // The three empty texts and false flags remove the marks of an earlier try before the
    // indicator opens.
    menu->SetNewKorvaniAccountInputErrors_1("", "", "", false, false, false);
    StartLoading("CheckUsernameAvailability");
    if (Retrieve<WebApiProxy>()) {
        // Cleared before the request, so a result from an earlier name cannot open the second page
        // for this one.
        _checkUserNameAvailabilityResult = false;
        // A new record replaces the one from any earlier check, so data entered for another name
        // is not carried over. Only the name and password are known yet; SendNewKorvaniAccountData
        // fills in the rest.
        _newKorvaniAccountData = std::make_shared<NewKorvaniAccountVO>();
        _newKorvaniAccountData->UserName = std::move(userName);
        _newKorvaniAccountData->Password = std::move(password);
    }
    AnswerAtNextFrame(&MainMenuMediator::OnCheckUserNameAvailabilityError);
}

void MainMenuMediator::OnCheckUserNameAvailabilityCompleted(const std::string&)
{
    // A completed check means the name was found and is already taken, so the routine named
    // Success is the one that reports a refusal. The answer's text is not read.
    _checkUserNameAvailabilityResult = false;
    StartRoutine(&MainMenuMediator::CheckUserNameAvailabilitySuccess);
}

void MainMenuMediator::OnCheckUserNameAvailabilityError(const std::string& aError)
{
    AppLogger::LogWarning("Error : " + aError);
    // Set before the routine starts, because CheckUserNameAvailabilityError reads it and may run
    // inside the StartRoutine call.
    _checkUserNameAvailabilityResult = true;
    StartRoutine(&MainMenuMediator::CheckUserNameAvailabilityError);
}

void MainMenuMediator::CheckUserNameAvailabilitySuccess()
{
    // Sent before looking for the menu, so the indicator closes even when the view is gone.
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("CheckUsernameAvailability"));
    if (MainMenuBehavior* menu = _menu.Get()) {
        // Marks only the name field and opens no page, so the user stays on the first page to pick
        // another name.
        menu->SetNewKorvaniAccountInputErrors_1(SignInText("REGISTRATION_USERNAME_UNAVAILABLE"), "", "", true, false,
                                                false);
    }
}

void MainMenuMediator::CheckUserNameAvailabilityError()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("CheckUsernameAvailability"));
    // The flag is read again here: a new check begun in the meantime sets it back to false, and
    // the older answer then does not move the user on.
    if (MainMenuBehavior* menu = _menu.Get(); menu && _checkUserNameAvailabilityResult) {
        menu->OpenCreateAnAccountView(true, 1);
    }
}

void MainMenuMediator::SendNewKorvaniAccountData()
{
    MainMenuBehavior* menu = _menu.Get();
    auto* texts = Retrieve<LocalizationProxy>();
    // The texts are needed beyond the messages, to turn the chosen title into its code, so without
    // them nothing is read or sent.
    if (!menu || !texts) {
        return;
    }
    int titleIndex = -1;
    int countryIndex = -1;
    std::string firstName;
    std::string lastName;
    std::string day;
    std::string month;
    std::string year;
    bool accepted = false;
    menu->GetNewKorvaniAccountData(titleIndex, firstName, lastName, countryIndex, day, month, year, accepted);
    int firstNameError = 0;
    int lastNameError = 0;
    int birthDateError = 0;
    int termsError = 0;
    ValidateNewKorvaniAccountCredentials_2(firstName, lastName, day, month, year, accepted, firstNameError,
                                           lastNameError, birthDateError, termsError);
    // All four codes are worked out before any is shown, so the user sees every mistake at once.
    if (firstNameError != 0 || lastNameError != 0 || birthDateError != 0 || termsError != 0) {
        auto text = [this](const char* aPrefix, int aCode) {
            return aCode ? SignInText(aPrefix + std::to_string(aCode)) : std::string();
        };
        // Each code goes with its own key prefix: a bad date has code 1 and gives
        // REGISTRATION_ERROR_1, while terms not accepted have code 3 and give the e-mail prefix
        // ending in 3.
        menu->SetNewKorvaniAccountInputErrors_2(
            text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", firstNameError),
            text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", lastNameError),
            text("REGISTRATION_ERROR_", birthDateError), text("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_", termsError),
            firstNameError != 0, lastNameError != 0, birthDateError != 0, termsError != 0);
        return;
    }
    menu->SetNewKorvaniAccountInputErrors_2("", "", "", "", false, false, false, false);
    // The record comes from the name check. When there is none, the fields are left out, but the
    // indicator and the answer follow all the same.
    if (_newKorvaniAccountData) {
        NewKorvaniAccountVO& account = *_newKorvaniAccountData;
        account.Title = texts->GetRegistrationTitleCode(titleIndex);
        account.FirstName = firstName;
        account.LastName = lastName;
        if (auto* settings = Retrieve<SettingsProxy>()) {
            // The index refers to the settings' country list; one without a country leaves
            // PublicationId as it was.
            if (const auto country = settings->GetCountryDataByIndex(countryIndex)) {
                account.PublicationId = country->PublicationID;
            }
        }
        // The same record is used again when the user returns after a failed send. Without the
        // clear, a date removed on the second try would still be sent.
        account.DateOfBirth.clear();
        // Three filled fields can get here only after passing IsValidDate, which is what std::stoi
        // relies on, since it throws on text that is not a number.
        if (!day.empty() && !month.empty() && !year.empty()) {
            const DateTimeFormatInfo& culture = CultureInfo::CurrentCulture().DateTimeFormat;
            // The form reads day, month, year, but the constructor takes year, month, day.
            const DateTime date(std::stoi(year), std::stoi(month), std::stoi(day));
            // The text follows the current culture's short pattern: 12 April 1990 becomes
            // "12/04/1990" with dd/MM/yyyy. If formatting gives no value, the date is left empty.
            account.DateOfBirth = DateTimePattern::Format(date, culture.ShortDatePattern, culture).value_or("");
        }
        account.Accepted = accepted;
    }
    StartLoading("SendNewKorvaniAccountData");
    if (Retrieve<WebApiProxy>()) {
        // Cleared per request, so an earlier success cannot make Back close the menu after this
        // attempt fails.
        _newKorvaniAccountSendDataSuccess = false;
    }
    AnswerAtNextFrame(&MainMenuMediator::OnSendNewKorvaniAccountError);
}

bool MainMenuMediator::IsSuccessAnswer(const std::string& aData)
{
    const nlohmann::json answer = Engine::ReadJsonLimited(aData, Engine::JsonKind::Document, "account answer", nullptr);
    // An answer that is a list, a plain value or not an object for any other reason counts as a
    // failure.
    if (!answer.is_object()) {
        return false;
    }
    const auto request = answer.find("request");
    // The type is tested before the value is read, because get would throw on a string.
    // {"request":200} passes; "200" in quotes, 200.0 and a missing key do not.
    return request != answer.end() && request->is_number_integer() && request->get<std::int64_t>() == 200;
}

void MainMenuMediator::OnSendNewKorvaniAccountCompleted(const std::string& aData)
{
    AppLogger::Log("Completed : " + aData);
    // A completed request can still be a failure, since the body decides. The choice is made here,
    // while the text is at hand, because the routine takes no argument.
    StartRoutine(IsSuccessAnswer(aData) ? &MainMenuMediator::SendNewKorvaniAccountDataSuccess
                                        : &MainMenuMediator::SendNewKorvaniAccountDataError);
}

void MainMenuMediator::OnSendNewKorvaniAccountError(const std::string& aError)
{
    AppLogger::LogWarning("Error : " + aError);
    StartRoutine(&MainMenuMediator::SendNewKorvaniAccountDataError);
}

void MainMenuMediator::SendNewKorvaniAccountDataSuccess()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendNewKorvaniAccountData"));
    // OnNewAccountBack3Click reads this to close the menu and not return to the form.
    _newKorvaniAccountSendDataSuccess = true;
    if (MainMenuBehavior* menu = _menu.Get()) {
        // Emptied only on success. The result is set after the reset, so the reset cannot wipe it,
        // and before page 2 opens, so the page never shows an old result.
        menu->ResetNewKorvaniAccountCredentials();
        menu->SetNewKorvaniAccountResult(true, SignInText("REGISTRATION_RESULT_SUCCESS"));
        menu->OpenCreateAnAccountView(true, 2);
    }
}

void MainMenuMediator::SendNewKorvaniAccountDataError()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendNewKorvaniAccountData"));
    _newKorvaniAccountSendDataSuccess = false;
    if (MainMenuBehavior* menu = _menu.Get()) {
        // The typed input is left alone on purpose of a retry: Back leads to page 1 with the
        // fields still filled.
        menu->SetNewKorvaniAccountResult(false, SignInText("REGISTRATION_RESULT_ERROR"));
        menu->OpenCreateAnAccountView(true, 2);
    }
}

void MainMenuMediator::SendForgotPasswordEmail()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu || !Retrieve<LocalizationProxy>()) {
        return;
    }
    std::string email;
    menu->GetForgotPasswordEmail(email);
    int emailError = 0;
    int ignored = 0;
    // Reuses the login check for the address alone. The empty password always yields code 1, which
    // goes into ignored.
    ValidateCredentials(email, "", emailError, ignored);
    if (emailError != 0) {
        menu->SetForgotPasswordInputErrors(
            SignInText("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_" + std::to_string(emailError)), true);
        return;
    }
    menu->SetForgotPasswordInputErrors("", false);
    StartLoading("SendForgotPasswordEmail");
    if (Retrieve<WebApiProxy>()) {
        // Cleared before the answer so that Back on the result page reflects this request and not
        // an earlier one.
        _forgotPasswordSendEmailSuccess = false;
    }
    AnswerAtNextFrame(&MainMenuMediator::OnSendForgotPasswordEmailError);
}

void MainMenuMediator::OnSendForgotPasswordEmailCompleted(const std::string& aData)
{
    AppLogger::Log("Completed : " + aData);
    // Judged by the same rule as the account answer: only the integer 200 under "request" leads to
    // the success page.
    StartRoutine(IsSuccessAnswer(aData) ? &MainMenuMediator::SendForgotPasswordEmailSuccess
                                        : &MainMenuMediator::SendForgotPasswordEmailError);
}

void MainMenuMediator::OnSendForgotPasswordEmailError(const std::string& aError)
{
    AppLogger::LogWarning("Error : " + aError);
    StartRoutine(&MainMenuMediator::SendForgotPasswordEmailError);
}

void MainMenuMediator::SendForgotPasswordEmailSuccess()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendForgotPasswordEmail"));
    // Makes Back on the result page close the menu, as there is no address left to correct.
    _forgotPasswordSendEmailSuccess = true;
    if (MainMenuBehavior* menu = _menu.Get()) {
        // The typed address is removed before the result text is set and page 1 is opened. The
        // error routine skips this step, so the address is still there for another try.
        menu->ResetForgotPasswordView();
        menu->SetForgotPasswordResult(true, SignInText("FORGOT_PASSWORD_RESULT_SUCCESS"));
        menu->OpenForgotPasswordView(true, 1);
    }
}

void MainMenuMediator::SendForgotPasswordEmailError()
{
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>("SendForgotPasswordEmail"));
    // Sends Back to the address page and not out of the menu.
    _forgotPasswordSendEmailSuccess = false;
    if (MainMenuBehavior* menu = _menu.Get()) {
        menu->SetForgotPasswordResult(false, SignInText("FORGOT_PASSWORD_RESULT_ERROR"));
        menu->OpenForgotPasswordView(true, 1);
    }
}

void MainMenuMediator::SendSocialRegistration()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu || !Retrieve<LocalizationProxy>()) {
        return;
    }
    int countryIndex = -1;
    bool accepted = false;
    menu->GetSocialRegistrationData(countryIndex, accepted);
    // Accepting the terms is the only condition checked here. A refusal uses the same ERROR_3 text
    // as the account page.
    if (!accepted) {
        menu->SetSocialRegistrationInputErrors(SignInText("IN_STORE_EMAIL_CONFIGURATION_VIEW_ERROR_3"), true);
        return;
    }
    menu->SetSocialRegistrationInputErrors("", false);
    auto* profile = Retrieve<UserProfileProxy>();
    // The answers are written into the profile's pending social login and not into the note, which
    // has no body. They must therefore be in place before the note is sent below.
    if (profile && profile->socialLoginVO) {
        profile->socialLoginVO->agreed = true;
        if (auto* settings = Retrieve<SettingsProxy>()) {
            // An index without a country leaves publicationId as it was, and the registration
            // still goes on.
            if (const auto country = settings->GetCountryDataByIndex(countryIndex)) {
                profile->socialLoginVO->publicationId = country->PublicationID;
            }
        }
    }
    SendNotification(BikeloftNotes::COMPLETE_SOCIAL_REGISTRATION);
}

void MainMenuMediator::ApplySignInPagesOnClose()
{
    MainMenuBehavior* menu = _menu.Get();
    if (!menu) {
        return;
    }
    // Both page groups are closed and then emptied, so the next opening starts on the login page
    // with blank forms and no result from last time.
    menu->OpenCreateAnAccountView(false, 0);
    menu->ResetNewKorvaniAccountCredentials();
    menu->ResetSocialRegistrationView();
    menu->OpenForgotPasswordView(false, 0);
    menu->ResetForgotPasswordView();
    menu->ShowDeviceAuthorizationLayer(false);
    // A typed password never outlives the open menu.
    menu->ResetKorvaniLoginCredentials();
    // The record holds the password typed on the first account page, so it goes together with the
    // form fields.
    _newKorvaniAccountData.reset();
}

} // namespace Bikeloft
