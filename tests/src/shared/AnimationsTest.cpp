/*
 * Checks a fade, a scale pulse and the colour wheel builder against hand-worked numbers. The
 * animation tests attach a component to a new object, start it, advance time with Step or
 * StepSeconds and read alpha or scale back, so their results depend on the 1/60 s frame. The wheel
 * tests need no stepping: they compare what static ColorWheelTexture functions return.
 */
#include "SharedFixture.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "src/shared/animations/BlinkAnimation.h"
#include "src/shared/animations/ColorWheelTexture.h"
#include "src/shared/animations/FadeInOutAnimation.h"

#include <cmath>

namespace SharedTest {
namespace {

using Color32 = Render::Color32;

class AnimationsTest : public SharedFixture {};

TEST_F(AnimationsTest, AFadeInWaitsForItsDelayThenRampsFromZero)
{
    Engine::GameObject* object = Engine::GameObject::Create("Fading");
    auto* group = object->AddComponent<UI::CanvasGroup>();
    // 0.4 is neither end of the fade, so the checks can tell the wait, which leaves it alone, from
    // the ramp, which starts at 0.
    group->SetAlpha(0.4f);
    auto* fade = object->AddComponent<FadeInOutAnimation>();
    Step();
    fade->FadeIn(1.0f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.4f);
    // Six frames are 0.1 s, and alpha 0.2 by then means a ramp of 0.5 s. The tolerance is below
    // one frame's step of about 0.033, so being a frame off fails.
    Step(6);
    EXPECT_NEAR(group->GetAlpha(), 0.2f, 0.02f);
    EXPECT_TRUE(fade->IsRunning());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_FALSE(fade->IsRunning());

    // Already at the target: nothing changes and the fade stays pending.
    group->SetAlpha(0.0f);
    fade->FadeOut();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    EXPECT_TRUE(fade->IsRunning());
}

TEST_F(AnimationsTest, APulseGrowsToItsAmplitudeAndReportsOnceAFrameAfterItEnds)
{
    struct Case {
        float start;
        float peak;
    };
    // The amplitude is relative to the starting scale: 1.5 * 1.2 = 1.8. An absolute 0.2 would pass
    // the first case and fail the second.
    for (const Case test : {Case{1.0f, 1.2f}, Case{1.5f, 1.8f}}) {
        SCOPED_TRACE(test.start);
        Engine::GameObject* object = Engine::GameObject::Create("Pulsing");
        object->GetTransform()->SetLocalScale(glm::vec3(test.start));
        auto* pulse = object->AddComponent<BlinkAnimation>();
        int completed = 0;
        pulse->OnAnimationCompleted = [&completed] { ++completed; };
        pulse->Run();
        // A second Run during the pulse must neither lengthen it nor add a report, or the 13
        // frames and the single completion below would not hold.
        pulse->Run();
        float highest = 0.0f;
        int frames = 0;
        // The cap makes a pulse that never leaves RUNNING fail the frame count instead of hanging
        // the test.
        while (pulse->GetState() == BlinkAnimation::STATES::RUNNING && frames < 100) {
            Step();
            ++frames;
            highest = std::max(highest, object->GetTransform()->GetLocalScale().x);
            if (pulse->GetState() == BlinkAnimation::STATES::RUNNING) {
                EXPECT_EQ(completed, 0);
            }
        }
        // 0.2 s of 1/60 s frames, then the frame that reports.
        EXPECT_EQ(frames, 13);
        EXPECT_EQ(completed, 1);
        EXPECT_LE(highest, test.peak + 1e-5f);
        EXPECT_GT(highest, test.peak - 0.01f);
        EXPECT_NEAR(object->GetTransform()->GetLocalScale().y, test.start, 1e-5f);
        Step(5);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(AnimationsTest, TheGapBuilderWidensTheSelectedColourToTheMinimumAngle)
{
    const std::vector<Color32> six = {{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255},
                                      {4, 0, 0, 255}, {5, 0, 0, 255}, {6, 0, 0, 255}};
    const std::vector<Color32> four(six.begin(), six.begin() + 4);
    struct Case {
        const std::vector<Color32>* colors;
        int partSize;
        int selected;
        std::vector<int> reds;
    };
    // Six colours get 60 degrees each, and a part size of 4 asks for 360 / 4 = 90, so colour 3 is
    // repeated next to itself: two of seven slices give it about 103. Four colours already have 90
    // each. An index past the end or a part size of 0 returns the list unchanged.
    const Case cases[] = {
        {&four, 4, 0, {1, 2, 3, 4}},
        {&six, 4, 2, {1, 2, 3, 3, 4, 5, 6}},
        {&six, 4, 9, {1, 2, 3, 4, 5, 6}},
        {&six, 0, 2, {1, 2, 3, 4, 5, 6}},
        // 360 / 7 is 51 in whole degrees: 60 is wide enough.
        {&six, 7, 2, {1, 2, 3, 4, 5, 6}},
        // 360 / 5 = 72 > 60: b = ceil(360 / (288 / 6)) = 8.
        {&six, 5, 0, {1, 1, 2, 3, 4, 5, 6}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.partSize) + "/" + std::to_string(test.selected));
        std::vector<int> reds;
        for (const Color32& color : ColorWheelTexture::WidenSelected(*test.colors, test.partSize, test.selected)) {
            reds.push_back(color.r);
        }
        EXPECT_EQ(reds, test.reds);
        // With false as the last argument no texture is made, yet PartCount still counts the
        // widened list.
        const auto data = ColorWheelTexture::CreateColorsTextureWithGap(*test.colors, 64, 0.2f, 0.9f, test.partSize,
                                                                        test.selected, false);
        EXPECT_EQ(data.PartCount, static_cast<int>(test.reds.size()));
        EXPECT_EQ(data.Tex, nullptr);
    }
}

TEST_F(AnimationsTest, TheRingHasSoftEdgesAndClockwiseSectorsFromTwelveOClock)
{
    EXPECT_EQ(ColorWheelTexture::SmoothAlpha(60.0f, 20.0f, 80.0f), 255);
    // w = 3: a quarter into the inner edge, then the outer edge.
    EXPECT_EQ(ColorWheelTexture::SmoothAlpha(20.75f, 20.0f, 80.0f), 64);
    EXPECT_EQ(ColorWheelTexture::SmoothAlpha(20.0f, 20.0f, 80.0f), 0);
    // 255 - round(127.5), the half going to the even 128.
    EXPECT_EQ(ColorWheelTexture::SmoothAlpha(78.5f, 20.0f, 80.0f), 127);
    EXPECT_EQ(ColorWheelTexture::SmoothAlpha(80.0f, 20.0f, 80.0f), 0);
    // Halves round to even: 0.5 / 3 * 255 = 42.5.
    EXPECT_EQ(ColorWheelTexture::SmoothAlpha(20.5f, 20.0f, 80.0f), 42);

    // The input alpha of 10 must not reach the pixels: inside the ring 255 is expected, so alpha
    // comes from the distance to the edges.
    const std::vector<Color32> colors = {{255, 0, 0, 10}, {0, 255, 0, 10}, {0, 0, 255, 10}, {255, 255, 0, 10}};
    auto sprite = ColorWheelTexture::CreateColorsTexture(colors, 100, 0.4f, 0.9f);
    ASSERT_NE(sprite, nullptr);
    const Render::Texture2D& texture = *sprite->GetTexture();
    EXPECT_EQ(texture.GetWidth(), 100);
    EXPECT_EQ(sprite->GetPivot(), glm::vec2(0.5f));
    // Centre (50, 50); rows count from the bottom, so "up" is a higher row.
    const auto at = [&texture](int aX, int aY) { return texture.GetPixel32(aX, aY); };
    // Taken as fractions of the half width 50, 0.4 and 0.9 give radii of 20 and 45, so these
    // points, 35 pixels from the centre, lie clear of both soft edges.
    EXPECT_EQ(at(50, 85).r, 255);
    EXPECT_EQ(at(50, 85).g, 0);
    EXPECT_EQ(at(50, 85).a, 255);
    EXPECT_EQ(at(85, 50).g, 255);
    EXPECT_EQ(at(50, 15).b, 255);
    EXPECT_EQ(at(15, 50).r, 255);
    EXPECT_EQ(at(15, 50).g, 255);
    // Inside the hole and outside the ring: transparent.
    EXPECT_EQ(at(50, 50).a, 0);
    EXPECT_EQ(at(2, 2).a, 0);
}

} // namespace
} // namespace SharedTest
