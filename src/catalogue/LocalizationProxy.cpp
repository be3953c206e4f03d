/*
 * Loads the text table of one locale, answers text look-ups from it and announces each finished
 * load. A new locale ID queues a feed request, whose callback parses the feed, swaps in the table
 * and ends in CheckComplete, which sends the loaded or the reloaded notification. A failed load
 * ends there too, so texts from an earlier load are announced again. Look-ups try the current
 * segment's override first; its prefix is refreshed on completion and by UpdateSegment. A separate
 * table maps device languages to culture names.
 */
#include "src/catalogue/LocalizationProxy.h"

#include "platform/engine/Application.h"
#include "platform/engine/JsonLimited.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Ascii.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cctype>

// An alias, not a copy: a write through either name is seen through the other.
std::optional<NumberFormatInfo>& LocalizationProxy::NumberFormat = FormatUtil::PriceFormat;

namespace {

// A row's place in the table is its language number, so moving or inserting a row shifts the
// numbers of others. The row for unknown languages must stay last, because LanguageNumber falls
// back to the last row.
struct LanguageRow {
    const char* Name;
    const char* Culture;
};

// In the engine's numbering of device languages.
constexpr std::array<LanguageRow, 43> Languages = {{
    {"Afrikaans", "af-ZA"},
    {"Arabic", "ar-SA"},
    {"Basque", "eu-ES"},
    {"Belarusian", "be-BY"},
    {"Bulgarian", "en-EU"},
    {"Catalan", "ca-ES"},
    {"Chinese", "zh-CN"},
    {"Czech", "cs-CZ"},
    {"Danish", "da-DK"},
    {"Dutch", "nl-NL"},
    {"English", "en-GB"},
    {"Estonian", "et-EE"},
    {"Faroese", "fo-FO"},
    {"Finnish", "fi-FI"},
    {"French", "fr-FR"},
    {"German", "de-DE"},
    {"Greek", "el-GR"},
    {"Hebrew", "iw-IL"},
    {"Hungarian", "hu-HU"},
    {"Icelandic", "is-IS"},
    {"Indonesian", "in-ID"},
    {"Italian", "it-IT"},
    {"Japanese", "ja-JP"},
    {"Korean", "ko-KR"},
    {"Latvian", "lv-LV"},
    {"Lithuanian", "lt-LT"},
    {"Norwegian", "no-NO"},
    {"Polish", "pl-PL"},
    {"Portuguese", "pt-PT"},
    {"Romanian", "ro-RO"},
    {"Russian", "ru-RU"},
    {"Serbo-Croatian", "sr-RS"},
    {"Slovak", "sk-SK"},
    {"Slovenian", "sl-SI"},
    {"Spanish", "es-ES"},
    {"Swedish", "sv-SE"},
    {"Thai", "th-TH"},
    {"Turkish", "tr-TR"},
    {"Ukrainian", "uk-UA"},
    {"Vietnamese", "vi-VN"},
    {"Chinese (simplified)", "en-EU"},
    {"Chinese (traditional)", "en-EU"},
    {"Unknown", "en-EU"},
}};

// Reduces a name to its letters and digits in lower case, so "Chinese (simplified)" and
// "ChineseSimplified" both become "chinesesimplified".
std::string Normalised(const std::string& aText)
{
    std::string result;
    for (char c : aText) {
        // The cast matters for bytes beyond ASCII: isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            result += Text::ToLowerAscii(c);
        }
    }
    return result;
}

// Replaces a backslash followed by the letter n with one line break. A backslash before another
// character, or at the end of the text, is kept.
std::string WithLineBreaks(const std::string& aText)
{
    std::string result;
    for (std::size_t i = 0; i < aText.size(); ++i) {
        if (aText[i] == '\\' && i + 1 < aText.size() && aText[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += aText[i];
        }
    }
    return result;
}

// The entry list of a locale feed: the root list, or the "resources" list of
// the older format; nothing for any other text.
std::optional<nlohmann::json> LocaleEntries(const std::string& aText)
{
    std::string error;
    Engine::JsonRefusal refusal = Engine::JsonRefusal::None;
    nlohmann::json root = Engine::ReadJsonLimited(aText, Engine::JsonKind::Feed, "locale feed", &error, &refusal);
    if (refusal == Engine::JsonRefusal::TooLong || refusal == Engine::JsonRefusal::TooDeep) {
        AppLogger::LogWarning("{0}; no texts are read from it", error);
        return std::nullopt;
    }
    if (root.is_array()) {
        return root;
    }
    // Logged for every root that is not a list, even one without a "resources" list, which then
    // yields nothing.
    AppLogger::Log("Old locale feed format: {0}",
                   refusal == Engine::JsonRefusal::NotJson ? error : "the root is not a list");
    if (root.is_object()) {
        const auto resources = root.find("resources");
        if (resources != root.end() && resources->is_array()) {
            return *resources;
        }
    }
    return std::nullopt;
}

} // namespace

LocalizationProxy::LocalizationProxy() : Mvc::Proxy(NAME)
{}

// If the catalogue cannot be retrieved at this moment, the list stays null and
// GetRegistrationTitleCode answers with an empty text.
void LocalizationProxy::OnRegister()
{
    Mvc::Facade* facade = GetFacade();
    if (auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr) {
        _registrationTitleCodes = catalogue->GetRegistrationTitleCodes();
    }
}

void LocalizationProxy::SetCurrentCountryID(const std::string& aCountryID)
{
    if (aCountryID == _currentCountryID) {
        return;
    }
    _currentCountryID = aCountryID;
    // A reload still under way now ends like a first load, with LOCALE_DATA_LOADED.
    _reloadLocale = false;
}

void LocalizationProxy::SetCurrentLocaleID(const std::string& aLocaleID)
{
    if (aLocaleID == _currentLocaleID) {
        return;
    }
    // Stored before the load and kept if the load fails. Setting the same ID again returns early,
    // so ReloadLocale is what requests it once more.
    _currentLocaleID = aLocaleID;
    _reloadLocale = false;
    LoadNewLocaleData(aLocaleID);
}

std::string LocalizationProxy::GetDealerService() const
{
    Mvc::Facade* facade = GetFacade();
    auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    if (!catalogue || !catalogue->GetCurrentSegment() || catalogue->GetCurrentSegment()->DealerService.empty()) {
        return DEFAULT_DEALER_SERVICE;
    }
    return catalogue->GetCurrentSegment()->DealerService;
}

void LocalizationProxy::LoadNewLocaleData(const std::string& aLocaleID)
{
    Mvc::Facade* facade = GetFacade();
    auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr;
    if (!loader) {
        return;
    }
    // Stays false until CheckComplete finds a table, so a failed first load leaves it false.
    _isComplete = false;
    // The loader may outlive this proxy; its callbacks must not.
    const std::weak_ptr<LocalizationProxy> self = weak_from_this();
    // The proxy has to be owned by a shared_ptr; otherwise the weak pointer is empty and both
    // callbacks do nothing.
    loader->AddRequest(std::make_shared<FeedItemVO>(
        aLocaleID, FeedTypes::LOCALE,
        [self](const std::string& aId, FeedTypes aType, const std::string& aText) {
            if (auto proxy = self.lock()) {
                proxy->OnLocaleDataLoaded(aId, aType, aText);
            }
        },
        [self](const std::string& aMessage, FeedTypes aType) {
            if (auto proxy = self.lock()) {
                proxy->OnDataLoadingFailed(aMessage, aType);
            }
        }));
    loader->StartLoading(1, 1);
}

void LocalizationProxy::ReloadLocale()
{
    if (_currentLocaleID.empty()) {
        return;
    }
    // Set before the load starts, so that CheckComplete finds the mark however soon the callback
    // runs.
    _reloadLocale = true;
    Mvc::Facade* facade = GetFacade();
    if (auto* loader = facade ? facade->Retrieve<CachingLoaderProxy>() : nullptr) {
        loader->SetNeedsUpdate(false);
    }
    LoadNewLocaleData(_currentLocaleID);
}

void LocalizationProxy::UpdateSegment()
{
    // The prefix changes before the notification goes out, so a view that fetches its texts in
    // response already gets the new segment's overrides. Nothing is loaded here.
    UpdateSegmentPrefix();
    SendNotification(LocalizationNotes::LOCALE_DATA_RELOADED,
                     std::make_shared<LocaleVO>(_currentCountryID, _currentLocaleID));
}

void LocalizationProxy::UpdateSegmentPrefix()
{
    Mvc::Facade* facade = GetFacade();
    auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    // Without a catalogue or a current segment the previous prefix stays in force.
    if (catalogue && catalogue->GetCurrentSegment()) {
        _segmentPrefix = catalogue->GetCurrentSegment()->LocalePrefix;
    }
}

void LocalizationProxy::OnLocaleDataLoaded(const std::string& aId, FeedTypes, const std::string& aObj)
{
    if (const auto entries = LocaleEntries(aObj)) {
        std::unordered_map<std::string, std::string> table;
        for (const auto& entry : *entries) {
            if (!entry.is_object()) {
                continue;
            }
            const auto name = entry.find("name");
            if (name == entry.end() || !name->is_string()) {
                continue;
            }
            const std::string key = name->get<std::string>();
            const auto value = entry.find("value");
            std::string text;
            if (value != entry.end() && value->is_string()) {
                text = WithLineBreaks(value->get<std::string>());
            } else if (value != entry.end() && !value->is_null()) {
                // Other kinds are kept as their JSON text, so the number 12 becomes "12". A null
                // or missing value leaves the text empty, but the entry is still stored.
                text = value->dump();
            }
            // An overlong key only causes a warning; its entry is stored all the same.
            if (key.size() > static_cast<std::size_t>(MAX_KEY_LENGTH)) {
                AppLogger::LogWarning("Locale entry " + key + " exceeds the " + std::to_string(MAX_KEY_LENGTH) +
                                      " chars limit(" + std::to_string(key.size()) + ")");
            }
            // When a name occurs twice the first entry wins, because emplace leaves an existing
            // key alone.
            table.emplace(key, std::move(text));
        }
        // A feed without texts must not wipe out the texts the views show.
        if (!table.empty()) {
            _localeData = std::move(table);
        } else {
            AppLogger::LogWarning("Locale feed {0} holds no texts; the previous texts stay", aId);
        }
    }
    // Reached for an unreadable feed as well, in which case the previous table, if there is one,
    // is announced.
    CheckComplete();
}

void LocalizationProxy::OnDataLoadingFailed(const std::string& aMessage, FeedTypes)
{
    AppLogger::Log(aMessage);
    CheckComplete();
}

void LocalizationProxy::CheckComplete()
{
    // Until a first table has arrived nothing is sent, and the pending country and the reload mark
    // are kept.
    if (_localeData.empty()) {
        return;
    }
    _isComplete = true;
    TrySwitchingToCountryID.clear();
    UpdateSegmentPrefix();
    // The mark is copied and cleared before sending, so a receiver that asks for another reload
    // does not have its new mark wiped.
    const bool reload = _reloadLocale;
    _reloadLocale = false;
    SendNotification(reload ? LocalizationNotes::LOCALE_DATA_RELOADED : LocalizationNotes::LOCALE_DATA_LOADED,
                     std::make_shared<LocaleVO>(_currentCountryID, _currentLocaleID));
}

std::string LocalizationProxy::GetText(const std::string& aName, const std::string& aDefault) const
{
    if (aName.empty()) {
        return "";
    }
    // With the segment prefix "X_" the name "TITLE" is looked up as "APP_X_TITLE" and then as
    // "APP_TITLE". An entry with an empty text counts as found, so the default is not used for it.
    if (!_segmentPrefix.empty()) {
        const auto found = _localeData.find(_localePrefix + _segmentPrefix + aName);
        if (found != _localeData.end()) {
            return found->second;
        }
    }
    const auto found = _localeData.find(_localePrefix + aName);
    return found == _localeData.end() ? aDefault : found->second;
}

std::string LocalizationProxy::GetRegistrationTitleCode(int aIndex) const
{
    if (!_registrationTitleCodes || aIndex < 0 || aIndex >= static_cast<int>(_registrationTitleCodes->size())) {
        return "";
    }
    return (*_registrationTitleCodes)[static_cast<std::size_t>(aIndex)];
}

std::string LocalizationProxy::GetSystemLocale() const
{
    // Goes from name to number to culture: "German" gives 15 and then "de-DE". An unknown name
    // gives 42 and so "en-EU".
    return MapLanguageToLocale(LanguageNumber(Engine::Application::GetSystemLanguage()));
}

std::string LocalizationProxy::MapLanguageToLocale(int aLanguage)
{
    if (aLanguage < 0 || aLanguage >= static_cast<int>(Languages.size())) {
        return DEFAULT_CULTURE_NAME;
    }
    return Languages[static_cast<std::size_t>(aLanguage)].Culture;
}

// Compares whole normalised names from the first row on, so "Chinese" gives 6 and is not mistaken
// for "Chinese (simplified)", which gives 40.
int LocalizationProxy::LanguageNumber(const std::string& aLanguageName)
{
    const std::string wanted = Normalised(aLanguageName);
    for (std::size_t i = 0; i < Languages.size(); ++i) {
        if (Normalised(Languages[i].Name) == wanted) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(Languages.size()) - 1;
}
