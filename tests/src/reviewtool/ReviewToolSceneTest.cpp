/*
 * Creates the review tool's scene twice and checks that the second call hands back the first
 * object, with one camera and one event system, and that its canvas scales against a fixed
 * reference size.
 */
#include "tests/src/reviewtool/ReviewToolFixture.h"

#include "src/reviewtool/scene/ReviewToolScene.h"

#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace {

using ReviewTesting::ReviewToolTest;

TEST_F(ReviewToolTest, TheSceneIsMadeOnceWithACanvasScaledFromTheReference)
{
    Engine::GameObject* ui = ReviewTool::ReviewToolScene::Create();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ReviewTool::ReviewToolScene::Create(), ui);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<Render::Camera>().size(), 1u);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<UI::EventSystem>().size(), 1u);
    const auto* scaler = ui->GetComponent<UI::CanvasScaler>();
    ASSERT_TRUE(scaler);
    // These values fit a 1920x1080 reference: 1280/1920 and 720/1080 are both 2/3.
    EXPECT_NEAR(scaler->ComputeScaleFactor({1280, 720}), 2.0f / 3.0f, 1e-4f);
    // A window of another shape meets the reference halfway between its sides.
    EXPECT_NEAR(scaler->ComputeScaleFactor({1920, 540}), std::sqrt(0.5f), 1e-4f);
}

} // namespace
