#include "src/services/UserSettingsVO.h"

#include "src/services/JsonConvert.h"

#include "platform/engine/JsonLimited.h"
#include "src/utilities/logging/AppLogger.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Json = nlohmann::json;

void Skip(const std::string& aKey, const Json& aValue)
{
    AppLogger::LogWarning("settings.json: \"{0}\" holds {1}; the setting keeps its value", aKey,
                          Engine::DescribeJson(aValue));
}

void ReadBool(const Json& aDocument, const char* aKey, bool& aField)
{
    auto found = aDocument.find(aKey);
    if (found == aDocument.end()) {
        return;
    }
    if (!found->is_boolean()) {
        Skip(aKey, *found);
        return;
    }
    aField = found->get<bool>();
}

void ReadString(const Json& aDocument, const char* aKey, std::string& aField)
{
    auto found = aDocument.find(aKey);
    if (found == aDocument.end()) {
        return;
    }
    if (!found->is_string()) {
        Skip(aKey, *found);
        return;
    }
    aField = found->get<std::string>();
}

void ReadConvertedBool(const Json& aDocument, const char* aKey, bool& aField)
{
    auto found = aDocument.find(aKey);
    if (found == aDocument.end()) {
        return;
    }
    if (auto value = JsonConvert::ToBool(*found)) {
        aField = *value;
    } else {
        Skip(aKey, *found);
    }
}

void ReadConvertedInt(const Json& aDocument, const char* aKey, int& aField)
{
    auto found = aDocument.find(aKey);
    if (found == aDocument.end()) {
        return;
    }
    if (auto value = JsonConvert::ToInt(*found)) {
        aField = *value;
    } else {
        Skip(aKey, *found);
    }
}

// Numbers only: 0 gives the first value, any other number the second.
template <class E>
void ReadChoice(const Json& aDocument, const char* aKey, E& aField, E aZero, E aOther)
{
    auto found = aDocument.find(aKey);
    if (found == aDocument.end()) {
        return;
    }
    if (!found->is_number()) {
        Skip(aKey, *found);
        return;
    }
    aField = found->get<double>() == 0.0 ? aZero : aOther;
}

std::shared_ptr<DealerInfoVO> ReadDealer(const Json& aValue)
{
    if (!aValue.is_object()) {
        return nullptr;
    }
    auto text = [&aValue](const char* aKey) {
        auto found = aValue.find(aKey);
        return found != aValue.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    auto distance = aValue.find("distance");
    if (distance == aValue.end() || !distance->is_number()) {
        return nullptr;
    }
    return std::make_shared<DealerInfoVO>(text("vicinityId"), text("name"), text("address"), text("city"),
                                          distance->get<double>());
}

} // namespace

const std::vector<std::string>& UserSettingsVO::DefaultTutorials()
{
    static const std::vector<std::string> names = {
        "TUTORIAL_BIKE_SELECT",
        "TUTORIAL_CONFIGURATOR_WHEEL",
        "TUTORIAL_CONFIGURATOR_PRICE_LIST",
        "TUTORIAL_GARAGE",
        "TUTORIAL_PHOTO_MODE_CAMERA",
        "TUTORIAL_PHOTO_MODE_LIGHTING",
        "TUTORIAL_2D_CAROUSEL_OPTIONS",
        "TUTORIAL_2D_CAROUSEL_BACK_BUTTON",
        "TUTORIAL_2D_CAROUSEL_DONE_BUTTON",
        "TUTORIAL_3D_CAROUSEL",
        "TUTORIAL_2D_CAROUSEL",
    };
    return names;
}

UserSettingsVO::UserSettingsVO()
{
    ResetTutorials();
}

bool UserSettingsVO::WasTutorialShown(const std::string& aName) const
{
    auto found = std::find_if(TutorialsShown.begin(), TutorialsShown.end(),
                              [&aName](const auto& aEntry) { return aEntry.first == aName; });
    return found != TutorialsShown.end() && found->second;
}

void UserSettingsVO::SetTutorialShown(const std::string& aName, bool aShown)
{
    auto found = std::find_if(TutorialsShown.begin(), TutorialsShown.end(),
                              [&aName](const auto& aEntry) { return aEntry.first == aName; });
    if (found == TutorialsShown.end()) {
        TutorialsShown.emplace_back(aName, aShown);
    } else {
        found->second = aShown;
    }
}

void UserSettingsVO::ResetTutorials()
{
    for (const auto& name : DefaultTutorials()) {
        SetTutorialShown(name, false);
    }
}

nlohmann::json UserSettingsVO::ToJson() const
{
    Json tutorials = Json::array();
    for (const auto& [name, shown] : TutorialsShown) {
        tutorials.push_back({{"name", name}, {"shown", shown}});
    }
    Json document = {
        {"editMode", EditMode == EDIT_MODE::EDIT_MODE_LIST ? 1 : 0},
        {"units", Units == UNITS::IMPERIAL ? 1 : 0},
        {"showHints", ShowHints},
        {"audioOn", AudioOn},
        {"firstConfiguration", FirstConfiguration},
        {"firstStartup", FirstStartup},
        {"firstLogin", FirstLogin},
        {"firstShare", FirstShare},
        {"FirstContactDealer", FirstContactDealer},
        {"receiveNotifications", ReceiveNotifications},
        {"loginData", LoginData},
        {"publicationID", PublicationID},
        {"publicationLastModDate", PublicationLastModDate},
        {"selectedLocale", SelectedLocale},
        {"profileImageUrl", ProfileImageUrl ? Json(*ProfileImageUrl) : Json(nullptr)},
        {"eventMode", EventMode},
        {"migrationEnabled", MigrationEnabled},
        {"migrationClosed", MigrationClosed},
        {"migrationBlocking", MigrationBlocking},
        {"migrationAppUrl", MigrationAppUrl},
        {"migratioTitle", MigratioTitle},
        {"migrationSubTitle", MigrationSubTitle},
        {"migrationID", MigrationID},
        {"InAppRatingRequests", InAppRatingRequests},
        {"tutorialsShown", tutorials},
    };
    if (LastUsedDealer) {
        document["lastUsedDealer"] = {
            {"vicinityId", LastUsedDealer->vicinityId}, {"name", LastUsedDealer->name},
            {"address", LastUsedDealer->address},       {"city", LastUsedDealer->city},
            {"distance", LastUsedDealer->distance},
        };
    }
    return document;
}

void UserSettingsVO::ReadJson(const nlohmann::json& aDocument)
{
    if (!aDocument.is_object()) {
        return;
    }
    ReadChoice(aDocument, "editMode", EditMode, EDIT_MODE::EDIT_MODE_WHEEL, EDIT_MODE::EDIT_MODE_LIST);
    ReadChoice(aDocument, "units", Units, UNITS::METRIC, UNITS::IMPERIAL);
    ReadBool(aDocument, "showHints", ShowHints);
    ReadBool(aDocument, "audioOn", AudioOn);
    ReadBool(aDocument, "firstConfiguration", FirstConfiguration);
    ReadBool(aDocument, "firstStartup", FirstStartup);
    ReadBool(aDocument, "firstLogin", FirstLogin);
    ReadBool(aDocument, "firstShare", FirstShare);
    ReadBool(aDocument, "FirstContactDealer", FirstContactDealer);
    ReadBool(aDocument, "receiveNotifications", ReceiveNotifications);
    ReadString(aDocument, "loginData", LoginData);
    ReadString(aDocument, "publicationID", PublicationID);
    ReadString(aDocument, "publicationLastModDate", PublicationLastModDate);
    ReadString(aDocument, "selectedLocale", SelectedLocale);
    if (auto url = aDocument.find("profileImageUrl"); url != aDocument.end()) {
        if (url->is_null()) {
            ProfileImageUrl.reset();
        } else if (url->is_string()) {
            ProfileImageUrl = url->get<std::string>();
        } else {
            Skip("profileImageUrl", *url);
        }
    }
    // "eventMode" is written but not read back: event mode starts off at every start.
    ReadConvertedBool(aDocument, "migrationEnabled", MigrationEnabled);
    ReadConvertedBool(aDocument, "migrationClosed", MigrationClosed);
    ReadConvertedBool(aDocument, "migrationBlocking", MigrationBlocking);
    ReadString(aDocument, "migrationAppUrl", MigrationAppUrl);
    ReadString(aDocument, "migratioTitle", MigratioTitle);
    ReadString(aDocument, "migrationSubTitle", MigrationSubTitle);
    ReadConvertedInt(aDocument, "migrationID", MigrationID);
    ReadConvertedInt(aDocument, "InAppRatingRequests", InAppRatingRequests);
    if (auto tutorials = aDocument.find("tutorialsShown"); tutorials != aDocument.end() && tutorials->is_array()) {
        for (const auto& entry : *tutorials) {
            if (!entry.is_object()) {
                continue;
            }
            auto name = entry.find("name");
            auto shown = entry.find("shown");
            if (name != entry.end() && name->is_string() && shown != entry.end() && shown->is_boolean()) {
                SetTutorialShown(name->get<std::string>(), shown->get<bool>());
            }
        }
    }
    if (auto dealer = aDocument.find("lastUsedDealer"); dealer != aDocument.end()) {
        if (auto read = ReadDealer(*dealer)) {
            LastUsedDealer = std::move(read);
        } else if (!dealer->is_null()) {
            Skip("lastUsedDealer", *dealer);
        }
    }
}

bool UserSettingsVO::ReadText(std::string_view aText, std::string* aError)
{
    std::string error;
    const Json document = Engine::ReadJsonLimited(aText, Engine::JsonKind::Document, "settings.json", &error);
    if (!document.is_object()) {
        if (aError) {
            *aError = error.empty() ? std::string("settings.json is no JSON object") : error;
        }
        return false;
    }
    ReadJson(document);
    return true;
}
