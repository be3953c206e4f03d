// The part configurator's view on its template: the header, the selection
// events, the disabled 3D carousel and the mode's panel and carousel.

#include "tests/src/shared/SharedFixture.h"

#include "platform/content/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/BikeConfiguratorVO.h"
#include "src/configurator/components/BikePartConfiguratorBehavior.h"
#include "src/configurator/components/OptionalPartUI.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"
#include "src/configurator/components/PartsCarousel3D.h"
#include "src/configurator/components/ReplaceablePartUI.h"

namespace SharedTest {
namespace {

using Mode = BikePartConfiguratorBehavior::EDIT_MODE;
constexpr const char* kView = "UI/BikePartConfiguratorView";

class PartConfiguratorViewTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* object =
            Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Views/BikePartConfiguratorView"));
        ASSERT_TRUE(object) << ::testing::PrintToString(engineWarnings);
        object->SetName("BikePartConfiguratorView");
        object->GetTransform()->SetParent(ui->GetTransform(), false);
        EXPECT_TRUE(engineWarnings.empty()) << ::testing::PrintToString(engineWarnings);
        view = object->GetComponent<BikePartConfiguratorBehavior>();
        ASSERT_TRUE(view);
        view->OnAnySelectionChanged.AddListener([this](int aIndex) { any.push_back(aIndex); });
        view->onSelectionChange.AddListener(
            [this](const std::shared_ptr<PartVO>& aPart, int) { parts.push_back(aPart ? aPart->ID : "none"); });
    }

    // aCount seats with their preview objects.
    static std::shared_ptr<BikeConfiguratorVO> Seats(int aCount, int aStart)
    {
        std::vector<std::shared_ptr<PartVO>> offered;
        std::vector<Engine::Ref<Engine::GameObject>> previews;
        for (int i = 0; i < aCount; ++i) {
            auto part = std::make_shared<PartVO>();
            part->ID = "SEAT" + std::to_string(i);
            part->PartCategoryTranslated = "Comfort";
            offered.push_back(part);
            previews.emplace_back(Engine::GameObject::Create("Preview" + std::to_string(i)));
        }
        return std::make_shared<BikeConfiguratorVO>(offered, previews, aStart);
    }

    std::string Header() const
    {
        const std::string at = std::string(kView) + "/Header/PartIndexLabel";
        return TextAt(at) + "|" + TextAt(at + "/PartsTotalLabel") + "|" +
               TextAt(at + "/PartsTotalLabel/PartCategoryLabel");
    }

    BikePartConfiguratorBehavior* view = nullptr;
    std::vector<int> any;
    std::vector<std::string> parts;
};

TEST_F(PartConfiguratorViewTest, TheHeaderCountsTheSelectionOfTheCarousel)
{
    // No carousel template: index 0 of 0, the first part's category.
    view->CarouselTemplate3D.clear();
    view->PrepareUIForPartCategory(Seats(7, 2), Mode::EDIT_MODE_3D_CAROUSEL);
    EXPECT_EQ(Header(), "0 |/ 0|Comfort");
    EXPECT_EQ(view->GetSelectedIndex(), 0);
    view->ResetUI();
    view->CarouselTemplate3D = "Prefabs/Components/PartsCarousel3D";
    view->PrepareUIForPartCategory(Seats(7, 2), Mode::EDIT_MODE_3D_CAROUSEL);
    EXPECT_EQ(Header(), "3 |/ 7|Comfort");
    EXPECT_TRUE(Find(std::string(kView) + "/ReplacementPartUI")->IsActiveSelf());
    EXPECT_FALSE(Find(std::string(kView) + "/OptionalPartUI")->IsActiveSelf());
    EXPECT_EQ(view->GetSelectedPart()->ID, "SEAT2");
    EXPECT_EQ(view->GetSelectedPartObject()->GetName(), "Preview2");
    EXPECT_EQ(view->GetColorWheelTransform(), view->GetReplaceablePartUI()->GetColorWheelTransform());
    // A step of the carousel: the part and its index, then any selection.
    view->GetReplaceablePartUI()->GetCarousel()->AdvanceRight();
    EXPECT_EQ(parts, std::vector<std::string>{"SEAT3"});
    EXPECT_EQ(any, std::vector<int>{3});
    EXPECT_EQ(Header(), "4 |/ 7|Comfort");
}

TEST_F(PartConfiguratorViewTest, ASelectionWithoutAPartRaisesOnlyTheAnySelectionEvent)
{
    view->PrepareUIForPartCategory(Seats(2, -1), Mode::EDIT_MODE_2D_CAROUSEL);
    EXPECT_EQ(any, std::vector<int>{-1}) << "the list's fill selects nothing";
    EXPECT_TRUE(parts.empty());
    ASSERT_TRUE(view->GetOptionalPartUI()->GetCarousel());
    EXPECT_EQ(Find(kView)->GetTransform()->GetChild(0)->GetGameObject(),
              view->GetOptionalPartUI()->GetCarousel()->GetGameObject())
        << "the list lies behind the view's other elements";
    view->GetOptionalPartUI()->GetCarousel()->SetHighlightedItem(5);
    EXPECT_EQ(any, (std::vector<int>{-1, 5}));
    EXPECT_TRUE(parts.empty());
    // Added parts are marked in the list.
    view->SetAddedPartsList({"SEAT1"});
    EXPECT_TRUE(view->GetOptionalPartUI()->GetCarousel()->GetItem(1)->GetAdded());
    EXPECT_FALSE(view->GetOptionalPartUI()->GetCarousel()->GetItem(0)->GetAdded());
}

TEST_F(PartConfiguratorViewTest, ADisabledCarouselHidesDoneAndHeaderAndItsDetails)
{
    view->PrepareUIForPartCategory(Seats(3, 0), Mode::EDIT_MODE_3D_CAROUSEL);
    view->Disable3DCarousel(true);
    EXPECT_FALSE(Find(std::string(kView) + "/DoneButton")->IsActiveSelf());
    EXPECT_FALSE(Find(std::string(kView) + "/Header")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Find(std::string(kView) + "/ReplacementPartUI")->GetComponent<UI::CanvasGroup>()->GetAlpha(), 0.0f);
    EXPECT_FALSE(view->GetReplaceablePartUI()->GetCarousel()->IsEnabled());
    view->Disable3DCarousel(false);
    EXPECT_TRUE(Find(std::string(kView) + "/DoneButton")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Find(std::string(kView) + "/ReplacementPartUI")->GetComponent<UI::CanvasGroup>()->GetAlpha(), 1.0f);
    // Closing empties the view at once.
    view->ResetUI();
    Step();
    EXPECT_FALSE(view->GetReplaceablePartUI()->GetCarousel());
    EXPECT_FALSE(view->GetSelectedPart());
}

// The 3D row stands in the scene, not below the view: a view destroyed while
// it shows one (the app closing, its scene going) takes the row with it, and
// the row's frames until then no longer reach the destroyed panel.
TEST_F(PartConfiguratorViewTest, DestroyingTheViewTakesItsCarouselAlong)
{
    view->PrepareUIForPartCategory(Seats(3, 1), Mode::EDIT_MODE_3D_CAROUSEL);
    Engine::Ref<PartsCarousel3D> carousel(view->GetReplaceablePartUI()->GetCarousel());
    ASSERT_TRUE(carousel);
    Engine::Destroy(Find(kView));
    // The panel goes at the end of this frame, the row at the latest in the next.
    Step();
    Step();
    EXPECT_FALSE(carousel);
}

} // namespace
} // namespace SharedTest
