#pragma once

#include "src/services/DealerInfoVO.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The user's choices and flags, kept in "settings.json". Owners of a setting
// change it in place and then call UserProfileProxy::SaveSettings.
class UserSettingsVO {
public:
    enum class KEYFEATURES_MODE { KEY_FEATURES_MODE_SWIPE = 0, KEY_FEATURES_MODE_LIST = 1 };
    enum class EDIT_MODE { EDIT_MODE_WHEEL = 0, EDIT_MODE_LIST = 1 };
    enum class UNITS { METRIC = 0, IMPERIAL = 1 };

    // The tutorials every fresh record knows, in this order.
    static const std::vector<std::string>& DefaultTutorials();

    // Tutorial name and whether it was shown, in the order entered.
    std::vector<std::pair<std::string, bool>> TutorialsShown;
    KEYFEATURES_MODE KeyFeaturesMode = KEYFEATURES_MODE::KEY_FEATURES_MODE_LIST;
    EDIT_MODE EditMode = EDIT_MODE::EDIT_MODE_WHEEL;
    UNITS Units = UNITS::METRIC;
    bool ShowHints = true;
    bool AudioOn = true;
    bool FirstConfiguration = true;
    bool FirstStartup = true;
    bool FirstLogin = true;
    bool FirstShare = true;
    bool FirstContactDealer = true;
    bool ReceiveNotifications = true;
    std::string LoginData;
    std::string PublicationID;
    std::string PublicationLastModDate;
    std::string SelectedLocale;
    std::optional<std::string> ProfileImageUrl;
    std::shared_ptr<DealerInfoVO> LastUsedDealer;
    bool EventMode = false;
    bool MigrationEnabled = false;
    bool MigrationClosed = false;
    bool MigrationBlocking = false;
    std::string MigrationAppUrl;
    std::string MigratioTitle;
    std::string MigrationSubTitle;
    int MigrationID = 0;
    int InAppRatingRequests = 0;

    // With the default tutorials, none shown.
    UserSettingsVO();

    // False for a name that is not in the list.
    bool WasTutorialShown(const std::string& aName) const;
    // Adds the name when new.
    void SetTutorialShown(const std::string& aName, bool aShown);
    void ResetTutorials();

    // The stored form: every key, "lastUsedDealer" only when a dealer is set.
    nlohmann::json ToJson() const;
    // Sets each field whose key is present and readable; the others keep
    // their values. A value of the wrong kind is logged and skipped.
    void ReadJson(const nlohmann::json& aDocument);
    // The stored text, within the limits of a document; false (fields kept,
    // aError set) for a text that is no JSON object.
    bool ReadText(std::string_view aText, std::string* aError = nullptr);
};
