#pragma once

#include "platform/engine/Ref.h"
#include "src/app/model/MenuState.h"
#include "src/app/views/BaseViewMediator.h"
#include "src/catalogue/Segments.h"
#include "src/menu/components/DownloadHubBehavior.h"
#include "src/menu/components/MainMenuBehavior.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    Segments CurrentSegmentId() const;
    void SendDownloadDeleteNotification(int aIndex, bool aDownload);

    std::vector<MainMenuBehavior::Entry> _buttonData;
    std::vector<MenuState> _menuStateHistory;
    Engine::Ref<MainMenuBehavior> _menu;
    Engine::Ref<DownloadHubBehavior> _downloadHub;
    DownloadHubBehavior::StatusList _segmentsStatus;
    std::shared_ptr<AppStateVO> _currentState;
    std::shared_ptr<OfflineStorageStatusParams> _offlineStorageStatus;
    static MenuState _currentMenuState;
};

} // namespace Bikeloft
