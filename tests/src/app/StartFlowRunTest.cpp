/*
 * Runs the headless app as a separate program against a local content server and judges each start
 * from outside: by its exit code, the state it dumps, the files in its data folder and the
 * requests the server counted. Runs within one test share the data folder, so an earlier start
 * leaves the cache that a later one falls back on. The device language reaches the program through
 * LANG, which is put back after each test.
 */
#include "tests/support/AppRunTest.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compared with a request's path, which does not include the query; that is held separately.
constexpr const char* DOCUMENT = "/v4.0/appsettings/index.json";

// The headless app started as users start it, against the content stand-in
// serving the demo tree (feeds beside the built bundles).
class StartFlowRunTest : public Testing::AppRunTest {
protected:
    StartFlowRunTest() : AppRunTest("bikeloft-start") {}

    void SetUp() override
    {
        const char* lang = std::getenv("LANG");
        // Copied at once, because the pointer from getenv may not survive a later setenv. An unset
        // variable is kept apart from an empty one, so that TearDown can restore either.
        _savedLang = lang ? std::optional<std::string>(lang) : std::nullopt;
        AppRunTest::SetUp();
    }

    void TearDown() override
    {
        if (_savedLang) {
            ::setenv("LANG", _savedLang->c_str(), 1);
        } else {
            ::unsetenv("LANG");
        }
        AppRunTest::TearDown();
    }

    // A run until the city overview, with the device language aLang.
    Testing::RunResult Run(std::vector<std::string> aArguments, const char* aLang = "C")
    {
        ::setenv("LANG", aLang, 1);
        // Appended to each test's own arguments. The dump goes to the same s.json every time, so
        // it has to be read before the next run.
        aArguments.insert(aArguments.end(), {"--until", "Home/CityOverview", "--timeout", "60", "--data-dir",
                                             Data().string(), "--dump-state", (_folder / "s.json").string()});
        return Testing::RunProgram(_program, aArguments, _folder / "stderr.txt");
    }
    std::vector<std::string> Roots(const std::string& aFeeds) const
    {
        // Feeds and assets have separate roots, which lets a test serve altered feeds while the
        // assets still come from _stub.
        return {"--feeds-url", aFeeds, "--assets-url", _stub->BaseUrl()};
    }
    fs::path Data() const { return _folder / "data"; }
    nlohmann::json Json(const fs::path& aFile) const
    {
        // A missing file is read as empty text, and with exceptions turned off text that is no
        // JSON gives a discarded value instead of throwing.
        return nlohmann::json::parse(Os::ReadFile(aFile).value_or(""), nullptr, false);
    }
    std::string CachedDocument() const { return Os::ReadFile(Data() / "cache/appsettings.json").value_or(""); }

    std::optional<std::string> _savedLang;
};

TEST_F(StartFlowRunTest, AFirstStartOnlineTakesTheDeviceLanguagesCountryAndLoadsEachFeedOnce)
{
    // No cache exists yet, so the country can only follow from the language: de_DE leads to
    // DE|de-DE.
    const auto run = Run(Roots(_stub->BaseUrl()), "de_DE.UTF-8");
    ASSERT_EQ(run.ExitCode, 0) << Errors();

    const auto dump = Json(_folder / "s.json");
    EXPECT_EQ(dump["country"], "DE|de-DE");
    EXPECT_EQ(dump["language"], "de");
    EXPECT_EQ(dump["price"], "1.234,50 \xE2\x82\xAC");
    const auto settings = Json(Data() / "settings.json");
    EXPECT_EQ(settings["publicationID"], "201");
    EXPECT_EQ(settings["selectedLocale"], "de");
    EXPECT_EQ(settings["publicationLastModDate"], "2026-12-01T00:00:00Z");
    EXPECT_NE(Os::ReadFile(Data() / "analytics/events.jsonl").value_or("").find("\"City:Home:CityOverview\""),
              std::string::npos);
    const std::string cached = CachedDocument();
    // The search includes the blank after the colon, so it relies on the served text being stored
    // unchanged.
    EXPECT_NE(cached.find("\"feedendpoint\": \"" + _stub->BaseUrl() + "\""), std::string::npos)
        << "the served document is cached as it arrived";

    std::vector<std::string> paths;
    for (const auto& request : _stub->GetRequests()) {
        paths.push_back(request.Path);
        if (request.Path == DOCUMENT) {
            EXPECT_EQ(request.Query, "") << "no cache breaker in production";
        }
    }
    for (const char* path :
         {DOCUMENT, "/v4.0/app/filters.json", "/v4.0/app/bikemapping.json", "/v4.0/zor-prod-de/de/locale/index.json",
          "/v4.0/zor-prod-de/de/segments/index.json", "/v1.2/assetfilesmanifest.json", "/v1.2/Linux/partimages"}) {
        // Names the feeds that must have been asked for. The loop below adds that nothing else was
        // fetched twice, but alone it would also pass on an empty list.
        EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << path;
    }
    for (const std::string& path : paths) {
        EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << path << " is fetched once";
    }
}

TEST_F(StartFlowRunTest, WithoutAUsableDocumentTheStartGoesOnFromTheCachedOrBuiltInCopy)
{
    // This good run fills the cache that the next two starts depend on.
    ASSERT_EQ(Run(Roots(_stub->BaseUrl())).ExitCode, 0) << Errors();
    const std::string good = CachedDocument();
    ASSERT_FALSE(good.empty());

    // The document missing: four attempts, then the cached copy.
    _stub->ResetRequests();
    _stub->FailPath(DOCUMENT, ContentStub::FailMode::NotFound);
    ASSERT_EQ(Run(Roots(_stub->BaseUrl())).ExitCode, 0) << Errors();
    EXPECT_EQ(_stub->GetRequestCount(DOCUMENT), 4);
    EXPECT_EQ(CachedDocument(), good);
    EXPECT_EQ(Json(_folder / "s.json")["country"], "EU|en-EU");

    // A document that is no JSON: not cached, and the start goes on.
    const fs::path broken = _folder / "broken";
    fs::create_directories(broken / "v4.0/appsettings");
    ASSERT_TRUE(Os::WriteFileAtomic(broken / "v4.0/appsettings/index.json", "<html>maintenance</html>"));
    ContentStub other(broken);
    ASSERT_TRUE(other.Start());
    ASSERT_EQ(Run(Roots(other.BaseUrl())).ExitCode, 0) << Errors();
    // A document that arrives but cannot be read is not asked for again, unlike the missing one
    // with its four attempts.
    EXPECT_EQ(other.GetRequestCount(DOCUMENT), 1);
    EXPECT_EQ(CachedDocument(), good) << "the broken document did not replace the good copy";

    // Nothing cached: the built-in copy.
    fs::remove_all(Data());
    _stub->ResetRequests();
    ASSERT_EQ(Run(Roots(_stub->BaseUrl())).ExitCode, 0) << Errors();
    // Four again: resetting cleared the count, while the document set to fail above still does.
    EXPECT_EQ(_stub->GetRequestCount(DOCUMENT), 4);
    EXPECT_EQ(Json(_folder / "s.json")["country"], "EU|en-EU");
}

// A locale feed nested deeper than any reader accepts (100k levels) is
// refused as it arrives and never cached: the start goes on to the city on
// the built-in texts.
TEST_F(StartFlowRunTest, ARefusedLocaleFeedStartsOnTheBuiltInTexts)
{
    const fs::path hostile = _folder / "hostile";
    fs::create_directories(hostile / "v4.0");
    // Everything else is copied as served, so the locale feed is the only difference from a normal
    // start.
    fs::copy(_served / "v4.0", hostile / "v4.0", fs::copy_options::recursive);
    const std::string locale = "v4.0/zor-prod-eu/en/locale/index.json";
    // The brackets balance, so the text is well-formed and only its depth can be the reason to
    // refuse it.
    ASSERT_TRUE(Os::WriteFileAtomic(hostile / locale, std::string(100000, '[') + std::string(100000, ']')));
    ContentStub feeds(hostile);
    ASSERT_TRUE(feeds.Start());

    const auto run = Run({"--feeds-url", feeds.BaseUrl(), "--assets-url", _stub->BaseUrl()});
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    EXPECT_EQ(feeds.GetRequestCount("/" + locale), 1);
    const auto dump = Json(_folder / "s.json");
    EXPECT_EQ(dump["language"], "en");
    // An absent cache file passes too, as it reads as empty text.
    EXPECT_EQ(Os::ReadFile(Data() / "cache/zor-prod-eu_en_locale.json").value_or("").find("[[["), std::string::npos)
        << "the refused feed is not cached";
}

TEST_F(StartFlowRunTest, TheBuiltInFeedsAreForcedWithoutAnyRequest)
{
    // A feeds root is given as well, to show that the forced built-in feeds win over it.
    const auto run = Run({"--feeds-url", _stub->BaseUrl(), "--fallback-feeds"}, "de_DE.UTF-8");
    ASSERT_EQ(run.ExitCode, 0) << Errors();
    EXPECT_EQ(_stub->GetRequestCount(DOCUMENT), 0);
    EXPECT_EQ(_stub->GetRequestCount(), 0) << "the assets stay on the built-in roots";
    const auto dump = Json(_folder / "s.json");
    EXPECT_EQ(dump["country"], "EU|en-EU") << "the default country, whatever the device language";
    EXPECT_EQ(dump["language"], "en");
}

TEST_F(StartFlowRunTest, StagingAndTestBuildsBreakCachesOnTheDocument)
{
    for (const char* environment : {"STAGING", "test"}) {
        SCOPED_TRACE(environment);
        _stub->ResetRequests();
        // A root given without its closing "/" is a root all the same.
        std::string root = _stub->BaseUrl();
        // BaseUrl() ends in "/", which is cut off here.
        root.pop_back();
        ASSERT_EQ(Run({"--feeds-url", root, "--environment", environment}).ExitCode, 0) << Errors();
        const auto requests = _stub->GetRequests();
        const auto document = std::find_if(requests.begin(), requests.end(),
                                           [](const auto& aRequest) { return aRequest.Path == DOCUMENT; });
        ASSERT_NE(document, requests.end());
        // rfind from position 0 matches only at the start, so the query must begin with "t="; its
        // value is left open.
        EXPECT_EQ(document->Query.rfind("t=", 0), 0u) << document->Query;
    }
}

} // namespace
