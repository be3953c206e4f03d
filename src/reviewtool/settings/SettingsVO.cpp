/*
 * Reads the app-settings text into a SettingsVO and tolerates missing or mistyped fields below the
 * root. Read parses the text with the engine's limited JSON reader, gives up unless the root is an
 * object, then copies strings through Take. Take writes only when the key holds a string, so a
 * number or null leaves the field's default.
 */
#include "src/reviewtool/settings/SettingsVO.h"

#include "platform/engine/JsonLimited.h"

namespace {

void Take(const nlohmann::json& aJson, const char* aKey, std::string& aField)
{
    if (auto found = aJson.find(aKey); found != aJson.end() && found->is_string())
        aField = found->get<std::string>();
}

} // namespace

std::optional<SettingsVO> SettingsVO::Read(std::string_view aText, std::string* aError)
{
    const nlohmann::json json = Engine::ReadJsonLimited(aText, Engine::JsonKind::Feed, "app settings", aError);
    if (!json.is_object()) {
        // Written only while aError is empty, so a message already there is kept.
        if (aError && aError->empty())
            *aError = "app settings: the document is no JSON object";
        return std::nullopt;
    }
    SettingsVO settings;
    Take(json, "lastModDate", settings.lastModDate);
    if (auto publications = json.find("publications"); publications != json.end() && publications->is_array()) {
        // An empty array still gives an engaged, empty vector; a missing or non-array key leaves
        // the optional unset.
        settings.publications.emplace();
        for (const nlohmann::json& entry : *publications) {
            // Entries that are no object are dropped: [5, {}] gives one publication, with default
            // fields.
            if (!entry.is_object())
                continue;
            PublicationVO publication;
            Take(entry, "countryCode", publication.countryCode);
            Take(entry, "countryName", publication.countryName);
            Take(entry, "cultureName", publication.cultureName);
            Take(entry, "cultureCode", publication.cultureCode);
            Take(entry, "projectKey", publication.projectKey);
            Take(entry, "lastModDate", publication.lastModDate);
            settings.publications->push_back(std::move(publication));
        }
    }
    return settings;
}
