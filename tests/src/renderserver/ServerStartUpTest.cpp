/*
 * Follows the server from its first frame to readiness by sending the notifications that the
 * catalogue, the asset manager and the scene loader would send. Most tests use
 * StartWithStandIns(), which keeps the real bindings but answers the costly steps with commands
 * that do nothing, so the recorder shows what was asked for and in which order. The preload needs
 * two signals, a complete catalogue and the end of the update check. Readiness is then decided
 * from the catalogue's segments and the scenes that are loaded.
 */
#include "tests/src/renderserver/ServerTestFixture.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/renderserver/proxies/ErrorLogProxy.h"

#include "platform/engine/SceneManager.h"

namespace {

using namespace ServerTesting;

class ServerStartUpTest : public ServerTest {
protected:
    void TearDown() override
    {
        _recorder.reset();
        ServerTest::TearDown();
    }

    // The server's bindings and proxies, with the update check and the two
    // preload notifications answered by stand-ins.
    void StartWithStandIns()
    {
        // The server starts on the next frame, so the registrations and the recorder must both be
        // in place before Step().
        ServerHarness* server = CreateQueueServer();
        server->Registrations = [](ApplicationFacade& aFacade) {
            aFacade.RegisterCommand<ControllerOnlyStartUp>(CoreNotes::CORE_APPLICATION_PREPARED);
            BikeloftServerNotes::Register(aFacade);
            aFacade.RegisterCommand<NoFlowCommand>(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES);
            aFacade.RegisterCommand<NoFlowCommand>(BikeloftServerNotes::LOAD_ALL_MODELS);
        };
        _recorder = std::make_unique<NotificationRecorder>(*_facade);
        Step();
        // After the server's own bindings, so that no manifest is fetched.
        _facade->RegisterCommand<NoFlowCommand>(ModelNotes::REQUEST_UPDATE_ASSETS);
    }

    // The facade is set when the server is created, so call this only after StartWithStandIns().
    ProductDataProxy* Catalogue() const { return _facade->Retrieve<ProductDataProxy>(); }

    std::unique_ptr<NotificationRecorder> _recorder;
};

TEST_F(ServerStartUpTest, TheStartUpRegistersTheServerAndStartsTheCatalogueLoad)
{
    // Registrations stays empty here, so the harness runs the server's real registration and start
    // command. The settings below must be in place before Step(), as the start-up reads them.
    ServerHarness* server = CreateServer();
    server->ForceFallbackFeeds = true;
    // Nothing listens there: the manifest load fails at once, and nothing leaves the machine.
    server->Settings.AssetBase = "http://127.0.0.1:9/";
    server->Settings.FeedBase = "http://127.0.0.1:9/feeds/";
    _recorder = std::make_unique<NotificationRecorder>(*_facade);
    Step();

    for (const char* name : {ErrorLogProxy::NAME, ServerProxy::NAME, WebSocketProxy::NAME, RenderRequestProxy::NAME}) {
        EXPECT_TRUE(_facade->HasProxy(name)) << name;
    }
    EXPECT_TRUE(HasWarning("BikeloftServer -> StartApplicationCommand"));
    EXPECT_TRUE(HasInfo("Start Application: forceFallback: True - forceUpdate: True - isProduction: True - "
                        "feedURL: http://127.0.0.1:9/feeds/ - assetURL: http://127.0.0.1:9/"))
        << AllLog();
    // With vertical sync off, the target frame rate sets the pace.
    EXPECT_EQ(Engine::Application::GetVSyncCount(), 0);
    EXPECT_EQ(Engine::Application::GetTargetFrameRate(), 120);
    // One frame is too short for any content to load, so the server must not call itself ready
    // yet.
    EXPECT_FALSE(Server()->IsReady());
    EXPECT_FALSE(Server()->IsConnected()) << "no channel in this run";
}

TEST_F(ServerStartUpTest, TheUpdateCheckRunsOncePerProcess)
{
    StartWithStandIns();
    _facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    // The second completion must still announce APPLICATION_READY but not ask for another update
    // check. The recorder counts the request although the command behind it does nothing.
    _facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
    EXPECT_EQ(_recorder->Count(ModelNotes::REQUEST_UPDATE_ASSETS), 1);
    EXPECT_EQ(_recorder->Count(CoreNotes::APPLICATION_READY), 2);
    EXPECT_TRUE(HasInfo("APPLICATION_READY"));
}

TEST_F(ServerStartUpTest, ThePreloadWaitsForTheEndOfTheUpdateCheck)
{
    // Any of the three counts as the end of the check, a failed download included, so an error
    // does not hold up the preload for good. With both orders of arrival this makes six runs.
    for (const std::string& updateEnd : std::initializer_list<std::string>{AssetManagerNotes::BUNDLE_DOWNLOAD_FINISHED,
                                                                           ModelNotes::MODEL_ASSETS_UPDATED,
                                                                           AssetManagerNotes::BUNDLE_DOWNLOAD_ERROR}) {
        for (const bool catalogueFirst : {true, false}) {
            SCOPED_TRACE(std::string(updateEnd) + (catalogueFirst ? ", catalogue first" : ", update first"));
            // Every run needs a fresh start. The server and the recorder go while their facade
            // still exists; then the core is removed, so that the next server gets a new facade.
            // The two commands keep state for the whole process, which outlives the facade and has
            // to be reset separately.
            StopServer();
            _recorder.reset();
            Mvc::Facade::RemoveCore(ApplicationFacade::KEY);
            ProductDataCompleteCommand::ResetProcessState();
            Server::StartPreloadCommand::ResetProcessState();
            StartWithStandIns();

            // The first signal alone must start nothing, whichever it is; only the second one sets
            // off the preload.
            if (catalogueFirst) {
                _facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
                EXPECT_EQ(_recorder->Count(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES), 0)
                    << "the manifests are not in yet";
                _facade->SendNotification(updateEnd);
            } else {
                _facade->SendNotification(updateEnd);
                EXPECT_EQ(_recorder->Count(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES), 0)
                    << "the catalogue is not complete yet";
                _facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
            }
            // Both signals come once more, and the counts below must still be 1.
            _facade->SendNotification(updateEnd);
            _facade->SendNotification(CoreNotes::PRODUCT_DATA_COMPLETE);
            EXPECT_EQ(_recorder->GetLines(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES).size(), 1u);
            EXPECT_EQ(_recorder->GetLines(BikeloftServerNotes::LOAD_ALL_MODELS).size(), 1u);
            const auto names = _recorder->GetNames();
            // find() gives the first position of each name, so this checks that the scenes are
            // asked for before the models. The two counts above make sure that both names are
            // present.
            EXPECT_LT(std::find(names.begin(), names.end(), BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES),
                      std::find(names.begin(), names.end(), BikeloftServerNotes::LOAD_ALL_MODELS));
        }
    }
}

TEST_F(ServerStartUpTest, AnEmptyCatalogueIsReadyAtTheFirstReadinessNotificationAndTheCheckNeverRunsAgain)
{
    StartWithStandIns();
    // GetSegments() returns the proxy's own list, so clearing it changes the catalogue that the
    // readiness check reads.
    Catalogue()->GetSegments().clear();
    _facade->SendNotification(ModelNotes::ASSET_BUNDLES_CACHED);
    EXPECT_TRUE(Server()->IsReady());
    EXPECT_TRUE(HasInfo("AllModelsAndScenesLoaded ---- Everything loaded, we can continue!"));
    // The log is compared as whole text, so the blank after "False" is part of the match.
    EXPECT_TRUE(HasWarning("ServerProxy -> IsServerReady : False "));
    // Once ready, the check takes away the commands that trigger it. That is why the late scene
    // notification below no longer announces RENDER_SERVER_READY.
    EXPECT_FALSE(_facade->HasCommand(ModelNotes::ASSET_BUNDLES_CACHED));
    EXPECT_FALSE(_facade->HasCommand(BikeloftServerNotes::SEGMENT_SCENE_LOADED));

    _recorder->Clear();
    _facade->SendNotification(BikeloftServerNotes::SEGMENT_SCENE_LOADED, std::string("Circuita"));
    EXPECT_EQ(_recorder->Count(BikeloftServerNotes::RENDER_SERVER_READY), 0);
}

TEST_F(ServerStartUpTest, ReadinessNeedsALoadedSceneForEverySegment)
{
    StartWithStandIns();
    // A copy, so the loop and the checks below keep the same segments whatever the proxy does with
    // its list.
    const ProductDataProxy::SegmentList segments = Catalogue()->GetSegments();
    ASSERT_FALSE(segments.empty()) << "the built-in application data names the segments";

    // The text in the body is no scene name. What counts is which scenes exist when the
    // notification arrives.
    _facade->SendNotification(BikeloftServerNotes::SEGMENT_SCENE_LOADED, std::string("none"));
    EXPECT_FALSE(Server()->IsReady()) << "no scene loaded";

    // Stops one short of the end: with three segments i takes 0 and 1, and the third waits for the
    // step below. A segment with the id NONE gets no scene, as readiness does not depend on one.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        if (segments[i]->SegmentID != Segments::NONE) {
            Engine::SceneManager::CreateScene(segments[i]->Name);
        }
    }
    _facade->SendNotification(BikeloftServerNotes::SEGMENT_SCENE_LOADED, std::string("almost"));
    EXPECT_FALSE(Server()->IsReady()) << "the last segment's scene is missing";

    Engine::SceneManager::CreateScene(segments.back()->Name);
    _facade->SendNotification(BikeloftServerNotes::SEGMENT_SCENE_LOADED, segments.back()->Name);
    EXPECT_TRUE(Server()->IsReady());
    EXPECT_TRUE(HasInfo("Scene " + segments.back()->Name + " is loaded"));
}

TEST_F(ServerStartUpTest, AModelWithoutBikeMappingIsSkippedByTheReadinessCheck)
{
    StartWithStandIns();
    auto& segments = Catalogue()->GetSegments();
    // One segment, its scene loaded below, leaves the model without mapping as the only thing that
    // could hold readiness back. It has to be reported and passed over.
    segments.resize(1);
    auto model = std::make_shared<ModelVO>();
    model->Code = "NOMAP1";
    segments.front()->Models = {model};
    Engine::SceneManager::CreateScene(segments.front()->Name);
    _facade->SendNotification(ModelNotes::ASSET_BUNDLES_CACHED);
    EXPECT_TRUE(HasWarning("No Bike mapping data for model: NOMAP1 is unknown!"));
    EXPECT_TRUE(Server()->IsReady());
}

TEST_F(ServerStartUpTest, TheDestroyedApplicationRemovesTheServerProxies)
{
    StartWithStandIns();
    ApplicationFacade* facade = _facade;
    ASSERT_TRUE(facade->HasProxy(ServerProxy::NAME));
    // The server object still exists at this point; TearDown() destroys it later, when its proxies
    // are already gone.
    facade->SendNotification(CoreNotes::CORE_APPLICATION_DESTROYED);
    for (const char* name : {ErrorLogProxy::NAME, ServerProxy::NAME, WebSocketProxy::NAME, RenderRequestProxy::NAME}) {
        EXPECT_FALSE(facade->HasProxy(name)) << name;
    }
}

} // namespace
