/*
 * Checks how the environment mediator answers changes of application state: which ghosting effect
 * it asks for, when it requests the bike, and when it creates or drops its container. The ghosting
 * rules are a static function and are tested as a table without any scene. The remaining tests
 * register the mediator, announce states together with their predecessors and read the recorded
 * notifications. The predecessor matters throughout, since the same target state can call for
 * different reactions.
 */
#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/ModelNotes.h"
#include "src/worldmap/views/EnvironmentMediator.h"

#include "platform/engine/GameObject.h"

namespace {

using Bikeloft::AppStateVO;

// Links a state to the one before it, one step deep: the previous state has no predecessor of its
// own.
std::shared_ptr<AppStateVO> From(const std::string& aState, const std::string& aSub, const std::string& aPrevious,
                                 const std::string& aPreviousSub)
{
    auto state = std::make_shared<AppStateVO>(aState, aSub);
    state->PreviousState = std::make_shared<AppStateVO>(aPrevious, aPreviousSub);
    return state;
}

TEST(EnvironmentGhosting, EachStateChangeAsksTheGhostingOfItsRow)
{
    struct Case {
        const char* state;
        const char* sub;
        const char* previous;
        const char* previousSub;
        std::vector<float> request; // start, target, speed; empty: none
    };
    // Rows with the same target differ by origin. "Configurator/default" asks for 1 to 0 when it
    // comes from the part configurator, but for nothing when it comes from bike selection.
    const Case cases[] = {
        {"Configurator", "PartConfigurator", "Configurator", "default", {0, 1, 0.1f}},
        {"Configurator", "default", "Configurator", "PartConfigurator", {1, 0, 0.1f}},
        {"Configurator", "default", "BikeSelect", "default", {}},
        {"Configurator", "ColorSelect", "Configurator", "default", {}},
        {"BikeSelect", "default", "Home", "CityCarousel", {1, 0, 0.05f}},
        {"BikeSelect", "BikeKeyFeatures", "BikeSelect", "default", {-1, 0, 0.1f}},
        {"BikeSelect", "default", "BikeOverview", "default", {-1, 0, 0.1f}},
        {"PhotoStudio", "default", "Configurator", "default", {-1, 0, 0.1f}},
        {"BikeOverview", "default", "Bikeloft", "default", {-1, 0, 0.1f}},
    };
    for (const Case& c : cases) {
        const auto list = EnvironmentMediator::GhostingForState(*From(c.state, c.sub, c.previous, c.previousSub));
        std::vector<float> got;
        for (const auto& params : list) {
            // An empty list leaves this vector empty, which matches the rows that expect no
            // request.
            got = {params->startAmount, params->targetAmount, params->effectSpeed};
            EXPECT_EQ(params->effectType, GhostingParams::EFFECT_TYPE::GLOBAL_GHOST);
            EXPECT_FALSE(params->environmentOnly);
            EXPECT_FALSE(params->meshRenderers);
        }
        // The loop keeps the values of the last entry alone, so this check is needed to notice a
        // second request.
        EXPECT_LE(list.size(), 1u);
        // Exact equality of floats works here because the values are expected to be passed on as
        // set, without arithmetic.
        EXPECT_EQ(got, c.request) << c.state << "/" << c.sub << " from " << c.previous << "/" << c.previousSub;
    }
}

class EnvironmentMediatorTest : public WorldMapFixture {
protected:
    void SetUp() override
    {
        WorldMapFixture::SetUp();
        // The assets proxy is registered before the mediator, so it is already there when the
        // mediator starts.
        facade->RegisterProxy(std::make_shared<SegmentAssetsProxy>());
        showroom = std::make_shared<EnvironmentMediator>();
        facade->RegisterMediator(showroom);
        circuita = catalogue->GetSegmentByEnum(Segments::CIRCUITA);
        // Stops SetUp if the base fixture's catalogue has no Circuita. The test body is then
        // skipped instead of running without a segment.
        ASSERT_TRUE(circuita);
        // Sent after registration, because the mediator has to be listening to learn the segment
        // whose scene it will ask for.
        facade->SendNotification(BikeloftNotes::SEGMENT_CHANGED, circuita);
    }

    void Announce(const std::shared_ptr<AppStateVO>& aState)
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, aState);
    }

    std::shared_ptr<EnvironmentMediator> showroom;
    std::shared_ptr<SegmentVO> circuita;
};

TEST_F(EnvironmentMediatorTest, AShowroomStateWithoutItsBikeAsksForItExceptTheOverview)
{
    recorder->Clear();
    Announce(From("PhotoStudio", "default", "Configurator", "default"));
    // Exactly one request: a second load of the same bike would fail here too.
    EXPECT_EQ(recorder->Count(BikeloftNotes::CONFIG_REQUEST_LOAD.GetName()), 1);
    EXPECT_EQ(recorder->GetLines("loadEnvironment"), std::vector<std::string>{"loadEnvironment|Circuita"})
        << "the container's creation asks for the segment's scene";
    ASSERT_TRUE(showroom->GetViewObject());
    EXPECT_TRUE(showroom->GetViewObject()->IsActiveSelf());

    recorder->Clear();
    // The recorder is not cleared between this announcement and the next, so the later check
    // covers both of them.
    Announce(From("BikeOverview", "default", "PhotoStudio", "default"));
    EXPECT_FALSE(recorder->Has(BikeloftNotes::CONFIG_REQUEST_LOAD.GetName()));
    Announce(From("BikeSelect", "default", "BikeOverview", "default"));
    EXPECT_FALSE(recorder->Has(BikeloftNotes::CONFIG_REQUEST_LOAD.GetName())) << "bike selection shows its own";

    // Outside the showroom the container goes.
    Announce(From("Bikeloft", "default", "BikeSelect", "default"));
    // The container was created by the first showroom state above, so its absence now shows that
    // leaving has removed it.
    EXPECT_FALSE(showroom->GetViewObject());
    EXPECT_FALSE(showroom->IsActive);
}

TEST_F(EnvironmentMediatorTest, AShowroomWhoseBikeWasDeletedClosesTheMenuAndReturnsToTheCity)
{
    const auto result = std::make_shared<AssetManagerRequestResult>();
    // The bike shown, of a model that no stored bike group holds.
    Engine::GameObject* bike = Engine::GameObject::Create("CR9999");
    // Sent before the states change, so the mediator knows a shown bike whose model cannot be
    // found among the stored ones.
    facade->SendNotification(ModelNotes::MODEL_LOADED, Engine::Ref<Engine::GameObject>(bike));
    // At "Home" nothing happens.
    Announce(From("Home", "CityOverview", "Start", "default"));
    recorder->Clear();
    // The same note is sent twice in this test. The state before it decides whether the missing
    // bike has any consequence.
    facade->SendNotification(ModelNotes::MODEL_ASSETS_UPDATED, result);
    EXPECT_TRUE(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()).empty());

    // In the showroom: back to the city.
    Announce(From("BikeSelect", "default", "Home", "CityCarousel"));
    // Cleared after the change of state, so that only the answer to the asset update is left to
    // compare.
    recorder->Clear();
    facade->SendNotification(ModelNotes::MODEL_ASSETS_UPDATED, result);
    // Both requests are needed: the menu closes, and the application goes to the default view of
    // "Home".
    EXPECT_EQ(
        recorder->GetLines(BikeloftNotes::REQUEST_MENU_STATE_CHANGE.GetName()),
        std::vector<std::string>{"Bikeloft.ReqMenuStateChange|" + std::to_string(static_cast<int>(MenuState::Close))});
    EXPECT_EQ(recorder->GetLines(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()),
              std::vector<std::string>{"Bikeloft.RequestApplicationStateChange|Home:default"});
}

} // namespace
