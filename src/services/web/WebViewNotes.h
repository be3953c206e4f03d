#pragma once

#include "platform/mvc/Note.h"
#include "src/services/web/WebAppRecords.h"

#include <memory>

// The notifications the embedded web app hears and sends.
struct WebViewNotes {
    static constexpr Mvc::Note<std::shared_ptr<WebViewParams>> SHOW_WEB_VIEW{"ViewNotes.ShowWebView"};
    static constexpr Mvc::Note<> HIDE_WEB_VIEW{"ViewNotes.HideWebView"};
    // True when the menu opens; the consumer app sends its MenuState instead,
    // which the mediator reads through its services.
    static constexpr Mvc::Note<bool> MENU_STATE_UPDATED{"Bikeloft.MenuStateUpdated"};
    static constexpr Mvc::Note<std::shared_ptr<AppStateVO>> FIND_DEALERS_BACK_STATE_SET{
        "Bikeloft.FindDealersBackStateSet"};
    // The new state; the consumer app sends its own record, which the mediator
    // reads through its services.
    static constexpr Mvc::Note<std::shared_ptr<AppStateVO>> APPLICATION_STATE_UPDATED{
        "Bikeloft.ApplicationStateUpdated"};
    static constexpr Mvc::Note<bool> SHOW_MENU_BUTTON{"Bikeloft.ShowMenuButton"};
    static constexpr Mvc::Note<std::shared_ptr<AppStateVO>> REQUEST_APPLICATION_STATE_CHANGE{
        "Bikeloft.RequestApplicationStateChange"};
    static constexpr Mvc::Note<std::shared_ptr<DealerInfoVO>> DEALER_SELECTED_FROM_MAP{
        "Bikeloft.DealerSelectedFromMap"};
    static constexpr Mvc::Note<std::shared_ptr<TouchVO>> MENU_TOUCH_INPUT{"ViewNotes.MenuTouchInput"};
    static constexpr Mvc::Note<std::shared_ptr<LocationVO>> LOCATION_UPDATED{"Bikeloft.LocationUpdated"};
    static constexpr Mvc::Note<> LOCATION_NOT_ENABLED{"Bikeloft.LocationNotEnabled"};
    static constexpr Mvc::Note<> LOCATION_NOT_AVAILABLE{"Bikeloft.LocationNotAvailable"};
    static constexpr Mvc::Note<> LOCATION_INITIALIZATION_TIMEOUT{"Bikeloft.LocationInitializationTimeout"};
};
