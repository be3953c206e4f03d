#pragma once

#include "platform/engine/Ref.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"
#include "src/menu/components/DownloadHubBehavior.h"
#include "src/menu/components/MainMenuBehavior.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DeviceAuthorizationResponseParams;
class NewKorvaniAccountVO;
class OfflineStorageStatusParams;

namespace Bikeloft {

struct CountryData;
class AppStateVO;

// The side menu: trims the entry table to the user, segment, world-map place
// and country; applies the menu states that Bikeloft::ApplicationStateProxy
// announces and keeps their history for the back buttons; turns the view's
// clicks into state and menu-state requests, popups and service notes.
class MainMenuMediator : public BaseViewMediator {
public:
    static constexpr const char* NAME = "MainMenuMediator";
    static constexpr const char* VIEW_NAME = "MainMenu";
    static constexpr int GARAGE_FULL_COUNT = 512;

    MainMenuMediator();
    ~MainMenuMediator() override;

    void OnRemove() override;
    void InstantiateComponent() override;
    void HandleProductDataLoaded() override;
    void HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState) override;
    void HandleLocaleUpdated() override;
    void HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment) override;
    // The app buttons "login" and "logout"; the menu's own logout comes here too.
    void HandleCustomButton(const std::string& aButtonId) override;
    // The on-screen keyboard's Return: the login form's submit while OpenLogin is on.
    void HandleKeyboardReturnPressed() override;
    void HandleDeviceAuthorization(const std::shared_ptr<DeviceAuthorizationResponseParams>& aParams);

    // Codes of the input checks: 0 none, 1 empty, 2 not valid (e-mail, a
    // differing repetition), 3 too short (password) or not accepted (terms).
    static void ValidateCredentials(const std::string& aEmail, const std::string& aPassword, int& aEmailError,
                                    int& aPasswordError);
    static void ValidateNewKorvaniAccountCredentials_1(const std::string& aUserName, const std::string& aPassword,
                                                       const std::string& aRepeatedPassword, int& aUserNameError,
                                                       int& aPasswordError, int& aRepeatedPasswordError);
    static void ValidateNewKorvaniAccountCredentials_2(const std::string& aFirstName, const std::string& aLastName,
                                                       const std::string& aDay, const std::string& aMonth,
                                                       const std::string& aYear, bool aAccepted, int& aFirstNameError,
                                                       int& aLastNameError, int& aBirthDateError,
                                                       int& aTermsAndConditionsError);
    void LoginWithKorvaniCredentials();
    void CheckNewKorvaniAcountUsernameAvailability();
    void SendNewKorvaniAccountData();
    void SendForgotPasswordEmail();
    void SendSocialRegistration();
    // Answers of the account requests. No account service exists yet, so each
    // request is answered by its error at the next frame.
    void OnCheckUserNameAvailabilityCompleted(const std::string& aData);
    void OnCheckUserNameAvailabilityError(const std::string& aError);
    void OnSendNewKorvaniAccountCompleted(const std::string& aData);
    void OnSendNewKorvaniAccountError(const std::string& aError);
    void OnSendForgotPasswordEmailCompleted(const std::string& aData);
    void OnSendForgotPasswordEmailError(const std::string& aError);
    // An account answer's success: a JSON object whose "request" is the integer 200.
    static bool IsSuccessAnswer(const std::string& aData);

    const std::shared_ptr<NewKorvaniAccountVO>& GetNewKorvaniAccountData() const { return _newKorvaniAccountData; }
    bool HasReceivedDeviceResponse() const { return _hasReceivedDeviceResponse; }

    void HandleMenuStateChanged(MenuState aState);
    void PopulateButtonsList(bool aForce);
    // The entries of aEntries to show, in table order.
    std::vector<MainMenuBehavior::Entry> TrimButtonsList(Segments aSegment,
                                                         const std::vector<MainMenuBehavior::Entry>& aEntries) const;
    void GoMenuStateBack();
    void OnButtonClick(const std::string& aId);
    void OnButtonToggled(const std::string& aName, bool aOn);
    void OnCountryChanged(int aIndex);
    void OnLanguageChanged(int aCountryIndex, int aLanguageIndex);
    // The name and stored picture while signed in; the sign-in block otherwise.
    void UpdateProfileUI(bool aForceImage);
    void OnLogoutClick(const std::string& aId, std::uint32_t aResult);
    void UpdateVersionNumber();
    void OnMessageBoxResult(const std::string& aId, std::uint32_t aResult);
    // The segment status list into the download hub.
    void PopulateSegmentsList();
    void OnDownloadModels(int aIndex);
    void OnDeleteModels(int aIndex);

    // The dumps' "menu": state and history, the animator's state and area
    // places, the entries shown, the layers taking input, the version line.
    nlohmann::json Describe() const;

    static MenuState GetCurrentMenuState() { return _currentMenuState; }
    const std::vector<MenuState>& GetMenuStateHistory() const { return _menuStateHistory; }
    const std::vector<MainMenuBehavior::Entry>& GetButtonData() const { return _buttonData; }
    MainMenuBehavior* GetMenu() const { return _menu.Get(); }
    DownloadHubBehavior* GetDownloadHub() const { return _downloadHub.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleLoginEvent(int aEvent);
    void HandleSegmentChangedWorldMap(Segments aSegment);
    void HandleCloseCredentialsPopup(std::int32_t aAction);
    void HandleOfflineStorageQueueChanged(const std::shared_ptr<OfflineStorageStatusParams>& aStatus);
    void PopulateUpdateButtonStatus();
    void HandleLoginChanged();
    void UpdateUI();
    void RequestState(const std::string& aState, const std::string& aSubState);
    void RequestMenuState(MenuState aState);
    void SignIn();
    // An address of the service settings; https only (http on loopback in tests).
    void OpenProfilePage(const std::optional<std::string>& aUrl);
    // The country's languages as the lists show them.
    std::vector<std::string> LanguageNames(const CountryData* aCountry) const;
    MainMenuBehavior::TextTable BuildTexts() const;
    std::string SignInText(const std::string& aKey) const;
    // An entry's "id", or empty.
    static std::string EntryId(const MainMenuBehavior::Entry& aEntry);
    // aStep at once, then a frame's wait: the result routines' shape.
    void StartRoutine(void (MainMenuMediator::*aStep)());
    // The answer a missing account service gives, at the next frame.
    void AnswerAtNextFrame(void (MainMenuMediator::*aHandler)(const std::string&));
    void StartLoading(const char* aTag);
    void CheckUserNameAvailabilitySuccess();
    void CheckUserNameAvailabilityError();
    void SendNewKorvaniAccountDataSuccess();
    void SendNewKorvaniAccountDataError();
    void SendForgotPasswordEmailSuccess();
    void SendForgotPasswordEmailError();
    void ApplySignInPagesOnClose();
    void SendDownloadDeleteNotification(int aIndex, bool aDownload);
    // The button tables of the menu, the settings panel and the sign-in
    // pages; false for an id of another page.
    bool RouteMenuButton(const std::string& aId);
    bool RouteSettingsButton(const std::string& aId);
    bool RouteSignInButton(const std::string& aId);
    // The button handlers the tables name.
    void OnCityMapClick();
    void OnBikeLoftClick();
    void OnFindDealerClick();
    void OnShopCraftsClick();
    void OnDownloadHubClick();
    void OnEnterTransferCodeClick();
    void OnFeedbackFormClick();
    void OnSettingsClick();
    void OnLogoutButtonClick();
    void OnEditProfileClick();
    void OnDeleteProfileClick();
    void OnCheckForUpdatesClick();
    void OnOfflineStorageClick();
    void OnResetTutorialsClick();
    void OnTermsAndConditionsClick();
    void OnDeviceAuthorizationBackClick();
    void OnFacebookLoginClick();
    void OnGoogleLoginClick();
    void OnKorvaniAccountClick();
    void OnCreateAnAccountClick();
    void OnNewAccountBack1Click();
    void OnNewAccountBack3Click();
    void OnNewAccountBack4Click();
    void OnForgotPasswordClick();
    void OnForgotPasswordBack1Click();
    void OnForgotPasswordBack2Click();
    void OnSettingsBackClick();

    std::vector<MainMenuBehavior::Entry> _buttonData;
    std::vector<MenuState> _menuStateHistory;
    Engine::Ref<MainMenuBehavior> _menu;
    Engine::Ref<DownloadHubBehavior> _downloadHub;
    DownloadHubBehavior::StatusList _segmentsStatus;
    std::shared_ptr<AppStateVO> _currentState;
    std::shared_ptr<OfflineStorageStatusParams> _offlineStorageStatus;
    bool _hasReceivedDeviceResponse = false;
    std::shared_ptr<NewKorvaniAccountVO> _newKorvaniAccountData;
    // Set when the name check failed, which means the name is free.
    bool _checkUserNameAvailabilityResult = false;
    bool _newKorvaniAccountSendDataSuccess = false;
    bool _forgotPasswordSendEmailSuccess = false;
    // Lets a late answer see whether the mediator is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    static MenuState _currentMenuState;
};

} // namespace Bikeloft
