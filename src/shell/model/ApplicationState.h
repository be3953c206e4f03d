/*
 * Holds the names of the application states as string constants, with a helper that tests a name
 * against a list. ApplicationStateProxy compares and stores these names, so changing a value
 * changes what counts as the same state.
 */
#pragma once

#include <initializer_list>
#include <string>

namespace Bikeloft {

// The application state names; compared as exact strings.
class ApplicationState {
public:
    // These are plain character pointers: comparing two of them with == compares addresses, not
    // text. One side has to be a std::string, as in IsOneOf.
    static constexpr const char* LOAD_LOCALIZATION = "LoadLocalization";
    static constexpr const char* LOAD_DATA = "LoadData";
    static constexpr const char* LOAD_MANIFEST = "LoadManifest";
    static constexpr const char* PREPARED = "Prepared";
    // Entering this state makes ApplicationStateProxy mark the application as started, after the
    // change has been announced.
    static constexpr const char* START = "Start";
    // The state ApplicationStateProxy holds from its construction, before any request.
    static constexpr const char* INIT = "Init";
    static constexpr const char* SPLASH = "Splash";
    static constexpr const char* HOME = "Home";
    // The value has a small c, so a test against "ShopCraft" fails; "Routelogging" below is
    // likewise one capitalised word.
    static constexpr const char* SHOP_CRAFT = "Shopcraft";
    static constexpr const char* BIKE_LOFT = "Bikeloft";
    static constexpr const char* FIND_DEALERS = "FindDealers";
    static constexpr const char* COMMUNITY_MAIN_PAGE = "CommunityMainPage";
    static constexpr const char* ROUTELOGGING = "Routelogging";
    static constexpr const char* RIDE_OVERVIEW = "RideOverview";
    static constexpr const char* ACCESSORIES_GALLERY = "AccessoriesGallery";
    static constexpr const char* IMPRESSIONS = "Impressions";
    static constexpr const char* BIKE_SELECT = "BikeSelect";
    static constexpr const char* CONFIGURATOR = "Configurator";
    static constexpr const char* BIKE_PART_CONFIGURATOR = "BikePartConfigurator";
    static constexpr const char* BIKE_SEARCH = "BikeSearch";
    static constexpr const char* BIKE_FILTER = "BikeFilter";
    static constexpr const char* SHARE = "Share";
    static constexpr const char* LOGIN = "Login";
    static constexpr const char* PROFILE = "Profile";
    static constexpr const char* EDIT_PROFILE = "EditProfile";
    static constexpr const char* EDIT_PROFILE_PICTURE = "EditProfilePicture";
    static constexpr const char* REGISTER = "Register";
    static constexpr const char* FORGOT_PASSWORD = "ForgotPassword";
    static constexpr const char* AFTER_CONFIGURATOR = "AfterConfigurator";
    static constexpr const char* COLOR_SELECT = "ColorSelect";
    static constexpr const char* SETTINGS = "Settings";
    static constexpr const char* COMPARE_BIKES = "CompareBikes";
    static constexpr const char* BIKE_OVERVIEW = "BikeOverview";
    static constexpr const char* PHOTO_STUDIO = "PhotoStudio";
    static constexpr const char* PHOTO_FILTERS = "PhotoFilters";
    static constexpr const char* BIKE_SPECS = "BikeSpecs";
    static constexpr const char* INSTORE_ATTRACTOR = "InstoreAttractor";

    // Whether aName is one of aNames (state or sub-state names alike).
    static bool IsOneOf(const std::string& aName, std::initializer_list<const char*> aNames)
    {
        // aName is a std::string, so this compares characters, case included: "home" does not
        // match HOME. An empty list gives false, and a null entry is not allowed.
        for (const char* name : aNames) {
            if (aName == name) {
                return true;
            }
        }
        return false;
    }
};

} // namespace Bikeloft
