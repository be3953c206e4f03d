/*
 * Follows the core from start-up to destruction through the notifications it sends. Most tests
 * attach a recorder to the facade, create the behaviour, step the player and compare what was
 * recorded with the state of the proxies and the behaviour. Probe commands report through static
 * members, which the fixture resets before each test. The screen tests build on the same start-up
 * and watch for size notices over many frames.
 */
#include "tests/src/core/CoreTestFixture.h"
#include "tests/support/NotificationRecorder.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/toolkit/camera/CameraMediator.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace {

// Commands are registered by type, so a test holds no instance to ask; the count is static for
// that reason and would carry over between tests without the reset in SetUp.
class PreparedProbe : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification&) override { ++sRuns; }
    static inline int sRuns = 0;
};

class OwnStartCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNote) override
    {
        // As gives a null pointer if the body holds another type. The run is counted even then,
        // with sBehaviour left null, so a test can tell a wrong body from a command that never
        // ran.
        const auto* behaviour = aNote.GetBody().As<Engine::Ref<CoreBehaviour>>();
        sBehaviour = behaviour ? behaviour->Get() : nullptr;
        ++sRuns;
    }
    static inline int sRuns = 0;
    static inline CoreBehaviour* sBehaviour = nullptr;
};

class LifeCycleTest : public CoreTestFixture {
protected:
    void SetUp() override
    {
        CoreTestFixture::SetUp();
        PreparedProbe::sRuns = 0;
        OwnStartCommand::sRuns = 0;
        OwnStartCommand::sBehaviour = nullptr;
    }

    // The facade exists before the behaviour's first frame, so the recorder hears the start-up.
    TestBehaviour* StartWithRecorder()
    {
        _facade = ApplicationFacade::GetInstance();
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        TestBehaviour* behaviour = CreateBehaviour();
        // Setting this after creation is early enough, because the registrations are not read
        // until the first step. Until then a test may still replace the function.
        behaviour->Registrations = [](ApplicationFacade& aFacade) {
            aFacade.RegisterCommand<PreparedProbe>(CoreNotes::CORE_APPLICATION_PREPARED);
        };
        return behaviour;
    }

    void TearDown() override
    {
        // The recorder was built on a reference to the facade, so it is released before the base
        // takes the runtime down.
        _recorder.reset();
        CoreTestFixture::TearDown();
    }

    ApplicationFacade* _facade = nullptr;
    std::unique_ptr<NotificationRecorder> _recorder;
};

TEST_F(LifeCycleTest, WithTheBuiltInDataTheCoreIsPreparedAndTheApplicationStarts)
{
    TestBehaviour* behaviour = StartWithRecorder();
    Step();

    EXPECT_EQ(behaviour->GetFacade(), _facade) << "the behaviour takes the facade that already exists";
    EXPECT_EQ(_facade->GetAppBehavior(), behaviour);
    // Compares the complete list, so an extra notification or a different order fails as well.
    EXPECT_EQ(_recorder->GetNames(),
              (std::vector<std::string>{CoreNotes::START_CORE_APPLICATION, CoreNotes::CORE_APPLICATION_PREPARED}))
        << _recorder->Dump();
    EXPECT_EQ(PreparedProbe::sRuns, 1);
    for (const char* name :
         {CachingLoaderProxy::NAME, ProductDataProxy::NAME, CameraDataProxy::NAME, AssetMappingProxy::NAME,
          ModelLoaderProxy::NAME, SegmentAssetsProxy::NAME, ApplicationProxy::NAME, AssetManagerProxy::NAME}) {
        EXPECT_TRUE(_facade->HasProxy(name)) << name;
    }
    EXPECT_TRUE(_facade->HasMediator(CameraMediator::NAME));
    EXPECT_TRUE(_facade->Retrieve<ProductDataProxy>()->IsInitialized());
    EXPECT_EQ(_facade->Retrieve<ApplicationProxy>()->GetApplicationBehaviour(), behaviour);
    EXPECT_EQ(_facade->Retrieve<AssetManagerProxy>()->GetAppBehaviour(), behaviour);
    EXPECT_TRUE(behaviour->IsInitialized());

    // Called again: the base does nothing more.
    behaviour->CallInitializeApplication();
    EXPECT_EQ(_recorder->Count(CoreNotes::START_CORE_APPLICATION), 1);
}

TEST_F(LifeCycleTest, WithoutTheBuiltInDataTheStartUpWaitsWithAWarning)
{
    UseContentWithoutAppData();
    StartWithRecorder();
    // Several frames, to show that the start-up keeps waiting and does not go ahead a frame later.
    Step(3);

    EXPECT_TRUE(HasWarning("Waiting for segment feed to finish loading"));
    EXPECT_FALSE(_recorder->Has(CoreNotes::CORE_APPLICATION_PREPARED)) << _recorder->Dump();
    EXPECT_EQ(PreparedProbe::sRuns, 0);
    // The proxy is already registered at this point; it is only its data that is missing.
    EXPECT_FALSE(_facade->Retrieve<ProductDataProxy>()->IsInitialized());
}

TEST_F(LifeCycleTest, AnApplicationCanTakeOverTheCoreStartUp)
{
    TestBehaviour* behaviour = StartWithRecorder();
    // Replaces the function set by StartWithRecorder, so PreparedProbe is not registered here. The
    // registrations run before the base class's part, so this command is already in place when the
    // start notification goes out.
    behaviour->Registrations = [](ApplicationFacade& aFacade) {
        aFacade.RegisterCommand<OwnStartCommand>(CoreNotes::START_CORE_APPLICATION);
    };
    Step();

    EXPECT_EQ(OwnStartCommand::sRuns, 1);
    EXPECT_EQ(OwnStartCommand::sBehaviour, behaviour);
    // Shows that the core's own start command was replaced and did not run alongside: its proxies
    // are absent.
    EXPECT_FALSE(_facade->HasProxy(ProductDataProxy::NAME));
    EXPECT_FALSE(_recorder->Has(CoreNotes::CORE_APPLICATION_PREPARED));
}

TEST_F(LifeCycleTest, GetInstanceAlwaysGivesTheOneFacadeWithTheCoreTables)
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    EXPECT_EQ(facade, ApplicationFacade::GetInstance(ApplicationFacade::KEY));
    EXPECT_EQ(facade->GetInstanceKey(), "ApplicationFacade");
    EXPECT_TRUE(facade->HasCommand(CoreNotes::START_CORE_APPLICATION));
    // The facade comes with its commands but has no behaviour until one takes it in its first
    // frame.
    EXPECT_EQ(facade->GetAppBehavior(), nullptr);
}

TEST_F(LifeCycleTest, PauseAndResumeAreReportedOnceTheFacadeIsTaken)
{
    StartWithRecorder();
    Engine::Player::SetPaused(true);
    Engine::Player::SetPaused(false);
    EXPECT_FALSE(_recorder->Has(CoreNotes::APPLICATION_PAUSE_STATUS_CHANGED)) << "no facade before the first frame";

    Step();
    Engine::Player::SetPaused(true);
    Engine::Player::SetPaused(false);
    EXPECT_EQ(_recorder->GetLines(CoreNotes::APPLICATION_PAUSE_STATUS_CHANGED),
              (std::vector<std::string>{"CoreNotes.ApplicationPauseStatusChanged|true",
                                        "CoreNotes.ApplicationPauseStatusChanged|false"}));
    // The resume was recorded last, so the pause is second from the end: with 5 notifications it
    // is at index 3. The body is checked as a real bool, which the text lines above cannot prove.
    const auto& pause = _recorder->GetNotifications()[_recorder->GetNotifications().size() - 2];
    ASSERT_NE(pause.GetBody().As<bool>(), nullptr);
    EXPECT_TRUE(*pause.GetBody().As<bool>());
}

TEST_F(LifeCycleTest, DestructionAnnouncesItselfAndDisposesTheFacade)
{
    StartWithRecorder();
    Step();
    Engine::Destroy(_object);
    // The step lets the destruction run its course before anything is checked.
    Step();
    // The recorder keeps what it heard, so it can be read after the facade has been disposed.
    EXPECT_EQ(_recorder->GetNames().back(), CoreNotes::CORE_APPLICATION_DESTROYED);
    EXPECT_FALSE(Mvc::Facade::HasCore(ApplicationFacade::KEY));

    // A later GetInstance makes a fresh facade with the core tables.
    ApplicationFacade* fresh = ApplicationFacade::GetInstance();
    EXPECT_TRUE(fresh->HasCommand(CoreNotes::START_CORE_APPLICATION));
    // No behaviour has started on the new facade, so it has the command but none of the proxies.
    EXPECT_FALSE(fresh->HasProxy(ProductDataProxy::NAME));
}

TEST_F(LifeCycleTest, DisablingTheBehaviourClosesTheLogFile)
{
    TestBehaviour* behaviour = StartWithRecorder();
    behaviour->WriteLogsToFile = true;
    AppLogger::SetWriteLogFiles(true);
    Step();
    AppLogger::Log("while enabled");
    // The path is taken while the file is in use, because it is needed for the removal below.
    std::filesystem::path file = AppLogger::GetLogFilePath();
    ASSERT_FALSE(file.empty());
    behaviour->SetEnabled(false);
    // Closed: removing the file and logging again makes a new one.
    std::filesystem::remove(file);
    AppLogger::Log("after disable");
    // On a POSIX system an open file can be removed and still be written to without reappearing in
    // its folder. If the log were still open, the second message would go there and no file would
    // exist at the path. The path is asked for again because the new file may have another name.
    EXPECT_TRUE(std::filesystem::exists(AppLogger::GetLogFilePath()));
}

class ScreenWatchTest : public LifeCycleTest {
protected:
    void SetUp() override
    {
        LifeCycleTest::SetUp();
        // Set before the behaviour exists, so that the watch starts out from this size.
        Engine::Screen::SetSize(1920, 1080);
        _behaviour = StartWithRecorder();
        Step(2);
        // Drops the start-up notifications, so the tests count only what comes after.
        _recorder->Clear();
    }
    TestBehaviour* _behaviour = nullptr;
};

TEST_F(ScreenWatchTest, ARotationGivesExactlyOneNoticeWithinThePollInterval)
{
    Step(7);
    Engine::Screen::SetSize(1080, 1920);
    const float changedAt = Engine::Time::GetTime();
    float noticedAt = -1;
    // Runs all 120 frames even after the first notice, since a second one would only show up
    // later. The time is taken once, guarded by the negative start value.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (noticedAt < 0 && _recorder->Has(CoreNotes::SCREEN_SIZE_CHANGED)) {
            noticedAt = Engine::Time::GetTime();
        }
    }
    EXPECT_EQ(_recorder->Count(CoreNotes::SCREEN_SIZE_CHANGED), 1) << _recorder->Dump();
    ASSERT_GE(noticedAt, 0);
    // The poll waits 0.3 s of game time; a frame's step may end just past it.
    EXPECT_LE(noticedAt - changedAt, 0.3f + Engine::Time::GetDeltaTime() + 1e-4f);
    EXPECT_EQ(_behaviour->CurrentScreenWidth, 1080);
    EXPECT_EQ(_behaviour->CurrentScreenHeight, 1920);
}

TEST_F(ScreenWatchTest, AnUnchangedScreenGivesNoNotice)
{
    // Sets the same size once more: a notice must depend on the values having changed, not on the
    // call.
    Engine::Screen::SetSize(1920, 1080);
    Step(120);
    EXPECT_EQ(_recorder->Count(CoreNotes::SCREEN_SIZE_CHANGED), 0);
}

TEST_F(ScreenWatchTest, AfterDestructionTheWatchSendsNothingMore)
{
    Engine::Destroy(_object);
    Step();
    // The old facade went with the behaviour, so a second recorder listens on its successor, where
    // a watch that was still running could send.
    ApplicationFacade* fresh = ApplicationFacade::GetInstance();
    NotificationRecorder afterwards(*fresh);
    // A different size, so that a surviving watch would have something to report during the frames
    // that follow.
    Engine::Screen::SetSize(800, 600);
    Step(60);
    EXPECT_TRUE(afterwards.GetLines().empty()) << afterwards.Dump();
}

} // namespace
