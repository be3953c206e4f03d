/*
 * Checks Texture2D and Sprite through their public calls on the device that RenderFixture sets up.
 * Textures are filled with known pixels, sent through encoding, scaling, upload or a copy from a
 * render target, then read back and compared. The tests that use a render target share the global
 * active RenderTexture, so they set it back to null before they end.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/ImageFile.h"
#include "platform/render/Sprite.h"

namespace RenderTest {
namespace {

using Render::Color32;

class RenderTexture2DTest : public RenderFixture {};

TEST_F(RenderTexture2DTest, PngKeepsEveryPixelAndJpegQualityTradesSizeForFidelity)
{
    auto texture = Render::Texture2D::Create(32, 16);
    // Red reaches 248 and green 240 without overflow, while x * y goes up to 465 and wraps, giving
    // blue sharp jumps. Alpha runs from 255 down to 224, so a PNG path that dropped it would fail
    // the comparison.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            texture->SetPixel32(x, y,
                                Color32(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 16),
                                        static_cast<std::uint8_t>((x * y) % 256), static_cast<std::uint8_t>(255 - x)));
    auto fromPng = Render::Texture2D::LoadFromBytes(texture->EncodeToPNG());
    ASSERT_TRUE(fromPng);
    EXPECT_EQ(fromPng->GetPixels32(), texture->GetPixels32());
    EXPECT_EQ(fromPng->GetFormat(), Render::TextureFormat::RGBA32);

    // Mean absolute difference of the green channel over all pixels. The bytes are promoted to int
    // before the subtraction, so a negative difference is kept for std::abs.
    auto error = [&](const std::vector<std::uint8_t>& aJpeg) {
        auto decoded = Render::Texture2D::LoadFromBytes(aJpeg);
        double sum = 0.0;
        for (std::size_t i = 0; i < texture->GetPixels32().size(); ++i) {
            sum += std::abs(decoded->GetPixels32()[i].g - texture->GetPixels32()[i].g);
            EXPECT_EQ(decoded->GetPixels32()[i].a, 255) << "JPEG has no alpha";
        }
        return sum / static_cast<double>(texture->GetPixels32().size());
    };
    const auto high = texture->EncodeToJPG(95);
    const auto low = texture->EncodeToJPG(10);
    // An empty encode ends the test here, before error() dereferences the texture decoded from it.
    ASSERT_FALSE(high.empty());
    ASSERT_FALSE(low.empty());
    EXPECT_GT(high.size(), low.size());
    EXPECT_LT(error(high), error(low));
    EXPECT_LT(error(high), 3.0);
    EXPECT_EQ(Render::Texture2D::LoadFromBytes(high)->GetFormat(), Render::TextureFormat::RGB24);
}

TEST_F(RenderTexture2DTest, ScaleIsBilinearAndResizeStartsAfresh)
{
    auto texture = Render::Texture2D::Create(2, 1);
    texture->SetPixels32({Color32(0, 0, 0, 255), Color32(255, 255, 255, 255)});
    // New pixel x samples the source at (x + 0.5) * 2 / 4 - 0.5, which is -0.25, 0.25, 0.75 and
    // 1.25. The outer two clamp to the end pixels, the inner two mix to 63.75 and 191.25.
    ASSERT_TRUE(texture->Scale(4, 2));
    EXPECT_EQ(texture->GetWidth(), 4);
    EXPECT_EQ(texture->GetHeight(), 2);
    // Samples at the centres of the new pixels: 1/8, 3/8, 5/8, 7/8 of the way.
    const int expected[4] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) {
        // The tolerance of 1 leaves the rounding direction open.
        EXPECT_TRUE(ColorNear(texture->GetPixel32(x, 0), Color32(expected[x], expected[x], expected[x], 255), 1)) << x;
        // The source has one row, so both new rows must be equal.
        EXPECT_EQ(texture->GetPixel32(x, 1), texture->GetPixel32(x, 0));
    }
    // Unlike Scale, Resize drops the old content: all nine pixels start as transparent black.
    ASSERT_TRUE(texture->Resize(3, 3));
    EXPECT_EQ(texture->GetPixels32().size(), 9u);
    EXPECT_EQ(texture->GetPixel32(2, 2), Color32(0, 0, 0, 0));

    auto rgb = Render::Texture2D::Create(1, 1, Render::TextureFormat::RGB24);
    rgb->SetPixel32(0, 0, Color32(1, 2, 3, 4));
    EXPECT_EQ(rgb->GetPixel32(0, 0), Color32(1, 2, 3, 255)) << "RGB textures are opaque";
}

TEST_F(RenderTexture2DTest, AnUploadCanGiveUpThePixels)
{
    auto texture = Render::Texture2D::Create(4, 2);
    texture->SetPixels32(std::vector<Color32>(8, Color32(10, 20, 30, 255)));
    // The second argument gives up the CPU pixels once they are uploaded.
    ASSERT_TRUE(texture->Apply(false, true));
    EXPECT_FALSE(texture->IsReadable());
    EXPECT_TRUE(texture->GetPixels32().empty());
    // Still drawn from its GPU copy; reading, changing or uploading again fails without touching memory.
    EXPECT_NE(texture->GetNativeTexture(), 0u);
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 0, 0, 0));
    // Eight pixels are the right count for 4x2, so the refusal comes from readability and not from
    // a size mismatch.
    EXPECT_FALSE(texture->SetPixels32(std::vector<Color32>(8)));
    texture->SetPixel32(0, 0, Color32(1, 1, 1, 1));
    EXPECT_FALSE(texture->Apply());
    EXPECT_FALSE(texture->Scale(8, 4));
    EXPECT_TRUE(texture->EncodeToPNG().empty());
    EXPECT_TRUE(HasError("Texture2D::GetPixel: the texture is not readable"));
    // New pixels make it readable again.
    ASSERT_TRUE(texture->Resize(2, 2));
    EXPECT_TRUE(texture->IsReadable());
    EXPECT_EQ(texture->GetPixel32(1, 1), Color32(0, 0, 0, 0));
    // A plain upload keeps them.
    auto kept = Render::Texture2D::Create(1, 1);
    ASSERT_TRUE(kept->Apply(false));
    EXPECT_TRUE(kept->IsReadable());
}

TEST_F(RenderTexture2DTest, ReadPixelsCopiesARectangleOfTheActiveTarget)
{
    Render::Camera* camera = MakeCamera(Render::Color(0, 1, 0, 1));
    auto target = Render::RenderTexture::Make(16, 16, 0);
    camera->SetTargetTexture(target);
    ASSERT_TRUE(camera->Render());
    Render::RenderTexture::SetActive(target);
    auto image = Render::Texture2D::Create(8, 8);
    // Copies the 4x4 block at (4,4) to (2,3), so it fills x 2 to 5 and y 3 to 6. Pixel (3,4) is
    // inside, and (6,7) is one step diagonally past the last one.
    ASSERT_TRUE(image->ReadPixels(4, 4, 4, 4, 2, 3));
    Render::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(image->GetPixel32(3, 4), Color32(0, 255, 0, 255));
    EXPECT_EQ(image->GetPixel32(0, 0), Color32(0, 0, 0, 0)) << "outside the copied block";
    EXPECT_EQ(image->GetPixel32(6, 7), Color32(0, 0, 0, 0));
    // Applied pixels reach the GPU: a blit of the image shows them.
    ASSERT_TRUE(image->Apply());
    auto copy = Render::RenderTexture::Make(8, 8, 0);
    ASSERT_TRUE(Render::Graphics::Blit(image, copy));
    // No SetActive comes between Blit and this read, so it depends on the target that Blit leaves
    // active.
    EXPECT_EQ(ReadTarget(8, 8)->GetPixel32(3, 4), Color32(0, 255, 0, 255));
    Render::RenderTexture::SetActive(nullptr);
}

TEST_F(RenderTexture2DTest, SpriteTakesARectangleAndPivotOfItsTexture)
{
    auto texture = Render::Texture2D::Create(64, 32);
    texture->SetName("atlas");
    auto sprite = Render::Sprite::Create(texture, {16.0f, 8.0f, 32.0f, 16.0f}, {0.0f, 1.0f}, 50.0f);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetName(), "atlas");
    EXPECT_EQ(sprite->GetTexture(), texture);
    EXPECT_EQ(sprite->GetPivot(), glm::vec2(0.0f, 1.0f));
    // The pixel rectangle divided by the texture size: 16/64, 8/32, 32/64 and 16/32.
    EXPECT_EQ(sprite->GetUVRect(), (Engine::Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    auto whole = Render::Sprite::Create(texture);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->GetRect(), (Engine::Rect{0.0f, 0.0f, 64.0f, 32.0f}));
}

} // namespace
} // namespace RenderTest
