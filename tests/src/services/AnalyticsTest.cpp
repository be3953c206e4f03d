/*
 * Drives an AnalyticsTrackerProxy registered on the fixture's facade and reads the result back
 * from analytics/events.jsonl under the test's data folder. Reports go in through TrackerUtil, the
 * AnalyticsAccess interface or facade notifications, and come out as one JSON object per line. The
 * tracker becomes ready only some time after it is registered, so a test creates its
 * NotificationRecorder first, calls Register and then waits for ANALYTICS_READY. Reports made
 * before that leave no line.
 */
#include "ServicesTestSupport.h"

#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/AnalyticsAccess.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/services/AnalyticsCommand.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/services/TrackerUtil.h"

#include "platform/os/Files.h"
#include "tests/support/NotificationRecorder.h"

#include <sstream>

namespace ServicesTest {
namespace {

class AnalyticsTest : public ApplicationTest {
protected:
    // Takes the settings by value because Folder is overwritten here, whatever the caller put in
    // it. The returned reference outlives the local pointer because the facade keeps the proxy.
    AnalyticsTrackerProxy& Register(AnalyticsSink::Settings aSettings)
    {
        aSettings.Folder = _data / "analytics";
        auto proxy = std::make_shared<AnalyticsTrackerProxy>(aSettings);
        _facade->RegisterProxy(proxy);
        return *proxy;
    }

    // Reads the whole file again on each call, so a result shows only what had been written by
    // then. An empty file gives an empty list.
    std::vector<nlohmann::json> Lines() const
    {
        std::vector<nlohmann::json> lines;
        std::istringstream text(Read(_data / "analytics" / "events.jsonl"));
        for (std::string line; std::getline(text, line);) {
            // With exceptions turned off, a broken line becomes a discarded value instead of
            // ending the test. It still counts in the size and fails is_object().
            lines.push_back(nlohmann::json::parse(line, nullptr, false));
        }
        return lines;
    }

    bool IsReady(const NotificationRecorder& aRecorder) const
    {
        return aRecorder.Count(AnalyticsTrackerProxy::ANALYTICS_READY) > 0;
    }
};

TEST_F(AnalyticsTest, NothingIsReportedBeforeTheSdkIsReadyThenOneLinePerReport)
{
    // The recorder has to exist before the proxy is registered, or it could miss the ready
    // notification.
    NotificationRecorder recorder(*_facade);
    AnalyticsTrackerProxy& proxy = Register({});
    TrackerUtil::TrackEvent(TrackerUtil::CAT_CONFIG, TrackerUtil::ACTION_SAVE, "early");
    TrackerUtil::TrackPage("Early");
    EXPECT_FALSE(proxy.IsReady());
    ASSERT_TRUE(StepUntil([&] { return IsReady(recorder); }));
    EXPECT_EQ(recorder.Count(AnalyticsTrackerProxy::ANALYTICS_READY), 1);
    // The file already exists here, as the permission check below needs, but it is empty: the two
    // early reports were dropped, not kept for later.
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(_log.LoggedAbout("Enabling data collection."));
    EXPECT_EQ(fs::status(_data / "analytics").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(_data / "analytics" / "events.jsonl").permissions(), Os::PRIVATE_FILE);

    TrackerUtil::TrackEvent(TrackerUtil::CAT_CONFIG, TrackerUtil::ACTION_SAVE, "2024-DR1-RED");
    TrackerUtil::TrackPage("Bikeloft");
    // An event without parameters writes nothing, so the six calls here give five lines and
    // lines[2] belongs to the next Download event.
    TrackerUtil::TrackEvent("Download", std::nullopt);
    TrackerUtil::TrackEvent("Download", TrackerUtil::Params{{"download_start", "b"}, {"segment", "NONE"}});
    TrackerUtil::SetUserId("anonymous-1");
    TrackerUtil::SetUserProperty("user_type", "consumer");

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "Configuration");
    // The form with three texts uses the action as the key and the label as its value.
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"save", "2024-DR1-RED"}}));
    EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));
    EXPECT_EQ(lines[1]["kind"], "screen_view");
    EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"screen_name", "Bikeloft"}, {"screen_class", "App"}}));
    EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"download_start", "b"}, {"segment", "NONE"}}));
    EXPECT_EQ(lines[3]["kind"], "user_id");
    EXPECT_EQ(lines[3]["name"], "anonymous-1");
    EXPECT_EQ(lines[4]["kind"], "user_property");
    EXPECT_EQ(lines[4]["params"], (nlohmann::json{{"value", "consumer"}}));
}

// The configurator and other subsystems built before the services find the
// tracker by name through the interface of the core.
TEST_F(AnalyticsTest, EarlierSubsystemsReachTheTrackerThroughItsCoreInterface)
{
    NotificationRecorder recorder(*_facade);
    Register({});
    // The cast gives null both when no proxy has this name and when the proxy lacks the interface,
    // so the assertion must come before the first use.
    auto* access = dynamic_cast<AnalyticsAccess*>(_facade->RetrieveProxy(AnalyticsAccess::PROXY_NAME).get());
    ASSERT_NE(access, nullptr);
    EXPECT_FALSE(access->IsReady());
    ASSERT_TRUE(StepUntil([&] { return IsReady(recorder); }));
    ASSERT_TRUE(access->IsReady());
    access->LogEvent("Configuration", {{"configure", "2024-VN900"}});

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "Configuration");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"configure", "2024-VN900"}}));
}

TEST_F(AnalyticsTest, TurnedOffItNeverStartsAndWritesNothing)
{
    NotificationRecorder recorder(*_facade);
    AnalyticsSink::Settings off;
    off.Enabled = false;
    AnalyticsTrackerProxy& proxy = Register(off);
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // the tracker its chance to start.
    for (int frame = 0; frame < 30; ++frame) {
        Engine::Player::Step();
    }
    TrackerUtil::TrackEvent(TrackerUtil::CAT_MENU, TrackerUtil::ACTION_BUTTON, "menu");
    EXPECT_FALSE(proxy.IsReady());
    EXPECT_EQ(recorder.Count(AnalyticsTrackerProxy::ANALYTICS_READY), 0);
    EXPECT_FALSE(fs::exists(_data / "analytics"));
}

TEST_F(AnalyticsTest, TheFileStopsGrowingAtItsLimit)
{
    NotificationRecorder recorder(*_facade);
    AnalyticsSink::Settings small;
    // Twenty events with kind, name, time and params need far more than 400 bytes, so the limit is
    // certain to be reached.
    small.MaxBytes = 400;
    Register(small);
    ASSERT_TRUE(StepUntil([&] { return IsReady(recorder); }));
    for (int i = 0; i < 20; ++i) {
        TrackerUtil::TrackEvent(TrackerUtil::CAT_MENU, TrackerUtil::ACTION_BUTTON, "button " + std::to_string(i));
    }
    const auto size = fs::file_size(_data / "analytics" / "events.jsonl");
    EXPECT_LE(size, 400u);
    EXPECT_GT(size, 0u);
    EXPECT_TRUE(_log.WarnedAbout("size limit"));
    // An event that no longer fits is left out as a whole. A line cut off at byte 400 would parse
    // as discarded and fail here.
    for (const auto& line : Lines()) {
        EXPECT_TRUE(line.is_object()) << "only whole lines";
    }
}

TEST_F(AnalyticsTest, BundleDownloadsAreReportedWithTheirSegment)
{
    auto* catalogue = _facade->Retrieve<ProductDataProxy>();
    ASSERT_TRUE(catalogue);
    // Circuita comes second on purpose of the check below: a lookup that just took the first
    // segment would report the wrong one.
    for (const char* name : {"Vintaro", "Circuita"}) {
        auto segment = std::make_shared<SegmentVO>();
        segment->Name = name;
        segment->SegmentID = ProductDataProxy::GetSegmentEnumByName(name);
        catalogue->GetSegments().push_back(segment);
    }
    AnalyticsCommand::Register(*_facade);
    NotificationRecorder recorder(*_facade);
    Register({});
    ASSERT_TRUE(StepUntil([&] { return IsReady(recorder); }));

    const std::string scene = SegmentAssetsProxy::GetSceneBundleName(Segments::CIRCUITA);
    _facade->SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_STARTED, scene);
    // A bundle that belongs to no segment is still reported, with NONE in place of a segment name.
    _facade->SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_STARTED, std::string("nobody/uses-this"));
    // This notification has no body, so the cancel parameter gets the fixed value "1".
    _facade->SendNotification(SharedViewNotes::DOWNLOAD_CANCELED);
    _facade->SendNotification(AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR, std::string("NO_INTERNET"));

    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["name"], "Download");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"download_start", scene}, {"segment", "CIRCUITA"}}));
    EXPECT_EQ(lines[1]["params"]["segment"], "NONE");
    EXPECT_EQ(lines[2]["params"], (nlohmann::json{{"cancel", "1"}}));
    EXPECT_EQ(lines[3]["params"], (nlohmann::json{{"error", "NO_INTERNET"}}));
}

} // namespace
} // namespace ServicesTest
