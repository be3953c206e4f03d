/*
 * Checks the photo capture in two layers. The first works on textures filled by hand, with no
 * graphics device: finding the crop, blending colours, stamping logos and writing the file. The
 * second lets RenderScreenshot take a camera with a cube in front of it on the headless device,
 * and expects a transparent backdrop around an opaque object, with and without the crop.
 */
#include "src/garage/capture/CameraScreenShotController.h"

#include "tests/platform/render/SceneBuilder.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"
#include "tests/support/RuntimeTest.h"

#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;
using Render::Color32;
using Render::Texture2D;
using Capture = CameraScreenShotController;

// The exact backdrop colour; one step away from it, such as 254 in green, already belongs to the
// bike.
constexpr Color32 GREEN{0, 255, 0, 255};

std::shared_ptr<Texture2D> Filled(int aWidth, int aHeight, Color32 aColor)
{
    auto texture = Texture2D::Create(aWidth, aHeight, Render::TextureFormat::RGBA32, false);
    // SetPixels32 gets one colour per pixel, so the vector is width times height long: 400 by 300
    // needs 120000 entries.
    texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(aWidth * aHeight), aColor));
    return texture;
}

// Pixels only: no graphics device.
class CaptureTest : public EffectsTest::EngineFixture {};

TEST_F(CaptureTest, TheCropHoldsTheBikesExtremePixels)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1; // the bike's pixels, both ends included; x0 -1 for none
        Engine::Rect expected;
    };
    // Both end pixels belong to the bike, hence the one added to each size: columns 100 to 300 are
    // 300 - 100 + 1 = 201 wide, and rows 50 to 200 are 151 high.
    const Case cases[] = {
        {"columns 100..300, rows 50..200", 100, 50, 300, 200, {100, 50, 201, 151}},
        {"one pixel", 7, 9, 7, 9, {7, 9, 1, 1}},
        {"the whole render", 0, 0, 399, 299, {0, 0, 400, 300}},
        {"no bike: uncropped", -1, 0, 0, 0, {0, 0, 400, 300}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto pass = Filled(400, 300, GREEN);
        // With x0 at -1 the render stays entirely green. No extreme pixels exist then, and the
        // crop falls back to the whole render instead of an empty rectangle.
        if (test.x0 >= 0) {
            for (int y = test.y0; y <= test.y1; ++y) {
                for (int x = test.x0; x <= test.x1; ++x) {
                    // Nearly green counts as bike: only pure green is the backdrop.
                    pass->SetPixel32(x, y, (x + y) % 2 ? Color32{0, 254, 0, 255} : Color32{90, 20, 20, 255});
                }
            }
        }
        const Engine::Rect crop = Capture::GetCropValues(pass.get());
        EXPECT_EQ(crop.x, test.expected.x);
        EXPECT_EQ(crop.y, test.expected.y);
        EXPECT_EQ(crop.width, test.expected.width);
        EXPECT_EQ(crop.height, test.expected.height);
    }
}

TEST_F(CaptureTest, AlphaBlendingComposesOverTheBackgroundAndIsOpaque)
{
    struct Case {
        Color32 background;
        Color32 overlay;
        Color32 expected;
    };
    // The result's alpha is 255 whatever went in, as the first row shows with 0 on both sides.
    // Only the overlay's alpha weighs the colours; the background's alpha of 0 does not darken it.
    const Case cases[] = {
        {{10, 20, 30, 0}, {200, 100, 50, 0}, {10, 20, 30, 255}},
        {{10, 20, 30, 40}, {200, 100, 50, 255}, {200, 100, 50, 255}},
        // 128/255 of the overlay: 3 over 1 gives 2.004 -> 2, 0 over 1 gives 0.498 -> 0, 255 over 0 gives 128.
        {{1, 1, 0, 255}, {3, 0, 255, 128}, {2, 0, 128, 255}},
    };
    for (const Case& test : cases) {
        const Color32 blended = Capture::AlphaBlendColor(test.background, test.overlay);
        EXPECT_EQ(blended.r, test.expected.r);
        EXPECT_EQ(blended.g, test.expected.g);
        EXPECT_EQ(blended.b, test.expected.b);
        EXPECT_EQ(blended.a, test.expected.a);
    }
}

TEST_F(CaptureTest, LogosAreScaledToTheImageAndPlacedThirtyPixelsIn)
{
    struct Case {
        const char* name;
        bool bike, application, apple, android;
    };
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255}, black{0, 0, 0, 255};
    for (const Case& test : {Case{"all four", true, true, true, true}, Case{"no Android logo", true, true, true, false},
                             Case{"no Apple logo", false, false, false, true}}) {
        SCOPED_TRACE(test.name);
        auto image = Filled(1024, 512, black);
        // 512 wide on 1024: drawn 256 wide; 256 × 128 becomes 128 × 64.
        auto application = Filled(512, 256, red);
        auto bike = Filled(256, 128, blue);
        auto apple = Filled(256, 128, white);
        auto android = Filled(256, 128, red);
        // A null pointer leaves that logo out. The textures stay owned by the local shared
        // pointers, which outlive the call.
        Capture::StampLogos(*image, test.bike ? bike.get() : nullptr, test.application ? application.get() : nullptr,
                            test.apple ? apple.get() : nullptr, test.android ? android.get() : nullptr);
        const auto at = [&](int aX, int aY) { return image->GetPixel32(aX, aY); };
        // Row 0 is at the bottom, so this logo sits bottom left on columns 30 to 285 and rows 30
        // to 157. Columns 29 and 286 lie just outside and must still be black.
        if (test.application) {
            EXPECT_EQ(at(30, 30).r, 255);
            EXPECT_EQ(at(30 + 255, 30 + 127).r, 255);
            EXPECT_EQ(at(30 + 256, 30).r, 0) << "256 wide";
            EXPECT_EQ(at(29, 30).r, 0);
        }
        // Drawn 128 by 64, the bike's logo covers columns 866 to 993 and rows 418 to 481; column
        // 994 is the first of the margin.
        if (test.bike) {
            EXPECT_EQ(at(1024 - 30 - 1, 512 - 30 - 1).b, 255) << "top right";
            EXPECT_EQ(at(1024 - 30 - 128, 512 - 30 - 64).b, 255);
            EXPECT_EQ(at(1024 - 30, 512 - 30 - 1).b, 0);
        }
        // Green tells the white Apple logo from both the black image and the red Android one,
        // which have 0 there.
        if (test.apple) {
            EXPECT_EQ(at(1024 - 30 - 1, 30).g, 255) << "bottom right";
            EXPECT_EQ(at(1024 - 30 - 128, 30).g, 255);
        }
        if (test.android) {
            // Its right edge 30 pixels left of the Apple logo, or in the Apple logo's place.
            const int right = test.apple ? 1024 - 30 - 128 - 30 : 1024 - 30;
            EXPECT_EQ(at(right - 1, 30).r, 255);
            EXPECT_EQ(at(right - 128, 30).r, 255);
            EXPECT_EQ(at(right - 129, 30).r, 0);
        } else {
            // Column 835 would be the Android logo's last one beside the Apple logo.
            EXPECT_EQ(at(1024 - 30 - 128 - 30 - 1, 30).r, 0) << "no Android logo";
        }
    }
}

TEST_F(CaptureTest, AnEmptyPathWritesADatedScreenshotIntoTheAppsCacheFolder)
{
    // The process id keeps test processes running at the same time out of each other's folder, and
    // removing the folder first clears what an earlier run with the same id left. Otherwise the
    // count of written files below could be wrong.
    const fs::path cache = fs::temp_directory_path() / ("bikeloft-capture-" + std::to_string(::getpid()));
    fs::remove_all(cache);
    // The empty path makes the save choose its own place below the cache folder, so that folder
    // has to be set before the call.
    Engine::Application::SetTemporaryCachePath(cache.string());
    const auto bytes = Capture::SaveTexture2DToFile(*Filled(4, 4, GREEN), "");
    ASSERT_FALSE(bytes.empty());
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(cache / "bikeloft")) {
        written.push_back(entry.path());
    }
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(std::regex_match(written[0].filename().string(),
                                 std::regex(R"(screenshot_\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.png)")))
        << written[0];
    // Only the owner may read, write or enter the folder. The mask leaves the set-id and sticky
    // bits out of the comparison.
    EXPECT_EQ(fs::status(cache / "bikeloft").permissions() & fs::perms::all, fs::perms::owner_all);
    // The returned bytes are the file's content, so a shorter file would mean an incomplete write.
    EXPECT_EQ(Os::ReadFile(written[0])->size(), bytes.size());
    // A path that cannot be written is reported, not thrown.
    EXPECT_TRUE(Capture::SaveTexture2DToFile(*Filled(4, 4, GREEN), (cache / "no" / "such" / "x.png").string()).empty());
    fs::remove_all(cache);
}

// The studio's capture on the headless device: a cube in front of the
// camera, cropped to it, cut out of the backdrop.
class CaptureRenderTest : public EffectsTest::RenderFixture {};

TEST_F(CaptureRenderTest, TheBikeIsCutOutOpaqueOnATransparentBackdrop)
{
    Render::Camera* camera = RenderTest::MakeCamera(Render::Color(0.2f, 0.3f, 0.4f, 1.0f));
    RenderTest::MakeObject("Bike", Render::Mesh::CreateCube(1.0f),
                           RenderTest::UnlitColor(Render::Color(0.8f, 0.1f, 0.1f, 1.0f)));
    Step();
    // Uncropped, the render keeps the requested 64 by 48, so its corner shows the backdrop and its
    // middle the cube.
    const auto full = Capture::RenderScreenshot(*camera, 64, 48, false);
    ASSERT_TRUE(full.Render);
    EXPECT_EQ(full.Render->GetWidth(), 64);
    EXPECT_EQ(full.Render->GetPixel32(0, 0).a, 0) << "the backdrop";
    EXPECT_EQ(full.Render->GetPixel32(32, 24).a, 255) << "the cube";

    const auto cropped = Capture::RenderScreenshot(*camera, 64, 48, true);
    ASSERT_TRUE(cropped.Render);
    // Where the cube's edges fall depends on the rasterizer, so the crop is only required to start
    // inside the render and be narrower than it. The returned texture must then have exactly the
    // crop's width.
    EXPECT_GT(cropped.Crop.x, 0.0f);
    EXPECT_LT(cropped.Crop.width, 64.0f);
    EXPECT_EQ(cropped.Render->GetWidth(), static_cast<int>(cropped.Crop.width));
    EXPECT_EQ(cropped.Render->GetPixel32(cropped.Render->GetWidth() / 2, cropped.Render->GetHeight() / 2).a, 255);
    // The camera is left as it was.
    EXPECT_FALSE(camera->GetTargetTexture());
    // 0.4 is the blue the camera was made with; a background colour or target texture left over
    // from the capture would change what the camera draws afterwards.
    EXPECT_FLOAT_EQ(camera->GetBackgroundColor().b, 0.4f);
}

} // namespace
