/*
 * Checks the values derived from screen density and size, the one-time memory decision, and the
 * recursive lookup in the transform tree. The scale tests set a made-up screen through
 * Engine::Screen and then ask the utilities for their result. DPIUtility remembers the density it
 * has read, so a test that changes the density must reset it first, while the drag threshold
 * follows the screen at once.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "src/toolkit/input/DPIUtility.h"
#include "src/utilities/system/Memory.h"
#include "src/toolkit/input/TouchDragThresholdUtil.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ScreenScaleTest : public Engine::Testing::RuntimeTest {
protected:
    ScreenScaleTest() : RuntimeTest(&CoreRuntime::AddLayers) {}
};

TEST_F(ScreenScaleTest, DragThresholdFollowsTheDensity)
{
    // The figures fit 5 pixels per 96 dpi, rounded, with 5 as the lower limit. At 320 dpi this is
    // 16.7, so 17; at 72 dpi it would be 3.75, and the limit applies. An unknown density, given as
    // 0 or NaN, also yields 5.
    const std::pair<float, float> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 5},
        {0, 5},
        {72, 5},
        {96, 5},
        {160, 8},
        {240, 12},
        {320, 17},
        {480, 25},
        {640, 33},
    };
    for (const auto& [dpi, pixels] : cases) {
        Engine::Screen::SetDpi(dpi);
        EXPECT_EQ(TouchDragThresholdUtil::GetPixelThreshold(), pixels) << dpi;
    }
}

TEST_F(ScreenScaleTest, UIScaleOnADevice)
{
    struct Case {
        float dpi;
        int height;
        float scale;
    };
    const Case cases[] = {
        {264, 1536, 1.0f}, {400, 1080, 1.1f}, {326, 640, 0.7f}, {264, 768, 0.8f}, {96, 1080, 0.5f}, {326, 750, 0.9f},
    };
    for (const auto& c : cases) {
        // Without the reset, the remembered density of the first case would be used for the later
        // ones.
        DPIUtility::Reset();
        Engine::Screen::SetDpi(c.dpi);
        // The width follows from a 4:3 screen, for example 2048 for a height of 1536.
        Engine::Screen::SetSize(c.height * 4 / 3, c.height);
        EXPECT_FLOAT_EQ(DPIUtility::UIScale(), c.scale) << c.dpi << " dpi, " << c.height << " px";
    }
    DPIUtility::Reset();
    Engine::Screen::SetDpi(326);
    Engine::Screen::SetSize(1136, 640);
    // This density and height give 0.7, as in the table above. Position and size are both scaled:
    // width 100 becomes 70 and y 20 becomes 14.
    const Engine::Rect scaled = DPIUtility::GetScaledRect(Engine::Rect{10, 20, 100, 50});
    EXPECT_FLOAT_EQ(scaled.width, 70.0f);
    EXPECT_FLOAT_EQ(scaled.y, 14.0f);
}

TEST_F(ScreenScaleTest, DensityIsReadOnceAndZeroMeansTheDesignDensity)
{
    Engine::Screen::SetDpi(0);
    EXPECT_EQ(DPIUtility::Dpi(), DPIUtility::DESIGN_DPI);
    Engine::Screen::SetDpi(400);
    // The first read fixed the value, so the new 400 dpi goes unnoticed until a reset.
    EXPECT_EQ(DPIUtility::Dpi(), DPIUtility::DESIGN_DPI);
    Engine::Screen::SetSize(2000, 1500);
    EXPECT_TRUE(DPIUtility::IsBigScreenForBikeNameEdit()); // 1500 / 264 > 5 inches
    Engine::Screen::SetSize(1600, 1200);
    // 1200 / 264 is about 4.5 inches, below the limit of 5.
    EXPECT_FALSE(DPIUtility::IsBigScreenForBikeNameEdit());
}

TEST_F(ScreenScaleTest, ScaleStyles)
{
    using S = DPIUtility::SCALING;
    // The ratios are 200 / 100 = 2 and 200 / 50 = 4. Fit takes the smaller, so everything stays
    // visible; fill takes the larger, so no gap remains.
    EXPECT_FLOAT_EQ(DPIUtility::CalculateScaleFor(100, 50, 200, 200, S::SCALE_FIT), 2.0f);
    EXPECT_FLOAT_EQ(DPIUtility::CalculateScaleFor(100, 50, 200, 200, S::SCALE_FILL), 4.0f);
    EXPECT_FLOAT_EQ(DPIUtility::CalculateScaleFor(100, 50, 50, 50, S::SCALE_FIT_ONLY_SMALLER), 0.5f);
    // Plain fit would give 2 here, but this style does not enlarge and stops at 1.
    EXPECT_FLOAT_EQ(DPIUtility::CalculateScaleFor(100, 50, 200, 200, S::SCALE_FIT_ONLY_SMALLER), 1.0f);
    // The ratios are 0.5 and 0.4. Fill would take 0.5, but this style does not shrink and stays at
    // 1.
    EXPECT_FLOAT_EQ(DPIUtility::CalculateScaleFor(100, 50, 50, 20, S::SCALE_FILL_ONLY_LARGER), 1.0f);
    EXPECT_FLOAT_EQ(DPIUtility::CalculateScaleFor(100, 50, 200, 200, S::NOSCALE), 1.0f);
}

TEST_F(ScreenScaleTest, LowMemoryIsDecidedOnce)
{
    // The engine reads the machine's memory; only the first read counts.
    const bool first = Memory::LowMemoryDevice();
    EXPECT_EQ(first, Engine::Application::GetSystemMemorySize() <= 1000);
    EXPECT_EQ(Memory::LowMemoryDevice(), first);
}

TEST_F(ScreenScaleTest, FindRecursivePrefersDirectChildrenThenTheFirstSubtree)
{
    // Children are attached in the order of the calls, and that order decides which subtree is
    // searched first.
    auto child = [](Engine::GameObject* aParent, const char* aName) {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        object->GetTransform()->SetParent(aParent->GetTransform());
        return object;
    };
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    Engine::GameObject* a = child(root, "A");
    Engine::GameObject* b = child(root, "B");
    Engine::GameObject* deepInA = child(child(a, "A1"), "Target");
    Engine::GameObject* inB = child(b, "Target");
    // The target below A1 wins although the one in B is nearer to the root: A's subtree is
    // searched to the bottom before B's turn comes.
    EXPECT_EQ(TransformFindRecursiveExtension::FindRecursive(root->GetTransform(), "Target"), deepInA->GetTransform());
    Engine::GameObject* direct = child(root, "Target");
    // A direct child goes before deeper matches, even when it was attached last.
    EXPECT_EQ(TransformFindRecursiveExtension::FindRecursive(root->GetTransform(), "Target"), direct->GetTransform());
    EXPECT_EQ(TransformFindRecursiveExtension::FindRecursive(b->GetTransform(), "Target"), inB->GetTransform());
    // A name that occurs nowhere gives null, so callers have to check the result.
    EXPECT_EQ(TransformFindRecursiveExtension::FindRecursive(root->GetTransform(), "Missing"), nullptr);
}

} // namespace
