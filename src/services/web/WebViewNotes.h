#pragma once

#include "src/core/notes/ApplicationNotes.h"
#include "src/services/web/WebAppRecords.h"

// The notifications of the embedded web app and its dealer search. They are
// declared with the core's notes (ApplicationNotes), where the consumer app's
// tables name them too; this table names them for the web view's side.
struct WebViewNotes {
    static constexpr const auto& SHOW_WEB_VIEW = ApplicationNotes::SHOW_WEB_VIEW;
    static constexpr const auto& HIDE_WEB_VIEW = ApplicationNotes::HIDE_WEB_VIEW;
    static constexpr const auto& FIND_DEALERS_BACK_STATE_SET = ApplicationNotes::FIND_DEALERS_BACK_STATE_SET;
    static constexpr const auto& DEALER_SELECTED_FROM_MAP = ApplicationNotes::DEALER_SELECTED_FROM_MAP;
    static constexpr const auto& MENU_TOUCH_INPUT = ApplicationNotes::MENU_TOUCH_INPUT;
    static constexpr const auto& LOCATION_UPDATED = ApplicationNotes::LOCATION_UPDATED;
    static constexpr const auto& LOCATION_NOT_ENABLED = ApplicationNotes::LOCATION_NOT_ENABLED;
    static constexpr const auto& LOCATION_NOT_AVAILABLE = ApplicationNotes::LOCATION_NOT_AVAILABLE;
    static constexpr const auto& LOCATION_INITIALIZATION_TIMEOUT = ApplicationNotes::LOCATION_INITIALIZATION_TIMEOUT;
};
