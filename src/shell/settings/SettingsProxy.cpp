/*
 * Turns the app-settings JSON into a list of countries sorted by name and answers lookups on that
 * list. Load queues a request with the caching loader, whose success callback passes the text to
 * SetSettingsData, which parses it and replaces the list as a whole. Success, failure and a
 * missing loader all end in SETTINGS_DATA_LOADED, so listeners must not take that note as proof of
 * new data. An index is a position in the sorted list and holds only until the next document is
 * taken over.
 */
#include "src/shell/settings/SettingsProxy.h"

#include "src/shell/model/SettingsNotes.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/utilities/formatting/CultureCompare.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Ascii.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace Bikeloft {

// Stands in when a culture or country code is unknown. It need not be in the loaded list, so
// looking up its record can still give null.
const CountryIDVO SettingsProxy::DEFAULT_COUNTRY_ID{"EU", "en-EU"};

namespace {

// A member of a publication with a value of the wrong kind: the publication
// is skipped, the rest of the document is read.
struct WrongKind {
    // The key as the reader asked for it, even when the value was found under the lower-case
    // spelling.
    std::string Key;
};

// The value under aKey as written, else in lower case; a JSON null counts as absent.
const nlohmann::json* Find(const nlohmann::json& aObject, const std::string& aKey)
{
    // "cultureName" is tried first, then "culturename"; "CultureName" is not found. A null under
    // the first spelling ends the search, because the second is tried only when the first is
    // missing. The result points into aObject and lives no longer than it.
    auto found = aObject.find(aKey);
    if (found == aObject.end()) {
        found = aObject.find(Text::ToLowerAscii(aKey));
    }
    if (found == aObject.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

// An absent value succeeds with an empty text; only a value that is no string fails. The caller
// can thus tell an optional gap from a malformed entry.
bool ReadText(const nlohmann::json& aObject, const std::string& aKey, std::string& aTarget, WrongKind& aWrong)
{
    const nlohmann::json* value = Find(aObject, aKey);
    if (!value) {
        aTarget.clear();
        return true;
    }
    if (!value->is_string()) {
        aWrong.Key = aKey;
        return false;
    }
    aTarget = value->get<std::string>();
    return true;
}

// Takes a JSON integer or a text holding one, so 42 and "42" give the same result. A fraction such
// as 42.0 is the wrong kind, as are "", "+42", " 42" and "42a". An absent value succeeds with 0.
bool ReadInt(const nlohmann::json& aObject, const std::string& aKey, std::int32_t& aTarget, WrongKind& aWrong)
{
    const nlohmann::json* value = Find(aObject, aKey);
    aTarget = 0;
    if (!value) {
        return true;
    }
    std::int64_t number = 0;
    if (value->is_number_integer()) {
        // An unsigned value above the int64 range would wrap in the conversion:
        // 18446744073709551615 would become -1 and pass the range check below. Held at the int64
        // maximum, it fails that check instead.
        number = value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()
                     ? std::numeric_limits<std::int64_t>::max()
                     : value->get<std::int64_t>();
    } else if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        const char* first = text.data();
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, number);
        // The parser stops at the first character that does not fit, so the end has to be compared
        // too; otherwise "42a" would count as 42.
        if (text.empty() || error != std::errc() || end != last) {
            aWrong.Key = aKey;
            return false;
        }
    } else {
        aWrong.Key = aKey;
        return false;
    }
    // 2147483647 still fits, 2147483648 is refused rather than cut down to 32 bits.
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        aWrong.Key = aKey;
        return false;
    }
    aTarget = static_cast<std::int32_t>(number);
    return true;
}

// Changes only a to z, independent of the device's language: "pt-br" becomes "PT-BR", and bytes
// outside ASCII stay as they are.
std::string UpperAscii(std::string aText)
{
    for (char& c : aText) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return aText;
}

// Letters, digits, "-" and "_", at most 32; empty leaves the loader's default.
bool IsPathName(const std::string& aName)
{
    if (aName.size() > SettingsProxy::MAX_PATH_NAME_LENGTH) {
        return false;
    }
    // An empty name passes, since all_of is true for an empty range. A dot or a slash does not, so
    // a name stays one element of a feed path.
    return std::all_of(aName.begin(), aName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// One publication, or null when it is skipped (aWhy says why, empty for the
// silent skips of a missing culture or country code).
std::shared_ptr<CountryData> ReadPublication(const nlohmann::json& aEntry, std::string& aWhy)
{
    aWhy.clear();
    if (!aEntry.is_object()) {
        aWhy = "it is no object";
        return nullptr;
    }
    auto country = std::make_shared<CountryData>();
    WrongKind wrong;
    const nlohmann::json* locales = Find(aEntry, "availableLocales");
    // The chain stops at the first value of the wrong kind, so wrong.Key names that one and later
    // members are not read. The half-filled record is dropped.
    const bool read = ReadText(aEntry, "cultureName", country->CultureName, wrong) &&
                      ReadText(aEntry, "countryCode", country->CountryCode, wrong) &&
                      ReadText(aEntry, "defaultlocale", country->DefaultLocale, wrong) &&
                      ReadText(aEntry, "countryName", country->CountryName, wrong) &&
                      ReadText(aEntry, "currencysymbol", country->CurrencySymbol, wrong) &&
                      ReadText(aEntry, "localecode", country->LocaleCode, wrong) &&
                      ReadText(aEntry, "projectKey", country->ProjectKey, wrong) &&
                      ReadInt(aEntry, "publicationid", country->PublicationID, wrong) &&
                      ReadText(aEntry, "disclaimerurl", country->DisclaimerUrl, wrong) &&
                      ReadText(aEntry, "privacypolicyurl", country->PrivacyPolicyUrl, wrong) &&
                      ReadText(aEntry, "termsandconditionsurl", country->TermsUrl, wrong) &&
                      ReadText(aEntry, "feedbackemailurl", country->FeedbackEmailUrl, wrong) &&
                      ReadText(aEntry, "manualurl", country->ManualURL, wrong) &&
                      ReadText(aEntry, "lastModDate", country->LastModDate, wrong);
    if (!read) {
        aWhy = "\"" + wrong.Key + "\" has a value of the wrong kind";
        return nullptr;
    }
    // Without a list the default locale becomes the only language: "de" gives the name key
    // "LANGUAGE_DE" and the code "de". It needs DefaultLocale already read. An empty list is a
    // different case and leaves the country with no language.
    if (!locales) {
        country->AvailableLocales.push_back(
            LocaleData{"LANGUAGE_" + UpperAscii(country->DefaultLocale), country->DefaultLocale});
    } else if (!locales->is_array()) {
        aWhy = "\"availableLocales\" is no list";
        return nullptr;
    } else {
        for (const nlohmann::json& element : *locales) {
            // One malformed language discards the whole publication, not just that language.
            if (!element.is_object()) {
                aWhy = "a language is no object";
                return nullptr;
            }
            LocaleData language;
            // Looked up as written, without the lower-case second try of Find. A missing name
            // stays without a value, while a missing code below becomes an empty text.
            if (auto name = element.find("name"); name != element.end() && !name->is_null()) {
                if (!name->is_string()) {
                    aWhy = "a language name is no text";
                    return nullptr;
                }
                language.Name = name->get<std::string>();
            }
            if (auto locale = element.find("locale"); locale != element.end() && !locale->is_null()) {
                if (!locale->is_string()) {
                    aWhy = "a language code is no text";
                    return nullptr;
                }
                language.Locale = locale->get<std::string>();
            }
            country->AvailableLocales.push_back(std::move(language));
        }
    }
    // Comes after the kind checks, so an entry that also has a malformed value is still reported.
    // aWhy is empty here, which the caller takes as a skip without a log line.
    if (country->CultureName.empty() || country->CountryCode.empty()) {
        return nullptr;
    }
    // The project key, the default locale and each language code must pass; one bad name drops the
    // publication.
    bool pathNames = IsPathName(country->ProjectKey) && IsPathName(country->DefaultLocale);
    for (const LocaleData& language : country->AvailableLocales) {
        pathNames = pathNames && IsPathName(language.Locale);
    }
    if (!pathNames) {
        aWhy = "its project key or a language code is not a plain name (letters, digits, '-', '_', at most 32)";
        return nullptr;
    }
    // Built last, when both halves are known to be filled: "DE" and "de-DE" give "DE|de-DE".
    country->ID = CountryIDVO::GetCountryID(country->CountryCode, country->CultureName);
    return country;
}

} // namespace

SettingsProxy::SettingsProxy() : Mvc::Proxy(NAME)
{}

// No value means the text could not be read as a JSON object, and aError tells why. An object
// without usable publications gives an empty list instead, and the two cases are treated
// differently by the callers.
std::optional<SettingsProxy::CountryList> SettingsProxy::ReadPublications(const std::string& aText, std::string& aError)
{
    const nlohmann::json document = Engine::ReadJsonLimited(aText, Engine::JsonKind::Feed, "app settings", &aError);
    if (document.is_discarded()) {
        return std::nullopt;
    }
    if (!document.is_object()) {
        aError = "app settings: the document is no JSON object";
        return std::nullopt;
    }
    CountryList countries;
    auto publications = document.find("publications");
    if (publications == document.end() || publications->is_null()) {
        return countries;
    }
    if (!publications->is_array()) {
        AppLogger::LogWarning("SettingsProxy: \"publications\" is no list - no country read");
        return countries;
    }
    // Counts each entry, skipped and repeated ones included, so the logged number is the
    // zero-based place in the document.
    int position = 0;
    for (const nlohmann::json& entry : *publications) {
        std::string why;
        std::shared_ptr<CountryData> country = ReadPublication(entry, why);
        if (!country) {
            if (!why.empty()) {
                AppLogger::LogWarning("SettingsProxy: publication {0} skipped: {1}", position, why);
            }
        } else if (std::none_of(countries.begin(), countries.end(),
                                [&](const auto& aKept) { return aKept->ID == country->ID; })) {
            countries.push_back(std::move(country));
        }
        ++position;
    }
    const CultureCompare order;
    // The sort is stable, so countries with equal names keep their document order and the indexes
    // come out the same for the same text.
    std::stable_sort(countries.begin(), countries.end(), [&](const auto& aLeft, const auto& aRight) {
        return order.Less(aLeft->CountryName, aRight->CountryName);
    });
    return countries;
}

// Stricter than SetSettingsData, which also takes over an empty list: here at least one country
// has to survive the reading.
bool SettingsProxy::IsUsableDocument(const std::string& aText)
{
    std::string error;
    const std::optional<CountryList> countries = ReadPublications(aText, error);
    return countries && !countries->empty();
}

void SettingsProxy::Load(const std::optional<CachingLoaderSettings>& aSettings)
{
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr;
    if (!loader) {
        AppLogger::LogWarning("SettingsProxy.Load: no {0} - the settings stay as they are", CachingLoaderProxy::NAME);
        // Sent before Load returns in this case, so a listener has to be registered before Load is
        // called.
        SendNotification(SettingsNotes::SETTINGS_DATA_LOADED);
        return;
    }
    // Without settings the loader keeps the values it already has.
    if (aSettings) {
        loader->SetServerPath(aSettings->ServerPath);
        loader->SetHasInternet(aSettings->HasInternet);
        loader->SetNeedsUpdate(aSettings->NeedsUpdate);
        loader->SetForceNeedsUpdated(aSettings->ForceNeedsUpdated);
        loader->SetForceFallback(aSettings->ForceFallback);
        loader->SetForceStaging(aSettings->ForceStaging);
    }
    // The request can outlive this proxy. A weak pointer neither keeps the proxy alive nor leaves
    // a dangling this; once the proxy is gone, the callbacks find nothing to lock and send no
    // note.
    std::weak_ptr<SettingsProxy> self = weak_from_this();
    loader->AddRequest(std::make_shared<FeedItemVO>(
        "", FeedTypes::SETTINGS,
        [self](const std::string&, FeedTypes, const std::string& aContent) {
            if (auto proxy = self.lock()) {
                proxy->SetSettingsData(aContent);
            }
        },
        [self](const std::string& aMessage, FeedTypes) {
            AppLogger::LogWarning(aMessage);
            if (auto proxy = self.lock()) {
                proxy->SendNotification(SettingsNotes::SETTINGS_DATA_LOADED);
            }
        }));
    loader->StartLoading(1, 1);
}

void SettingsProxy::SetSettingsData(const std::string& aText)
{
    std::string error;
    std::optional<CountryList> countries = ReadPublications(aText, error);
    if (!countries) {
        // Treated as a failed load: whoever waits for the settings goes on
        // with the countries already known.
        AppLogger::LogWarning("SettingsProxy: {0} - the countries are kept", error);
    } else {
        // The list is exchanged only after the whole text was read. Records that callers still
        // hold stay alive through their shared pointers, but old indexes may now mean other
        // countries.
        _countryData = std::move(*countries);
    }
    SendNotification(SettingsNotes::SETTINGS_DATA_LOADED);
}

bool SettingsProxy::HasCountryID(const std::string& aCountryID) const
{
    return GetCountryIndexByID(aCountryID) >= 0;
}

// Same order as the list, so a position in the result can be given to GetCountryDataByIndex.
std::vector<std::string> SettingsProxy::GetCountryNamesList() const
{
    std::vector<std::string> names;
    names.reserve(_countryData.size());
    for (const auto& country : _countryData) {
        names.push_back(country->CountryName);
    }
    return names;
}

std::shared_ptr<const CountryData> SettingsProxy::GetCountryDataByID(const std::string& aCountryID) const
{
    return GetCountryDataByIndex(GetCountryIndexByID(aCountryID));
}

// Accepts a number outside the list and gives null, which lets GetCountryDataByID pass on the -1
// of a failed search unchecked.
std::shared_ptr<const CountryData> SettingsProxy::GetCountryDataByIndex(int aIndex) const
{
    if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= _countryData.size()) {
        return nullptr;
    }
    return _countryData[static_cast<std::size_t>(aIndex)];
}

// The ID has to match exactly, including case; -1 when it is unknown.
int SettingsProxy::GetCountryIndexByID(const std::string& aCountryID) const
{
    for (std::size_t i = 0; i < _countryData.size(); ++i) {
        if (_countryData[i]->ID == aCountryID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Several countries may share a culture; the first in name order is returned.
std::shared_ptr<const CountryData> SettingsProxy::GetCountryDataByLocale(const std::string& aCulture) const
{
    for (const auto& country : _countryData) {
        if (country->CultureName == aCulture) {
            return country;
        }
    }
    return nullptr;
}

std::string SettingsProxy::GetCountryIDByLocale(const std::string& aCulture) const
{
    const auto country = GetCountryDataByLocale(aCulture);
    return country ? country->ID : DEFAULT_COUNTRY_ID.ID;
}

// A code can occur with several cultures, such as "CH|de-CH" and "CH|fr-CH", because only the full
// ID is unique. The first in list order wins.
std::string SettingsProxy::GetCountryIDByCountryCode(const std::string& aCountryCode) const
{
    for (const auto& country : _countryData) {
        if (country->CountryCode == aCountryCode) {
            return country->ID;
        }
    }
    return DEFAULT_COUNTRY_ID.ID;
}

// Compares as text, so "7" finds publication 7 but "07" does not. A publication without a number
// was read as 0 and is found by "0". A miss gives no value rather than the default country.
std::optional<std::string> SettingsProxy::GetCountryIDByPublicationID(const std::string& aPublicationID) const
{
    for (const auto& country : _countryData) {
        if (std::to_string(country->PublicationID) == aPublicationID) {
            return country->ID;
        }
    }
    return std::nullopt;
}

std::string SettingsProxy::GetPublicationIDByCountryID(const std::string& aCountryID) const
{
    const auto country = GetCountryDataByID(aCountryID);
    return country ? std::to_string(country->PublicationID) : DEFAULT_PUBLICATION_ID;
}

// The fallback is for an unknown country only; a known country without a default locale returns an
// empty text.
std::string SettingsProxy::GetDefaultLocaleByCountryID(const std::string& aCountryID) const
{
    const auto country = GetCountryDataByID(aCountryID);
    return country ? country->DefaultLocale : DEFAULT_LOCALE;
}

std::optional<LocaleData> SettingsProxy::GetLanguageDataByID(const std::string& aCountryID,
                                                             const std::string& aLocale) const
{
    const int index = GetLanguageIndexByID(aCountryID, aLocale);
    if (index < 0) {
        return std::nullopt;
    }
    // An index of 0 or more proves that the country was found, so its pointer needs no further
    // check. The caller gets a copy of the language.
    return GetCountryDataByID(aCountryID)->AvailableLocales[static_cast<std::size_t>(index)];
}

// -1 stands for an unknown country as well as for a language the country does not offer.
int SettingsProxy::GetLanguageIndexByID(const std::string& aCountryID, const std::string& aLocale) const
{
    const auto country = GetCountryDataByID(aCountryID);
    if (!country) {
        return -1;
    }
    for (std::size_t i = 0; i < country->AvailableLocales.size(); ++i) {
        if (country->AvailableLocales[i].Locale == aLocale) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Bikeloft
