/*
 * Draws an overlay through a sprite batch, switches quality levels and provokes GL errors, then
 * checks pixels, sample counts and reported messages. The overlay is a callback that runs during a
 * player step, after which the finished target is read back. Batch state, the quality level and
 * pending GL errors all last from one call to the next, so the order of calls within each test
 * matters.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/GlHeaders.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/SpriteBatch.h"

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;

class RenderOverlayTest : public RenderFixture {};

TEST_F(RenderOverlayTest, OverlaysDrawOverTheCamerasWithScissorAndStencilMasks)
{
    MakeCamera(Color(0, 0, 1, 1));
    auto texture = Render::Texture2D::Create(2, 2);
    texture->SetPixels32(std::vector<Color32>(4, Color32(255, 255, 255, 255)));
    Render::SpriteBatch batch;
    // The callback holds `batch` and `texture` by reference and runs inside Step below, so both
    // must live until then.
    Render::Renderer::AddOverlay(
        [&] {
            // A failure here leaves only the callback; the test goes on to the pixel checks.
            ASSERT_TRUE(batch.Begin());
            EXPECT_EQ(batch.GetTargetSize(), glm::ivec2(kWidth, kHeight));
            // A half-transparent red panel over the left half.
            batch.DrawQuad(texture, {0.0f, 0.0f, 32.0f, 48.0f}, {0, 0, 1, 1}, Color(1, 0, 0, 0.5f));
            // A green quad cut by a scissor to x 40..50.
            batch.SetScissor({40.0f, 0.0f, 10.0f, 48.0f});
            batch.DrawQuad(nullptr, {34.0f, 10.0f, 30.0f, 10.0f}, {0, 0, 1, 1}, Color(0, 1, 0, 1));
            // Left on, the scissor would end at x 50 and cut away the white pixel expected at (50,
            // 35).
            batch.ClearScissor();
            // A mask over rows 30..40 lets a white quad show only there.
            batch.ClearStencil();
            batch.SetStencil(Render::StencilMode::Push, 1);
            // The mask quad should mark the stencil and leave the picture alone, so colour writes
            // go off for it and come back before the white quad.
            batch.SetColorWrite(false);
            batch.DrawQuad(nullptr, {34.0f, 30.0f, 30.0f, 10.0f});
            batch.SetColorWrite(true);
            batch.SetStencil(Render::StencilMode::Test, 1);
            batch.DrawQuad(nullptr, {34.0f, 25.0f, 30.0f, 23.0f}, {0, 0, 1, 1}, Color(1, 1, 1, 1));
            batch.SetStencil(Render::StencilMode::Off, 0);
            batch.End();
        },
        10);
    Render::Renderer::Install();
    Engine::Player::Step();
    auto image = ReadTarget(kWidth, kHeight);
    // Half of red over blue: 255 * 0.5 is 127.5 in both channels, hence 128 with a tolerance of 2.
    EXPECT_TRUE(ColorNear(image->GetPixel32(10, 24), Color32(128, 0, 128, 255), 2));
    EXPECT_TRUE(ColorNear(image->GetPixel32(45, 15), Color32(0, 255, 0, 255), 1));
    EXPECT_TRUE(ColorNear(image->GetPixel32(36, 15), Color32(0, 0, 255, 255), 1)) << "outside the scissor";
    // The white quad spans rows 25 to 48, so all three probes lie inside it and only the mask
    // tells row 35 from rows 27 and 45.
    EXPECT_TRUE(ColorNear(image->GetPixel32(50, 35), Color32(255, 255, 255, 255), 1));
    EXPECT_TRUE(ColorNear(image->GetPixel32(50, 27), Color32(0, 0, 255, 255), 1)) << "outside the mask";
    EXPECT_TRUE(ColorNear(image->GetPixel32(50, 45), Color32(0, 0, 255, 255), 1)) << "outside the mask";
}

TEST_F(RenderOverlayTest, QualityLevelsSetTheScreensSamples)
{
    const auto names = Render::QualitySettings::GetNames();
    ASSERT_FALSE(names.empty());
    Render::QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(Render::QualitySettings::GetQualityLevel(), 0);
    ASSERT_TRUE(Render::GraphicsDevice::GetScreenTexture());
    EXPECT_EQ(Render::GraphicsDevice::GetScreenTexture()->GetAntiAliasing(), 1);
    Render::QualitySettings::SetQualityLevel(static_cast<int>(names.size()) - 1);
    EXPECT_GT(Render::GraphicsDevice::GetScreenTexture()->GetAntiAliasing(), 1);
    // One past the last level: an error is reported and the level stays at the highest, set just
    // before.
    Render::QualitySettings::SetQualityLevel(static_cast<int>(names.size()));
    EXPECT_EQ(Render::QualitySettings::GetQualityLevel(), static_cast<int>(names.size()) - 1);
    EXPECT_TRUE(HasError("quality level"));
}

TEST_F(RenderOverlayTest, GlCheckDrainsEveryPendingError)
{
    EXPECT_EQ(std::getenv("DISPLAY"), nullptr);
    EXPECT_TRUE(Render::GraphicsDevice::IsHeadless());
    EXPECT_FALSE(Render::GraphicsDevice::GetRendererName().empty());
    // Both calls pass arguments GL rejects, so at least one error is pending when GlCheck runs.
    glEnable(0x7fff);
    glLineWidth(-1.0f);
    EXPECT_FALSE(Render::GlCheck("provoked"));
    EXPECT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("provoked"), std::string::npos);
    // Passes only if the first check left no error behind.
    EXPECT_TRUE(Render::GlCheck("after"));
}

} // namespace
} // namespace RenderTest
