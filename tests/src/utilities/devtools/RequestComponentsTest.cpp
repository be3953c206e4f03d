/*
 * Sets the request flag of several test components, steps a frame and checks which notifications
 * they send through the application facade. Two records are kept side by side: a list of text
 * lines that mixes log output and notifications, which shows their order, and a recorder that
 * keeps the notifications with their bodies. Fields are set first and the flag last, and the next
 * step handles the request and clears the flag. The facade is shared by the whole process, so each
 * test removes it again.
 */
#include "src/assets/preload/SwitchSceneVO.h"
#include "src/catalogue/CameraTargetParams.h"
#include "src/catalogue/Segments.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SegmentSceneNotes.h"
#include "src/startup/devtools/AssetManagerTestComponent.h"
#include "src/startup/devtools/CameraTargetTestComponent.h"
#include "src/startup/devtools/ModelLoaderTestComponent.h"
#include "src/startup/devtools/SceneLoaderTestComponent.h"
#include "src/startup/devtools/SocketConnectionTestComponent.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"
#include "tests/support/NotificationRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The request components on a headless player, every notification of the
// application facade and every AppLogger line recorded in one sequence.
class RequestComponentsTest : public EffectsTest::EngineFixture {
protected:
    void SetUp() override
    {
        EffectsTest::EngineFixture::SetUp();
        // Log lines and notifications go into the same list, in the order they happen, which is
        // what the order checks rely on.
        AppLogger::SetLogCallback([this](const std::string& aText) { events.push_back("log|" + aText); });
        facade = ApplicationFacade::GetInstance();
        // Keeps the body as text only, enough to compare strings; tests that need the typed body
        // ask the recorder. The returned number is needed to take the listener off again.
        _listener = facade->AddSendListener([this](const Mvc::Notification& aNote) {
            events.push_back(aNote.GetName() + "|" + aNote.GetBody().ToString());
        });
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    void TearDown() override
    {
        // The recorder refers to the facade and the listener is removed through it, so both go
        // before the core is removed. Resetting the logger drops the callback that points into
        // this fixture.
        recorder.reset();
        facade->RemoveSendListener(_listener);
        Mvc::Facade::RemoveCore(ApplicationFacade::KEY);
        AppLogger::Reset();
        EffectsTest::EngineFixture::TearDown();
    }

    // Places the component on a new object of its own. The component's fields can be set before
    // the first step, since no frame has run yet.
    template <class T>
    T* Add()
    {
        return Engine::GameObject::Create("Tools")->AddComponent<T>();
    }

    ApplicationFacade* facade = nullptr;
    std::unique_ptr<NotificationRecorder> recorder;
    std::vector<std::string> events;

private:
    int _listener = 0;
};

TEST_F(RequestComponentsTest, ModelLoaderRequestsEachCodeAfterItsLogLine)
{
    auto* tool = Add<ModelLoaderTestComponent>();
    Step();
    ASSERT_EQ(tool->ModelCodes.size(), 3u) << "three sample codes on the first frame";
    EXPECT_TRUE(events.empty());

    tool->startRequest = true;
    Step();
    EXPECT_FALSE(tool->startRequest);
    // Three codes with two entries each, the log line at 2i and its notification at 2i + 1: for
    // the second code, entries 2 and 3.
    ASSERT_EQ(events.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[2 * i], "log|ModelLoaderTestComponent -> Request Load Model: " + tool->ModelCodes[i]);
        EXPECT_EQ(recorder->GetNotifications()[i].GetName(), ModelNotes::REQUEST_LOAD_MODEL);
        EXPECT_EQ(*recorder->GetNotifications()[i].GetBody().As<std::string>(), tool->ModelCodes[i]);
    }
    Step(3);
    EXPECT_EQ(recorder->GetNotifications().size(), 3u) << "each setting of the flag fires once";

    // An empty list still uses up the flag but sends nothing, and the sample codes are not filled
    // in again.
    tool->ModelCodes.clear();
    tool->startRequest = true;
    Step();
    EXPECT_FALSE(tool->startRequest);
    EXPECT_EQ(recorder->GetNotifications().size(), 3u);
}

TEST_F(RequestComponentsTest, AssetManagerSendsACopyOfItsBundleList)
{
    auto* tool = Add<AssetManagerTestComponent>();
    tool->startRequest = true;
    tool->cancelDownloads = true;
    Step();
    EXPECT_FALSE(tool->startRequest);
    EXPECT_FALSE(tool->cancelDownloads) << "the cancel is handled in the same frame";
    // A request without bundle names is dropped, though its flag is cleared like that of a valid
    // one.
    EXPECT_EQ(recorder->GetNotifications().size(), 0u) << "no bundle names, no request";

    tool->AssetBundleNames = {"vintaro/assets", "vintaro/scene"};
    tool->RequestType = AssetManagerRequest::RequestType::DOWNLOAD;
    tool->startRequest = true;
    Step();
    // Stops the test unless there is exactly one request, so that the access to entry 0 below is
    // valid.
    ASSERT_EQ(recorder->Count(AssetManagerNotes::ADD_REQUEST), 1);
    auto request = recorder->GetNotifications()[0].GetBody().Record<AssetManagerRequest>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Type, AssetManagerRequest::RequestType::DOWNLOAD);
    EXPECT_EQ(request->AssetBundleNames, tool->AssetBundleNames);
    EXPECT_FALSE(request->CompleteNotification);
    // Changing the tool's list after sending must not reach the receiver: the request keeps its
    // two names while the tool now has three.
    tool->AssetBundleNames.push_back("later");
    EXPECT_EQ(request->AssetBundleNames.size(), 2u);
}

TEST_F(RequestComponentsTest, SceneLoaderLoadsSwitchesOrLoadsAll)
{
    auto* tool = Add<SceneLoaderTestComponent>();
    Step();
    const std::vector<std::string> names = {"Vintaro",  "SX",       "Circuita", "Maxirolls",
                                            "Longhaul", "Citiflux", "Trailwild"};
    ASSERT_EQ(tool->SceneNames, names);

    tool->startRequest = true;
    Step();
    ASSERT_EQ(recorder->Count(SegmentSceneNotes::LOAD_SEGMENT_SCENE), 7);
    // Seven scenes, each with a log line at an even index and its notification right after it.
    ASSERT_EQ(events.size(), 14u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The prefix in this log text is not the name of the class under test, so the comparison
        // has to use the text as it is written.
        EXPECT_EQ(events[2 * i], "log|EnvironmentLoaderTestComponent -> Request Load Environment: " + names[i]);
        EXPECT_EQ(events[2 * i + 1], std::string(SegmentSceneNotes::LOAD_SEGMENT_SCENE) + "|" + names[i]);
    }

    recorder->Clear();
    tool->switchScene = true;
    // Index 2 counts from zero and picks the third name. The request carries both the name and the
    // matching segment.
    tool->selectedIndex = 2;
    tool->startRequest = true;
    Step();
    ASSERT_EQ(recorder->GetNames(), std::vector<std::string>{SegmentSceneNotes::SWITCH_SEGMENT_SCENE});
    const auto sceneSwitch = recorder->GetNotifications()[0].GetBody().Record<SwitchSceneVO>();
    ASSERT_TRUE(sceneSwitch);
    EXPECT_EQ(sceneSwitch->SceneName, "Circuita");
    EXPECT_EQ(sceneSwitch->Segment, Segments::CIRCUITA);

    recorder->Clear();
    tool->loadAllScenes = true;
    tool->startRequest = true;
    Step();
    ASSERT_EQ(recorder->GetNames(), std::vector<std::string>{SegmentSceneNotes::LOAD_ALL_SEGMENT_SCENES});
    // Loading all scenes needs no selection, so the notification has no body.
    EXPECT_TRUE(recorder->GetNotifications()[0].GetBody().IsNone());

    // Out of range does nothing; a negative index asks for no switch.
    recorder->Clear();
    // Seven names make 0 to 6 valid; 7 is the first index past the end.
    for (int index : {7, 100, -1}) {
        // Both flags are set afresh in each pass, so the outcome does not rest on what an earlier
        // request left in them.
        tool->loadAllScenes = false;
        tool->switchScene = true;
        tool->selectedIndex = index;
        tool->startRequest = true;
        Step();
        EXPECT_FALSE(tool->startRequest);
    }
    EXPECT_TRUE(recorder->GetNotifications().empty());
}

TEST_F(RequestComponentsTest, CameraTargetSharesOneParameterSetAcrossItsRequests)
{
    auto* tool = Add<CameraTargetTestComponent>();
    tool->PartTypes = {"seat", "exhaust"};
    tool->PresetID = "front";
    tool->ModelCode = "VN900";
    tool->ResetCameraLimits = true;
    tool->setDefaultCameraTarget = true;
    tool->startRequest = true;
    Step();

    // One flag gives up to one request per filled field, in this order. The category list is empty
    // here, so no category request appears among them.
    ASSERT_EQ(recorder->GetNames(), (std::vector<std::string>{CoreNotes::REQUEST_CAMERA_TARGET_BY_PART_TYPE,
                                                              CoreNotes::REQUEST_CAMERA_TARGET_BY_PRESET_ID,
                                                              CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET}));
    auto first = recorder->GetNotifications()[0].GetBody().Record<CameraTargetParams>();
    auto second = recorder->GetNotifications()[1].GetBody().Record<CameraTargetParams>();
    ASSERT_TRUE(first);
    // Compares the handles, not the contents: both notifications carry the very same record, so a
    // receiver that changed it would change it for the next one too.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->PartTypes, (std::vector<std::string>{"seat", "exhaust"}));
    EXPECT_EQ(second->PresetID, "front");
    EXPECT_EQ(second->ModelCode, "VN900");
    EXPECT_TRUE(second->ResetCameraLimits);

    EXPECT_FALSE(tool->startRequest);
    // Lists and strings are emptied after sending, while the two options keep their values. The
    // record checked above still holds the sent values, so clearing the tool does not reach it.
    EXPECT_TRUE(tool->PartTypes.empty());
    EXPECT_TRUE(tool->PresetID.empty());
    EXPECT_TRUE(tool->ModelCode.empty());
    EXPECT_TRUE(tool->setDefaultCameraTarget);
    EXPECT_TRUE(tool->ResetCameraLimits);

    // With nothing left but the default flag, only the default is asked for.
    recorder->Clear();
    tool->CategoryTypes = {"luggage"};
    // This option outlives a request, so it is switched off by hand; otherwise a second
    // notification would follow the category one.
    tool->setDefaultCameraTarget = false;
    tool->startRequest = true;
    Step();
    ASSERT_EQ(recorder->GetNames(), std::vector<std::string>{CoreNotes::REQUEST_CAMERA_TARGET_BY_CAT_TYPE});
    auto params = recorder->GetNotifications()[0].GetBody().Record<CameraTargetParams>();
    // The new record carries nothing over from the first request.
    EXPECT_TRUE(params->PartTypes.empty());
    EXPECT_EQ(params->CategoryTypes, std::vector<std::string>{"luggage"});
}

TEST_F(RequestComponentsTest, SocketConnectionOnlyClearsItsFlag)
{
    auto* tool = Add<SocketConnectionTestComponent>();
    tool->startRequest = true;
    Step();
    EXPECT_FALSE(tool->startRequest);
    EXPECT_TRUE(recorder->GetNotifications().empty());
}

} // namespace
