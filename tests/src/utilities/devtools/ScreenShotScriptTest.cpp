/*
 * Takes screenshots of a small scene and examines the files that come out. Setting the script's
 * flag and stepping one frame writes a picture one folder above the working folder; the helper
 * then finds it, decodes it and deletes it. The tests compare size, colours and transparency, and
 * check that the camera is given back unchanged. The working folder, the tile size limit and the
 * time zone belong to the whole process, so they are put back after use.
 */
#include "src/startup/devtools/ScreenShotScript.h"

#include "platform/render/ImageFile.h"
#include "platform/render/GraphicsDevice.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"
#include "tests/support/EngineLogCapture.h"

#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using EffectsTest::ColorNear;
using Render::Color32;

// Read with libpng itself: the renderer's decoder stops at its texture limit.
// Rows bottom-up, as textures keep them.
bool LoadPng(const fs::path& aPath, Render::ImageData& aImage)
{
    // libpng's simplified reader wants a zeroed structure with its version set. The first call
    // reads just the header; the pixels follow in the finishing call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, aPath.c_str())) {
        return false;
    }
    // Asks for four bytes a pixel whatever the file stores. It has to be set before the size and
    // stride macros, as both depend on the format.
    image.format = PNG_FORMAT_RGBA;
    aImage.width = static_cast<int>(image.width);
    aImage.height = static_cast<int>(image.height);
    aImage.channels = 4;
    aImage.pixels.resize(PNG_IMAGE_SIZE(image));
    // A negative stride makes libpng fill the buffer from its last row backwards, which puts the
    // bottom row first. A picture 80 wide has 320 bytes a row and passes -320.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    const bool read = png_image_finish_read(&image, nullptr, aImage.pixels.data(), stride, nullptr) != 0;
    png_image_free(&image);
    return read;
}

// A camera looking at an opaque red cube and, to its left, a half-transparent
// green quad; screenshots land one folder above the working folder, which is
// a fresh one below a temporary folder.
class ScreenShotScriptTest : public EffectsTest::RenderFixture {
protected:
    void SetUp() override
    {
        EffectsTest::RenderFixture::SetUp();
        // The process number keeps test runs at the same time apart; anything left by an earlier
        // run with the same number is removed first.
        folder = fs::temp_directory_path() / ("screenshot-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "work");
        _oldWorkingFolder = fs::current_path();
        fs::current_path(folder / "work");

        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
        camera = cameraObject->AddComponent<Render::Camera>();
        camera->SetClearFlags(Render::CameraClearFlags::Skybox);
        // The skybox mode and this colour with zero alpha are unlike what a capture needs, so a
        // camera that is not restored shows up in the checks.
        camera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 0.0f});
        camera->SetFieldOfView(40.0f);
        script = cameraObject->AddComponent<ScreenShotScript>();

        // The cube covers x from 0 to 1.2 and the quad below covers -1.5 to -0.5, so they do not
        // overlap and the middle row of a picture crosses both.
        RenderTest::MakeObject("Cube", Render::Mesh::CreateCube(1.2f), RenderTest::UnlitColor({1.0f, 0.0f, 0.0f, 1.0f}),
                               {0.6f, 0.0f, 0.0f});
        auto glass = Render::Texture2D::Create(1, 1);
        glass->SetPixel(0, 0, {0.0f, 1.0f, 0.0f, 0.5f});
        glass->Apply();
        auto material = Render::Material::Create("Unlit/Transparent");
        material->SetMainTexture(glass);
        RenderTest::MakeObject("Glass", Render::Mesh::CreateQuad(1.0f, 1.0f), material, {-1.0f, 0.0f, 0.0f});
    }

    void TearDown() override
    {
        // The working folder is left before its parent is deleted. The tile limit is static and
        // would otherwise carry over into later tests.
        fs::current_path(_oldWorkingFolder);
        fs::remove_all(folder);
        ScreenShotScript::SetMaxTileSize(Render::GraphicsDevice::kMaxTextureSize);
        EffectsTest::RenderFixture::TearDown();
    }

    // The pictures written so far (there should be one).
    std::vector<fs::path> Pictures() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // The subfolder used as the working folder is also listed here and is filtered out by
            // its name.
            if (name.rfind("Screen Shot ", 0) == 0 && entry.path().extension() == ".png") {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    Render::ImageData TakeOne()
    {
        script->TakeScreenShot = true;
        Step();
        Render::ImageData image;
        const auto pictures = Pictures();
        // Each picture is deleted once read, so a second call in the same test again finds just
        // one. With another number of files the image comes back without pixels, which is why
        // callers compare the size before looking at pixels.
        EXPECT_EQ(pictures.size(), 1u);
        if (pictures.size() == 1) {
            EXPECT_TRUE(LoadPng(pictures[0], image));
            fs::remove(pictures[0]);
        }
        return image;
    }

    static Color32 Pixel(const Render::ImageData& aImage, float aU, float aV)
    {
        // Both fractions must stay below 1, and v grows upwards. In an 80 × 48 picture, (0.6, 0.5)
        // is x = 48, y = 24, and its four bytes start at (24 × 80 + 48) × 4 = 7872.
        const int x = static_cast<int>(aU * static_cast<float>(aImage.width));
        const int y = static_cast<int>(aV * static_cast<float>(aImage.height));
        const std::uint8_t* p = &aImage.pixels[(static_cast<std::size_t>(y) * aImage.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    fs::path folder;
    Render::Camera* camera = nullptr;
    ScreenShotScript* script = nullptr;

private:
    fs::path _oldWorkingFolder;
};

TEST_F(ScreenShotScriptTest, WritesThePictureWithAlphaFromTheTwoBackgrounds)
{
    Engine::Testing::EngineLogCapture log;
    script->Width = 40;
    script->Height = 24;
    script->Upscale = 2;
    const Render::ImageData image = TakeOne();
    ASSERT_EQ(image.width, 80);
    ASSERT_EQ(image.height, 48);
    EXPECT_FALSE(script->TakeScreenShot);

    EXPECT_TRUE(ColorNear(Pixel(image, 0.05f, 0.9f), {0, 0, 0, 0}, 2)) << "background: transparent";
    EXPECT_TRUE(ColorNear(Pixel(image, 0.6f, 0.5f), {255, 0, 0, 255}, 3)) << "opaque cube";
    // The green stays at its full 255 and the half shows in alpha alone, so the colour is not
    // multiplied by the alpha.
    EXPECT_TRUE(ColorNear(Pixel(image, 0.35f, 0.5f), {0, 255, 0, 128}, 6)) << "half-transparent glass";

    ASSERT_TRUE(log.Contains(Engine::LogType::Log, "Capturing image..."));
    bool written = false;
    for (const auto& line : log.GetLines()) {
        // The time differs from run to run, so only the fixed start and the total length are
        // compared.
        written = written || (line.text.rfind("Image written to ../Screen Shot ", 0) == 0 &&
                              line.text.size() == std::string("Image written to ../Screen Shot ").size() +
                                                      std::string("2019-03-08 at 14.05.09.png").size());
    }
    EXPECT_TRUE(written);

    // The camera is left as it was.
    EXPECT_EQ(camera->GetClearFlags(), Render::CameraClearFlags::Skybox);
    EXPECT_EQ(camera->GetBackgroundColor(), glm::vec4(0.2f, 0.3f, 0.4f, 0.0f));
    EXPECT_EQ(camera->GetTargetTexture(), nullptr);
    // The aspect is the screen's again, not the 80 × 48 of the picture.
    EXPECT_FLOAT_EQ(camera->GetAspect(), static_cast<float>(kWidth) / kHeight);
    EXPECT_EQ(Render::RenderTexture::GetActive(), nullptr);

    Step(2);
    EXPECT_TRUE(Pictures().empty()) << "one picture per setting of the flag";
}

TEST_F(ScreenShotScriptTest, PicturesLargerThanATargetAreRenderedInTiles)
{
    script->Width = 40;
    script->Height = 24;
    script->Upscale = 2;
    const Render::ImageData whole = TakeOne();
    // A picture of 80 × 48 now needs at least three tiles across and two down.
    ScreenShotScript::SetMaxTileSize(30);
    const Render::ImageData tiled = TakeOne();
    ASSERT_EQ(tiled.width, whole.width);
    ASSERT_EQ(tiled.height, whole.height);
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        // Counts single colour channels, not pixels, out of 80 × 48 × 4 = 15360, and lets
        // differences of up to 8 pass.
        differing += std::abs(int(whole.pixels[i]) - int(tiled.pixels[i])) > 8 ? 1 : 0;
    }
    // Only edge pixels of the cube may round differently at tile seams.
    EXPECT_LT(differing, 40);
    EXPECT_FALSE(camera->GetTargetTexture());
    EXPECT_FLOAT_EQ(camera->GetAspect(), static_cast<float>(kWidth) / kHeight);
}

TEST_F(ScreenShotScriptTest, TheDefaultSizeExceedsOneTargetAndIsWrittenWhole)
{
    // Makes sure that the default size really needs tiles; otherwise the test would not cover what
    // it is for.
    ASSERT_GT(script->Upscale * script->Width, Render::GraphicsDevice::kMaxTextureSize);
    const Render::ImageData image = TakeOne();
    ASSERT_EQ(image.width, 5462);
    ASSERT_EQ(image.height, 3072);
    EXPECT_TRUE(ColorNear(Pixel(image, 0.6f, 0.5f), {255, 0, 0, 255}, 3));
    EXPECT_TRUE(ColorNear(Pixel(image, 0.5f, 0.9f), {0, 0, 0, 0}, 2));
}

TEST_F(ScreenShotScriptTest, TheFlagSetBeforeCreationIsCleared)
{
    Engine::GameObject* object = Engine::GameObject::Create("Other");
    // On an inactive object the script does not start yet, so the flag can be set beforehand.
    // Activating the object clears it without a frame in between.
    object->SetActive(false);
    auto* other = object->AddComponent<ScreenShotScript>();
    other->TakeScreenShot = true;
    object->SetActive(true);
    EXPECT_FALSE(other->TakeScreenShot);
    EXPECT_EQ(other->Width, 2731);
    EXPECT_EQ(other->Height, 1536);
    EXPECT_EQ(other->Upscale, 2);
    EXPECT_EQ(other->AntiAliasing, 1);
}

TEST(ScreenShotNameTest, LocalTimeAsDateAtTime)
{
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC", 1);
    // The C library takes over a changed zone when tzset is called, so it is called again after
    // restoring.
    tzset();
    EXPECT_EQ(ScreenShotScript::FormatTime(1552053909), "2019-03-08 at 14.05.09");
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace
