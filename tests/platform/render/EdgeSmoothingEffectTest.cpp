/*
 * Renders a slanted white square on black with and without the smoothing effect and compares the
 * pictures through EdgeContrast, a measure that grows with the brightness steps between
 * neighbouring pixels. Capture makes each picture from the same camera and scene, so only the
 * sample count and the effect differ. The measure itself is checked apart, on rows of three pixels
 * whose result can be worked out by hand.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/EdgeSmoothingEffect.h"

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;
using Render::RenderTexture;

constexpr int SIDE = 96;

class EdgeSmoothingEffectTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        _camera = MakeCamera(Color(0.0f, 0.0f, 0.0f, 1.0f));
        // A white square turned about the view axis: long edges at a slant, the hardest case for aliasing.
        Render::MeshRenderer* square =
            MakeObject("Square", Render::Mesh::CreateQuad(2.0f, 2.0f), UnlitColor(Color(1.0f, 1.0f, 1.0f, 1.0f)));
        square->GetTransform()->SetEulerAngles({0.0f, 0.0f, 17.0f});
    }

    // The effect is added the first time smoothing is asked for and then stays on the camera,
    // where later calls only enable or disable it. A call with false after one with true therefore
    // runs with a disabled component, which is what the last check of the edge test relies on. An
    // unreadable target yields an empty list.
    std::vector<Color32> Capture(int aSamples, bool aSmoothing)
    {
        auto* effect = _camera->GetGameObject()->GetComponent<Render::EdgeSmoothingEffect>();
        if (aSmoothing && !effect) {
            effect = _camera->GetGameObject()->AddComponent<Render::EdgeSmoothingEffect>();
        }
        if (effect) {
            effect->SetEnabled(aSmoothing);
        }
        auto target = RenderTexture::Make(SIDE, SIDE, 24, aSamples);
        _camera->SetTargetTexture(target);
        EXPECT_TRUE(_camera->Render());
        RenderTexture::SetActive(target);
        auto image = ReadTarget(SIDE, SIDE);
        RenderTexture::SetActive(nullptr);
        _camera->SetTargetTexture(nullptr);
        return image ? image->GetPixels32() : std::vector<Color32>();
    }

    static double MeanLuma(const std::vector<Color32>& aPixels)
    {
        double sum = 0.0;
        for (const Color32& c : aPixels) {
            sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
        }
        // No pixels count as black, which avoids dividing by zero.
        return aPixels.empty() ? 0.0 : sum / static_cast<double>(aPixels.size());
    }

    Render::Camera* _camera = nullptr;
};

TEST_F(EdgeSmoothingEffectTest, EdgesComeOutAtLeastAsSmoothAsTwoSamplesAndFlatAreasUnchanged)
{
    const std::vector<Color32> hard = Capture(1, false);
    const std::vector<Color32> twoSamples = Capture(2, false);
    const std::vector<Color32> smoothed = Capture(1, true);
    // An empty capture has to stop the test here, since the pixels are indexed directly further
    // down.
    ASSERT_EQ(hard.size(), static_cast<std::size_t>(SIDE * SIDE));
    ASSERT_EQ(smoothed.size(), hard.size());

    const double hardContrast = Render::EdgeSmoothingEffect::EdgeContrast(hard, SIDE, SIDE);
    const double twoSampleContrast = Render::EdgeSmoothingEffect::EdgeContrast(twoSamples, SIDE, SIDE);
    const double smoothedContrast = Render::EdgeSmoothingEffect::EdgeContrast(smoothed, SIDE, SIDE);
    ASSERT_GT(hardContrast, 50.0) << "the square's edges alias without anti-aliasing";
    EXPECT_LT(twoSampleContrast, hardContrast);
    EXPECT_LE(smoothedContrast, twoSampleContrast) << hardContrast << " without anti-aliasing";

    // Only edges change: the square's middle and the background's corners
    // stay exact, and the covered area stays the same.
    for (const auto& [x, y] : {std::pair{SIDE / 2, SIDE / 2}, std::pair{1, 1}, std::pair{SIDE - 2, SIDE - 2}}) {
        const std::size_t at = static_cast<std::size_t>(y * SIDE + x);
        EXPECT_EQ(smoothed[at].r, hard[at].r) << x << "," << y;
        EXPECT_EQ(smoothed[at].g, hard[at].g) << x << "," << y;
    }
    // Smoothing may spread brightness across an edge but hardly add or remove any, so the mean may
    // drift by 3 percent at most.
    EXPECT_NEAR(MeanLuma(smoothed), MeanLuma(hard), MeanLuma(hard) * 0.03);

    // Turned off again, the camera draws as before.
    const std::vector<Color32> again = Capture(1, false);
    EXPECT_DOUBLE_EQ(Render::EdgeSmoothingEffect::EdgeContrast(again, SIDE, SIDE), hardContrast);
}

TEST(EdgeSmoothingMeasureTest, OneHardStepCountsOneAndHalfStepsLess)
{
    const Color32 black(0, 0, 0, 255);
    const Color32 white(255, 255, 255, 255);
    const Color32 grey(128, 128, 128, 255);
    struct Case {
        std::vector<Color32> Row;
        double Contrast;
    };
    // The numbers fit a sum of squared steps: black, grey, white gives (128/255)² + (127/255)²,
    // about 0.252 + 0.248 = 0.5, while plain differences would add up to 1 as for the hard step.
    // Splitting one step in two is thus what lowers the measure.
    for (const Case& c : std::vector<Case>{{{black, black, black}, 0.0},
                                           {{black, white, white}, 1.0},
                                           {{black, grey, white}, 0.5},
                                           {{black, white, black}, 2.0}}) {
        EXPECT_NEAR(Render::EdgeSmoothingEffect::EdgeContrast(c.Row, 3, 1), c.Contrast, 0.01);
    }
    EXPECT_EQ(Render::EdgeSmoothingEffect::EdgeContrast({black, white}, 4, 2), 0.0) << "too few pixels for the size";
}

} // namespace
} // namespace RenderTest
