/*
 * Declares the proxy that loads the list of countries and answers lookups by id, index or culture.
 * Until a load has brought publications, the list is empty and lookups return null, -1 or the
 * default id. The country data is a separate map that a load reads but does not change.
 */
#pragma once

#include "platform/mvc/Proxy.h"
#include "src/catalogue/CachingLoaderSettings.h"
#include "src/core/notes/FeedTypes.h"
#include "src/catalogue/Segments.h"
#include "src/reviewtool/settings/CountryCode.h"
#include "src/reviewtool/settings/CountryData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ReviewTool {

// The countries of the content network's app-settings document, read in
// state loadSettings. Every load ends in one "SettingsNotes.SettingsDataLoaded".
class SettingsProxy : public Mvc::Proxy, public std::enable_shared_from_this<SettingsProxy> {
public:
    static constexpr const char* NAME = "SettingsProxy";
    static constexpr const char* DEFAULT_COUNTRY_CODE = "EU";
    static constexpr const char* DEFAULT_CULTURE = "en-EU";

    SettingsProxy() : Mvc::Proxy(NAME) {}

    // "EU|en-EU".
    static std::string DefaultCountryId();

    // Returns after starting the request; the result is announced by the notification.
    void Load(const std::optional<CachingLoaderSettings>& aSettings);
    void OnSettingsLoaded(const std::string& aId, FeedTypes aType, const std::string& aData);
    void OnSettingsLoadError(const std::string& aMessage, FeedTypes aType);

    // Also false after a load that succeeded but listed no country.
    bool IsCountryListLoaded() const { return !_countries.empty(); }
    std::vector<std::string> GetCountryNamesList() const;
    bool HasCountryID(const std::string& aId) const;
    std::shared_ptr<CountryCode> GetCountryCodeById(const std::string& aId) const;
    // Null for an index below 0 or past the end.
    std::shared_ptr<CountryCode> GetCountryCodeByIndex(int aIndex) const;
    int GetIndexByCountryCode(const std::string& aId) const;
    std::string GetCountryIDByLocale(const std::string& aCulture) const;
    std::shared_ptr<CountryData> GetCountryData(const std::string& aId) const;
    bool IsSegmentAvailable(Segments aSegment, const std::string& aCountryId = std::string()) const;
    void SetCountryData(std::map<std::string, std::shared_ptr<CountryData>> aData);

    const std::string& GetGlobalLastModDate() const { return _globalLastModDate; }
    // Refers to the live list, which the next Load empties; copy it to keep the entries.
    const std::vector<std::shared_ptr<CountryCode>>& GetCountries() const { return _countries; }

private:
    void CheckComplete();

    // Stays "0" until a document brings a date that is not empty; a failed load does not reset it.
    std::string _globalLastModDate = "0";
    // The order is that of the document, and indexes refer to it.
    std::vector<std::shared_ptr<CountryCode>> _countries;
    // The keys are country ids in the form CountryCode::GetID returns, since the filter looks them
    // up that way.
    std::map<std::string, std::shared_ptr<CountryData>> _countryData;
};

} // namespace ReviewTool
