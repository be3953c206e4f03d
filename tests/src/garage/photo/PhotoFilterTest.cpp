// The photo mode's filter step on its view template: the filters' paths, the
// main camera's colour grading while the step is shown, done and back.

#include "tests/src/garage/photo/PhotoStepFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Text.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "tests/support/SoundPlays.h"
#include "src/garage/photo/PhotoFilterMediator.h"
#include "src/garage/photo/ShareImageParams.h"
#include "src/garage/photo/components/PhotoFilterBehavior.h"
#include "src/services/UserProfileProxy.h"
#include "src/shared/widgets/RadioButtonGroupBehavior.h"

#include <algorithm>

namespace SharedTest {
namespace {

// Puts a main camera with a grading effect under the filter step, so the tests can read from the
// effect what the step does to the picture. The camera and effect pointers are set anew in SetUp
// for each test.
class PhotoFilterTest : public PhotoStepFixture<PhotoFilterMediator> {
protected:
    PhotoFilterTest() : PhotoStepFixture("filter") {}

    void SetUp() override
    {
        PhotoStepFixture::SetUp();
        // Only filters 0 and 3 get a text, because those are the two labels the tests read. The
        // view still lists five names.
        AddLocalization(
            {{"APP_PHOTO_FILTER_0", "Original"}, {"APP_PHOTO_FILTER_3", "Warm"}, {"APP_CONFIGURATOR_DONE", "Done"}});
        AddConfiguratorAndProfile();
        // The main camera as the app sets it up: the grading effect disabled, without a table.
        camera = Engine::GameObject::Create("Main Camera");
        camera->AddComponent<Render::Camera>();
        effect = camera->AddComponent<Render::ColorGradingEffect>();
        effect->SetEnabled(false);
        // Registered after the camera, the texts and the proxies, so all of them are in place
        // before the first state note reaches the step.
        RegisterMediatorUnderTest();
    }

    // Reads the shared recorder, so the count keeps growing through a test until recorder->Clear()
    // is called.
    int Sounds(const std::string& aName) const { return Testing::SoundPlays(*recorder, aName); }

    Engine::GameObject* camera = nullptr;
    Render::ColorGradingEffect* effect = nullptr;
};

// Filter 0 has no table and gives an empty path; filter n above 0 uses table n - 1, so filter 3
// maps to filter_2. Thumbnails are not shifted: filter 4 shows filter4.
TEST(PhotoFilterPaths, FiltersOneToFourUseTheTablesZeroToThree)
{
    EXPECT_EQ(PhotoFilterMediator::TablePath("Vintaro", 0), "");
    EXPECT_EQ(PhotoFilterMediator::TablePath("Vintaro", 3), "Segments/Vintaro/Resources/PhotoFilterPresets/filter_2");
    EXPECT_EQ(PhotoFilterMediator::TablePath("Vintaro", 4), "Segments/Vintaro/Resources/PhotoFilterPresets/filter_3");
    EXPECT_EQ(PhotoFilterMediator::ThumbnailPath("Vintaro", 0), "Segments/Vintaro/Resources/UI/Filters/filter0");
    EXPECT_EQ(PhotoFilterMediator::ThumbnailPath("Vintaro", 4), "Segments/Vintaro/Resources/UI/Filters/filter4");
}

TEST_F(PhotoFilterTest, TheStepGradesTheMainCameraOnlyWhileItsViewExists)
{
    State("PhotoFilters");
    PhotoFilterBehavior* view = mediator->GetView();
    ASSERT_TRUE(view);
    // Creating the view selects filter 0 without a sound; entering enables the effect.
    EXPECT_EQ(Sounds("PHOTO_MODE_SELECT_FILTER"), 0);
    EXPECT_TRUE(effect->IsEnabled());
    // Filter 0 plus the four filters that have a table.
    EXPECT_EQ(view->GetFilterNames().size(), 5u);
    EXPECT_EQ(view->GetFilterNames().front(), "Original");
    EXPECT_EQ(TextAt("UI/PhotoFilterView/FilterButtonGroup/Label"), "Original");

    // A filter whose table is missing leaves the effect without one, as filter 0 does.
    view->GetFilterGroup()->SetSelected(3);
    EXPECT_EQ(TextAt("UI/PhotoFilterView/FilterButtonGroup/Label"), "Warm");
    EXPECT_EQ(Sounds("PHOTO_MODE_SELECT_FILTER"), 1);
    EXPECT_FALSE(effect->GetLookupTexture());
    // Put in by hand, since filter 3 left the effect without a table. Otherwise the check after
    // selecting filter 0 would pass even if nothing were cleared.
    effect->SetLookupTexture(Render::Texture2D::Create(4, 2));
    view->GetFilterGroup()->SetSelected(0);
    EXPECT_FALSE(effect->GetLookupTexture()) << "filter 0 clears the table";
    // The same selection again raises nothing.
    view->GetFilterGroup()->SetSelected(0);
    // One sound for filter 3 and one for filter 0; the repeated 0 adds none.
    EXPECT_EQ(Sounds("PHOTO_MODE_SELECT_FILTER"), 2);

    // Leaving: once the view has faded out the effect is off and has no table.
    effect->SetLookupTexture(Render::Texture2D::Create(4, 2));
    State("PhotoStudio");
    // Sixty steps give the fade-out time to finish, as the view goes only after it.
    Step(60);
    EXPECT_FALSE(mediator->GetView());
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_FALSE(effect->GetLookupTexture());
}

TEST_F(PhotoFilterTest, DoneSharesEachTimeAndBackReturnsToTheStudio)
{
    // Replaces the empty configuration from the fixture with one the test holds, so the shared
    // values can be compared with their source.
    auto config = std::make_shared<ModelConfigVO>();
    facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME)->SetCurrentConfig(config);
    // Sent before the state: the registered step takes the slot while it has no view yet.
    facade->SendNotification(BikeloftNotes::PHOTO_MODE_BIKE_SET, 2);
    State("PhotoFilters");
    ASSERT_TRUE(mediator->GetView());
    EXPECT_EQ(mediator->GetSlotIndex(), 2);
    // Drops the notes of the entry, so the counts below come from the two clicks alone.
    recorder->Clear();
    mediator->GetView()->OnClick.Invoke("done");
    mediator->GetView()->OnClick.Invoke("done");
    EXPECT_EQ(recorder->Count(BikeloftNotes::REQUEST_SHARE_IMAGE.GetName()), 2);
    EXPECT_EQ(Sounds("CONFIGURATOR_GENERIC"), 2);
    EXPECT_FALSE(recorder->Has(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName())) << "the step stays";
    // Takes the very last note, so the share request has to follow anything else a click sends.
    const auto share = recorder->GetNotifications().back().GetBody().Record<ShareImageParams>();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->BikeLogoPath, config->GetShareBikeLogoPath());
    EXPECT_EQ(share->ModelSKU, config->GetModelSKU());

    recorder->Clear();
    // The typed null pointer is a go-back note that names no state.
    facade->SendNotification(BikeloftNotes::VIEW_GO_BACK, std::shared_ptr<Bikeloft::AppStateVO>());
    const auto names = recorder->GetNames();
    const auto back =
        std::find(names.begin(), names.end(), Bikeloft::ViewNotes::PHOTO_MODE_BACK_FROM_FILTERS.GetName());
    const auto request =
        std::find(names.begin(), names.end(), BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName());
    // Both notes must be found before their order is compared. A missing request would leave its
    // iterator at the end, and the comparison below would still pass.
    ASSERT_NE(back, names.end());
    ASSERT_NE(request, names.end());
    EXPECT_LT(back, request) << "the studio hears it comes back before the state changes";
}

} // namespace
} // namespace SharedTest
