/*
 * Checks where the loader looks for a feed, in which order it tries cache, server and built-in
 * copy, and what it reports on the way. Most tests put different text into each source, queue an
 * item, run to idle and tell from the delivered text which source answered; the stub's request
 * counts show whether the network was used at all. Loads that need no download finish inside
 * StartLoading, and those tests check the result without stepping frames. Flags stay set on a
 * loader between runs, so tests with several cases set them again or make a new loader.
 */
#include "CachingLoaderFixture.h"

#include "platform/content/Resources.h"
#include "src/core/notes/LoadingProgressVO.h"

namespace CachingLoaderTest {
namespace {

using Clock = std::chrono::steady_clock;
using FailMode = ContentStub::FailMode;

class CachingLoaderProxyTest : public CachingLoaderFixture {};

// Pins the three names derived from one item: the address below the feed base, the flat file name
// in the cache and the extensionless resource name of the built-in copy.
TEST_F(CachingLoaderProxyTest, PathsOfEveryKind)
{
    _loader->SetServerPath("https://feeds.example/root/");
    _loader->SetCurrentSegmentFolder("StreetAx");
    struct Case {
        FeedTypes type;
        std::string id;
        std::string online;
        std::string cache;
        std::string builtIn;
    };
    // A cache name is the online path with slashes turned into underscores and a closing index
    // dropped: SPECIFICATIONS with id m1 in StreetAx asks for
    // zor-prod-eu/en/streetax/techspecstable/m1/index.json and is cached as
    // zor-prod-eu_en_streetax_techspecstable_m1.json. The segment folder is lower-cased on the
    // way. Ids given to SETTINGS, KEY_FEATURES and LOCALE leave no trace in the paths, while
    // CATEGORIES uses its id as the folder.
    const Case cases[] = {
        {FeedTypes::SETTINGS, "x", "appsettings/index.json", "appsettings.json", "appsettings/index"},
        {FeedTypes::SEGMENT, "", "zor-prod-eu/en/segments/index.json", "zor-prod-eu_en_segments.json",
         "zor-prod-eu/en/segments/index"},
        {FeedTypes::CONFIG, "42", "zor-prod-eu/en/configurator/42/index.json", "zor-prod-eu_en_configurator_42.json",
         "zor-prod-eu/en/configurator/42/index"},
        {FeedTypes::PRODUCT, "7", "zor-prod-eu/en/product/details/7/index.json",
         "zor-prod-eu_en_product_details_7.json", "zor-prod-eu/en/product/details/7/index"},
        {FeedTypes::SPECIFICATIONS, "m1", "zor-prod-eu/en/streetax/techspecstable/m1/index.json",
         "zor-prod-eu_en_streetax_techspecstable_m1.json", "zor-prod-eu/en/streetax/techspecstable/m1/index"},
        {FeedTypes::KEY_FEATURES, "x", "app/keyfeatures.json", "app_keyfeatures.json", "app/keyfeatures"},
        {FeedTypes::ASSETS, "", "zor-prod-eu/en/streetax/assets/index.json", "zor-prod-eu_en_streetax_assets.json",
         "zor-prod-eu/en/streetax/assets/index"},
        {FeedTypes::LOCALE, "de", "zor-prod-eu/en/locale/index.json", "zor-prod-eu_en_locale.json",
         "zor-prod-eu/en/locale/index"},
        {FeedTypes::SHOPCRAFTS, "", "zor-prod-eu/en/shopcrafts/index.json", "zor-prod-eu_en_shopcrafts.json",
         "zor-prod-eu/en/shopcrafts/index"},
        {FeedTypes::FILTERS, "", "app/filters.json", "app_filters.json", "app/filters"},
        {FeedTypes::CAMERADATA, "", "app/cameradata.json", "app_cameradata.json", "app/cameradata"},
        {FeedTypes::BIKEMAPPING, "", "app/bikemapping.json", "app_bikemapping.json", "app/bikemapping"},
        {FeedTypes::AUDIOMAPPING, "", "app/audiomapping.json", "app_audiomapping.json", "app/audiomapping"},
        {FeedTypes::SUPERSEDED, "", "app/superseded.json", "app_superseded.json", "app/superseded"},
        {FeedTypes::CATEGORIES, "cat", "zor-prod-eu/en/cat/index.json", "zor-prod-eu_en_cat.json",
         "zor-prod-eu/en/cat/index"},
        {FeedTypes::ASSETFILEMANIFEST, "", "assetfilesmanifest.json", "assetfilesmanifest.json", "assetfilesmanifest"},
    };
    EXPECT_TRUE(fs::is_directory(_loader->GetCacheFolder())); // made on registration
    const std::string fallback = std::string(CachingLoaderProxy::FALLBACK_RESOURCE_PATH) + "v4.0/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.online);
        FeedItemVO item(c.id, c.type);
        EXPECT_EQ(_loader->GetOnlineUrl(item), "https://feeds.example/root/v4.0/" + c.online);
        EXPECT_EQ(_loader->GetCacheFilePath(item), _loader->GetCacheFolder() / c.cache);
        EXPECT_EQ(_loader->GetFallbackResourceName(item), fallback + c.builtIn);
    }

    // Project key and locale enter the online and cache forms only.
    _loader->SetProjectKey("zor-prod-us");
    _loader->SetDefaultLocale("de");
    FeedItemVO segments("", FeedTypes::SEGMENT);
    EXPECT_EQ(_loader->GetOnlineUrl(segments), "https://feeds.example/root/v4.0/zor-prod-us/de/segments/index.json");
    EXPECT_EQ(_loader->GetCacheFilePath(segments), _loader->GetCacheFolder() / "zor-prod-us_de_segments.json");
    EXPECT_EQ(_loader->GetFallbackResourceName(segments), fallback + "zor-prod-eu/en/segments/index");
    _loader->SetProjectKey("");
    _loader->SetDefaultLocale("");
    EXPECT_EQ(_loader->GetProjectKey(), "zor-prod-eu");
    EXPECT_EQ(_loader->GetDefaultLocale(), "en");

    // An override base replaces the feed base (and its version folder).
    FeedItemVO manifest("", FeedTypes::ASSETFILEMANIFEST);
    manifest.OverrideServerUrl = "https://assets.example/v1.2/";
    EXPECT_EQ(_loader->GetOnlineUrl(manifest), "https://assets.example/v1.2/assetfilesmanifest.json");
}

// No request is made here; the test looks only at how the feed root is chosen and joined with the
// version folder.
TEST_F(CachingLoaderProxyTest, ServerPathFollowsTheBuildEnvironmentWhenUnset)
{
    _loader->SetServerPath("");
    EXPECT_EQ(_loader->GetServerPath(), std::string(CachingLoaderProxy::DEFAULT_SERVER_PATH) + "v4.0/");
    EXPECT_EQ(CachingLoaderProxy::GetEnvironmentServerPath(SERVER_ENVIRONMENT::STAGING),
              CachingLoaderProxy::STAGING_SERVER_PATH);

    // The roots are settings of the application data.
    WriteFile(
        _root / "content" / "Segments/Global/Resources/Data/appdata.json",
        R"({"contentNetwork": {"feedsProduction": "http://127.0.0.1:1/prod/", "feedsTest": "http://127.0.0.1:1/test/"}})");
    EXPECT_EQ(CachingLoaderProxy::GetEnvironmentServerPath(SERVER_ENVIRONMENT::PRODUCTION), "http://127.0.0.1:1/prod/");
    EXPECT_EQ(CachingLoaderProxy::GetEnvironmentServerPath(SERVER_ENVIRONMENT::TEST), "http://127.0.0.1:1/test/");
    // The data file names no staging root, so this environment keeps its constant while the other
    // two follow the file.
    EXPECT_EQ(CachingLoaderProxy::GetEnvironmentServerPath(SERVER_ENVIRONMENT::STAGING),
              CachingLoaderProxy::STAGING_SERVER_PATH);
    _loader->SetServerPath("");
    EXPECT_EQ(_loader->GetServerPath(), "http://127.0.0.1:1/prod/v4.0/");
}

// Follows one feed through two loader lifetimes: the first downloads and stores it, the second
// finds the stored file.
TEST_F(CachingLoaderProxyTest, OnlineLoadIsCachedAndReadOfflineWithoutARequest)
{
    ServeOnline("zor-prod-eu/en/segments/index.json", R"({"segments":"online"})");
    // The built-in copy has a different text, so an unexpected fallback would show up in the
    // comparison below.
    ServeBuiltIn("zor-prod-eu/en/segments/index", R"({"segments":"built-in"})");

    Outcome first;
    _loader->AddRequest(MakeItem(FeedTypes::SEGMENT, first, "seg"));
    _loader->StartLoading(1, 1, 0, 0);
    EXPECT_TRUE(_loader->IsLoading());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.id, "seg");
    EXPECT_EQ(first.text, R"({"segments":"online"})");
    EXPECT_EQ(ReadFile(CacheFile("zor-prod-eu_en_segments.json")), R"({"segments":"online"})");
    EXPECT_EQ(_stub->GetRequestCount("/v4.0/zor-prod-eu/en/segments/index.json"), 1);

    // Next start, offline: the cache answers at once, nothing goes out.
    _loader = MakeLoader();
    _loader->SetHasInternet(false);
    Outcome second;
    _loader->AddRequest(MakeItem(FeedTypes::SEGMENT, second));
    _loader->StartLoading();
    // Checked without stepping a frame: a cache hit completes inside StartLoading.
    EXPECT_FALSE(_loader->IsLoading());
    EXPECT_EQ(second.text, R"({"segments":"online"})");
    // This is the total over all paths, so the one request is still that of the first load.
    EXPECT_EQ(_stub->GetRequestCount(), 1);
    EXPECT_TRUE(HasWarning("GetCachedFile: " + CacheFile("zor-prod-eu_en_segments.json").string()));
}

// Runs four ways a download can fail through the same loader and expects the same result from
// each: one success with the built-in text.
TEST_F(CachingLoaderProxyTest, FailedDownloadFallsBackToTheBuiltInCopyWithinItsTimeOut)
{
    ServeOnline("app/filters.json", R"({"filters":"online"})");
    ServeBuiltIn("app/filters", R"({"filters":"built-in"})");
    // The online route skips this file, but it must survive: neither a failed download nor the
    // built-in text may replace it.
    WriteFile(CacheFile("app_filters.json"), "cached before");
    // Short, so that the Hang case ends soon. The 3 s bound below leaves room for slow machines
    // yet stays well under the stub's 10 s hang limit.
    _loader->SetFeedTimeout(300ms);
    _loader->SetNeedsUpdate(true); // straight online

    for (FailMode mode : {FailMode::NotFound, FailMode::ServerError, FailMode::Hang, FailMode::CloseEarly}) {
        SCOPED_TRACE(static_cast<int>(mode));
        _stub->FailPath("v4.0/app/filters.json", mode);
        // Emptied for each mode, so a log line from an earlier failure cannot satisfy the checks
        // of this one.
        _warnings.clear();
        Outcome outcome;
        _loader->AddRequest(MakeItem(FeedTypes::FILTERS, outcome));
        auto start = Clock::now();
        _loader->StartLoading();
        ASSERT_TRUE(RunUntilIdle(5s));
        EXPECT_LT(Clock::now() - start, 3s);
        EXPECT_EQ(outcome.successes, 1);
        EXPECT_EQ(outcome.text, R"({"filters":"built-in"})");
        EXPECT_EQ(ReadFile(CacheFile("app_filters.json")), "cached before");
        const std::string url = _stub->BaseUrl() + "v4.0/app/filters.json";
        // Only the start of the line is compared, because the text after "error: " depends on the
        // kind of failure; rfind with position 0 tests for a prefix.
        bool loggedError = std::any_of(_warnings.begin(), _warnings.end(), [&](const std::string& aLine) {
            return aLine.rfind("LoadFile ERROR: " + url + " - error: ", 0) == 0;
        });
        EXPECT_TRUE(loggedError);
        EXPECT_TRUE(
            HasWarning("LoadFallback: " + _loader->GetFallbackResourceName(FeedItemVO("", FeedTypes::FILTERS))));
    }

    // The queue is not held up: the next feed still loads online.
    _stub->ClearFailures();
    Outcome after;
    _loader->AddRequest(MakeItem(FeedTypes::FILTERS, after));
    _loader->StartLoading();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(after.text, R"({"filters":"online"})");
}

// A downloaded or cached feed deeper or longer than any reader accepts is
// never handed over or cached: the item goes on to its next source, in no
// more time than a failed download, and a huge file is refused by its size
// before it is read (a sparse gigabyte costs nothing).
TEST_F(CachingLoaderProxyTest, FeedsBeyondTheReaderLimitsGoOnToTheNextSource)
{
    // The brackets balance, so the text is well-formed JSON of 200,000 characters whose only
    // unusual trait is 100,000 levels of nesting.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string builtIn = R"({"filters":"built-in"})";
    const std::string url = "v4.0/app/filters.json";
    enum Where { Online, Cached, BuiltIn };
    const struct {
        const char* name;
        Where where;
        bool sparseGigabyte;
        bool expectBuiltIn;
    } cases[] = {
        {"a deep download", Online, false, true},
        {"a deep cache file", Cached, false, true},
        {"a sparse gigabyte in the cache", Cached, true, true},
        {"a sparse gigabyte as the built-in copy", BuiltIn, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new loader drops the update and internet flags that the previous case set.
        _loader = MakeLoader();
        // Built-in texts are kept in memory by path; without this, a later case could be answered
        // from the text of an earlier one instead of its file.
        Engine::Resources::Clear();
        fs::remove_all(_root / "appdata" / "cache");
        _stub->ClearFailures();
        ServeBuiltIn("app/filters", builtIn);
        const fs::path builtInFile =
            _root / "content" / (std::string(CachingLoaderProxy::FALLBACK_RESOURCE_PATH) + "v4.0/app/filters.json");
        switch (c.where) {
        case Online:
            ServeOnline("app/filters.json", deep);
            _loader->SetNeedsUpdate(true);
            break;
        case Cached:
            // The sparse case starts as an empty file that is then stretched to 1 << 30 bytes
            // (1,073,741,824), which takes up length but hardly any disk space.
            WriteFile(CacheFile("app_filters.json"), c.sparseGigabyte ? "" : deep);
            if (c.sparseGigabyte)
                fs::resize_file(CacheFile("app_filters.json"), std::uintmax_t(1) << 30);
            // Offline, the built-in copy is the next source after the refused cache file.
            _loader->SetHasInternet(false);
            break;
        case BuiltIn:
            // The online source is made to fail as well, so the oversized built-in copy is the
            // last one in line and its refusal has to end in the failure callback.
            fs::resize_file(builtInFile, std::uintmax_t(1) << 30);
            _stub->FailPath(url, FailMode::NotFound);
            _loader->SetNeedsUpdate(true);
            break;
        }
        Outcome outcome;
        _loader->AddRequest(MakeItem(FeedTypes::FILTERS, outcome));
        _loader->StartLoading();
        // Refused by its size or depth, never read whole: the warning below
        // says which limit; the wait is generous for a sanitized build.
        ASSERT_TRUE(RunUntilIdle(30s));
        // The sum catches both an item that is dropped silently and one that is reported twice.
        EXPECT_EQ(outcome.successes + outcome.failures, 1) << "the loader completes the item";
        if (c.expectBuiltIn) {
            EXPECT_EQ(outcome.text, builtIn);
        } else {
            EXPECT_EQ(outcome.failures, 1);
        }
        if (c.where == Online)
            EXPECT_FALSE(fs::exists(CacheFile("app_filters.json"))) << "never cached";
        // Either limit may be the one named: depth for the nested text, size for the gigabyte
        // files.
        const bool named = std::any_of(_warnings.begin(), _warnings.end(), [](const std::string& aLine) {
            return aLine.find("nests deeper than") != std::string::npos ||
                   aLine.find("more than the limit of") != std::string::npos;
        });
        EXPECT_TRUE(named) << "the refusal says why";
        // Cleared so that the next case has to produce a refusal message of its own.
        _warnings.clear();
        // Removes the copy, which may be a gigabyte long by now; the next case writes a normal one
        // again.
        fs::remove(builtInFile);
    }
}

// Fixes the exact sequence of notifications for a run of three feeds, and then for a run with
// none.
TEST_F(CachingLoaderProxyTest, LoadingIndicatorGetsFeedProgress)
{
    ServeOnline("app/filters.json", "f");
    ServeOnline("app/keyfeatures.json", "k");
    ServeOnline("app/cameradata.json", "c");
    _loader->SetNeedsUpdate(true);
    Outcome a, b, c;
    _loader->AddRequest(MakeItem(FeedTypes::FILTERS, a));
    _loader->AddRequest(MakeItem(FeedTypes::KEY_FEATURES, b));
    _loader->AddRequest(MakeItem(FeedTypes::CAMERADATA, c));
    _loader->StartLoading();
    ASSERT_TRUE(RunUntilIdle());

    // LoadingStart comes once per feed but LoadingFinish once per run, after the indicator has
    // been closed. The percentages never fall within the run: 0, 50, 66, 83.
    const std::vector<std::string> expected = {
        "CoreNotes.LoadingStart|CachingLoaderProxy",  "CoreNotes.LoadingProgressInfo|feed:0",
        "CoreNotes.LoadingProgressInfo|feed:50",      "CoreNotes.LoadingStart|CachingLoaderProxy",
        "CoreNotes.LoadingProgressInfo|feed:66",      "CoreNotes.LoadingStart|CachingLoaderProxy",
        "CoreNotes.LoadingProgressInfo|feed:83",      "CoreNotes.LoadingProgressInfo|feed:closed",
        "CoreNotes.LoadingFinish|CachingLoaderProxy",
    };
    EXPECT_EQ(_recorder->GetLines(), expected) << _recorder->Dump();
    // Index 7 is the "feed:closed" line of the list above. Its record still carries a progress of
    // 100 although it asks for the indicator to be hidden.
    auto last = _recorder->GetNotifications()[7].GetBody().Record<LoadingProgressVO>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Type, LoadingProgressVO::FEED);
    EXPECT_FALSE(last->Show);
    EXPECT_EQ(last->Progress, 100);
    EXPECT_EQ(_loader->GetTotalFeeds(), 0);

    // An empty queue only closes the indicator.
    _recorder->Clear();
    // No LoadingStart is sent for an empty queue, yet a listener waiting for the finish still gets
    // it.
    _loader->StartLoading();
    EXPECT_EQ(_recorder->GetLines(), (std::vector<std::string>{"CoreNotes.LoadingProgressInfo|feed:closed",
                                                               "CoreNotes.LoadingFinish|CachingLoaderProxy"}));
}

// Runs every row of a flag table once per source, plus once with no source left, so both the order
// and the final failure are covered.
TEST_F(CachingLoaderProxyTest, SourcesAreTriedInTheOrderOfTheFlags)
{
    // The values double as indexes into texts, so the order here and the order there must agree.
    enum Source { Cache, Online, BuiltIn };
    struct Row {
        bool hasInternet;
        bool needsUpdate;
        bool forceFallback;
        bool overrideUrl;
        std::vector<Source> order;
    };
    // Forced fallback leaves only the built-in copy, unless the item has an override address: then
    // online comes first, even without internet. An update request skips the cache only while
    // there is internet; offline, the cache is still read. An override address does not by itself
    // turn an offline load into an online one.
    const Row rows[] = {
        {true, false, false, false, {Cache, Online, BuiltIn}},
        {true, true, false, false, {Online, BuiltIn}},
        {false, true, false, false, {Cache, BuiltIn}},
        {false, false, true, false, {BuiltIn}},
        {true, true, true, false, {BuiltIn}},
        {true, false, true, true, {Online, BuiltIn}},
        {false, true, false, true, {Cache, BuiltIn}},
        {false, false, true, true, {Online, BuiltIn}},
    };
    const std::string texts[] = {"from cache", "from online", "from built-in"};
    for (const Row& row : rows) {
        // Take the sources away one by one from the front: each time the next
        // in line answers. Sources the row skips are always on offer.
        for (std::size_t removed = 0; removed <= row.order.size(); ++removed) {
            SCOPED_TRACE(testing::Message() << "internet " << row.hasInternet << " update " << row.needsUpdate
                                            << " fallback " << row.forceFallback << " override " << row.overrideUrl
                                            << ", first " << removed << " taken away");
            // A source that the row does not list gets position order.size(), which is never below
            // removed, so it stays on offer all the time. If the loader used it wrongly, its text
            // would be delivered or a request counted.
            auto position = [&](Source aSource) {
                return static_cast<std::size_t>(std::find(row.order.begin(), row.order.end(), aSource) -
                                                row.order.begin());
            };
            auto offered = [&](Source aSource) { return position(aSource) >= removed; };

            fs::remove_all(_root / "content");
            Engine::Resources::Clear(); // built-in texts are cached by path
            // A download in the previous pass may have written a cache file, which would answer in
            // this pass even where the cache counts as taken away.
            fs::remove_all(_root / "appdata" / "cache");
            fs::create_directories(_root / "appdata" / "cache");
            if (offered(Cache))
                WriteFile(CacheFile("appsettings.json"), texts[Cache]);
            // Both addresses always hold the file; taking online away is done by letting the stub
            // fail every request.
            ServeOnline("appsettings/index.json", texts[Online]);
            WriteFile(_root / "server" / "override/appsettings/index.json", texts[Online]);
            if (offered(Online))
                _stub->ClearFailures();
            else
                _stub->FailAll(FailMode::NotFound);
            if (offered(BuiltIn))
                ServeBuiltIn("appsettings/index", texts[BuiltIn]);

            // All three flags are set in each pass because the same loader serves the whole table.
            _loader->SetHasInternet(row.hasInternet);
            _loader->SetNeedsUpdate(row.needsUpdate);
            _loader->SetForceFallback(row.forceFallback);
            // Makes the count below cover this pass alone.
            _stub->ResetRequests();
            Outcome outcome;
            auto item = MakeItem(FeedTypes::SETTINGS, outcome);
            if (row.overrideUrl)
                item->OverrideServerUrl = _stub->BaseUrl() + "override/";
            _loader->AddRequest(item);
            _loader->StartLoading();
            ASSERT_TRUE(RunUntilIdle());

            if (removed < row.order.size()) {
                EXPECT_EQ(outcome.successes, 1);
                // The first source not taken away answers. For cache, online, built-in with
                // removed = 1 that is order[1], "from online".
                EXPECT_EQ(outcome.text, texts[row.order[removed]]);
            } else {
                EXPECT_EQ(outcome.successes, 0);
                EXPECT_EQ(outcome.failures, 1);
            }
            // Online is asked exactly when every source before it failed.
            const bool asked = position(Online) < row.order.size() && position(Online) <= removed;
            EXPECT_EQ(_stub->GetRequestCount(), asked ? 1 : 0);
            if (asked) {
                EXPECT_EQ(_stub->GetRequests()[0].Path,
                          row.overrideUrl ? "/override/appsettings/index.json" : "/v4.0/appsettings/index.json");
            }
        }
    }
}

// Covers two disturbances that must not cost the user the feed: a cache that cannot be written and
// a host that cannot run a download.
TEST_F(CachingLoaderProxyTest, UnwritableCacheOrNoHostStillDeliversTheFeed)
{
    ServeOnline("app/filters.json", "online");
    ServeBuiltIn("app/filters", "built-in");
    fs::remove_all(_loader->GetCacheFolder());
    // A plain file in place of the folder makes every write below it fail, whatever rights the
    // test process has.
    WriteFile(_loader->GetCacheFolder(), "a file where the folder should be");
    Outcome outcome;
    _loader->AddRequest(MakeItem(FeedTypes::FILTERS, outcome));
    _loader->StartLoading();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(outcome.text, "online");
    // The end of the message is the system's own error text, so only the part up to it is
    // compared.
    bool warned = std::any_of(_warnings.begin(), _warnings.end(), [&](const std::string& aLine) {
        return aLine.rfind("Writing file: " + (_loader->GetCacheFolder() / "app_filters.json").string() +
                               " failed with error: ",
                           0) == 0;
    });
    EXPECT_TRUE(warned);

    // A download needs a live application behaviour; without one the built-in copy answers.
    _behaviour->GetGameObject()->SetActive(false);
    Outcome inactive;
    _loader->AddRequest(MakeItem(FeedTypes::FILTERS, inactive));
    _loader->StartLoading();
    // The load ends at once since no download is begun; the request count below is still that of
    // the first item.
    EXPECT_FALSE(_loader->IsLoading());
    EXPECT_EQ(inactive.text, "built-in");
    EXPECT_EQ(_stub->GetRequestCount(), 1);
}

// A cache file of no length must not be delivered as an empty feed; the loader moves on to the
// next source.
TEST_F(CachingLoaderProxyTest, EmptyCacheFileCountsAsMissing)
{
    WriteFile(CacheFile("zor-prod-eu_en_locale.json"), "");
    ServeBuiltIn("zor-prod-eu/en/locale/index", "built-in locale");
    _loader->SetHasInternet(false);
    Outcome outcome;
    _loader->AddRequest(MakeItem(FeedTypes::LOCALE, outcome, "de-DE"));
    _loader->StartLoading();
    EXPECT_FALSE(_loader->IsLoading());
    EXPECT_EQ(outcome.text, "built-in locale");
    // The id plays no part in the locale paths, but it is handed back to the callback unchanged.
    EXPECT_EQ(outcome.id, "de-DE");
}

// Two requests for the same feed must differ in address so that each is fetched anew, while the
// cache name ignores the added query and the second download overwrites the first.
TEST_F(CachingLoaderProxyTest, ForcedUpdatesGetNewAddressesButOneCacheFile)
{
    ServeOnline("zor-prod-eu/en/segments/index.json", "fresh");
    _loader->SetForceNeedsUpdated(true);
    EXPECT_TRUE(_loader->GetNeedsUpdate());
    // Items without callbacks are allowed; the test reads the address that loading leaves in URL.
    auto one = std::make_shared<FeedItemVO>("", FeedTypes::SEGMENT);
    auto two = std::make_shared<FeedItemVO>("", FeedTypes::SEGMENT);
    _loader->AddRequest(one);
    _loader->AddRequest(two);
    _loader->StartLoading();
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_NE(one->URL, two->URL);
    EXPECT_NE(one->URL.find("/index.json?t="), std::string::npos) << one->URL;
    auto requests = _stub->GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].Query, requests[1].Query);
    EXPECT_EQ(requests[0].Query.rfind("t=", 0), 0u);
    EXPECT_EQ(ReadFile(CacheFile("zor-prod-eu_en_segments.json")), "fresh");
    // Counts the entries of the cache folder: two downloads, one file.
    EXPECT_EQ(std::distance(fs::directory_iterator(_root / "appdata" / "cache"), fs::directory_iterator()), 1);
}

// With no internet, no cache file and no built-in copy, both items run out of sources within
// StartLoading.
TEST_F(CachingLoaderProxyTest, ItemsWhoseSourcesAllFailReportTheirUrl)
{
    _loader->SetHasInternet(false);
    Outcome outcome;
    auto reported = MakeItem(FeedTypes::SHOPCRAFTS, outcome);
    auto silent = std::make_shared<FeedItemVO>("", FeedTypes::SUPERSEDED);
    _loader->AddRequest(reported);
    // A null item is ignored, hence a queue length of 2 after three calls.
    _loader->AddRequest(nullptr);
    _loader->AddRequest(silent);
    EXPECT_EQ(_loader->GetQueueLength(), 2u);
    _loader->StartLoading();

    EXPECT_EQ(outcome.failures, 1);
    // The message names the online address although nothing was requested from it, because the
    // address identifies the feed.
    EXPECT_EQ(outcome.error,
              "Failed loading content: " + _stub->BaseUrl() + "v4.0/zor-prod-eu/en/shopcrafts/index.json");
    // Without a failure callback the item simply stays without content; the log is then the only
    // report.
    EXPECT_FALSE(silent->Content.has_value());
    EXPECT_TRUE(HasWarning("Failed loading content: " + _stub->BaseUrl() + "v4.0/app/superseded.json"));
    EXPECT_TRUE(HasWarning("LoadFallback failed: " + _loader->GetFallbackResourceName(*silent)));
    EXPECT_FALSE(_loader->IsLoading());
}

// A success callback runs while the loader is still working, and it may add items and call
// StartLoading again without opening a second run.
TEST_F(CachingLoaderProxyTest, CallbacksMayQueueMoreFeedsIntoTheSameRun)
{
    ServeOnline("app/filters.json", "filters");
    ServeOnline("zor-prod-eu/en/segments/index.json", "segments");
    _loader->SetNeedsUpdate(true);
    std::vector<std::string> loaded;
    // Created before the filters item, whose callback captures it by reference and queues it.
    auto segments = std::make_shared<FeedItemVO>(
        "", FeedTypes::SEGMENT,
        [&](const std::string&, FeedTypes, const std::string& aText) { loaded.push_back(aText); });
    auto filters = std::make_shared<FeedItemVO>("", FeedTypes::FILTERS,
                                                [&](const std::string&, FeedTypes, const std::string& aText) {
                                                    loaded.push_back(aText);
                                                    _loader->AddRequest(segments);
                                                    _loader->StartLoading();
                                                });
    _loader->AddRequest(filters);
    _loader->StartLoading();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(loaded, (std::vector<std::string>{"filters", "segments"}));
    // One finish for two feeds shows that the second item joined the run in progress.
    EXPECT_EQ(_recorder->Count(CoreNotes::LOADING_FINISH), 1);
    EXPECT_EQ(_recorder->GetLines(CoreNotes::LOADING_PROGRESS_INFO).front(), "CoreNotes.LoadingProgressInfo|feed:0");
}

// Ids and segment folders become part of file names, so characters that could lead to another
// folder have to be escaped before the cache path is built.
TEST_F(CachingLoaderProxyTest, NamesFromOutsideStayInTheCacheFolder)
{
    const fs::path folder = _loader->GetCacheFolder();
    struct Case {
        std::string id;
        std::string segmentFolder;
        std::string cacheName;
    };
    // Slash, backslash and the zero character turn into %2F, %5C and %00, while dots stay. An id
    // of ".." therefore gives "configurator_" plus ".." plus ".json", an ordinary name with three
    // dots in a row. The explicit length 3 keeps the string from ending at its embedded zero.
    const Case cases[] = {
        {"../../settings", "", "zor-prod-eu_en_configurator_..%2F..%2Fsettings.json"},
        {"/etc/passwd", "", "zor-prod-eu_en_configurator_%2Fetc%2Fpasswd.json"},
        {"a\\b", "", "zor-prod-eu_en_configurator_a%5Cb.json"},
        {"..", "", "zor-prod-eu_en_configurator_...json"},
        {std::string("x\0y", 3), "", "zor-prod-eu_en_configurator_x%00y.json"},
    };
    for (const Case& c : cases) {
        FeedItemVO item(c.id, FeedTypes::CONFIG);
        auto file = _loader->GetCacheFilePath(item);
        // The path is an optional, so its presence is asserted before it is dereferenced.
        ASSERT_TRUE(file.has_value()) << c.id;
        EXPECT_EQ(*file, folder / c.cacheName);
        EXPECT_EQ(file->parent_path(), folder);
    }
    _loader->SetCurrentSegmentFolder("../../Outside");
    FeedItemVO specs("../m", FeedTypes::SPECIFICATIONS);
    // The folder name is lower-cased here as well, but the escapes keep their capital letters:
    // "Outside" becomes "outside" and the slash stays %2F.
    EXPECT_EQ(_loader->GetCacheFilePath(specs), folder / "zor-prod-eu_en_..%2F..%2Foutside_techspecstable_..%2Fm.json");

    // Storing and loading such items writes below the cache folder only.
    auto stored = std::make_shared<FeedItemVO>("../../../escaped", FeedTypes::CONFIG);
    // Content is set by hand, so the store step is tested without a download.
    stored->Content = "text";
    _loader->StoreCachedFile(stored);
    _loader->SetCurrentSegmentFolder("../..");
    _loader->SetNeedsUpdate(true);
    // The server resolves the climbing address; what it sends is still cached below the folder.
    ServeOnline("assets/index.json", "climbed");
    Outcome outcome;
    _loader->AddRequest(MakeItem(FeedTypes::ASSETS, outcome));
    _loader->StartLoading();
    ASSERT_TRUE(RunUntilIdle());

    // Walks the whole temporary folder, not just the cache, so a file written a few levels too
    // high is found too. The folders the test fills itself are left out; every other file must lie
    // directly in the cache folder.
    for (const auto& entry : fs::recursive_directory_iterator(_root)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), _root);
        const std::string top = relative.begin()->string();
        if (top == "server" || top == "content")
            continue;
        EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
    }
    EXPECT_EQ(outcome.text, "climbed");
    // These two checks make sure that the files were really written, since the walk above would
    // also pass if nothing had been stored.
    EXPECT_TRUE(fs::exists(folder / "zor-prod-eu_en_configurator_..%2F..%2F..%2Fescaped.json"));
    EXPECT_TRUE(fs::exists(folder / "zor-prod-eu_en_..%2F.._assets.json"));
}

} // namespace
} // namespace CachingLoaderTest
