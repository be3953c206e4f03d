/*
 * Declares the fixed names used in analytics reports and the static functions that send them. A
 * report normally combines a category constant as the event name with an action constant as its
 * parameter name, and the caller supplies the label. The functions share no state of their own:
 * each one fetches the proxy anew through AnalyticsProxy, so the order of calls does not matter
 * here.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A pointer in a signature needs no more than this declaration, so the modules that include this
// header do not depend on the proxy's own header.
class AnalyticsTrackerProxy;

// The app's analytics vocabulary and the static calls every module reports
// through. Every call does nothing while "AnalyticsTrackerProxy" is not
// registered, and the proxy drops reports until its SDK is ready.
class TrackerUtil {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    // The categories go first into the three-argument TrackEvent and become the event name.
    // ResetTutorials in UserProfileProxy, for example, sends the event "Tutorials" with the
    // parameter "reset" set to "1". The text is what gets reported, so renaming a constant changes
    // nothing in the reports, while editing its text starts a different event.
    static constexpr const char* CAT_LANG = "Language";
    static constexpr const char* CAT_CONFIG = "Configuration";
    static constexpr const char* CAT_SHARE = "Share";
    static constexpr const char* CAT_BIKE = "Bike";
    static constexpr const char* CAT_PART = "Part";
    static constexpr const char* CAT_USER = "User";
    static constexpr const char* CAT_TUTORIALS = "Tutorials";
    static constexpr const char* CAT_MENU = "Menu";
    static constexpr const char* CAT_CITY = "City";
    static constexpr const char* CAT_DOWNLOAD = "Download";
    static constexpr const char* CAT_DELETE = "Delete";
    static constexpr const char* CAT_ONBOARDING = "Onboarding";
    static constexpr const char* CAT_WELCOME = "Welcome";
    static constexpr const char* CAT_DEALER = "Dealer";
    static constexpr const char* CAT_REGISTER = "Register";
    static constexpr const char* CAT_DOWNLOADHUB = "DownloadHub";
    static constexpr const char* CAT_BIKELOFT = "Bikeloft";
    static constexpr const char* CAT_TRANSFERCODE = "Transfercode";

    // The actions become the parameter name beside the label. They are written in lower case,
    // which keeps them apart from categories of the same word: CAT_DOWNLOAD is "Download" and
    // ACTION_DOWNLOAD is "download". They are plain character pointers, so compare them as
    // std::string; == between two pointers compares addresses.
    static constexpr const char* ACTION_TIMEOUT = "timeout";
    static constexpr const char* ACTION_NO_INTERNET = "no_internet";
    static constexpr const char* ACTION_CANCEL = "cancel";
    static constexpr const char* ACTION_ERROR = "error";
    static constexpr const char* ACTION_SUCCESS = "success";
    static constexpr const char* ACTION_PAGE = "page";
    static constexpr const char* ACTION_BUTTON = "button";
    static constexpr const char* ACTION_CAROUSEL = "carousel";
    static constexpr const char* ACTION_DOWNLOAD = "download";
    static constexpr const char* ACTION_DOWNLOAD_START = "download_start";
    static constexpr const char* ACTION_DOWNLOAD_REMAINING = "download_remaining";
    static constexpr const char* ACTION_GENERATE_VIEW_STARTED = "generate_view_started";
    static constexpr const char* ACTION_ENTER_CODE_VIEW_STARTED = "enter_code_view_started";
    static constexpr const char* ACTION_LOAD_ERROR = "load_error";
    static constexpr const char* ACTION_INVALID_ERROR = "invalid_error";
    static constexpr const char* ACTION_GENERATE_ERROR = "generate_error";
    static constexpr const char* ACTION_GENERATED = "generated";
    static constexpr const char* ACTION_SEGMENT = "segment";
    static constexpr const char* ACTION_CONFIGURE = "configure";
    static constexpr const char* ACTION_SET = "set";
    static constexpr const char* ACTION_ADD = "add";
    static constexpr const char* ACTION_EDIT = "edit";
    static constexpr const char* ACTION_PARTS = "parts";
    static constexpr const char* ACTION_REMOVE = "remove";
    static constexpr const char* ACTION_CHANGE = "change";
    static constexpr const char* ACTION_UPDATE = "update";
    // Differs from CAT_DELETE by its case alone, and both are plain text to the compiler, so
    // swapping the first two arguments of TrackEvent goes unnoticed.
    static constexpr const char* ACTION_DELETE = "delete";
    static constexpr const char* ACTION_RESET = "reset";
    static constexpr const char* ACTION_START = "start";
    static constexpr const char* ACTION_AUDIO = "audio";
    static constexpr const char* ACTION_SKU = "sku";
    static constexpr const char* ACTION_BIKE_ID = "bike_id";
    static constexpr const char* ACTION_VICINITY_ID = "vicinity_id";
    static constexpr const char* ACTION_START_CONFIGURATOR = "start_configurator";
    static constexpr const char* ACTION_SAVE = "save";
    // Written without an underscore, unlike the other values of several words; the reported name
    // is exactly this text.
    static constexpr const char* ACTION_CONTACT_DEALER = "contactdealer";
    static constexpr const char* ACTION_LOAD = "load";
    static constexpr const char* ACTION_LOGIN = "login";
    static constexpr const char* ACTION_PROFILE_LOADED = "profile_loaded";
    static constexpr const char* ACTION_LOGOUT = "logout";
    static constexpr const char* ACTION_IMAGE = "image";
    static constexpr const char* ACTION_COLOR = "color";
    static constexpr const char* ACTION_SCREENSHOT = "screenshot";
    static constexpr const char* ACTION_CONFIGURATOR_LIST_MODE = "configurator_list_mode";
    static constexpr const char* ACTION_CONFIGURATOR_WHEEL_MODE = "configurator_wheel_mode";
    static constexpr const char* ACTION_KEYFEATURES_LIST_MODE = "keyfeatures_list_mode";
    static constexpr const char* ACTION_KEYFEATURES_SWIPE_MODE = "keyfeatures_swipe_mode";
    static constexpr const char* ACTION_KEYFEATURES_BUTTON = "keyfeatures_button";
    static constexpr const char* ACTION_KEYFEATURES_BIKE = "keyfeatures_bike";
    static constexpr const char* ACTION_KEYFEATURES_PREVIOUS = "keyfeatures_previous";
    static constexpr const char* ACTION_KEYFEATURES_NEXT = "keyfeatures_next";
    static constexpr const char* ACTION_KEYFEATURES_SELECT = "keyfeatures_select";
    static constexpr const char* ACTION_KEYFEATURES_CONFIGURE = "keyfeatures_configure";
    static constexpr const char* ACTION_KEYFEATURES_DOWNLOAD = "keyfeatures_download";
    static constexpr const char* ACTION_KEYFEATURES_GARAGE_FULL = "keyfeatures_garage_full";
    static constexpr const char* ACTION_KEYFEATURES_SECOND_BIKE_NOT_LOGGED_IN = "keyfeatures_second_bike_not_logged_in";

    // The functions and constants are static, so callers need no instance.
    TrackerUtil() = default;

    // The registered proxy of the application facade, or null. Looked up on
    // every use, so a facade that was torn down is never reached.
    static AnalyticsTrackerProxy* AnalyticsProxy();

    // One event aCategory with the text parameter aAction = aLabel.
    static void TrackEvent(const std::string& aCategory, const std::string& aAction, const std::string& aLabel);
    // One event with one text parameter per pair; nothing without pairs.
    static void TrackEvent(const std::string& aEvent, const std::optional<Params>& aParams);
    // A screen view of screen class "App".
    static void TrackPage(const std::string& aScreenTitle);
    // Passes the name and value on unchanged; an empty value is not filtered out here.
    static void SetUserProperty(const std::string& aName, const std::string& aProperty);
    // Hands the id over as it is, an empty one included, and keeps no copy for a proxy that is
    // registered later.
    static void SetUserId(const std::string& aUserId);
};
