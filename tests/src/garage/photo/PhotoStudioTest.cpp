// The photo studio on its view template: the photo mode's one light, the
// overlay and the tutorials, the bike's name and the way back.

#include "tests/src/garage/photo/PhotoStepFixture.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/InputField.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/garage/photo/PhotoStudioMediator.h"
#include "src/garage/photo/components/PhotoStudioBehavior.h"
#include "src/services/UserProfileProxy.h"

#include <nlohmann/json.hpp>

namespace SharedTest {
namespace {

using Json = nlohmann::json;

// Sets up one segment with one bike, two photo targets, a loaded model and a main camera around
// the studio step. The tests play the application's part: the step only requests a state, and the
// test then sends it with State().
class PhotoStudioTest : public PhotoStepFixture<PhotoStudioMediator> {
protected:
    PhotoStudioTest() : PhotoStepFixture("studio") {}

    void SetUp() override
    {
        PhotoStepFixture::SetUp();
        AddLocalization({{"APP_BIKE_DEFAULT_NAME", "My bike {0}"}, {"APP_TUTORIAL_PHOTO_MODE_CAMERA", "Pick"}});
        ProductDataProxy* catalogue = AddCatalogue();
        auto segment = Segment("Vintaro");
        segment->SegmentID = Segments::VINTARO;
        // The code VN1 and the year 2024 have to match the asset mapping and the LoadDefaultModel
        // call below, and the name test looks the model up by the same pair.
        auto model = CatalogueTest::Model("VN1", 2024, 1000.0f, "GRN");
        model->SegmentID = Segments::VINTARO;
        segment->Models.push_back(model);
        catalogue->GetSegments().push_back(segment);
        catalogue->SetCurrentSegment(segment);
        AddConfiguratorAndProfile();
        // Fetched only now because AddConfiguratorAndProfile() replaces the profile proxy; an
        // earlier pointer would refer to the removed one.
        profile = facade->Retrieve<UserProfileProxy>();
        facade->RegisterProxy(std::make_shared<CameraDataProxy>());
        // Two photo targets of every segment.
        Json presets = Json::array();
        // The "photomode" view is what makes an entry a photo target. Two entries give both wheels
        // two categories in the tests below.
        for (float zoom : {1.0f, 2.0f}) {
            presets.push_back(
                {{"views", {"photomode"}}, {"data", {{"zoom", zoom}, {"locked", false}}}, {"default", false}});
        }
        facade->Retrieve<CameraDataProxy>()->OnDataLoaded(FeedTypes::CAMERADATA, presets.dump());
        facade->RegisterProxy(std::make_shared<AssetMappingProxy>());
        // The mapping lists no bundles and no configurable parts, so the bike is loaded without
        // naming any asset. It has to be there before the loader is asked for the model.
        facade->Retrieve<AssetMappingProxy>()->OnDataLoaded("bikemapping", FeedTypes{},
                                                            Json::array({{{"modelCode", "VN1"},
                                                                          {"modelYears", {2024}},
                                                                          {"assetBundles", Json::array()},
                                                                          {"configurableParts", Json::array()}}})
                                                                .dump());
        facade->RegisterProxy(std::make_shared<ModelLoaderProxy>());
        // Loaded before the step is registered, so the step hears no note about this bike and has
        // to find it when the studio opens.
        bike = facade->Retrieve<ModelLoaderProxy>()->LoadDefaultModel("VN1", 2024, true);
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->AddComponent<Render::Camera>();
        RegisterMediatorUnderTest();
    }

    // Looks at the bike's direct children only; a light deeper down or elsewhere in the scene is
    // not counted. Without a bike the result is 0, so a test expecting 0 should first make sure
    // that the bike exists.
    int LightsOnBike() const
    {
        int count = 0;
        for (int i = 0; bike && i < bike->GetTransform()->GetChildCount(); ++i) {
            count += bike->GetTransform()->GetChild(i)->GetGameObject()->GetComponent<Render::Light>() ? 1 : 0;
        }
        return count;
    }

    // Goes through every recorded note and keeps the latest request, or returns null if there was
    // none. Earlier requests stay in the recorder, so a check after a second action must expect a
    // different state to prove anything.
    std::shared_ptr<Bikeloft::AppStateVO> LastStateRequest() const
    {
        std::shared_ptr<Bikeloft::AppStateVO> last;
        for (const auto& note : recorder->GetNotifications()) {
            if (note.GetName() == BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()) {
                last = note.GetBody().Record<Bikeloft::AppStateVO>();
            }
        }
        return last;
    }

    // LightsOnBike() counts on this object; a test that swaps the bike must point it at the new
    // one.
    Engine::GameObject* bike = nullptr;
    UserProfileProxy* profile = nullptr;
};

TEST(PhotoStudioLight, MovesOnACircleOfRadiusBAtTheGivenHeight)
{
    struct Case {
        float angle;
        glm::vec3 expected;
    };
    // With radius 1.5 the angle runs from +z at 0 degrees over +x at 90 to -z at 180, while y
    // stays 2. The comparison allows 1e-5 because sine and cosine of these angles are not exact in
    // floats.
    for (const Case& c :
         {Case{0.0f, {0.0f, 2.0f, 1.5f}}, Case{90.0f, {1.5f, 2.0f, 0.0f}}, Case{180.0f, {0.0f, 2.0f, -1.5f}}}) {
        const glm::vec3 at = PhotoStudioBehavior::LightingPosition(c.angle, 2.0f, 2.0f, 1.5f);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5f) << c.angle;
        EXPECT_NEAR(at.y, c.expected.y, 1e-5f) << c.angle;
        EXPECT_NEAR(at.z, c.expected.z, 1e-5f) << c.angle;
    }
}

// Follows the light through studio, filters, studio and configurator. It outlives the studio's
// view, so its lifetime has to be tied to the photo mode and not to the view.
TEST_F(PhotoStudioTest, ThePhotoModeKeepsOneLightUntilItEnds)
{
    ASSERT_TRUE(bike);
    State("PhotoStudio");
    PhotoStudioBehavior* view = mediator->GetView();
    ASSERT_TRUE(view);
    EXPECT_TRUE(ActiveAt("UI/PhotoStudioView/Overlay")) << "the overlay greets every entry from outside";
    EXPECT_EQ(LightsOnBike(), 1);
    EXPECT_TRUE(recorder->Has(CoreNotes::CAMERA_TARGET_CHANGE.GetName())) << "photo target 0 on entry";
    EXPECT_EQ(view->GetPhotoAnglesWheel()->GetCategories().size(), 2u);
    EXPECT_EQ(view->GetLightingAnglesWheel()->GetCategories().size(), 2u);

    // The picture: the studio view goes, the light stays for the filter step.
    view->OnPhotoClicked.Invoke();
    ASSERT_TRUE(LastStateRequest());
    EXPECT_EQ(LastStateRequest()->State, "PhotoFilters");
    State("PhotoFilters");
    Step(60);
    EXPECT_FALSE(mediator->GetView());
    EXPECT_EQ(LightsOnBike(), 1);

    // Back from the filters: no overlay, and still exactly one light, at angle 0.
    facade->SendNotification(Bikeloft::ViewNotes::PHOTO_MODE_BACK_FROM_FILTERS);
    State("PhotoStudio");
    ASSERT_TRUE(mediator->GetView());
    EXPECT_FALSE(ActiveAt("UI/PhotoStudioView/Overlay"));
    // One more step before counting, so that a second light added or an old one removed late would
    // show in the result.
    Step(1);
    EXPECT_EQ(LightsOnBike(), 1);
    const glm::vec3 at = mediator->GetLightingObject()->GetTransform()->GetLocalPosition();
    // At angle 0 the whole radius of 1.5 lies on z, so this value shows that the light is back at
    // its starting angle.
    EXPECT_NEAR(at.z, 1.5f, 1e-5f);

    // Any other state ends the photo mode.
    State("Configurator");
    Step(60);
    EXPECT_EQ(LightsOnBike(), 0);
    EXPECT_FALSE(mediator->GetLightingObject());
}

// Walks the chain of bubbles: start hides the overlay and opens the camera bubble, a new photo
// angle swaps it for the lighting bubble, and a large enough lighting angle closes that one.
TEST_F(PhotoStudioTest, TutorialsShowOnceAndTheLightingOneClosesOnlyBeyondTwentyDegrees)
{
    State("PhotoStudio");
    PhotoStudioBehavior* view = mediator->GetView();
    ASSERT_TRUE(view);
    view->OnClick.Invoke("start");
    EXPECT_FALSE(ActiveAt("UI/PhotoStudioView/Overlay"));
    EXPECT_TRUE(ActiveAt("UI/PhotoStudioView/Tutorial_0/TutorialPanel"));
    EXPECT_EQ(TextAt("UI/PhotoStudioView/Tutorial_0/TutorialPanel/Label"), "Pick");
    // The profile is marked while the bubble is still open, so a user who leaves without closing
    // it does not get it again.
    EXPECT_TRUE(profile->WasTutorialShown(PhotoStudioMediator::TUTORIAL_CAMERA)) << "marked when shown";

    // The tutorial buttons' ids act on nothing.
    view->OnClick.Invoke("close_tutorial_0");
    EXPECT_TRUE(ActiveAt("UI/PhotoStudioView/Tutorial_0/TutorialPanel"));

    // Another angle closes the camera bubble and brings the lighting one.
    view->OnPhotoAngleChanged.Invoke(1);
    EXPECT_FALSE(ActiveAt("UI/PhotoStudioView/Tutorial_0/TutorialPanel"));
    EXPECT_TRUE(ActiveAt("UI/PhotoStudioView/Tutorial_1/TutorialPanel"));
    // The limit is strict: 20.0, which a float holds exactly, keeps the bubble, and 20.5 closes
    // it.
    view->OnPhotoLightingAngleChanged.Invoke(20.0f);
    EXPECT_TRUE(ActiveAt("UI/PhotoStudioView/Tutorial_1/TutorialPanel")) << "exactly 20 degrees keeps it";
    view->OnPhotoLightingAngleChanged.Invoke(20.5f);
    EXPECT_FALSE(ActiveAt("UI/PhotoStudioView/Tutorial_1/TutorialPanel"));

    // Both seen: the next entry's start shows no bubble.
    State("Configurator");
    Step(60);
    State("PhotoStudio");
    ASSERT_TRUE(mediator->GetView());
    mediator->GetView()->OnClick.Invoke("start");
    EXPECT_FALSE(ActiveAt("UI/PhotoStudioView/Overlay"));
    EXPECT_FALSE(ActiveAt("UI/PhotoStudioView/Tutorial_0/TutorialPanel"));
    EXPECT_FALSE(ActiveAt("UI/PhotoStudioView/Tutorial_1/TutorialPanel"));
}

TEST_F(PhotoStudioTest, OnlyAChangedNameIsStoredTrimmedInTheAnnouncedSlot)
{
    // The configuration gets a model but no name, so the saved slot reads back as an empty string
    // until a name is stored.
    auto config = std::make_shared<ModelConfigVO>();
    config->ModelData = facade->Retrieve<ProductDataProxy>()->GetModelByCode("VN1", 2024);
    config->ModelId = "VN1";
    profile->SaveConfiguration(config, 3, Segments::VINTARO, true);
    // The slot is announced before the studio opens, as the name field is filled from it.
    facade->SendNotification(BikeloftNotes::PHOTO_MODE_BIKE_SET, 3);
    State("PhotoStudio");
    PhotoStudioBehavior* view = mediator->GetView();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->GetNameInput());
    // Slots count from 0 and the shown number from 1: slot 3 turns "My bike {0}" into "My bike 4",
    // which the field shows in capitals.
    EXPECT_EQ(view->GetNameInput()->GetText(), "MY BIKE 4") << "the default name of slot 3";

    const auto stored = [this] {
        const auto slot = profile->LoadConfigurationFromFile(3, Segments::VINTARO);
        return slot ? slot->ModelName : std::string("<none>");
    };
    // Confirming the default name, or blanks, stores nothing.
    for (const char* unchanged : {"my bike 4", "   "}) {
        view->OnBikeNameEditFinished(unchanged);
        EXPECT_EQ(stored(), "") << unchanged;
    }
    // Trimming applies to the stored name alone: "  road king " stays "  ROAD KING " in the field
    // and becomes "ROAD KING" in the slot.
    view->OnBikeNameEditFinished("  road king ");
    EXPECT_EQ(view->GetNameInput()->GetText(), "  ROAD KING ") << "the view upper-cases what was typed";
    EXPECT_EQ(stored(), "ROAD KING");
    EXPECT_FALSE(profile->LoadConfigurationFromFile(0, Segments::VINTARO)) << "no other slot is written";
}

TEST_F(PhotoStudioTest, BackGoesToTheAnnouncedStateOnceThenToTheConfigurator)
{
    // The bike overview's share announces its slot and itself as the way back.
    PhotoStudioMediator::EnterFromBikeOverview(*facade, 3);
    EXPECT_EQ(mediator->GetSlotIndex(), 3);
    ASSERT_TRUE(LastStateRequest());
    EXPECT_EQ(LastStateRequest()->State, "PhotoStudio");
    State("PhotoStudio");
    ASSERT_TRUE(mediator->GetView());
    // The announced state is used up by this first go-back. No state is sent in between, so the
    // second one reaches the same open studio and falls back to the configurator.
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, std::shared_ptr<Bikeloft::AppStateVO>());
    ASSERT_TRUE(LastStateRequest());
    EXPECT_EQ(LastStateRequest()->State, "BikeOverview");
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, std::shared_ptr<Bikeloft::AppStateVO>());
    EXPECT_EQ(LastStateRequest()->State, "Configurator");
    EXPECT_EQ(LastStateRequest()->SubState, "default");
}

// From the bike overview the bike is assembled a frame after the studio opened.
TEST_F(PhotoStudioTest, ABikeArrivingInTheOpenStudioGetsTheLight)
{
    // Removes the bike from SetUp so that the studio opens with nothing to light. The member is
    // then pointed at the late bike, since the old object must not be used any more.
    facade->Retrieve<ModelLoaderProxy>()->ClearBikeAssets();
    Engine::GameObject* late = Engine::GameObject::Create("VN1");
    bike = late;
    State("PhotoStudio");
    EXPECT_FALSE(mediator->GetLightingObject());
    facade->SendNotification(ModelNotes::MODEL_LOADED, std::optional<Engine::Ref<Engine::GameObject>>(late));
    EXPECT_EQ(LightsOnBike(), 1);
    // The same bike is reported twice; the step has to keep the light it already made instead of
    // adding another.
    facade->SendNotification(ModelNotes::MODEL_LOADED, std::optional<Engine::Ref<Engine::GameObject>>(late));
    EXPECT_EQ(LightsOnBike(), 1) << "one light only";
}

TEST_F(PhotoStudioTest, WithoutPhotoTargetsTheWheelsGetOneEntry)
{
    // Loads the camera data again, now with a single entry for the configurator, which leaves no
    // photo target. It has to happen before the studio opens and fills its wheels, and each wheel
    // then gets one entry instead of staying empty.
    facade->Retrieve<CameraDataProxy>()->OnDataLoaded(
        FeedTypes::CAMERADATA,
        Json::array({{{"views", {"configurator"}}, {"data", {{"zoom", 1.0f}, {"locked", false}}}, {"default", true}}})
            .dump());
    State("PhotoStudio");
    ASSERT_TRUE(mediator->GetView());
    EXPECT_EQ(mediator->GetView()->GetPhotoAnglesWheel()->GetCategories().size(), 1u);
    EXPECT_EQ(mediator->GetView()->GetLightingAnglesWheel()->GetCategories().size(), 1u);
}

} // namespace
} // namespace SharedTest
