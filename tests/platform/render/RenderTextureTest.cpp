/*
 * Draws into small render targets, reads the pixels back and compares them with colours worked out
 * by hand. Pictures come either from a camera looking at a scene or from a blit of a source
 * texture, with or without a material. Reads go through the active target, so a test either calls
 * Read, which binds the target and then returns to the screen, or relies on a blit having left its
 * destination active. The shader test also changes library-wide state, which it puts back before
 * it ends.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/BuiltinShaders.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderLibrary.h"

#include <algorithm>

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;
using Render::RenderTexture;

class RenderTextureTest : public RenderFixture {
protected:
    // A texture filled with one colour and an optional single different pixel.
    static std::shared_ptr<Render::Texture2D> Solid(int aSize, Color32 aColor)
    {
        auto texture = Render::Texture2D::Create(aSize, aSize);
        // One entry per pixel, so a size of 8 needs 64.
        texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(aSize * aSize), aColor));
        texture->Apply();
        return texture;
    }

    static std::shared_ptr<Render::Texture2D> Read(const std::shared_ptr<RenderTexture>& aTarget)
    {
        // ReadTarget reads whichever target is active, so this one is bound first. Afterwards the
        // screen becomes active, not the target that was bound before the call.
        RenderTexture::SetActive(aTarget);
        auto image = ReadTarget(aTarget->GetWidth(), aTarget->GetHeight());
        RenderTexture::SetActive(nullptr);
        return image;
    }
};

TEST_F(RenderTextureTest, DepthAndSampleCountsMakeUsableTargets)
{
    MakeCamera(Color(0, 0, 1, 1));
    MakeObject("Cube", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(1, 0, 0, 1)));
    // One camera and one cube serve all twelve combinations. The cube has a single flat colour, so
    // even with depth 0 the order in which its faces are drawn cannot change the pixels.
    for (int depth : {0, 16, 24}) {
        for (int samples : {1, 2, 4, 8}) {
            SCOPED_TRACE("depth " + std::to_string(depth) + ", samples " + std::to_string(samples));
            auto target = RenderTexture::Make(24, 24, depth, samples);
            ASSERT_TRUE(target);
            ASSERT_TRUE(target->Create());
            // GL implementations limit the sample count, so a target may have fewer samples than
            // asked for, but not more.
            EXPECT_LE(target->GetSamples(), samples);
            Camera::GetMain()->SetTargetTexture(target);
            ASSERT_TRUE(Camera::GetMain()->Render());
            auto image = Read(target);
            // The front face is 0.5 units to each side at distance 4.5; under a 40 degree field
            // that is about 3.7 of the 12 pixels from centre to edge. So (12, 12) lies on the cube
            // and (1, 1) on the background.
            EXPECT_TRUE(ColorNear(image->GetPixel32(12, 12), Color32(255, 0, 0, 255), 2));
            EXPECT_TRUE(ColorNear(image->GetPixel32(1, 1), Color32(0, 0, 255, 255), 2));
        }
    }
}

TEST_F(RenderTextureTest, MultisamplingSoftensEdgesAfterTheResolve)
{
    // A cube turned 45 degrees about the view axis has diagonal edges; with 4
    // samples some edge pixels are neither red nor blue.
    MakeCamera(Color(0, 0, 1, 1));
    auto* cube = MakeObject("Cube", Render::Mesh::CreateCube(1.0f), UnlitColor(Color(1, 0, 0, 1)));
    cube->GetTransform()->SetEulerAngles({0.0f, 0.0f, 45.0f});
    // Draws the same scene with the given sample count and counts pixels whose red is strictly
    // between 20 and 235. Cube pixels have red 255 and background pixels red 0, so neither counts;
    // an edge pixel with one of four samples on the cube averages to about 64 and does.
    auto countMixed = [&](int aSamples) {
        auto target = RenderTexture::Make(32, 32, 24, aSamples);
        Camera::GetMain()->SetTargetTexture(target);
        Camera::GetMain()->Render();
        int mixed = 0;
        const auto image = Read(target);
        for (const Color32& pixel : image->GetPixels32())
            mixed += (pixel.r > 20 && pixel.r < 235) ? 1 : 0;
        return mixed;
    };
    // With one sample a pixel is either cube or background, so nothing in between may appear. This
    // also shows that the count for 4 samples comes from the resolve and not from the scene.
    EXPECT_EQ(countMixed(1), 0);
    EXPECT_GT(countMixed(4), 8);
}

TEST_F(RenderTextureTest, TemporariesAreReusedOnceReleased)
{
    auto first = RenderTexture::GetTemporary(16, 16, 24);
    auto second = RenderTexture::GetTemporary(16, 16, 24);
    ASSERT_TRUE(first && second);
    // Both are in use at the same time, so equal sizes and depths must not lead to a shared
    // texture.
    EXPECT_NE(first, second);
    RenderTexture::ReleaseTemporary(first);
    // This takes the first texture out again, so it counts as in use from here on.
    EXPECT_EQ(RenderTexture::GetTemporary(16, 16, 24), first);
    EXPECT_NE(RenderTexture::GetTemporary(16, 16, 0), first) << "another depth is another texture";
    EXPECT_NE(RenderTexture::GetTemporary(16, 16, 24, 2), first) << "another sample count is another texture";
    // The textures taken in the three checks above are not handed back, so they stay in the count.
    // Only the second one is released below, hence the expected drop of exactly one.
    const std::size_t count = RenderTexture::GetTemporaryCount();
    RenderTexture::ReleaseTemporary(second);
    // The test asks that the texture is gone after twenty collections, not at which of them it
    // goes.
    for (int frame = 0; frame < 20; ++frame)
        RenderTexture::CollectTemporaries();
    EXPECT_EQ(RenderTexture::GetTemporaryCount(), count - 1) << "a released temporary is freed when unused";
}

TEST_F(RenderTextureTest, BlitCopiesScalesAndSetsTheActiveTarget)
{
    auto source = Solid(8, Color32(10, 200, 30, 255));
    // Size and proportions both differ from the 8 by 8 source, so the blit has to stretch the
    // image to reach every pixel.
    auto destination = RenderTexture::Make(20, 12, 0);
    ASSERT_TRUE(Render::Graphics::Blit(source, destination));
    EXPECT_EQ(RenderTexture::GetActive(), destination);
    // Works without binding anything because the blit has just left the destination active.
    auto image = ReadTarget(20, 12);
    RenderTexture::SetActive(nullptr);
    // The assertion stops at the first wrong pixel instead of reporting up to 240 of them.
    for (const Color32& pixel : image->GetPixels32())
        ASSERT_TRUE(ColorNear(pixel, Color32(10, 200, 30, 255), 1));

    // Render texture to render texture, and to the screen.
    auto copy = RenderTexture::Make(20, 12, 0);
    ASSERT_TRUE(Render::Graphics::Blit(destination, copy));
    EXPECT_TRUE(ColorNear(Read(copy)->GetPixel32(5, 5), Color32(10, 200, 30, 255), 1));
    // A null destination means the screen. The pixel (40, 30) read next lies outside the 20 by 12
    // area of the copy, so it has the right colour only if the blit filled the screen rather than
    // copying at the original size.
    ASSERT_TRUE(Render::Graphics::Blit(copy, nullptr));
    EXPECT_TRUE(ColorNear(ReadTarget(kWidth, kHeight)->GetPixel32(40, 30), Color32(10, 200, 30, 255), 1));
}

TEST_F(RenderTextureTest, FourTapBlurSpreadsABrightPixel)
{
    auto source = Render::Texture2D::Create(16, 16);
    source->SetPixels32(std::vector<Color32>(256, Color32(0, 0, 0, 255)));
    source->SetPixel32(8, 8, Color32(255, 255, 255, 255));
    // Point filtering makes each tap return one whole pixel; a blend with neighbours would disturb
    // the exact quarters expected below.
    source->SetFilterMode(Render::FilterMode::Point);
    source->Apply();
    auto blur = Render::Material::Create("Hidden/FourTapBlur");
    ASSERT_TRUE(blur);
    auto destination = RenderTexture::Make(16, 16, 0);
    destination->SetFilterMode(Render::FilterMode::Point);
    // The offsets reach one pixel along each diagonal. Pixel (7, 7) meets the bright one through a
    // single tap, and 255 / 4 is 63.75, expected as 64. The four taps of (8, 8) land on black
    // pixels, and (2, 2) is out of reach.
    ASSERT_TRUE(Render::Graphics::BlitMultiTap(source, destination, *blur,
                                               {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}}));
    auto image = Read(destination);
    // Each diagonal neighbour takes a quarter of the bright pixel; the pixel
    // itself samples only its neighbours.
    for (const glm::ivec2 p : {glm::ivec2(7, 7), glm::ivec2(9, 9), glm::ivec2(7, 9), glm::ivec2(9, 7)})
        EXPECT_TRUE(ColorNear(image->GetPixel32(p.x, p.y), Color32(64, 64, 64, 255), 2)) << p.x << "," << p.y;
    EXPECT_TRUE(ColorNear(image->GetPixel32(8, 8), Color32(0, 0, 0, 255), 2));
    EXPECT_TRUE(ColorNear(image->GetPixel32(2, 2), Color32(0, 0, 0, 255), 2));
}

// A registered shader takes its parts in by name, and a uniform it reads
// without declaring it gets the registered global default.
TEST_F(RenderTextureTest, RegisteredShadersTakeInPartsAndGlobalDefaults)
{
    // The destructor puts the library back even when a failed assertion leaves the test early, so
    // the shaders and parts registered here do not reach later tests.
    struct LibraryReset {
        ~LibraryReset() { Render::ShaderLibrary::Reset(); }
    } reset;
    using Render::BuiltinShaders;
    Render::ShaderLibrary::Register(
        "Test/Tinted",
        {Render::Shader::kQueueOverlay, {BuiltinShaders::TextureProperty("_MainTex")}, {BuiltinShaders::BlitVariant(R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
  #include "Test/Tint"
void main()
{
    o_Color = Tint(texture(_MainTex, v_UV));
}
)")}});
    // Registering does not need the part to exist: the name is listed at once, while the lookup
    // gives null and the log names the missing part.
    const auto names = Render::Shader::GetBuiltinNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Test/Tinted"), names.end());
    EXPECT_EQ(Render::Shader::Find("Test/Tinted"), nullptr);
    EXPECT_TRUE(HasError("includes an unknown part: Test/Tint"));

    // Parts may include parts. The uniform stands before the nested include because the function
    // in Test/Scale reads it, and GLSL needs the declaration first. Creating the material
    // afterwards shows that the failed lookup above is not remembered.
    Render::ShaderLibrary::SetInclude("Test/Tint", "uniform vec4 _TestTint;\n#include \"Test/Scale\"\n");
    Render::ShaderLibrary::SetInclude("Test/Scale", "vec4 Tint(vec4 c) { return c * _TestTint; }\n");
    Render::ShaderLibrary::RegisterGlobalDefault(BuiltinShaders::ColorProperty("_TestTint", glm::vec4(0, 1, 1, 1)));
    auto material = Render::Material::Create("Test/Tinted");
    ASSERT_TRUE(material);
    auto target = RenderTexture::Make(4, 4, 0);
    // The default tint (0, 1, 1, 1) multiplies each channel: 255 becomes 0, 128 stays 128 and 255
    // stays 255.
    ASSERT_TRUE(Render::Graphics::Blit(Solid(4, Color32(255, 128, 255, 255)), target, *material));
    EXPECT_TRUE(ColorNear(Read(target)->GetPixel32(1, 1), Color32(0, 128, 255, 255), 2));
    // The same material is used again, now with tint (1, 0, 0, 1), so the result turns to (255, 0,
    // 0) without the material being touched.
    Render::Shader::SetGlobalColor("_TestTint", Color(1, 0, 0, 1));
    ASSERT_TRUE(Render::Graphics::Blit(Solid(4, Color32(255, 128, 255, 255)), target, *material));
    EXPECT_TRUE(ColorNear(Read(target)->GetPixel32(1, 1), Color32(255, 0, 0, 255), 2)) << "a global value wins";

    // Closes a circle: Test/Tint includes Test/Scale, which now includes Test/Tint. The lookup has
    // to end with null and an error instead of expanding for ever, and it must notice the new part
    // although the shader was found before.
    Render::ShaderLibrary::SetInclude("Test/Scale", "#include \"Test/Tint\"\n");
    EXPECT_EQ(Render::Shader::Find("Test/Tinted"), nullptr);
    EXPECT_TRUE(HasError("includes Test/Tint within itself"));

    // A built-in can be replaced, and comes back with the reset.
    Render::ShaderLibrary::Register(
        "Unlit/Color", {Render::Shader::kQueueGeometry,
                        {},
                        {BuiltinShaders::BlitVariant("out vec4 o_Color;\nvoid main() { o_Color = vec4(1.0); }\n")}});
    // The replacement declares no properties, so a missing _Color proves that the lookup found it
    // and not the built-in.
    EXPECT_FALSE(Render::Shader::Find("Unlit/Color")->HasProperty("_Color"));
    // Besides bringing back the built-in, the reset drops the registered global default, which the
    // last check looks for.
    Render::ShaderLibrary::Reset();
    EXPECT_TRUE(Render::Shader::Find("Unlit/Color")->HasProperty("_Color"));
    EXPECT_EQ(Render::ShaderLibrary::FindGlobalDefault("_TestTint"), nullptr);
    // Removes the _TestTint value set with SetGlobalColor, so that it does not carry over.
    Render::Shader::ClearGlobals();
}

TEST_F(RenderTextureTest, ColorLookupWithANeutralTableKeepsColours)
{
    // A 4 × 4 × 4 neutral strip and one that swaps red and blue.
    auto makeTable = [](bool aSwap) {
        // Four slices of 4 by 4 side by side: blue picks the slice, red the column within it and
        // green the row.
        auto table = Render::Texture2D::Create(16, 4);
        for (int blue = 0; blue < 4; ++blue)
            for (int green = 0; green < 4; ++green)
                for (int red = 0; red < 4; ++red) {
                    // Steps of 85 spread the indices 0 to 3 over 0, 85, 170 and 255. Red 1, green
                    // 3, blue 2 goes to pixel (9, 3) with the colour (85, 255, 170).
                    const auto r = static_cast<std::uint8_t>(red * 85);
                    const auto g = static_cast<std::uint8_t>(green * 85);
                    const auto b = static_cast<std::uint8_t>(blue * 85);
                    table->SetPixel32(blue * 4 + red, green, aSwap ? Color32(b, g, r, 255) : Color32(r, g, b, 255));
                }
        return table;
    };
    auto source = Solid(4, Color32(200, 100, 20, 255));
    auto material = Render::Material::Create("Hidden/ColorLookup");
    auto target = RenderTexture::Make(4, 4, 0);
    material->SetTexture("_LutTex", makeTable(false));
    ASSERT_TRUE(Render::Graphics::Blit(source, target, *material));
    // None of the three source channels is a table entry: 200 lies between 170 and 255, for
    // example. The colour survives only if the lookup interpolates; the nearest entry would give
    // 170.
    EXPECT_TRUE(ColorNear(Read(target)->GetPixel32(1, 1), Color32(200, 100, 20, 255), 3));
    // The material stays the same, so the second blit must pick up the new table; red 200 and blue
    // 20 change places.
    material->SetTexture("_LutTex", makeTable(true));
    ASSERT_TRUE(Render::Graphics::Blit(source, target, *material));
    EXPECT_TRUE(ColorNear(Read(target)->GetPixel32(1, 1), Color32(20, 100, 200, 255), 3));
}

TEST_F(RenderTextureTest, ColorGradingEffectGradesTheCamerasImage)
{
    // There is no object in the scene, so the image is the background alone: 0.8 × 255 is 204 and
    // 0.4 × 255 is 102.
    Render::Camera* camera = MakeCamera(Color(0.8f, 0.4f, 0.0f, 1.0f));
    auto* effect = camera->GetGameObject()->AddComponent<Render::ColorGradingEffect>();
    auto target = RenderTexture::Make(8, 8, 24);
    camera->SetTargetTexture(target);
    ASSERT_TRUE(camera->Render());
    EXPECT_TRUE(ColorNear(Read(target)->GetPixel32(4, 4), Color32(204, 102, 0, 255), 2)) << "no table: unchanged";

    // A 2 × 2 × 2 table that maps everything to white.
    auto table = Render::Texture2D::Create(4, 2);
    // Eight entries, one for each corner of the colour cube. As all are white, interpolation gives
    // white for any input.
    table->SetPixels32(std::vector<Color32>(8, Color32(255, 255, 255, 255)));
    effect->SetLookupTexture(table);
    ASSERT_TRUE(camera->Render());
    EXPECT_TRUE(ColorNear(Read(target)->GetPixel32(4, 4), Color32(255, 255, 255, 255), 2));
    // The table stays assigned, so the return of the background colour is due to the disabled
    // effect alone.
    effect->SetEnabled(false);
    ASSERT_TRUE(camera->Render());
    EXPECT_TRUE(ColorNear(Read(target)->GetPixel32(4, 4), Color32(204, 102, 0, 255), 2));
}

} // namespace
} // namespace RenderTest
