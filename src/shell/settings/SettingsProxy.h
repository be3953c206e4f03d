#pragma once

#include "src/shell/settings/CountryData.h"
#include "src/catalogue/CachingLoaderSettings.h"
#include "src/catalogue/CountryIDVO.h"

#include "platform/mvc/Proxy.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Bikeloft {

// The publications of the app-settings document: one CountryData per
// country id, sorted by country name in the current culture, and the
// look-ups by id, position, culture, country code and publication number.
// Every parse and every failed load ends in "SettingsNotes.SettingsDataLoaded".
class SettingsProxy : public Mvc::Proxy, public std::enable_shared_from_this<SettingsProxy> {
public:
    static constexpr const char* NAME = "SettingsProxy";
    // What a lookup of an unknown country answers.
    static constexpr const char* DEFAULT_PUBLICATION_ID = "114";
    static constexpr const char* DEFAULT_LOCALE = "en";
    // Project keys and language codes become feed paths and cache file names.
    static constexpr std::size_t MAX_PATH_NAME_LENGTH = 32;

    // EU|en-EU.
    static const CountryIDVO DEFAULT_COUNTRY_ID;

    SettingsProxy();

    // Loads the app-settings feed through the caching loader with aSettings
    // (none: the loader's flags as they are).
    void Load(const std::optional<CachingLoaderSettings>& aSettings);
    // Rebuilds the map from a document text and announces it. A text that is
    // no JSON object keeps the map, with a warning, and still announces.
    void SetSettingsData(const std::string& aText);

    // True when aText is a JSON object with at least one publication this
    // proxy would take: a document worth caching.
    static bool IsUsableDocument(const std::string& aText);

    bool IsCountrySettingsLoaded() const { return !_countryData.empty(); }
    bool HasCountryID(const std::string& aCountryID) const;
    std::vector<std::string> GetCountryNamesList() const;
    const std::vector<std::shared_ptr<const CountryData>>& GetCountries() const { return _countryData; }

    std::shared_ptr<const CountryData> GetCountryDataByID(const std::string& aCountryID) const;
    std::shared_ptr<const CountryData> GetCountryDataByIndex(int aIndex) const;
    int GetCountryIndexByID(const std::string& aCountryID) const;
    std::shared_ptr<const CountryData> GetCountryDataByLocale(const std::string& aCulture) const;
    // The default country id when no publication matches.
    std::string GetCountryIDByLocale(const std::string& aCulture) const;
    std::string GetCountryIDByCountryCode(const std::string& aCountryCode) const;
    // Matches the number written in decimal ("0114" finds nothing); none when no match.
    std::optional<std::string> GetCountryIDByPublicationID(const std::string& aPublicationID) const;
    // "114" and "en" for an id not in the map.
    std::string GetPublicationIDByCountryID(const std::string& aCountryID) const;
    std::string GetDefaultLocaleByCountryID(const std::string& aCountryID) const;
    // None / -1 when the country or the language is not there.
    std::optional<LocaleData> GetLanguageDataByID(const std::string& aCountryID, const std::string& aLocale) const;
    int GetLanguageIndexByID(const std::string& aCountryID, const std::string& aLocale) const;

    // The start flow checks the internet again once when a requested country
    // is not in the map; the second time it takes the first publication.
    bool WasCountryRecheckDone() const { return _countryRecheckDone; }
    void SetCountryRecheckDone() { _countryRecheckDone = true; }

private:
    using CountryList = std::vector<std::shared_ptr<const CountryData>>;

    // The sorted publications of a document; none when it is no JSON object.
    static std::optional<CountryList> ReadPublications(const std::string& aText, std::string& aError);

    CountryList _countryData;
    bool _countryRecheckDone = false;
};

} // namespace Bikeloft
