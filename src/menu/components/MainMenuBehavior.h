#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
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
namespace UI {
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
    // The settings panel's toggles; a set flag shows on the left side.
    void UpdateSettingsUI(bool aAudioOn, bool aOneModelMode, bool aEventMode);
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

protected:
    void OnStart() override;

private:
    void SetState(int aState);
    MainMenuAnimator* Animator();

    Engine::Ref<MainMenuAnimator> _animator;
    std::vector<Engine::Ref<Engine::GameObject>> _buttons;
    std::vector<Entry> _buttonData;
    std::vector<SegmentButtonData>* _segmentButtonData = nullptr;
    int _updateListener = -1;
    int _offlineListener = -1;
};
