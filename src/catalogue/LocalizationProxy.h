#pragma once

#include "platform/mvc/Proxy.h"
#include "src/core/notes/FeedTypes.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/FormatUtil.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The texts of the chosen country and language, with a per-segment override
// of any key, and the few locale-wide values other components need.
class LocalizationProxy : public Mvc::Proxy, public std::enable_shared_from_this<LocalizationProxy> {
public:
    static constexpr const char* NAME = "LocalizationProxy";
    static constexpr int DEFAULT_PUB_ID = 114;
    static constexpr const char* DEFAULT_CULTURE_NAME = "en-EU";
    static constexpr const char* DEFAULT_LOCALE = "en";
    static constexpr const char* DEFAULT_COUNTRY_CODE = "EU";
    static constexpr const char* DEFAULT_DEALER_SERVICE = "MC";
    static constexpr int MAX_KEY_LENGTH = 50;

    // The price format of the whole application; none until a culture update
    // sets the chosen country's culture with its currency symbol. Kept by the
    // formatting helpers (FormatUtil::PriceFormat), which stand below the
    // catalogue.
    static std::optional<NumberFormatInfo>& NumberFormat;

    // A country whose switch is pending; cleared whenever a load completes.
    std::string TrySwitchingToCountryID;

    LocalizationProxy();

    // Takes the catalogue's registration title codes.
    void OnRegister() override;

    // A table is loaded and no load is running.
    bool IsComplete() const { return _isComplete; }

    const std::string& GetCurrentCountryID() const { return _currentCountryID; }
    // A new value is only stored.
    void SetCurrentCountryID(const std::string& aCountryID);
    const std::string& GetCurrentLocaleID() const { return _currentLocaleID; }
    // A new value loads that locale's texts.
    void SetCurrentLocaleID(const std::string& aLocaleID);

    // The current segment's dealer-service code; "MC" when there is none.
    std::string GetDealerService() const;

    void LoadNewLocaleData(const std::string& aLocaleID);
    // Loads the current locale again and ends with the reload notification.
    void ReloadLocale();
    // Re-announces the table so that views fetch the new segment's overrides.
    void UpdateSegment();
    void UpdateSegmentPrefix();

    void OnLocaleDataLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void OnDataLoadingFailed(const std::string& aMessage, FeedTypes aType);
    void CheckComplete();

    // "APP_" + segment prefix + aName, then "APP_" + aName, else aDefault;
    // "" for an empty name. Keys compare exactly.
    std::string GetText(const std::string& aName, const std::string& aDefault = "NA") const;

    // "" for an index outside the list or without a list.
    std::string GetRegistrationTitleCode(int aIndex) const;

    // The culture name of the device's language.
    std::string GetSystemLocale() const;
    // Culture name of an engine language number (0..42); "en-EU" beyond.
    static std::string MapLanguageToLocale(int aLanguage);
    // The engine number of a language named in English ("German", "Chinese
    // (simplified)"); spaces, punctuation and case are ignored; 42 when unknown.
    static int LanguageNumber(const std::string& aLanguageName);

    // Number of entries in the table (tests and diagnostics).
    std::size_t GetTextCount() const { return _localeData.size(); }

private:
    std::unordered_map<std::string, std::string> _localeData;
    std::string _currentCountryID;
    std::string _currentLocaleID;
    std::string _segmentPrefix;
    std::string _localePrefix = "APP_";
    bool _reloadLocale = false;
    std::shared_ptr<std::vector<std::string>> _registrationTitleCodes;
    bool _isComplete = false;
};
