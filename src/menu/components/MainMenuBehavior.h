#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/core/views/CoreViewBehavior.h"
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
};
