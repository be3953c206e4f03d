/*
 * Follows locale texts from a raw feed to the answers of GetText(), and checks the text files that
 * ship with the app. The fixture puts a product catalogue, a LocalizationProxy and a recorder on
 * one facade, so a test can feed in JSON, read texts back and count the announcements. The
 * catalogue's current segment is shared state that steers both key look-up and dealer service.
 * Feeds normally go straight in through Load(); a test of locale changes adds a loader first. The
 * last two tests need no fixture: one checks the language mapping, the other compares JSON files
 * in the source tree.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/engine/Application.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocaleVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/LocalizationNotes.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"
#include "tests/support/NotificationRecorder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <unistd.h>

using CatalogueTest::LogCapture;

namespace {

// The value is taken as JSON rather than as a string, so that tests can also build entries holding
// null or a number.
nlohmann::json Entry(const std::string& aName, const nlohmann::json& aValue)
{
    return {{"name", aName}, {"value", aValue}};
}

// Accepts arbitrary JSON values, so malformed entries can be mixed with good ones. One
// Entry("APP_TITLE", "A") gives [{"name":"APP_TITLE","value":"A"}].
std::string Feed(std::vector<nlohmann::json> aEntries)
{
    return nlohmann::json(std::move(aEntries)).dump();
}

class LocalizationTest : public Engine::Testing::RuntimeTest {
protected:
    LocalizationTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    void SetUp() override
    {
        // The process id and the test name make the folder unique, so tests running in parallel
        // processes do not share files.
        _dataFolder =
            std::filesystem::temp_directory_path() / ("catalogue-locale-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dataFolder);
        // The data path is a global setting. The old value is kept for TearDown(), and the new one
        // is in place before the proxies are created.
        _previousDataPath = Engine::Application::GetPersistentDataPath();
        Engine::Application::SetPersistentDataPath(_dataFolder.string());

        _facade = Mvc::Facade::GetInstance("LocalizationTest");
        auto catalogue = std::make_shared<ProductDataProxy>();
        _facade->RegisterProxy(catalogue);
        // The raw pointers stay usable because the facade holds the registered proxies; the local
        // shared pointers end with SetUp().
        _catalogue = catalogue.get();
        auto localization = std::make_shared<LocalizationProxy>();
        _facade->RegisterProxy(localization);
        _proxy = localization.get();
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
    }

    void TearDown() override
    {
        // The recorder is built on the facade, so it goes first, before the base class tears down
        // the runtime.
        _recorder.reset();
        RuntimeTest::TearDown();
        Engine::Application::SetPersistentDataPath(_previousDataPath);
        std::error_code error;
        // The overload with an error code does not throw on a file system error, so a failed
        // clean-up cannot fail the test.
        std::filesystem::remove_all(_dataFolder, error);
    }

    // Calls the proxy's own load callback, so a feed can be tested without a loader or a file.
    void Load(const std::string& aText) { _proxy->OnLocaleDataLoaded("en", FeedTypes::LOCALE, aText); }

    // Registers the feed loader that locale changes need. Forcing the fallback makes it answer
    // with the built-in feed.
    CachingLoaderProxy* AddLoader()
    {
        auto loader = std::make_shared<CachingLoaderProxy>();
        _facade->RegisterProxy(loader);
        loader->SetForceFallback(true);
        return loader.get();
    }

    // Adds up first loads and reloads, for tests that care whether the views were told and not by
    // which note.
    int Announced() const
    {
        return _recorder->Count(LocalizationNotes::LOCALE_DATA_LOADED) +
               _recorder->Count(LocalizationNotes::LOCALE_DATA_RELOADED);
    }

    // Constructed together with the fixture, so it is already capturing when SetUp() registers the
    // proxies.
    LogCapture _log;
    std::filesystem::path _dataFolder;
    std::string _previousDataPath;
    Mvc::Facade* _facade = nullptr;
    ProductDataProxy* _catalogue = nullptr;
    LocalizationProxy* _proxy = nullptr;
    std::unique_ptr<NotificationRecorder> _recorder;
};

} // namespace

TEST_F(LocalizationTest, SegmentPrefixThenKeyThenDefault)
{
    Load(Feed({Entry("APP_TITLE", "A"), Entry("APP_VNTITLE", "B"), Entry("APP_SUBTITLE", "C")}));
    auto vintaro = _catalogue->GetSegmentByEnum(Segments::VINTARO);
    ASSERT_NE(vintaro, nullptr);
    vintaro->LocalePrefix = "VN";

    EXPECT_EQ(_proxy->GetText("TITLE", "NA"), "A");
    _catalogue->SetCurrentSegment(vintaro);
    // Selecting a segment is not enough: the proxy takes over the prefix when it is told to
    // update.
    _proxy->UpdateSegmentPrefix();
    // With prefix VN, "TITLE" finds APP_VNTITLE and gives B. "SUBTITLE" has no APP_VNSUBTITLE and
    // falls back to APP_SUBTITLE, C. Keys are case-sensitive and come without "APP_", so "title"
    // and "APP_TITLE" end at the default.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"TITLE", "NA", "B"}, {"SUBTITLE", "NA", "C"}, {"OTHER", "NA", "NA"},     {"OTHER", "-", "-"},
        {"", "NA", ""},       {"title", "NA", "NA"},   {"APP_TITLE", "NA", "NA"},
    };
    for (const auto& [key, fallback, expected] : cases) {
        EXPECT_EQ(_proxy->GetText(key, fallback), expected) << key;
    }

    // A segment without a prefix keeps the last one; an empty prefix turns overrides off.
    _catalogue->SetCurrentSegment(nullptr);
    _proxy->UpdateSegmentPrefix();
    EXPECT_EQ(_proxy->GetText("TITLE"), "B");
    vintaro->LocalePrefix.clear();
    _catalogue->SetCurrentSegment(vintaro);
    _proxy->UpdateSegment();
    EXPECT_EQ(_proxy->GetText("TITLE"), "A");
    // The single announcement comes from UpdateSegment(); the two calls to UpdateSegmentPrefix()
    // changed the prefix silently.
    EXPECT_EQ(_recorder->Count(LocalizationNotes::LOCALE_DATA_RELOADED), 1);
}

TEST_F(LocalizationTest, FeedEntries)
{
    // One over the limit: the feed key is "APP_" plus 47 letters, 51 characters in all. Such a key
    // causes a warning but is still stored and found.
    const std::string longKey(51, 'K');
    Load(Feed({Entry("APP_DUP", "first"), Entry("APP_DUP", "second"), Entry("APP_LINES", "one\\ntwo"),
               Entry("APP_" + longKey.substr(4), "long"), Entry("APP_NULL", nullptr), Entry("APP_NUMBER", 5),
               nlohmann::json{{"value", "no name"}}, "not an entry"}));
    EXPECT_EQ(_proxy->GetText("DUP"), "first");
    // The feed holds a backslash followed by the letter n, two characters, and the proxy turns
    // them into a real line break.
    EXPECT_EQ(_proxy->GetText("LINES"), "one\ntwo");
    EXPECT_EQ(_proxy->GetText(longKey.substr(4)), "long");
    EXPECT_TRUE(_log.WarnedAbout("Locale entry " + std::string("APP_") + longKey.substr(4) +
                                 " exceeds the 50 chars limit(51)"));
    // A key without a text is there: its (empty) text wins over the default.
    EXPECT_EQ(_proxy->GetText("NULL", "NA"), "");
    EXPECT_EQ(_proxy->GetText("NUMBER", "NA"), "5");
    // Eight entries leave five texts: DUP counts once, then come LINES, the long key, NULL and
    // NUMBER. The entry without a name and the bare string are skipped.
    EXPECT_EQ(_proxy->GetTextCount(), 5u);
    EXPECT_TRUE(_proxy->IsComplete());
    EXPECT_EQ(_recorder->Count(LocalizationNotes::LOCALE_DATA_LOADED), 1);
}

TEST_F(LocalizationTest, OlderFeedFormat)
{
    // The older format wraps the list in an object under "resources". It is still read, with a
    // note in the log.
    Load(nlohmann::json{{"resources", {Entry("APP_OLD", "old format")}}}.dump());
    EXPECT_TRUE(_log.LoggedAbout("Old locale feed format: "));
    EXPECT_EQ(_proxy->GetText("OLD"), "old format");
}

TEST_F(LocalizationTest, FeedWithoutTextsKeepsTheWorkingTable)
{
    // Nothing loaded yet: an empty feed announces nothing.
    Load("[]");
    EXPECT_FALSE(_proxy->IsComplete());
    EXPECT_EQ(Announced(), 0);

    Load(Feed({Entry("APP_TITLE", "A")}));
    EXPECT_EQ(Announced(), 1);
    // Four feeds without usable texts: an empty list, an entry without a name, broken JSON, and
    // "resources" that is not a list. Each is announced once, so the count goes from 1 to 5.
    for (const std::string& text : {std::string("[]"), Feed({nlohmann::json{{"value", "nameless"}}}),
                                    std::string("{ broken"), std::string("{\"resources\": 5}")}) {
        Load(text);
        EXPECT_EQ(_proxy->GetText("TITLE"), "A") << text;
        EXPECT_TRUE(_proxy->IsComplete()) << text;
    }
    EXPECT_TRUE(_log.WarnedAbout("holds no texts; the previous texts stay"));
    // The views are told again, with the texts they already have.
    EXPECT_EQ(Announced(), 5);

    // A feed with at least one text replaces the whole table and is not merged into it. TITLE is
    // therefore gone and gives "NA", the default of GetText().
    Load(Feed({Entry("APP_OTHER", "B")}));
    EXPECT_EQ(_proxy->GetText("TITLE"), "NA");
    EXPECT_EQ(_proxy->GetText("OTHER"), "B");
}

TEST_F(LocalizationTest, FailedLoadAnnouncesOnlyAnExistingTable)
{
    _proxy->OnDataLoadingFailed("Failed loading content: x", FeedTypes::LOCALE);
    EXPECT_TRUE(_log.LoggedAbout("Failed loading content: x"));
    EXPECT_EQ(Announced(), 0);
    Load(Feed({Entry("APP_TITLE", "A")}));
    // A pending country switch is dropped when the load fails, so it cannot take effect on a later
    // one.
    _proxy->TrySwitchingToCountryID = "DE|de-DE";
    _proxy->OnDataLoadingFailed("Failed loading content: y", FeedTypes::LOCALE);
    // One announcement for the successful load and one for the failure after it. The failure
    // before any texts were loaded added none.
    EXPECT_EQ(Announced(), 2);
    EXPECT_TRUE(_proxy->TrySwitchingToCountryID.empty());
}

TEST_F(LocalizationTest, LocaleChangesLoadTheBuiltInFeed)
{
    // Without the feed loader nothing loads.
    _proxy->SetCurrentLocaleID("de");
    EXPECT_EQ(Announced(), 0);
    EXPECT_FALSE(_proxy->IsComplete());

    AddLoader();
    // Changing the country alone loads nothing, but the loaded note further down carries it along
    // with the locale.
    _proxy->SetCurrentCountryID("EU|en-EU");
    EXPECT_EQ(Announced(), 0);
    // The locale was "de" until now, so this is a real change and starts a load. It is the first
    // to succeed, hence LOADED and not RELOADED.
    _proxy->SetCurrentLocaleID("en");
    ASSERT_EQ(_recorder->Count(LocalizationNotes::LOCALE_DATA_LOADED), 1) << _recorder->Dump();
    EXPECT_EQ(_recorder->Count(LocalizationNotes::LOCALE_DATA_RELOADED), 0);
    std::shared_ptr<LocaleVO> loaded;
    for (const auto& note : _recorder->GetNotifications()) {
        if (note.GetName() == LocalizationNotes::LOCALE_DATA_LOADED) {
            loaded = note.GetBody().Record<LocaleVO>();
        }
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->CountryID, "EU|en-EU");
    EXPECT_EQ(loaded->LocaleID, "en");
    EXPECT_TRUE(_proxy->IsComplete());
    EXPECT_EQ(_proxy->GetText("LOADING"), "Loading...");
    EXPECT_NE(_proxy->GetText("NO_INTERNET_TEXT").find('\n'), std::string::npos);

    // The same locale again loads nothing.
    _proxy->SetCurrentLocaleID("en");
    EXPECT_EQ(Announced(), 1);

    // Unlike setting the same locale again, an explicit reload does load, and it is announced as
    // RELOADED.
    _proxy->ReloadLocale();
    EXPECT_EQ(_recorder->Count(LocalizationNotes::LOCALE_DATA_RELOADED), 1);
    EXPECT_EQ(_recorder->Count(LocalizationNotes::LOCALE_DATA_LOADED), 1);
}

TEST_F(LocalizationTest, ReloadWithoutALocaleDoesNothing)
{
    auto* loader = AddLoader();
    // The flag is raised beforehand and is still up at the end, which shows that a reload without
    // a locale leaves the loader's state alone.
    loader->SetNeedsUpdate(true);
    _proxy->ReloadLocale();
    EXPECT_EQ(Announced(), 0);
    EXPECT_TRUE(loader->GetNeedsUpdate());
}

TEST_F(LocalizationTest, RegistrationTitlesAndDealerService)
{
    const auto codes = _catalogue->GetRegistrationTitleCodes();
    ASSERT_FALSE(codes->empty());
    // Valid indices run from 0 to the size minus one. The calls below step just outside both ends
    // and get an empty string instead of an error.
    EXPECT_EQ(_proxy->GetRegistrationTitleCode(0), (*codes)[0]);
    EXPECT_EQ(_proxy->GetRegistrationTitleCode(-1), "");
    EXPECT_EQ(_proxy->GetRegistrationTitleCode(static_cast<int>(codes->size())), "");
    // This proxy is not registered with a facade, so it has no catalogue to ask and must still
    // answer with its defaults.
    LocalizationProxy alone;
    EXPECT_EQ(alone.GetRegistrationTitleCode(0), "");
    EXPECT_EQ(alone.GetDealerService(), "MC");

    EXPECT_EQ(_proxy->GetDealerService(), "MC");
    auto trailwild = _catalogue->GetSegmentByEnum(Segments::TRAILWILD);
    // The service is read from the current segment at the time of the call, so no update is
    // needed. Once the segment's value is cleared, the default "MC" comes back.
    trailwild->DealerService = "ORV";
    _catalogue->SetCurrentSegment(trailwild);
    EXPECT_EQ(_proxy->GetDealerService(), "ORV");
    trailwild->DealerService.clear();
    EXPECT_EQ(_proxy->GetDealerService(), "MC");
}

TEST(LocalizationLanguageTest, DeviceLanguagesMapToCultures)
{
    // Numbers without a culture of their own share en-EU. Among them are 40, which
    // LanguageNumber() gives for "ChineseSimplified", and 42, its answer to an unknown name such
    // as "Klingon".
    for (int language : {4, 40, 41, 42, 43, -1}) {
        EXPECT_EQ(LocalizationProxy::MapLanguageToLocale(language), "en-EU") << language;
    }
    EXPECT_EQ(LocalizationProxy::MapLanguageToLocale(39), "vi-VN");
    // iw and in are the older ISO 639 codes for Hebrew and Indonesian, where he and id are
    // current. Code that compares languages must expect the older forms.
    EXPECT_EQ(LocalizationProxy::MapLanguageToLocale(17), "iw-IL");
    EXPECT_EQ(LocalizationProxy::MapLanguageToLocale(20), "in-ID");
    EXPECT_EQ(LocalizationProxy::LanguageNumber("German"), 15);
    EXPECT_EQ(LocalizationProxy::LanguageNumber("ChineseSimplified"), 40);
    EXPECT_EQ(LocalizationProxy::LanguageNumber("serbo croatian"), 31);
    EXPECT_EQ(LocalizationProxy::LanguageNumber("Klingon"), 42);

    // The system language is shared by the whole process, so it is put back at the end. EXPECT
    // does not leave the test on a mismatch, so the restoring line still runs.
    const std::string previous = Engine::Application::GetSystemLanguage();
    Engine::Application::SetSystemLanguage("Dutch");
    EXPECT_EQ(LocalizationProxy().GetSystemLocale(), "nl-NL");
    Engine::Application::SetSystemLanguage(previous);
}

namespace {

// Two views of one file: the map holds a key once and would hide duplicates, so the plain list
// keeps them for Duplicates().
struct ShippedTexts {
    std::vector<std::string> Keys; // in file order, duplicates kept
    std::map<std::string, std::string> Values;
};

ShippedTexts ReadShippedTexts(const std::filesystem::path& aFile)
{
    std::ifstream file(aFile);
    // With exceptions turned off, a missing or broken file gives a discarded value. That is not an
    // array, so the next check reports it.
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    ShippedTexts texts;
    if (!root.is_array()) {
        ADD_FAILURE() << aFile << " is not a list of texts";
        return texts;
    }
    for (const auto& entry : root) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("value") ||
            !entry["value"].is_string()) {
            ADD_FAILURE() << aFile << ": an entry without a text name and value: " << entry.dump();
            // A bad entry is reported and skipped, so the remaining entries of the file are still
            // checked.
            continue;
        }
        const std::string key = entry["name"].get<std::string>();
        texts.Keys.push_back(key);
        // emplace() leaves an existing key alone, so the first text of a duplicated key counts.
        texts.Values.emplace(key, entry["value"].get<std::string>());
    }
    return texts;
}

// The "{0}", "{1}"... a text fills in; a translation must keep every one of them.
std::set<std::string> Placeholders(const std::string& aText)
{
    // As a set, it ignores order and repeats: "{1} of {0}" matches "{0}: {1}", because a
    // translation may move the placeholders.
    std::set<std::string> found;
    static const std::regex placeholder(R"(\{[0-9]+\})");
    for (std::sregex_iterator it(aText.begin(), aText.end(), placeholder), end; it != end; ++it) {
        found.insert(it->str());
    }
    return found;
}

std::vector<std::string> Duplicates(const std::vector<std::string>& aKeys)
{
    std::map<std::string, int> counts;
    std::vector<std::string> twice;
    for (const std::string& key : aKeys) {
        // Comparing with exactly 2 names a key once however often it repeats: three times the same
        // key gives one entry.
        if (++counts[key] == 2) {
            twice.push_back(key);
        }
    }
    return twice;
}

} // namespace

// The demo texts the app ships: English (the built-in fallback feed) and every
// language the content stand-in serves. Each language names exactly the keys
// of English, once each, with the placeholders of the English text.
TEST(ShippedTextsTest, EveryLanguageHasEachEnglishKeyOnceWithItsPlaceholders)
{
    const char* source = std::getenv("BIKELOFT_SOURCE_DIR");
    // The environment variable must point to the source tree. The test stops here without it,
    // since a path cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    const std::filesystem::path root(source);
    const ShippedTexts english = ReadShippedTexts(
        root / "content/Segments/Global/Resources/Data/fallback/v4.0/zor-prod-eu/en/locale/index.json");
    // A lower bound on the reference, because an empty English table would leave nothing to
    // compare and hide missing keys.
    ASSERT_GT(english.Values.size(), 300u);
    EXPECT_EQ(Duplicates(english.Keys), std::vector<std::string>{}) << "English";

    std::vector<std::filesystem::path> languages;
    for (const auto& entry : std::filesystem::directory_iterator(root / "tools/contentstub/demotree/locale")) {
        if (entry.path().extension() == ".json") {
            languages.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes the reports come in the same order
    // on each run.
    std::sort(languages.begin(), languages.end());
    // Without this check, an almost empty folder would pass with hardly any language compared.
    ASSERT_GE(languages.size(), 3u);
    for (const auto& path : languages) {
        SCOPED_TRACE(path.filename().string());
        const ShippedTexts texts = ReadShippedTexts(path);
        EXPECT_EQ(Duplicates(texts.Keys), std::vector<std::string>{});
        std::vector<std::string> missing;
        std::vector<std::string> extra;
        for (const auto& [key, value] : english.Values) {
            const auto found = texts.Values.find(key);
            if (found == texts.Values.end()) {
                missing.push_back(key);
                // A missing key has no text to compare, and found must not be dereferenced at
                // end().
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << key;
            EXPECT_EQ(Placeholders(found->second), Placeholders(value)) << key << ": " << found->second;
        }
        // The loop above finds keys that the translation lacks. This one goes the other way and
        // finds keys that English does not have.
        for (const auto& [key, value] : texts.Values) {
            if (!english.Values.contains(key)) {
                extra.push_back(key);
            }
        }
        // The keys are collected first, so one failure lists all that are missing in that
        // language, and SCOPED_TRACE adds the file name.
        EXPECT_EQ(missing, std::vector<std::string>{});
        EXPECT_EQ(extra, std::vector<std::string>{});
    }
}
