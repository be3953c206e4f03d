#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Render {
class Sprite;
}
namespace UI {
class Image;
class InputField;
class Text;
class Toggle;
} // namespace UI
class BigIconButtonBehavior;
class DropDownListBehavior;
class MainMenuAnimator;
class SmallIconButtonBehavior;
class ToggleButtonBehavior;

// The side menu's view: the entry list, the login strip with its settings
// and logout buttons, the settings rows, the service buttons and the version
// line. It lays out and reports ids; MainMenuMediator decides everything.
class MainMenuBehavior : public Engine::ComponentT<MainMenuBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<MainMenuBehavior> aTable);

    // "id", "labelId", "image", "label"; shared with the mediator's table.
    using Entry = std::shared_ptr<WidgetData>;
    // Keys "label", "id", "leftSideLabel", "rightSideLabel".
    using TextTable = std::unordered_map<std::string, WidgetData>;

    struct SegmentButtonData {
        std::string Label;
        std::string Name;
        Engine::Ref<Engine::GameObject> Item;
        bool Active = false;
        Engine::Ref<UI::Toggle> Checkbox;
    };

    static constexpr const char* ICONS = "UI/MainMenu/Icons/";
    static constexpr const char* BORDER_LAST = "UI/Misc/Square_1";
    static constexpr const char* BORDER_LEFT = "UI/Misc/Square_3";
    static constexpr const char* BORDER_LEFT_LAST = "UI/Misc/Square_4";

    FreshOnCopy<std::function<void(const std::string&)>> OnButtonClick;
    FreshOnCopy<std::function<void(const std::string&, bool)>> OnButtonToggled;
    FreshOnCopy<std::function<void(int)>> OnCountrySelectionChanged;
    FreshOnCopy<std::function<void(int, int)>> OnLanguageSelectionChanged;

    Engine::Ref<Engine::GameObject> OneLineTemplateButton;
    Engine::Ref<Engine::GameObject> TwoLinesTemplateButton;
    Engine::Ref<SmallIconButtonBehavior> SettingsButton;
    Engine::Ref<SmallIconButtonBehavior> LogoutButton;
    Engine::Ref<SmallIconButtonBehavior> SettingsBackButton;
    Engine::Ref<UI::Text> VersionNumberLabel;
    Engine::Ref<Engine::GameObject> CheckForUpdates;
    Engine::Ref<BigIconButtonBehavior> UpdateNowButton;
    Engine::Ref<BigIconButtonBehavior> OfflineStorageButton;
    Engine::Ref<Engine::GameObject> SegmentButtonOptions;
    Engine::Ref<Engine::GameObject> SegmentButtonTemplate;
    Engine::Ref<UI::Text> SegmentRangeLabel;
    Engine::Ref<Engine::GameObject> OneModelArea;
    Engine::Ref<UI::Text> OneModelLabel;
    Engine::Ref<ToggleButtonBehavior> OneModelTogleButton;
    Engine::Ref<UI::Text> EventModeLabel;
    Engine::Ref<ToggleButtonBehavior> EventModeToggleButton;
    Engine::Ref<UI::Text> AudioLabel;
    Engine::Ref<ToggleButtonBehavior> AudioToggleButton;
    Engine::Ref<UI::Text> CountryLabel;
    Engine::Ref<UI::Text> LanguageLabel;
    Engine::Ref<DropDownListBehavior> CountriesList;
    Engine::Ref<DropDownListBehavior> LanguagesList;
    Engine::Ref<UI::Text> SettingsTitle;
    Engine::Ref<UI::Text> SettingsCustomizeLabel;
    Engine::Ref<UI::Text> ResetTutorialsLabel;
    Engine::Ref<BigIconButtonBehavior> ResetTutorialsButton;

    // The login strip: the sign-in block while signed out, the profile block while signed in.
    Engine::Ref<Engine::GameObject> LoginLayer;
    Engine::Ref<UI::Text> LoginTitle;
    Engine::Ref<UI::Text> LoginMoreFeaturesLabel;
    Engine::Ref<BigIconButtonBehavior> SignInButton;
    Engine::Ref<UI::Text> LoginAgreeLabel;
    Engine::Ref<BigIconButtonBehavior> TermsAndConditionsButton;
    Engine::Ref<Engine::GameObject> ProfileLayer;
    Engine::Ref<UI::Text> ProfileTitle;
    Engine::Ref<UI::Text> ProfileNameLabel;
    // Inside a frame object (its parent), shown while a picture is.
    Engine::Ref<UI::Image> ProfileImage;
    Engine::Ref<BigIconButtonBehavior> EditProfileButton;
    // Lies invisibly over the picture while one shows.
    Engine::Ref<BigIconButtonBehavior> AddProfileImgButton;
    Engine::Ref<SmallIconButtonBehavior> DeleteProfileButton;
    Engine::Ref<Engine::GameObject> SettingsButtonLayer;
    Engine::Ref<Engine::GameObject> SignInLayer;

    // The sign-in area's pages inside SignInLayer. Each page object carries a
    // canvas group and a FadeInOutAnimation; one page at a time takes input.
    Engine::Ref<Engine::GameObject> SignInOptionsLayer;
    Engine::Ref<UI::Text> LoginRegisterTitle;
    Engine::Ref<UI::Text> OrLabel;
    Engine::Ref<SmallIconButtonBehavior> SignInBackButton;
    Engine::Ref<BigIconButtonBehavior> FacebookLoginButton;
    Engine::Ref<BigIconButtonBehavior> GooglePlusLoginButton;
    Engine::Ref<BigIconButtonBehavior> KorvaniLoginButton;
    Engine::Ref<BigIconButtonBehavior> CreateAnAccountButton;

    Engine::Ref<Engine::GameObject> KorvaniLoginLayer;
    Engine::Ref<UI::Text> KorvaniLoginTitle;
    Engine::Ref<UI::InputField> UserNameEditBox;
    Engine::Ref<UI::InputField> PasswordEditBox;
    Engine::Ref<UI::Text> UserNamePlaceholderLabel;
    Engine::Ref<UI::Text> PasswordPlaceholderLabel;
    Engine::Ref<UI::Text> UserNameErrorLabel;
    Engine::Ref<UI::Text> PasswordErrorLabel;
    Engine::Ref<SmallIconButtonBehavior> KorvaniLoginBackButton;
    Engine::Ref<BigIconButtonBehavior> KorvaniLoginNowButton;
    Engine::Ref<BigIconButtonBehavior> ForgotPasswordButton;

    Engine::Ref<Engine::GameObject> NewAccountLayer_1;
    Engine::Ref<UI::Text> NewAccountTitle_1;
    Engine::Ref<UI::Text> NewAccountSubtitle_1;
    Engine::Ref<UI::InputField> NewAccountUserNameEditBox;
    Engine::Ref<UI::InputField> NewAccountPasswordEditBox;
    Engine::Ref<UI::InputField> NewAccountRepeatedPasswordEditBox;
    Engine::Ref<UI::Text> NewAccountUserNamePlaceholderLabel;
    Engine::Ref<UI::Text> NewAccountPasswordPlaceholderLabel;
    Engine::Ref<UI::Text> NewAccountRepeatPasswordPlaceholderLabel;
    Engine::Ref<UI::Text> NewAccountUserNameErrorLabel;
    Engine::Ref<UI::Text> NewAccountPasswordErrorLabel;
    Engine::Ref<UI::Text> NewAccountRepeatPasswordErrorLabel;
    Engine::Ref<SmallIconButtonBehavior> NewAccountBackButton_1;
    Engine::Ref<BigIconButtonBehavior> NewAccountNextButton;

    Engine::Ref<Engine::GameObject> NewAccountLayer_2;
    Engine::Ref<UI::Text> NewAccountTitle_2;
    Engine::Ref<UI::Text> NewAccountSubtitle_2;
    Engine::Ref<DropDownListBehavior> TitleList;
    Engine::Ref<DropDownListBehavior> KorvaniAccountCountrieList;
    Engine::Ref<UI::InputField> FirstNameEditBox;
    Engine::Ref<UI::InputField> LastNameEditBox;
    Engine::Ref<UI::InputField> DayEditBox;
    Engine::Ref<UI::InputField> MonthEditBox;
    Engine::Ref<UI::InputField> YearEditBox;
    Engine::Ref<UI::Text> NewAccountFirstNamePlaceholderLabel;
    Engine::Ref<UI::Text> NewAccountLastNamePlaceholderLabel;
    Engine::Ref<UI::Text> NewAccountBirthDateLabel;
    Engine::Ref<UI::Text> NewAccountDayPlaceholderLabel;
    Engine::Ref<UI::Text> NewAccountMonthPlaceholderLabel;
    Engine::Ref<UI::Text> NewAccountYearPlaceholderLabel;
    Engine::Ref<UI::Toggle> NewAccountTermsAndConditionsCheckbox;
    Engine::Ref<UI::Text> NewAccountTermsAndConditionsLabel;
    Engine::Ref<SmallIconButtonBehavior> NewAccountTermsAndConditionsButton;
    Engine::Ref<UI::Text> NewAccountFirstNameErrorLabel;
    Engine::Ref<UI::Text> NewAccountLastNameErrorLabel;
    Engine::Ref<UI::Text> NewAccountBirthDateErrorLabel;
    Engine::Ref<UI::Text> NewAccountTermsAndConditionsErrorLabel;
    Engine::Ref<SmallIconButtonBehavior> NewAccountBackButton_2;
    Engine::Ref<BigIconButtonBehavior> NewAccountSendButton;

    Engine::Ref<Engine::GameObject> NewAccountLayer_3;
    Engine::Ref<UI::Text> NewAccountTitle_3;
    Engine::Ref<UI::Text> NewAccountResultMessageLabel;
    Engine::Ref<SmallIconButtonBehavior> NewAccountBackButton_3;

    Engine::Ref<Engine::GameObject> NewAccountLayer_4;
    Engine::Ref<UI::Text> NewAccountTitle_4;
    Engine::Ref<UI::Text> NewAccountSubtitle_4;
    Engine::Ref<UI::Text> SocialRegistrationEMailLabel;
    Engine::Ref<UI::Text> SocialRegistrationFirstNameLabel;
    Engine::Ref<UI::Text> SocialRegistrationLastNameLabel;
    Engine::Ref<DropDownListBehavior> SocialRegistrationCountriesList;
    Engine::Ref<UI::Toggle> SocialRegistrationTermsAndConditionsCheckbox;
    Engine::Ref<SmallIconButtonBehavior> SocialRegistrationTermsAndConditionsButton;
    Engine::Ref<UI::Text> SocialRegistrationTermsAndConditionsErrorLabel;
    Engine::Ref<SmallIconButtonBehavior> NewAccountBackButton_4;
    Engine::Ref<BigIconButtonBehavior> SocialRegistrationSendButton;

    Engine::Ref<Engine::GameObject> ForgotPasswordLayer_1;
    Engine::Ref<UI::Text> ForgotPasswordTitle_1;
    Engine::Ref<UI::InputField> ForgotPasswordEmailEditBox;
    Engine::Ref<UI::Text> ForgotPasswordEmailPlaceholderLabel;
    Engine::Ref<UI::Text> ForgotPasswordEmailErrorLabel;
    Engine::Ref<SmallIconButtonBehavior> ForgotPasswordBackButton_1;
    Engine::Ref<BigIconButtonBehavior> ForgotPasswordSendButton;

    Engine::Ref<Engine::GameObject> ForgotPasswordLayer_2;
    Engine::Ref<UI::Text> ForgotPasswordTitle_2;
    Engine::Ref<UI::Text> ForgotPasswordResultMessageLabel;
    Engine::Ref<SmallIconButtonBehavior> ForgotPasswordBackButton_2;

    Engine::Ref<Engine::GameObject> DeviceAuthorizationLayer;
    Engine::Ref<UI::Text> DeviceAuthorizationLabel;
    Engine::Ref<UI::Text> DeviceAuthorizationDescription;
    Engine::Ref<UI::Text> DeviceAuthorizationCodeLabel;
    Engine::Ref<UI::Text> DeviceAuthorizationCodeField;
    Engine::Ref<SmallIconButtonBehavior> DeviceAuthorizationBackButton;
    // Part of the page's looks; nothing sets them.
    Engine::Ref<UI::Image> DeviceAuthorizationQRCode;
    Engine::Ref<UI::Text> BirthDateLabel;

    void SetMenuOpen(bool aOpen);
    void ExpandLoginArea(bool aExpand);
    void ExpandSettingsArea(bool aExpand);
    void ExpandDownloadHub(bool aExpand);
    // 0 (closed) without an animator.
    int GetAnimState() const;
    void PopulateButtonsList(const std::vector<Entry>& aButtonData);
    // Entries stay visible but take no taps while one-unit mode is on.
    void UpdateOneModelMode(bool aOneModelMode);
    void SetOneModeButtonVisibility(bool aVisible);
    void UpdateOneModelToggle(bool aState);
    void SetEventMode(bool aShow);
    void ShowCheckForUpdatesButton(bool aShowUpdateButton, bool aShowOfflineStorageButton,
                                   bool aEnableOfflineStorageButton, const std::string& aOfflineStorageLabel);
    void SetVersionNumber(const std::string& aVersionNumber);
    // The settings panel's values; a set flag shows on the left side. The
    // indices are taken first, so the selections made here report nothing.
    void UpdateSettingsUI(bool aAudioOn, bool aOneModelMode, int aCountryIndex, int aLanguageIndex,
                          bool aDropdownEnabled, bool aEventMode);
    void PopulateCountriesList(const std::vector<std::string>& aCountries);
    // Resets the language index to the first row, which it shows.
    void PopulateLanguagesList(const std::vector<std::string>& aLanguages);
    void ShowProfile(bool aLoggedIn);
    // An empty path hides the picture; a forced update loads the same path again.
    void SetProfileUI(const std::string& aName, const std::string& aImgPath, bool aForceProfileImageUpdate);
    void SetUIData(const TextTable& aData);
    void PopulateSegmentButtons(std::vector<SegmentButtonData>* aData);
    std::vector<std::string> GetActiveSegments() const;
    void CloseCountriesList();
    void CloseLanguagesList();

    // The sign-in pages. Each skips an element the view lacks.
    void PopulateNewKorvaniAccountCountriesList(const std::vector<std::string>& aCountries);
    void PopulateSocialRegistrationCountriesList(const std::vector<std::string>& aCountries);
    void PopulateTitlesList(const std::vector<std::string>& aTitles);
    void EnableKorvaniLogin(bool aEnable);
    void EnableSignInOptions(bool aEnable);
    // The login form on and the options off, or the reverse.
    void SwitchToKorvaniCredentials(bool aEnable);
    // Switching it on also switches the login form and the options off.
    void ShowDeviceAuthorizationLayer(bool aEnable);
    void UpdateDeviceAuthorizationResponse(const std::string& aUrl, const std::string& aUserCode);
    // Account page aIndex (0 to 3) on, or all off and the options on.
    void OpenCreateAnAccountView(bool aOpen, int aIndex);
    // Reset page aIndex (0 or 1) on, or both off and the login form on.
    void OpenForgotPasswordView(bool aOpen, int aIndex);
    // Missing fields read as empty texts, lists as -1, check boxes as not ticked.
    void GetKorvaniLoginCredentials(std::string& aUserName, std::string& aPassword) const;
    void GetNewKorvaniAccountCredentials(std::string& aUserName, std::string& aPassword,
                                         std::string& aRepeatedPassword) const;
    void GetNewKorvaniAccountData(int& aTitleIndex, std::string& aFirstName, std::string& aLastName, int& aCountryIndex,
                                  std::string& aDay, std::string& aMonth, std::string& aYear,
                                  bool& aTermsAndConditionsAccepted) const;
    void SetSocialRegistrationData(const std::string& aEmailAddress, const std::string& aFirstName,
                                   const std::string& aLastName);
    void GetSocialRegistrationData(int& aCountryIndex, bool& aTermsAndConditionsAccepted) const;
    void GetForgotPasswordEmail(std::string& aEmailAddress) const;
    // Each error text with its flag set shows the given text; the others hide
    // and keep their texts.
    void SetKorvaniLoginInputErrors(const std::string& aUserNameError, const std::string& aPasswordError,
                                    bool aShowUserNameError, bool aShowPasswordError);
    void SetNewKorvaniAccountInputErrors_1(const std::string& aUserNameError, const std::string& aPasswordError,
                                           const std::string& aRepeatedPasswordError, bool aShowUserNameError,
                                           bool aShowPasswordError, bool aShowRepeatedPasswordError);
    void SetNewKorvaniAccountInputErrors_2(const std::string& aFirstNameError, const std::string& aLastNameError,
                                           const std::string& aBirthDateError,
                                           const std::string& aTermsAndConditionsError, bool aShowFirstNameError,
                                           bool aShowLastNameError, bool aShowBirthDateError,
                                           bool aShowTermsAndConditionsError);
    void SetSocialRegistrationInputErrors(const std::string& aTermsAndConditionsError, bool aShow);
    void SetForgotPasswordInputErrors(const std::string& aEmailError, bool aShow);
    void SetNewKorvaniAccountResult(bool aSuccess, const std::string& aMessage);
    void SetForgotPasswordResult(bool aSuccess, const std::string& aMessage);
    void ResetKorvaniLoginCredentials();
    void ResetNewKorvaniAccountCredentials();
    void ResetSocialRegistrationView();
    void ResetForgotPasswordView();
    // The page of the sign-in area taking input, or empty.
    std::string GetActiveSignInPage() const;
    // The error texts on show on the page in front, by element name.
    std::vector<std::pair<std::string, std::string>> GetShownSignInErrors() const;

    const std::vector<Entry>& ButtonData() const { return _buttonData; }
    const std::vector<Engine::Ref<Engine::GameObject>>& GetButtons() const { return _buttons; }
    MainMenuAnimator* GetAnimator() const { return _animator.Get(); }

    void OnButtonClickHandler(const std::string& aId);
    void OnMenuButtonClick(const std::string& aId);
    void OnSegmentButtonClick(int aIndex);
    void OnCountrySelected(int aIndex);
    void OnLanguageSelected(int aIndex);

    int GetCountryIndex() const { return _countryIndex; }
    int GetLanguageIndex() const { return _languageIndex; }
    const std::string& GetLoadedProfileImage() const { return _loadedProfileImage; }
    // Files read for the profile picture since the view was made.
    int GetProfileImageLoads() const { return _profileImageLoads; }

protected:
    void OnStart() override;

private:
    void SetState(int aState);
    void SetUISignInData(const TextTable& aData);
    void ConnectSignInPages();
    MainMenuAnimator* Animator();
    Engine::Routine LoadProfileImage(std::string aPath, Engine::Ref<UI::Image> aImage);

    Engine::Ref<MainMenuAnimator> _animator;
    std::vector<Engine::Ref<Engine::GameObject>> _buttons;
    std::vector<Entry> _buttonData;
    std::vector<SegmentButtonData>* _segmentButtonData = nullptr;
    int _updateListener = -1;
    int _offlineListener = -1;
    int _countryIndex = 0;
    int _languageIndex = 0;
    std::string _loadedProfileImage;
    int _profileImageLoads = 0;
    // The picture's texture and sprite, owned until the next picture replaces them.
    std::shared_ptr<Render::Sprite> _profileSprite;
    // The description as the text table gave it, with its "{0}".
    std::string _deviceAuthorizationDescription;
};
