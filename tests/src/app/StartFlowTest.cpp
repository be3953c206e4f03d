#include "tests/src/app/ServedAppFixture.h"

#include "src/shell/model/SettingsNotes.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestError.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/engine/Application.h"
#include "platform/os/Files.h"

#include <chrono>
#include <thread>

using Bikeloft::SettingsNotes;
using Bikeloft::SettingsProxy;
using Environment = WebApiProxy::API_ENVIRONMENT;

namespace {

constexpr const char* DOCUMENT = "/v4.0/appsettings/index.json";

// The start flow in process, against the stand-in serving the demo tree.
class StartFlowTest : public ServedContentFixture {
protected:
    void SetUp() override
    {
        ServedContentFixture::SetUp();
        ASSERT_TRUE(StartStub());
    }

    void Start(std::optional<SERVER_ENVIRONMENT> aEnvironment, bool aForceFallback)
    {
        StartApp([&](BikeloftBehaviour& aBehaviour) {
            aBehaviour.FeedsUrl = _stub->BaseUrl();
            aBehaviour.Environment = aEnvironment;
            aBehaviour.ForceFallbackFeeds = aForceFallback;
        });
        AppLogger::SetLogCallback([this](const std::string& aText) { logs.push_back(aText); });
    }

    // Compares whole log lines, not parts of them. The list grows over the whole test, so a match
    // means the line was written at some time since Start.
    bool Logged(const std::string& aText) const { return std::find(logs.begin(), logs.end(), aText) != logs.end(); }

    // The image-bundle requests since the last clear: type and names.
    std::vector<std::pair<AssetManagerRequest::RequestType, std::vector<std::string>>> MandatoryRequests() const
    {
        std::vector<std::pair<AssetManagerRequest::RequestType, std::vector<std::string>>> requests;
        for (const auto& note : recorder->GetNotifications()) {
            // Notes with another name give null here and are dropped by the next condition,
            // together with requests that carry no completion note.
            const auto request = note.GetName() == AssetManagerNotes::ADD_REQUEST
                                     ? note.GetBody().Record<AssetManagerRequest>()
                                     : nullptr;
            // rfind with start position 0 can match only at index 0, which makes this a prefix
            // test. "Bikeloft.MandatoryBundlesLoadResult" passes, while a completion named
            // "Test.Deleted" does not.
            if (request && request->CompleteNotification &&
                request->CompleteNotification->GetName().rfind("Bikeloft.MandatoryBundles", 0) == 0) {
                requests.emplace_back(request->Type, request->AssetBundleNames);
            }
        }
        return requests;
    }

    // Both accessors look the proxy up on each call and dereference the result, so they need an
    // app that has already started.
    CachingLoaderProxy& Loader() { return *facade->Retrieve<CachingLoaderProxy>(); }
    WebApiProxy& Web() { return *facade->Retrieve<WebApiProxy>(); }

    std::vector<std::string> logs;
};

// The rows replay the internet check on one running app, so each row sets both of its inputs
// afresh. A PRODUCTION build leaves the web environment alone (TEST stays TEST), whereas STAGING
// and TEST builds replace PRODUCTION with their own and force the routes. Only the STAGING build
// turns on the asset manager's staging flag.
TEST_F(StartFlowTest, EachBuildEnvironmentSetsTheWebEnvironmentTheStagingFlagAndTheForcedRoutes)
{
    Start(std::nullopt, false);
    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    auto* catalogue = facade->Retrieve<ProductDataProxy>();
    auto* assets = facade->Retrieve<AssetManagerProxy>();
    struct Row {
        SERVER_ENVIRONMENT build;
        // Web environment set just before the check; the next field is the one expected after it.
        Environment before;
        Environment after;
        bool staging;
        // One expected value for two loader flags, needs-updated and staging, which change
        // together in these rows.
        bool routesForced;
    };
    for (const Row& row :
         {Row{SERVER_ENVIRONMENT::PRODUCTION, Environment::PRODUCTION, Environment::PRODUCTION, false, false},
          Row{SERVER_ENVIRONMENT::PRODUCTION, Environment::TEST, Environment::TEST, false, false},
          Row{SERVER_ENVIRONMENT::STAGING, Environment::PRODUCTION, Environment::STAGING, true, true},
          Row{SERVER_ENVIRONMENT::TEST, Environment::PRODUCTION, Environment::TEST, false, true}}) {
        SCOPED_TRACE(static_cast<int>(row.build));
        catalogue->BuildInfo.EnvironmentInfo = row.build;
        Web().SetEnvironment(row.before);
        // The recorder is not cleared between rows, so the wait below looks for one more load than
        // this count instead of for any load at all.
        const int loaded = recorder->Count(SettingsNotes::SETTINGS_DATA_LOADED);
        facade->SendNotification(BikeloftNotes::START_CHECK_INTERNET);
        // Read straight after the send, with no frame in between: the environment, the staging
        // flag and the settings URL are set while the notification is being handled. The loader's
        // flags are checked after the settings have loaded.
        EXPECT_EQ(Web().GetEnvironment(), row.after);
        EXPECT_EQ(assets->IsStaging(), row.staging);
        EXPECT_EQ(Web().GetAppSettingsUrl(), _stub->BaseUrl() + "v4.0/") << "the feed root the document named";
        ASSERT_TRUE(StepUntil([&] { return recorder->Count(SettingsNotes::SETTINGS_DATA_LOADED) == loaded + 1; }));
        EXPECT_TRUE(Logged("########## StartHasInternetFlow #################"));
        EXPECT_EQ(Loader().GetForceNeedsUpdated(), row.routesForced);
        EXPECT_EQ(Loader().GetForceStaging(), row.routesForced);
        EXPECT_FALSE(Loader().GetForceFallback());
        EXPECT_TRUE(Loader().HasInternet());
        EXPECT_EQ(assets->GetServerPath(), _stub->BaseUrl());
    }
    EXPECT_EQ(Current(), "Home:CityOverview") << "a check after the start moves no state";
}

// Covers the skipping half of the rule, with no build environment given; the staging half has its
// own test below.
TEST_F(StartFlowTest, ForcedBuiltInFeedsSkipTheCheckExceptInAStagingBuild)
{
    Start(std::nullopt, true);
    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    // Zero requests tell a skipped check from a failed one, since a failed read would still have
    // been counted. HasInternet stays false because nothing was asked.
    EXPECT_EQ(_stub->GetRequestCount(DOCUMENT), 0);
    EXPECT_TRUE(Loader().GetForceFallback());
    EXPECT_FALSE(Loader().HasInternet());
}

TEST_F(StartFlowTest, AStagingBuildWithForcedBuiltInFeedsStillChecksAndLoadsTheBuiltInDocument)
{
    Start(SERVER_ENVIRONMENT::STAGING, true);
    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    EXPECT_EQ(_stub->GetRequestCount(DOCUMENT), 1);
    EXPECT_TRUE(Loader().GetForceFallback());
    EXPECT_TRUE(Loader().GetForceNeedsUpdated());
    EXPECT_EQ(Loader().GetServerPath(), _stub->BaseUrl() + "v4.0/");
    // The built-in document offers Italian in Italy; the served one does not.
    const auto italy = facade->Retrieve<SettingsProxy>()->GetCountryDataByID("IT|it-IT");
    ASSERT_TRUE(italy);
    EXPECT_EQ(italy->DefaultLocale, "it");
}

TEST_F(StartFlowTest, ADocumentWithoutTheChosenCountryIsFetchedOnceMoreThenItsFirstPublicationIsTaken)
{
    const std::filesystem::path root = _dataFolder / "served";
    std::filesystem::create_directories(root / "v4.0/appsettings");
    // France is listed ahead of Deutschland, so the two ways of choosing differ: first by position
    // would give publication 202, first by name gives 201.
    ASSERT_TRUE(Os::WriteFileAtomic(root / "v4.0/appsettings/index.json", R"({"publications":[
        {"countryName":"France","countryCode":"FR","cultureName":"fr-FR","defaultlocale":"fr","publicationid":202},
        {"countryName":"Deutschland","countryCode":"DE","cultureName":"de-DE","defaultlocale":"de","publicationid":201}]})"));
    ContentStub served(root);
    ASSERT_TRUE(served.Start());
    // A device language no publication has: the default country, which this document lacks.
    Engine::Application::SetSystemLanguage("Japanese");
    StartApp([&](BikeloftBehaviour& aBehaviour) { aBehaviour.FeedsUrl = served.BaseUrl(); });
    // The result is kept and asserted only once the language is back. A failed ASSERT leaves the
    // test at once, and the application-wide setting would stay "Japanese" for the tests that
    // follow.
    const bool reached = StepUntil([this] { return Current() == "Home:CityOverview"; });
    Engine::Application::SetSystemLanguage("English");
    ASSERT_TRUE(reached) << Current();
    EXPECT_EQ(served.GetRequestCount(DOCUMENT), 2) << "one repeated check";
    // The repeated read happens inside the same check: two document requests, but a single
    // START_CHECK_INTERNET.
    EXPECT_EQ(recorder->Count(BikeloftNotes::START_CHECK_INTERNET), 1);
    EXPECT_EQ(facade->Retrieve<LocalizationProxy>()->GetCurrentCountryID(), "DE|de-DE") << "first by name";
    // The document gives the publication as the number 201; the user settings hold it as text.
    EXPECT_EQ(facade->Retrieve<UserProfileProxy>()->UserSettings->PublicationID, "201");
    served.Stop();
}

// Takes the bundles through three storage states: none stored (download, then load), all stored
// (load only) and two missing (download of those two, then load of all). The comparison covers the
// request types, the bundle names and the order of both.
TEST_F(StartFlowTest, TheImageBundlesAreDownloadedWhenMissingThenLoaded)
{
    using Type = AssetManagerRequest::RequestType;
    Start(std::nullopt, false);
    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    auto* assets = facade->Retrieve<AssetManagerProxy>();
    const std::vector<std::string> images = assets->GetAssetBundleNamesOfType("images");
    // The third part indexes images[2], so fewer than three bundles must end the test here.
    ASSERT_GE(images.size(), 3u);
    // Each finished download already announces the manifest data, so the
    // city may be reached before the loaded images arrive.
    ASSERT_TRUE(StepUntil([this] { return facade->Retrieve<SegmentAssetsProxy>()->IsInitialized(); }));
    EXPECT_EQ(MandatoryRequests(), (std::vector<std::pair<Type, std::vector<std::string>>>{
                                       {Type::DOWNLOAD_AND_LOAD, images}, {Type::ASSETBUNDLE_AND_LOAD, images}}))
        << "a first start stores none";

    // All stored: one load.
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::LOAD_MANIFEST);
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(BikeloftNotes::MANIFEST_DATA_LOADED); }));
    EXPECT_EQ(MandatoryRequests(),
              (std::vector<std::pair<Type, std::vector<std::string>>>{{Type::ASSETBUNDLE_AND_LOAD, images}}));

    // Two missing: their download, then the load of all.
    auto remove = std::make_shared<AssetManagerRequest>();
    remove->Type = Type::DELETE;
    // The names go in as third, then first, while the download expected below lists first, then
    // third. This shows that the order comes from the manifest and not from the removal.
    remove->AssetBundleNames = {images[2], images[0]};
    // The completion note is the signal to wait for, and its name keeps this request out of
    // MandatoryRequests.
    remove->CompleteNotification = std::make_shared<Mvc::Notification>("Test.Deleted");
    facade->SendNotification(AssetManagerNotes::ADD_REQUEST, remove);
    ASSERT_TRUE(StepUntil([this] { return recorder->Has("Test.Deleted"); }));
    // Confirms that the removal took effect; otherwise the next run would be a plain load and say
    // nothing about missing bundles.
    ASSERT_FALSE(assets->IsAssetDownloaded(images[0]));
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::LOAD_MANIFEST);
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(BikeloftNotes::MANIFEST_DATA_LOADED); }));
    EXPECT_EQ(MandatoryRequests(),
              (std::vector<std::pair<Type, std::vector<std::string>>>{{Type::DOWNLOAD_AND_LOAD, {images[0], images[2]}},
                                                                      {Type::ASSETBUNDLE_AND_LOAD, images}}))
        << "in the manifest's order";
}

// The first part reloads the manifest as a dealer and checks that the update request goes out
// ahead of MANIFEST_LOADED. The second part sends the failure note twice to the same app and
// compares what follows each time.
TEST_F(StartFlowTest, ADealerAsksForAnAssetUpdateAndASecondManifestFailureReportsTheUpdateError)
{
    Start(std::nullopt, false);
    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    Web().userType = WebApiProxy::USER_TYPE::TYPE_DEALER;
    recorder->Clear();
    facade->SendNotification(BikeloftNotes::LOAD_MANIFEST);
    // The manifests the update reloads may still be on their way when the
    // images of the start report in.
    ASSERT_TRUE(StepUntil([this] {
        return recorder->Has(BikeloftNotes::MANIFEST_DATA_LOADED) &&
               facade->Retrieve<AssetManagerProxy>()->IsInitialized();
    }));
    const auto names = recorder->GetNames();
    const auto update = std::find(names.begin(), names.end(), ModelNotes::REQUEST_UPDATE_ASSETS.GetName());
    // Asserted before the order is compared, because a missing request would leave update at the
    // end of the list.
    ASSERT_NE(update, names.end());
    EXPECT_LT(update, std::find(names.begin(), names.end(), AssetManagerNotes::MANIFEST_LOADED.GetName()));
    // Back to an ordinary user, so the failures below are handled without the dealer's update
    // request.
    Web().userType = WebApiProxy::USER_TYPE::TYPE_USER;

    // The first failure goes on; the second reports the update error first.
    for (int failure = 1; failure <= 2; ++failure) {
        SCOPED_TRACE(failure);
        recorder->Clear();
        facade->SendNotification(AssetManagerNotes::MANIFEST_LOADING_FAILED);
        // Taken right after the send, without a step, so the error and MANIFEST_LOADED have to be
        // sent while the failure is being handled.
        const auto sent = recorder->GetNames();
        const auto error = std::find(sent.begin(), sent.end(), AssetManagerNotes::ASSET_REQUEST_ERROR.GetName());
        const auto loaded = std::find(sent.begin(), sent.end(), AssetManagerNotes::MANIFEST_LOADED.GetName());
        for (auto& n : sent)
            fprintf(stderr, "DBG %s\n", n.c_str());
        ASSERT_NE(loaded, sent.end());
        if (failure == 1) {
            EXPECT_EQ(error, sent.end());
        } else {
            ASSERT_LT(error, loaded);
            const auto body =
                recorder->GetNotifications()[error - sent.begin()].GetBody().Record<AssetManagerRequestError>();
            ASSERT_TRUE(body);
            EXPECT_EQ(body->Error, AssetManagerRequestError::ErrorType::UPDATE_ASSETS_FAILED);
            EXPECT_FALSE(body->Request);
        }
        // Even a failed manifest load ends in MANIFEST_DATA_LOADED. Waiting for it lets one
        // failure run its course before the next is sent.
        ASSERT_TRUE(StepUntil([this] { return recorder->Has(BikeloftNotes::MANIFEST_DATA_LOADED); }));
    }
}

} // namespace
