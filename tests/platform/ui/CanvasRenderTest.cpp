/*
 * Draws canvases into a 160 x 120 surface, reads the result back and compares pixels. Each test
 * puts boxes, texts or sprites over the black background made in SetUp, takes a picture by
 * screenshot, frame capture or render texture, and probes points whose colour follows from the
 * layout. Pixel and layout coordinates both start at the lower left, so a box at {10, 10} covers
 * pixels from (10, 10) upwards. Where glyph shapes make exact points unreliable, pixels of a
 * colour are counted instead.
 */
#include "tests/support/DrawnUiFixture.h"

#include "platform/render/Color.h"
#include "platform/render/GlCheck.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"

#include <cstdlib>
#include <filesystem>

namespace UiTest {
namespace {

using Render::Color32;

// Headless EGL, no display; a 160 x 120 screen keeps llvmpipe quick.
class CanvasRenderTest : public DrawnUiFixture {
protected:
    static constexpr int kScreenW = 160;
    static constexpr int kScreenH = 120;

    CanvasRenderTest() : DrawnUiFixture(kScreenW, kScreenH) {}

    void SetUp() override
    {
        DrawnUiFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // test the code below would go on with a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        // Opaque black over the whole screen gives a known colour wherever a test draws nothing.
        // It is made first, so boxes added later under the same parent lie on top.
        Box("Background", {0, 0}, {kScreenW, kScreenH}, {0, 0, 0, 1});
    }

    void TearDown() override
    {
        // Asked before the base TearDown, while the fixture is still up, so a GL error raised by
        // the drawing is reported with the test that caused it.
        EXPECT_TRUE(Render::GlCheck("canvas render test end"));
        DrawnUiFixture::TearDown();
    }

    // Compares red, green and blue within aTolerance steps and leaves alpha out. The slack takes
    // in rounding: 0.5 * 255 = 127.5 may be stored as 127 or 128.
    static bool Near(const Color32& aActual, const Color32& aExpected, int aTolerance = 3)
    {
        auto near = [aTolerance](int a, int b) { return std::abs(a - b) <= aTolerance; };
        return near(aActual.r, aExpected.r) && near(aActual.g, aExpected.g) && near(aActual.b, aExpected.b);
    }

    static std::string Describe(const Color32& aColor)
    {
        return "(" + std::to_string(aColor.r) + ", " + std::to_string(aColor.g) + ", " + std::to_string(aColor.b) + ")";
    }

    // Pixels inside a screen rectangle that aTest holds for.
    template <typename Test>
    static int CountPixels(const Render::Texture2D& aImage, int aX0, int aY0, int aX1, int aY1, Test aTest)
    {
        // The upper bounds are exclusive: 60 to 150 looks at columns 60 through 149. The rectangle
        // must lie within the image, as nothing here clamps it.
        int count = 0;
        for (int y = aY0; y < aY1; ++y) {
            for (int x = aX0; x < aX1; ++x) {
                count += aTest(aImage.GetPixel32(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // Pixels brighter than aLevel inside a screen rectangle.
    static int BrightPixels(const Render::Texture2D& aImage, int aX0, int aY0, int aX1, int aY1, int aLevel = 128)
    {
        // Looks at red alone, which is enough for white text on black but would also count a red
        // box.
        return CountPixels(aImage, aX0, aY0, aX1, aY1, [aLevel](const Color32& aPixel) { return aPixel.r > aLevel; });
    }

    // Keeps the picture for a person to look at; no expectation depends on it. It goes to
    // ui-test-out below the directory named by the environment, or below the temporary directory
    // of googletest when the variable is not set.
    void Save(const Render::Texture2D& aImage, const char* aName)
    {
        const char* binary = std::getenv("BIKELOFT_BINARY_DIR");
        std::filesystem::path dir = std::filesystem::path(binary ? binary : ::testing::TempDir()) / "ui-test-out";
        std::filesystem::create_directories(dir);
        Render::ImageFile::WriteBytes((dir / aName).string(), aImage.EncodeToPNG());
    }
};

TEST_F(CanvasRenderTest, ImagesTextsGroupsAndMasksLandWhereTheirRectanglesAre)
{
    Box("Red", {10, 10}, {40, 30}, {1, 0, 0, 1});
    UI::Image* faded = Box("Faded", {100, 80}, {50, 30}, {0, 0, 1, 1});
    // Halves the opacity through the group and not the image's colour, so the blue probe at (125,
    // 95) shows that group alpha reaches the drawn vertices.
    faded->GetGameObject()->AddComponent<UI::CanvasGroup>()->SetAlpha(0.5f);

    UI::RectTransform* label = MakeRect("Label", Root(), {0, 0}, {0, 0}, {60, 10}, {90, 50}, {0, 0});
    auto* text = label->GetGameObject()->AddComponent<UI::Text>();
    text->SetText("HI");
    text->SetFontSize(40);
    text->SetFontStyle(UI::FontStyle::Bold);
    text->SetAlignment(UI::TextAnchor::MiddleCenter);

    // The viewport is itself fully transparent, so whatever shows inside the mask comes from the
    // child.
    UI::Image* viewport = Box("Viewport", {20, 60}, {40, 40}, {0, 0, 0, 0});
    viewport->GetGameObject()->AddComponent<UI::RectMask2D>();
    // Starting at (20, 60) minus 20, the child spans x 0 to 80 and y 40 to 120, while the mask
    // leaves x 20 to 60 and y 60 to 100. The probes at (10, 80) and (40, 105) are therefore inside
    // the child and black through clipping alone.
    Box("Inside", {-20, -20}, {80, 80}, {0, 1, 0, 1}, viewport->GetTransform());

    auto shot = UI::UiDriver::Screenshot();
    ASSERT_TRUE(shot);
    Save(*shot, "canvas.png");

    // Points keep at least two pixels away from the edges of the boxes, so edge rounding cannot
    // change the outcome.
    const struct {
        int x;
        int y;
        Color32 expected;
        const char* what;
    } probes[] = {
        {12, 12, {255, 0, 0, 255}, "red image, lower left"},
        {48, 38, {255, 0, 0, 255}, "red image, upper right"},
        {52, 20, {0, 0, 0, 255}, "right of the red image"},
        {125, 95, {0, 0, 128, 255}, "half-transparent blue over black"},
        {40, 80, {0, 255, 0, 255}, "green inside the mask"},
        {10, 80, {0, 0, 0, 255}, "green clipped left of the mask"},
        {40, 105, {0, 0, 0, 255}, "green clipped above the mask"},
    };
    for (const auto& probe : probes) {
        const Color32 actual = shot->GetPixel32(probe.x, probe.y);
        EXPECT_TRUE(Near(actual, probe.expected)) << probe.what << ": " << Describe(actual);
    }
    // The white text lies inside its rectangle, around its centre.
    const int inside = BrightPixels(*shot, 60, 10, 150, 60);
    EXPECT_GT(inside, 150);
    // The whole label minus an inner part, 15 pixels narrower at the sides and 5 at top and
    // bottom. A difference of 0 means no bright pixel in that margin, so the text is centred and
    // not cut at an edge.
    EXPECT_EQ(BrightPixels(*shot, 60, 10, 150, 60) - BrightPixels(*shot, 75, 15, 135, 55), 0);
    EXPECT_GT(UI::UIRenderer::GetLastDrawCallCount(), 0);
}

TEST_F(CanvasRenderTest, ACaptureIsTheDrawnFrameOnceAsked)
{
    Box("Red", {0, 0}, {kScreenW, kScreenH}, {1, 0, 0, 1});
    int delivered = 0;
    std::shared_ptr<Render::Texture2D> shot;
    // The callback writes to locals by reference, so it has to run before the test returns; the
    // frames stepped below see to that.
    Render::Renderer::CaptureNextFrame([&](std::shared_ptr<Render::Texture2D> aImage) {
        ++delivered;
        shot = std::move(aImage);
    });
    // More frames than needed: the request must be used up by one of them, so delivered stays 1
    // and nothing is pending.
    driver->StepFrames(3);
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(Render::Renderer::IsCapturePending());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetWidth(), kScreenW);
    EXPECT_EQ(shot->GetHeight(), kScreenH);
    EXPECT_TRUE(Near(shot->GetPixel32(kScreenW / 2, kScreenH / 2), {255, 0, 0, 255}));
}

TEST_F(CanvasRenderTest, CanvasesRenderIntoATextureToo)
{
    Box("Red", {0, 0}, {80, 120}, {1, 0, 0, 1});
    // Same size as the screen, so the layout's coordinates serve as texture coordinates too.
    auto target = Render::RenderTexture::Make(kScreenW, kScreenH, 0);
    ASSERT_TRUE(target);
    ASSERT_TRUE(UI::UIRenderer::RenderTo(*target));
    // The target has to be active while ReadPixels copies from it. It is cleared again afterwards
    // so that it does not stay bound for later drawing.
    Render::RenderTexture::SetActive(target);
    auto pixels = Render::Texture2D::Create(kScreenW, kScreenH);
    ASSERT_TRUE(pixels->ReadPixels(0, 0, kScreenW, kScreenH, 0, 0));
    Render::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(pixels->GetPixel32(40, 60), {255, 0, 0, 255})) << Describe(pixels->GetPixel32(40, 60));
    // The red box ends at x = 80, so x = 120 shows the background, which proves the target was
    // drawn and not just filled with red.
    EXPECT_TRUE(Near(pixels->GetPixel32(120, 60), {0, 0, 0, 255})) << Describe(pixels->GetPixel32(120, 60));
}

TEST_F(CanvasRenderTest, SpritesDrawWholeSlicedAndFilled)
{
    // A 4 x 4 texture: left half yellow, right half magenta.
    auto texture = Render::Texture2D::Create(4, 4);
    ASSERT_TRUE(texture);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->SetPixel32(x, y, x < 2 ? Color32(255, 255, 0, 255) : Color32(255, 0, 255, 255));
        }
    }
    // Four texels are stretched over 40 pixels. Point sampling keeps the border between yellow and
    // magenta sharp, where blending would mix the two colours around it.
    texture->SetFilterMode(Render::FilterMode::Point);
    auto sprite = Render::Sprite::Create(texture);
    ASSERT_TRUE(sprite);

    UI::Image* whole = Box("Whole", {10, 10}, {40, 40}, {1, 1, 1, 1});
    whole->SetSprite(sprite);
    UI::Image* filled = Box("Filled", {60, 10}, {40, 40}, {1, 1, 1, 1});
    filled->SetSprite(sprite);
    filled->SetType(UI::Image::Type::Filled);
    filled->SetFillMethod(UI::Image::FillMethod::Horizontal);
    // A quarter of 40 pixels fills x 60 to 70. The probe at 63 is inside, and the one at 80 is
    // well past the edge.
    filled->SetFillAmount(0.25f);
    UI::Image* radial = Box("Radial", {110, 10}, {40, 40}, {1, 1, 1, 1});
    radial->SetType(UI::Image::Type::Filled);
    radial->SetFillMethod(UI::Image::FillMethod::Radial360);
    // With a fill of 0.25 this leaves one quadrant, x 130 to 150 and y 30 to 50. It lies in the
    // right half of the texture and so must be magenta.
    radial->SetFillOrigin(2); // from the top, clockwise
    radial->SetFillAmount(0.25f);
    radial->SetSprite(sprite);

    auto shot = UI::UiDriver::Screenshot();
    ASSERT_TRUE(shot);
    Save(*shot, "sprites.png");
    EXPECT_TRUE(Near(shot->GetPixel32(15, 30), {255, 255, 0, 255})) << Describe(shot->GetPixel32(15, 30));
    EXPECT_TRUE(Near(shot->GetPixel32(45, 30), {255, 0, 255, 255})) << Describe(shot->GetPixel32(45, 30));
    // A quarter of the width, from the left.
    EXPECT_TRUE(Near(shot->GetPixel32(63, 30), {255, 255, 0, 255})) << Describe(shot->GetPixel32(63, 30));
    EXPECT_TRUE(Near(shot->GetPixel32(80, 30), {0, 0, 0, 255})) << Describe(shot->GetPixel32(80, 30));
    // The top-right quarter around the centre (130, 30).
    EXPECT_TRUE(Near(shot->GetPixel32(140, 40), {255, 0, 255, 255})) << Describe(shot->GetPixel32(140, 40));
    // The upper left and lower right neighbours must stay black; together they rule out a wrong
    // origin and a wrong direction.
    EXPECT_TRUE(Near(shot->GetPixel32(120, 40), {0, 0, 0, 255})) << Describe(shot->GetPixel32(120, 40));
    EXPECT_TRUE(Near(shot->GetPixel32(140, 20), {0, 0, 0, 255})) << Describe(shot->GetPixel32(140, 20));
}

TEST_F(CanvasRenderTest, AShadowDrawsBehindItsText)
{
    UI::RectTransform* label = MakeRect("Label", Root(), {0, 0}, {0, 0}, {10, 10}, {140, 100}, {0, 0});
    auto* text = label->GetGameObject()->AddComponent<UI::Text>();
    text->SetText("I");
    text->SetFontSize(80);
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    text->SetColor({1, 1, 1, 1});
    auto* shadow = label->GetGameObject()->AddComponent<UI::Shadow>();
    shadow->SetEffectColor({1, 0, 0, 1});
    // Six pixels to the right and none up or down, so a red strip shows beside the letter while
    // the white text covers the rest of its shadow.
    shadow->SetEffectDistance({6, 0});
    auto shot = UI::UiDriver::Screenshot();
    ASSERT_TRUE(shot);
    // Low green separates the shadow from white text, which has all channels high; the red floor
    // of 200 drops the black background and dark edge pixels.
    const int red =
        CountPixels(*shot, 10, 10, 150, 110, [](const Color32& aPixel) { return aPixel.r > 200 && aPixel.g < 60; });
    const int white =
        CountPixels(*shot, 10, 10, 150, 110, [](const Color32& aPixel) { return aPixel.r > 200 && aPixel.g > 200; });
    EXPECT_GT(white, 50);
    // A low bound on purpose, since the visible strip is narrow. Had the shadow been drawn over
    // the text, the white count would suffer instead.
    EXPECT_GT(red, 20);
}

TEST_F(CanvasRenderTest, EmojiDrawInTheirOwnColoursBesideTintedLetters)
{
    // The emoji needs a fallback font from the system. Without it the glyph could not appear, so
    // the test is skipped instead of failing.
    if (!HaveFallbackFonts()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    UI::RectTransform* label = MakeRect("Label", Root(), {0, 0}, {0, 0}, {10, 10}, {140, 100}, {0, 0});
    auto* text = label->GetGameObject()->AddComponent<UI::Text>();
    text->SetText("I \xF0\x9F\x8D\x8E"); // I, a red apple
    text->SetFontSize(50);
    text->SetAlignment(UI::TextAnchor::MiddleLeft);
    // Pure green makes tinting visible: multiplied by it, the apple would lose all its red and the
    // red count would drop to nothing.
    text->SetColor({0, 1, 0, 1});
    auto shot = UI::UiDriver::Screenshot();
    ASSERT_TRUE(shot);
    Save(*shot, "emoji.png");
    // The letter takes the text's green; the apple stays red, not green-tinted.
    const int green =
        CountPixels(*shot, 10, 10, 150, 110, [](const Color32& aPixel) { return aPixel.g > 200 && aPixel.r < 60; });
    // The limits are looser than for the letter because the apple is a shaded picture and not one
    // flat colour.
    const int red =
        CountPixels(*shot, 10, 10, 150, 110, [](const Color32& aPixel) { return aPixel.r > 150 && aPixel.g < 90; });
    EXPECT_GT(green, 50);
    EXPECT_GT(red, 200);
}

} // namespace
} // namespace UiTest
