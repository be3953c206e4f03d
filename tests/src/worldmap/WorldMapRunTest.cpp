/*
 * Drives world map journeys from start to finish and checks them from two sides: the notes the
 * recorder collected and the scenes and objects the engine really holds. Each test first goes
 * through StartInTheCity, then sends notes or state requests and steps the player until a
 * condition holds. The recorder is shared by the helpers and is cleared before a new leg of a
 * journey, so counts and searches cover that leg alone. Loads and fades run over several steps,
 * which is why arrivals are awaited with StepUntil, while fixed Step counts serve to show that
 * nothing more happens.
 */
#include "tests/src/app/ServedAppFixture.h"

#include "src/assets/AssetManagerRequest.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/worldmap/DataProxy.h"
#include "src/worldmap/commands/BlackoutLayerCommand.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "tools/contentstub/ContentStub.h"

#include "platform/engine/SceneManager.h"
#include "platform/render/RenderSettings.h"

#include <algorithm>

namespace {

using WorldMapView::Note;

// Has to equal the path the app requests for this scene. With any other path FailPath would hit
// nothing, and the showroom would load in the failure test.
constexpr const char* CIRCUITA_SCENE_BUNDLE = "/v1.2/Linux/circuita/scene";

// The consumer app in process on the demo content the stand-in serves: the
// real city, its blackout and a segment's showroom.
class WorldMapRunTest : public ServedContentFixture {
protected:
    void SetUp() override
    {
        ServedContentFixture::SetUp();
        ASSERT_TRUE(StartStub());
    }
    void TearDown() override
    {
        // The callback set in StartInTheCity captures this, so it is taken out while the fixture
        // still exists; a later warning would otherwise write into a destroyed vector.
        AppLogger::SetLogWarningCallback({});
        ServedContentFixture::TearDown();
    }

    // Returns void because ASSERT_TRUE needs that. Waiting for the blackout to go as well as for
    // the state means a test starts with no fade of the arrival still running.
    void StartInTheCity()
    {
        StartApp([this](BikeloftBehaviour& aBehaviour) { aBehaviour.FeedsUrl = _stub->BaseUrl(); });
        // Set after StartApp, so warnings holds nothing that was logged during the start call
        // itself.
        AppLogger::SetLogWarningCallback([this](const std::string& aText) { warnings.push_back(aText); });
        ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview" && !Blackout(); })) << Current();
    }

    // Looks the layer up by name on every call, since it is created and destroyed with the fades
    // and a kept pointer could dangle. Null means that no blackout exists.
    static Engine::GameObject* Blackout() { return Engine::GameObject::Find(BlackoutLayerCommand::OBJECT_NAME); }

    // A scene the engine does not know gives an invalid handle, so validity is tested before the
    // loaded flag.
    static bool Loaded(const std::string& aScene)
    {
        const Engine::Scene scene = Engine::SceneManager::GetSceneByName(aScene);
        return scene.IsValid() && scene.IsLoaded();
    }

    // The world map's notes and the state announcements, in order.
    std::vector<std::string> Story() const
    {
        // Names are compared whole, up to the bar. A note missing from this list never reaches the
        // story, so a test that expects a new one has to add it here.
        static const std::vector<std::string> watched = {"showBlackout",
                                                         "hideBlackout",
                                                         "loadEnvironment",
                                                         "environmentLoaded",
                                                         "loadUI",
                                                         "uiLoaded",
                                                         "blackoutIsOpaque",
                                                         "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT",
                                                         "Bikeloft.ApplicationStateUpdated"};
        std::vector<std::string> story;
        for (const std::string& line : recorder->GetLines()) {
            // A recorded line reads "name|body". "loadUI|UI" gives the name "loadUI" and stays
            // whole, while a state announcement is cut to its body, such as "Home:CityReady".
            const std::string name = line.substr(0, line.find('|'));
            if (std::find(watched.begin(), watched.end(), name) != watched.end()) {
                story.push_back(name == "Bikeloft.ApplicationStateUpdated" ? line.substr(line.find('|') + 1) : line);
            }
        }
        return story;
    }

    // Picks the scene bundle's requests out of everything the asset manager was asked for, by the
    // note that each request names for its completion. The order is that of sending, so a download
    // followed by a load can be told from a load alone.
    std::vector<AssetManagerRequest::RequestType> SceneRequests() const
    {
        std::vector<AssetManagerRequest::RequestType> types;
        for (const auto& note : recorder->GetNotifications()) {
            const auto request = note.GetName() == AssetManagerNotes::ADD_REQUEST
                                     ? note.GetBody().Record<AssetManagerRequest>()
                                     : nullptr;
            if (request && request->CompleteNotification &&
                request->CompleteNotification->GetName() == Note::ENVIRONMENT_BUNDLE_LOAD_RESULT.GetName()) {
                types.push_back(request->Type);
            }
        }
        return types;
    }

    // Clears first, so that later counts start with this entry. The segment is requested before
    // the state, so the choice is already announced when BikeSelect is asked for.
    void EnterCircuita()
    {
        recorder->Clear();
        facade->SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, Segments::CIRCUITA);
        Request("BikeSelect");
    }

    std::vector<std::string> warnings;
};

TEST_F(WorldMapRunTest, TheStartArrivesInTheCityBehindOneBlackout)
{
    StartInTheCity();
    const auto story = Story();
    // The player hears the city's arrival first and hides the blackout too.
    const std::vector<std::string> expected = {"Home:default",     "showBlackout|",      "loadEnvironment|Environment",
                                               "Home:CityLoading", "environmentLoaded|", "hideBlackout|",
                                               "loadUI|UI",        "hideBlackout|",      "uiLoaded|UI",
                                               "Home:CityReady",   "Home:CityOverview"};
    // The states before "Home:default" belong to the start and are cut off; the comparison begins
    // with the arrival.
    auto from = std::find(story.begin(), story.end(), "Home:default");
    ASSERT_NE(from, story.end());
    std::vector<std::string> arrival(from, story.end());
    // The fade runs beside the loads, so the place of its report among them is left out of the
    // exact comparison. rfind with position 0 is a prefix test.
    arrival.erase(std::remove_if(arrival.begin(), arrival.end(),
                                 [](const std::string& aLine) { return aLine.rfind("blackoutIsOpaque", 0) == 0; }),
                  arrival.end());
    EXPECT_EQ(arrival, expected);
    EXPECT_EQ(recorder->Count(Note::APPLICATION_READY.GetName()), 1);

    // The city as it loaded: the main scene active, no fog, no sky box.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), Engine::SceneManager::GetSceneAt(0));
    EXPECT_FALSE(Render::RenderSettings::GetFog());
    EXPECT_FALSE(Render::RenderSettings::GetSkybox());
    auto* data = facade->Retrieve<DataProxy>();
    // For the city the proxy holds the bare scene name and keeps the path separately; for a
    // showroom the current environment is the path itself.
    EXPECT_EQ(data->GetCurrentEnvironment(), "Environment");
    EXPECT_EQ(data->GetCurrentEnvironmentPath(), "Scenes/Environment.scene");

    // The city once more, or "unloadEnvironment" in it: nothing happens.
    recorder->Clear();
    facade->SendNotification(Note::LOAD_ENVIRONMENT, std::string("Environment"));
    facade->SendNotification(Note::UNLOAD_ENVIRONMENT);
    // Without a name: an error in the log (which a debug build would throw), nothing loaded.
    AppLogger::SetThrowErrors(false);
    // Sending the name as a plain string gives a note without a body, which is the case of the
    // missing environment name.
    facade->SendNotification(std::string(Note::LOAD_ENVIRONMENT.GetName()));
    // An absence cannot be awaited, so five steps give an unwanted load the chance to show itself
    // before the checks.
    Step(5);
    EXPECT_FALSE(recorder->Has(Note::ENVIRONMENT_LOADED.GetName()));
    EXPECT_TRUE(Loaded("Environment"));
    EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                           [](const std::string& aText) {
                               return aText.rfind("Active scene is the same so skip loading: ", 0) == 0;
                           }),
              warnings.end());
}

TEST_F(WorldMapRunTest, AShowroomReplacesTheCityAndBackReopensTheCarousel)
{
    StartInTheCity();
    EnterCircuita();
    // The count is of this entry alone, because EnterCircuita cleared the recorder after the
    // city's own "environmentLoaded".
    ASSERT_TRUE(StepUntil([this] { return recorder->Count(Note::ENVIRONMENT_LOADED.GetName()) == 1; }));
    // Not stored yet: downloaded, then loaded.
    EXPECT_EQ(SceneRequests(),
              (std::vector<AssetManagerRequest::RequestType>{AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD,
                                                             AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD}));
    EXPECT_EQ(recorder->GetLines(Note::ENVIRONMENT_LOADED.GetName()),
              std::vector<std::string>{"environmentLoaded|Scenes/Circuita.scene"});
    // The old scenes may still be there when the new one reports itself loaded, so their removal
    // is awaited separately.
    ASSERT_TRUE(StepUntil([] { return !Loaded("Environment") && !Loaded("UI") && !Blackout(); }));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "Circuita");
    EXPECT_EQ(facade->Retrieve<DataProxy>()->GetCurrentEnvironment(), "Scenes/Circuita.scene");

    // Back: the city again, straight to the carousel of the segment left.
    recorder->Clear();
    // No sub state is given, yet the journey ends at CityCarousel and not at CityOverview, because
    // a segment was just left.
    Request("Home");
    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityCarousel"; })) << Current();
    // The blackout made while the showroom was the active scene outlives it.
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(Note::BLACKOUT_IS_TRANSPARENT.GetName()); }));
    EXPECT_FALSE(Blackout());
    const auto back = Story();
    EXPECT_EQ(std::count(back.begin(), back.end(), "Home:CityLoading"), 0);
    EXPECT_EQ(std::count(back.begin(), back.end(), "Home:CityReady"), 0);
    // The second entry waits until the showroom is unloaded, so that it has to load the scene
    // again and its requests can be compared with the first entry's two.
    ASSERT_TRUE(StepUntil([] { return !Loaded("Circuita"); }));

    // Stored now: one load. Then the menu's way back goes through "CityReady".
    EnterCircuita();
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(Note::ENVIRONMENT_LOADED.GetName()); }));
    EXPECT_EQ(SceneRequests(),
              std::vector<AssetManagerRequest::RequestType>{AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD});
    recorder->Clear();
    // The sub state makes the difference to the plain return above: this way passes CityReady once
    // and ends in the overview, without the carousel.
    Request("Home", "CityReturnFromMenu");
    ASSERT_TRUE(StepUntil([this] { return Current() == "Home:CityOverview"; })) << Current();
    const auto menu = Story();
    EXPECT_EQ(std::count(menu.begin(), menu.end(), "Home:CityReady"), 1);
    EXPECT_EQ(std::count(menu.begin(), menu.end(), "Home:CityCarousel"), 0);
}

TEST_F(WorldMapRunTest, AFailedSceneBundleShowsItsErrorAndReturnsToTheCity)
{
    StartInTheCity();
    // Set before the entry, since the entry is what requests the bundle.
    _stub->FailPath(CIRCUITA_SCENE_BUNDLE, ContentStub::FailMode::NotFound);
    EnterCircuita();
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(Note::ENVIRONMENT_BUNDLE_LOAD_RESULT.GetName()); }));
    EXPECT_TRUE(recorder->Has(MessageBoxNotes::SHOW_MESSAGE_BOX.GetName()));
    const auto lines = recorder->GetLines();
    // The searches below start at this line, so a blackout hidden or a state requested before the
    // failure does not count as the reaction to it.
    const auto result = std::find_if(lines.begin(), lines.end(), [](const std::string& aLine) {
        return aLine.rfind(Note::ENVIRONMENT_BUNDLE_LOAD_RESULT.GetName(), 0) == 0;
    });
    ASSERT_NE(result, lines.end());
    EXPECT_EQ(*result, "ENVIRONMENT_BUNDLE_LOAD_RESULT|") << "no body after a failure";
    EXPECT_NE(std::find(result, lines.end(), "hideBlackout|"), lines.end());
    EXPECT_NE(std::find(result, lines.end(), "Bikeloft.RequestApplicationStateChange|Home:default"), lines.end());
    // The prefix accepts any of the city's sub states, as the test asks for the return and not for
    // a certain view.
    ASSERT_TRUE(StepUntil([this] { return Current().rfind("Home:City", 0) == 0 && !Blackout(); })) << Current();
    EXPECT_FALSE(recorder->Has(Note::ENVIRONMENT_LOADED.GetName() + std::string("|Scenes/Circuita.scene")));
}

TEST_F(WorldMapRunTest, OverlappingFadesEndWithTheLayerGoneAndHideAloneCreatesIt)
{
    StartInTheCity();
    recorder->Clear();
    facade->SendNotification(Note::SHOW_BLACKOUT);
    // At 60 steps a second 12 steps make 0.2 s, so the hide below arrives while the fade in is
    // still under way.
    Step(12); // 0.2 s
    ASSERT_TRUE(Blackout());
    facade->SendNotification(Note::HIDE_BLACKOUT);
    ASSERT_TRUE(StepUntil([] { return !Blackout(); }));
    // Two more steps let a late or doubled report arrive before the counts are compared.
    Step(2);
    EXPECT_EQ(recorder->Count(Note::BLACKOUT_IS_OPAQUE.GetName()), 1) << "the fade in still reports its end";
    EXPECT_EQ(recorder->Count(Note::BLACKOUT_IS_TRANSPARENT.GetName()), 1);

    recorder->Clear();
    // No layer exists at this point, so hiding has to create one, fade it out and report it
    // transparent without ever reporting it opaque.
    facade->SendNotification(Note::HIDE_BLACKOUT);
    // Either sign will do: the layer is there, or its fade has already ended.
    ASSERT_TRUE(Blackout() || recorder->Has(Note::BLACKOUT_IS_TRANSPARENT.GetName()));
    ASSERT_TRUE(StepUntil([this] { return recorder->Has(Note::BLACKOUT_IS_TRANSPARENT.GetName()); }));
    Step(1);
    EXPECT_FALSE(Blackout());
    EXPECT_FALSE(recorder->Has(Note::BLACKOUT_IS_OPAQUE.GetName()));
}

} // namespace
