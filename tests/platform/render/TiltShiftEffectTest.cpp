/*
 * Runs TiltShiftEffect once over a striped picture and measures how grey chosen rows of the result
 * have become. Stripes() supplies the input, a blit puts it into the source target, the effect is
 * called directly without a camera, and RowBlur() scores rows of the pixels read back.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TiltShiftEffect.h"

#include <cstdlib>

namespace RenderTest {
namespace {

using Render::Color32;
using Render::RenderTexture;

constexpr int WIDTH = 64;
constexpr int HEIGHT = 96;

// Black and white columns one pixel wide: any blur shows as grey.
std::shared_ptr<Render::Texture2D> Stripes()
{
    auto texture = Render::Texture2D::Create(WIDTH, HEIGHT);
    std::vector<Color32> pixels(static_cast<std::size_t>(WIDTH * HEIGHT));
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const std::uint8_t v = x % 2 == 0 ? 255 : 0;
            pixels[static_cast<std::size_t>(y * WIDTH + x)] = Color32{v, v, v, 255};
        }
    }
    // The pixels must be uploaded with Apply before Blit can draw them.
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// How far a row is from black and white: 0 sharp, 127 all grey.
double RowBlur(const std::vector<Color32>& aPixels, int aRow)
{
    double sum = 0.0;
    for (int x = 0; x < WIDTH; ++x) {
        const int v = aPixels[static_cast<std::size_t>(aRow * WIDTH + x)].r;
        // Distance to the nearer extreme: 200 counts 55, 100 counts 100, and both 0 and 255 count
        // nothing. Red alone is enough since the picture is grey.
        sum += std::min(v, 255 - v);
    }
    return sum / WIDTH;
}

class TiltShiftEffectTest : public RenderFixture {};

TEST_F(TiltShiftEffectTest, TheMiddleBandStaysSharpAndTheBlurGrowsTowardsTopAndBottom)
{
    auto source = RenderTexture::Make(WIDTH, HEIGHT, 0, 1);
    auto target = RenderTexture::Make(WIDTH, HEIGHT, 0, 1);
    ASSERT_TRUE(Render::Graphics::Blit(Stripes(), source));
    auto* effect = Engine::GameObject::Create("Camera")->AddComponent<Render::TiltShiftEffect>();
    effect->blurArea = 0.3f;
    effect->maxBlurSize = 6.0f;
    effect->OnRenderImage(source, target);
    // ReadTarget reads the active target, so the result is made active just for the read.
    RenderTexture::SetActive(target);
    auto image = ReadTarget(WIDTH, HEIGHT);
    RenderTexture::SetActive(nullptr);
    ASSERT_TRUE(image);
    const std::vector<Color32>& pixels = image->GetPixels32();

    EXPECT_LT(RowBlur(pixels, HEIGHT / 2), 2.0) << "the middle";
    EXPECT_LT(RowBlur(pixels, HEIGHT / 2 + 12), 2.0) << "inside the band";
    // Rows 94 and 1 are mirror images of each other in 96 rows, so both ends are tested at the
    // same distance from the middle.
    const double top = RowBlur(pixels, HEIGHT - 2);
    const double bottom = RowBlur(pixels, 1);
    // Row 48 + 28 = 76, past the sharp band but short of the edge: it must be blurred, yet less
    // than the top.
    const double between = RowBlur(pixels, HEIGHT / 2 + HEIGHT * 3 / 10);
    EXPECT_GT(top, 60.0);
    EXPECT_GT(bottom, 60.0);
    EXPECT_GT(between, 2.0);
    EXPECT_LT(between, top);
    EXPECT_FALSE(HasError("TiltShift"));
}

} // namespace
} // namespace RenderTest
