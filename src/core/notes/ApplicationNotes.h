#pragma once

#include "platform/mvc/Note.h"
#include "src/core/notes/AppStateVO.h"
#include "src/core/notes/MenuState.h"

#include <memory>
#include <optional>
#include <string>

class AssetManagerRequestResult;
class SegmentVO;
class SoundPlayParams;
struct DealerInfoVO;
struct LocationVO;
struct TouchVO;
struct WebViewParams;

// The applications' own notifications that parts of the core send or hear
// (the web view, the audio, the input helpers, the settings proxies): each is
// declared here once: the core's parts use this table, and the tables above
// (BikeloftNotes, Bikeloft::ViewNotes, the settings and world-map tables) name
// these descriptors by reference.
class ApplicationNotes {
public:
    // The application state machine: requests and announcements carry the
    // state record; the menu's announcement the new menu state.
    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> REQUEST_APPLICATION_STATE_CHANGE{
        "Bikeloft.RequestApplicationStateChange"};
    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> APPLICATION_STATE_UPDATED{
        "Bikeloft.ApplicationStateUpdated"};
    static constexpr Mvc::Note<MenuState> MENU_STATE_UPDATED{"Bikeloft.MenuStateUpdated"};
    static constexpr Mvc::Note<bool> SHOW_MENU_BUTTON{"Bikeloft.ShowMenuButton"};
    // The app's current segment changed (none: back to the world map).
    static constexpr Mvc::Note<std::shared_ptr<SegmentVO>> SEGMENT_CHANGED{"Bikeloft.SegmentChanged"};
    // The device's native layer cancelled a sign-in (EngineMessageReceiver).
    static constexpr Mvc::Note<> LOGIN_CANCEL{"Bikeloft.LoginCancel"};
    // Return on the on-screen keyboard (VirtualKeyboardLauncher).
    static constexpr Mvc::Note<> INPUT_KEYBOARD_RETURN_PRESSED{"Bikeloft.InputKeyboardReturnPressed"};
    // Sent after every load of the settings document, a failed one too.
    static constexpr Mvc::Note<> SETTINGS_DATA_LOADED{"SettingsNotes.SettingsDataLoaded"};

    // Sound (AudioMediator).
    static constexpr Mvc::Note<std::shared_ptr<SoundPlayParams>> CROSSFADE_SOUND{"Bikeloft.CrossfadeSound"};
    static constexpr Mvc::Note<bool> AUDIO_OPTION_CHANGED{"Bikeloft.AudioOptionChanged"};
    static constexpr Mvc::Note<> STOP_ALL_SOUNDS{"Bikeloft.StopAllSounds"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> SEGMENT_MUSIC_ASSETS_RESULT{
        "ViewNotes.SegmentMusicAssetsResult"};
    // The world map's scene loads: no body for the city, the scene's name or
    // path for a segment showroom.
    static constexpr Mvc::Note<std::optional<std::string>> ENVIRONMENT_LOADED{"environmentLoaded"};

    // The embedded web app and its dealer search (WebViewMediator; records in
    // src/services/web/WebAppRecords.h and src/services/DealerInfoVO.h).
    static constexpr Mvc::Note<std::shared_ptr<WebViewParams>> SHOW_WEB_VIEW{"ViewNotes.ShowWebView"};
    static constexpr Mvc::Note<> HIDE_WEB_VIEW{"ViewNotes.HideWebView"};
    // The state the find-dealers page returns to (the contact-a-dealer form's).
    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> FIND_DEALERS_BACK_STATE_SET{
        "Bikeloft.FindDealersBackStateSet"};
    static constexpr Mvc::Note<std::shared_ptr<DealerInfoVO>> DEALER_SELECTED_FROM_MAP{
        "Bikeloft.DealerSelectedFromMap"};
    // A touch the page reported, in page pixels.
    static constexpr Mvc::Note<std::shared_ptr<TouchVO>> MENU_TOUCH_INPUT{"ViewNotes.MenuTouchInput"};
    static constexpr Mvc::Note<std::shared_ptr<LocationVO>> LOCATION_UPDATED{"Bikeloft.LocationUpdated"};
    static constexpr Mvc::Note<> LOCATION_NOT_ENABLED{"Bikeloft.LocationNotEnabled"};
    static constexpr Mvc::Note<> LOCATION_NOT_AVAILABLE{"Bikeloft.LocationNotAvailable"};
    static constexpr Mvc::Note<> LOCATION_INITIALIZATION_TIMEOUT{"Bikeloft.LocationInitializationTimeout"};
};
