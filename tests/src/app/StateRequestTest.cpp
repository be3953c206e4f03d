#include "tests/src/app/ConsumerAppFixture.h"

#include "src/shell/model/SettingsNotes.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/services/AnalyticsSink.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/MessageBoxParams.h"
#include "tools/contentstub/ContentStub.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// State requests against the web API client's internet check on a content
// stand-in, and the pages they track.
class StateRequestTest : public ConsumerAppFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, as the paths below are built on _dataFolder.
        ConsumerAppFixture::SetUp();
        _stubRoot = _dataFolder / "stub";
        // An output stream does not create folders, so without this StartWithStub could not write
        // its document.
        std::filesystem::create_directories(_stubRoot / "appsettings");
    }

    void TearDown() override
    {
        if (_stub) {
            _stub->Stop();
            _stub.reset();
        }
        ConsumerAppFixture::TearDown();
    }

    // The stand-in serving aDocument as the app-settings document, and the
    // app pointed at it.
    void StartWithStub(const nlohmann::json& aDocument)
    {
        std::ofstream(_stubRoot / "appsettings" / "index.json") << aDocument.dump();
        _stub = std::make_unique<ContentStub>(_stubRoot);
        ASSERT_TRUE(_stub->Start());
        // The start flow's own check (against the stand-in's empty feed root)
        // ends before the test's requests, with the ladder held at
        // "LoadLocalization".
        StartApp([this](BikeloftBehaviour& aBehaviour) { aBehaviour.FeedsUrl = _stub->BaseUrl() + "none/"; });
        HoldLoadingSteps(true);
        ASSERT_TRUE(StepUntil([this] { return recorder->Has(Bikeloft::SettingsNotes::SETTINGS_DATA_LOADED); }));
        _stub->ResetRequests();
        Web().SetAppSettingsUrl(_stub->BaseUrl());
    }

    WebApiProxy& Web() { return *facade->Retrieve<WebApiProxy>(); }

    // Tests that compare page views call this before they take their starting count.
    void WaitForAnalytics()
    {
        ASSERT_TRUE(StepUntil([this] { return recorder->Has(AnalyticsTrackerProxy::ANALYTICS_READY); }));
    }

    // The screen views the analytics sink has written, in order.
    std::vector<std::string> TrackedPages() const
    {
        std::vector<std::string> pages;
        // A file that does not exist yet gives an empty list, because the first getline fails.
        std::ifstream file(_dataFolder / AnalyticsSink::FOLDER / AnalyticsSink::FILE_NAME);
        std::string line;
        while (std::getline(file, line)) {
            // Parsing with exceptions off turns a broken line into a discarded value. That is not
            // an object, so the next condition skips it; the type has to be tested first because
            // value() throws on anything but an object.
            const auto entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.value("kind", "") == "screen_view") {
                pages.push_back(entry["params"].value("screen_name", ""));
            }
        }
        return pages;
    }

    std::shared_ptr<MessageBoxParams> LastBox() const
    {
        return recorder->GetLastBody<MessageBoxParams>(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName());
    }

    std::filesystem::path _stubRoot;
    std::unique_ptr<ContentStub> _stub;
};

// The request raises the loading indicator at once, but the state changes only when the check has
// come back.
TEST_F(StateRequestTest, AWebPageOnlineChangesTheStateLaterWithoutClosingTheIndicator)
{
    StartWithStub({{"feedendpoint", "https://content.bikeloft-test.invalid/feeds/"}});
    WaitForAnalytics();
    recorder->Clear();

    Request("FindDealers");
    EXPECT_EQ(recorder->GetLines(CoreNotes::LOADING_START),
              (std::vector<std::string>{"CoreNotes.LoadingStart|INTERNET_CHECK"}));
    EXPECT_EQ(Current(), "LoadLocalization:default") << "the state waits for the check";

    ASSERT_TRUE(StepUntil([this] { return Current() == "FindDealers:default"; }));
    EXPECT_FALSE(recorder->Has(CoreNotes::LOADING_FINISH)) << "the web view closes the indicator itself";
    EXPECT_EQ(_stub->GetRequestCount("/appsettings/index.json"), 1);
    EXPECT_EQ(TrackedPages().back(), "City:FindDealers");
}

TEST_F(StateRequestTest, AnEngineViewWithoutTheDocumentShowsTheNoInternetBoxAndKeepsTheState)
{
    StartWithStub({});
    // Set after StartWithStub, so only the test's own check meets the failing path.
    _stub->FailPath("/appsettings/index.json", ContentStub::FailMode::NotFound);
    WaitForAnalytics();
    // The analytics file keeps the pages of the start-up, so the test compares against this count
    // and not against zero.
    const std::size_t pagesBefore = TrackedPages().size();
    recorder->Clear();

    Request("Login");
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(MessageBoxNotes::SHOW_MESSAGE_BOX); }));

    EXPECT_EQ(_stub->GetRequestCount("/appsettings/index.json"), 4) << "the first read and three retries";
    // The failed check closes the indicator under the same "INTERNET_CHECK" key that opened it,
    // unlike the successful web page above.
    EXPECT_EQ(recorder->GetLines(CoreNotes::LOADING_FINISH),
              (std::vector<std::string>{"CoreNotes.LoadingFinish|INTERNET_CHECK"}));
    const auto box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Mode, 2u);
    EXPECT_EQ(Current(), "LoadLocalization:default");
    EXPECT_FALSE(recorder->Has(BikeloftNotes::APPLICATION_STATE_UPDATED));
    EXPECT_EQ(TrackedPages().size(), pagesBefore) << "no page view for a state that did not change";
}

// Each address in the document is judged on its own: the http feed address is refused while the
// https asset address next to it is taken over.
TEST_F(StateRequestTest, AnHttpEndPointInTheDocumentIsRefusedAndTheEarlierOneStays)
{
    StartWithStub({{"feedendpoint", "http://feeds.bikeloft-test.invalid/"},
                   {"assetcdnurl", "https://content.bikeloft-test.invalid/assets/"}});
    Request("Impressions");
    ASSERT_TRUE(StepUntil([this] { return Current() == "Impressions:default"; }));

    // No feed address was accepted before, so the earlier value that stays is the empty one.
    EXPECT_FALSE(Web().GetFeedEndPoint().has_value());
    EXPECT_EQ(Web().GetAssetsEndPoint(), "https://content.bikeloft-test.invalid/assets/");
}

// A second request neither cancels nor joins the check of the first: two document reads, and both
// states announced.
TEST_F(StateRequestTest, TwoRequestsInQuickSuccessionRunTwoChecksAndEachAppliesItsOwnState)
{
    StartWithStub({{"feedendpoint", "https://content.bikeloft-test.invalid/feeds/"}});
    recorder->Clear();
    Request("FindDealers");
    Request("Shopcraft");
    ASSERT_TRUE(StepUntil([this] { return recorder->Count(BikeloftNotes::APPLICATION_STATE_UPDATED) == 2; }));

    EXPECT_EQ(_stub->GetRequestCount("/appsettings/index.json"), 2);
    auto lines = recorder->GetLines(BikeloftNotes::APPLICATION_STATE_UPDATED);
    // The two checks may finish in either order, so the lines are sorted before they are compared.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"Bikeloft.ApplicationStateUpdated|FindDealers:default",
                                               "Bikeloft.ApplicationStateUpdated|Shopcraft:default"}));
}

// A page name is the segment's name, or "City" without one, then the state, then the sub-state
// unless it is "default". With Vintaro current, "BikeSelect" and "BikeFilter" give
// "Vintaro:BikeSelect:BikeFilter".
TEST_F(StateRequestTest, PageNamesAsTheAnalyticsSinkReceivesThem)
{
    StartApp();
    WaitForAnalytics();
    // Without the city's own requests ("Home" would load it and ask for "CityLoading").
    facade->RemoveMediator("WorldMapViewMediator");
    auto segment = std::make_shared<SegmentVO>();
    segment->Name = "Vintaro";
    segment->SegmentID = Segments::VINTARO;

    struct Case {
        const char* state;
        const char* sub;
        bool withSegment;
        const char* page; // null: nothing tracked
    };
    // The order of the rows matters, because tracking depends on the state before. "Configurator"
    // is tracked when entered from "BikeSelect", but the same request two rows later is not, as
    // the app is already inside the configurator.
    const Case cases[] = {
        {"Home", "CityOverview", false, "City:Home:CityOverview"},
        {"Home", "CityOverview", false, "City:Home:CityOverview"}, // repeated: tracked again
        {"BikeSelect", "default", true, "Vintaro:BikeSelect"},
        {"Configurator", "default", true, "Vintaro:Configurator"},
        {"Configurator", "PartConfigurator", true, nullptr}, // moves inside the configurator
        {"Configurator", "default", true, nullptr},
        {"BikeSelect", "BikeFilter", true, "Vintaro:BikeSelect:BikeFilter"},
    };
    for (const Case& c : cases) {
        auto* catalogue = facade->Retrieve<ProductDataProxy>();
        // A null segment clears the current one, which gives the page name its "City" prefix.
        catalogue->SetCurrentSegment(c.withSegment ? segment : nullptr);
        const std::size_t before = TrackedPages().size();
        Request(c.state, c.sub);
        // Read right after the request, without a step, so the page view has to be in the file by
        // the time the request returns.
        const auto pages = TrackedPages();
        if (c.page) {
            ASSERT_EQ(pages.size(), before + 1) << c.state << ":" << c.sub;
            EXPECT_EQ(pages.back(), c.page);
        } else {
            EXPECT_EQ(pages.size(), before) << c.state << ":" << c.sub;
        }
        // Checked for the untracked rows too: the state still changes when no page view is
        // written.
        EXPECT_EQ(Current(), std::string(c.state) + ":" + c.sub);
    }
}

} // namespace
