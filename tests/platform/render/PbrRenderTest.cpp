#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/engine/Player.h"
#include "platform/render/Cubemap.h"
#include "platform/render/CubemapFilter.h"
#include "platform/render/GltfSceneBuilder.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;

class RenderPbrTest : public RenderFixture {
protected:
    std::shared_ptr<Render::Texture2D> RenderScreen()
    {
        Render::Renderer::Install();
        Engine::Player::Step();
        return ReadTarget(kWidth, kHeight);
    }

    static int Luminance(const Color32& aColor) { return (aColor.r + aColor.g + aColor.b) / 3; }

    // A material as the scene builder makes it from glTF.
    static std::shared_ptr<Render::Material> Pbr(const Render::GltfModel::Material& aSource)
    {
        Render::GltfModel model;
        model.materials = {aSource};
        return Render::GltfSceneBuilder::CreateMaterials(model, Render::GltfSceneBuilder::kPbr).front();
    }

    // A black background, one sun from the upper left, no ambient light.
    static void MakeSunlitScene()
    {
        MakeCamera(Color(0, 0, 0, 1));
        AddSun({20.0f, -20.0f, 0.0f});
        Render::RenderSettings::SetAmbientLight(Color(0.0f));
    }

    static void AddSun(const glm::vec3& aDegrees, const Color& aColor = Color(1.0f))
    {
        auto* light = Engine::GameObject::Create("Sun")->AddComponent<Render::Light>();
        light->SetType(Render::LightType::Directional);
        light->SetColor(aColor);
        light->GetTransform()->SetEulerAngles(aDegrees);
    }
};

// Under one light and one cube map, a polished sphere has a small, bright
// highlight and a rough one a wide, dim one.
TEST_F(RenderPbrTest, RoughAndPolishedSpheresDifferInHighlightSize)
{
    MakeSunlitScene();
    Render::GltfModel::Material source;
    source.baseColor = Color(0.2f, 0.2f, 0.2f, 1.0f);
    source.metallic = 0.0f;
    source.roughness = 0.15f;
    auto polished = Pbr(source);
    source.roughness = 0.7f;
    auto rough = Pbr(source);
    const auto cube = Render::Cubemap::CreateSolid(4, Color(0.1f, 0.1f, 0.1f, 1.0f));
    polished->SetTexture("_Cube", cube);
    rough->SetTexture("_Cube", cube);
    auto* sphere = MakeObject("Sphere", Render::Mesh::CreateSphere(1.6f, 48, 32), polished);

    struct Highlight {
        int peak = 0;
        int area = 0;
    };
    auto measure = [&] {
        auto image = RenderScreen();
        Highlight result;
        std::vector<int> values;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                values.push_back(Luminance(image->GetPixel32(x, y)));
        }
        result.peak = *std::max_element(values.begin(), values.end());
        for (int value : values)
            result.area += value > result.peak * 3 / 4 ? 1 : 0;
        return result;
    };
    const Highlight sharp = measure();
    sphere->SetSharedMaterial(rough);
    const Highlight wide = measure();
    EXPECT_GT(sharp.peak, wide.peak + 30);
    EXPECT_LT(sharp.area * 3, wide.area) << sharp.area << " vs " << wide.area;

    // Without a roughness, the legacy shininess sets it.
    auto legacy = Render::Material::Create("PBR/Standard");
    legacy->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    legacy->SetTexture("_Cube", cube);
    legacy->SetFloat("_Shininess", 1.0f);
    sphere->SetSharedMaterial(legacy);
    const Highlight shiny = measure();
    legacy->SetFloat("_Shininess", 0.02f);
    const Highlight dull = measure();
    EXPECT_GT(shiny.peak, dull.peak + 30);
    EXPECT_LT(shiny.area * 3, dull.area);
}

// A clear coat over a rough base adds the polished layer's small, bright
// highlight to the base's wide one.
TEST_F(RenderPbrTest, ClearCoatAddsAPolishedHighlightOverARoughBase)
{
    MakeSunlitScene();
    Render::GltfModel::Material source;
    source.baseColor = Color(0.3f, 0.02f, 0.02f, 1.0f);
    source.metallic = 0.0f;
    source.roughness = 0.8f;
    auto bare = Pbr(source);
    source.clearcoat = 1.0f;
    source.clearcoatRoughness = 0.05f;
    auto coated = Pbr(source);
    auto* sphere = MakeObject("Sphere", Render::Mesh::CreateSphere(1.6f, 48, 32), bare);
    auto brightest = [&] {
        auto image = RenderScreen();
        int peak = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Color32 pixel = image->GetPixel32(x, y);
                // Green and blue come from white light only: the coat's highlight.
                peak = std::max(peak, static_cast<int>(std::min(pixel.g, pixel.b)));
            }
        }
        return peak;
    };
    const int without = brightest();
    sphere->SetSharedMaterial(coated);
    const int with = brightest();
    EXPECT_GT(with, without + 60) << without << " vs " << with;
}

// With a cube map lit only from above, a rough metal reflects some of that
// light towards the camera where a polished one mirrors the black horizon;
// the filtered cube map is made once.
TEST_F(RenderPbrTest, PrefilteredCubeMapBlursReflectionsByRoughness)
{
    MakeCamera(Color(0, 0, 0, 1));
    Render::RenderSettings::SetAmbientLight(Color(0.0f));
    auto sky = Render::Cubemap::CreateSolid(16, Color(0.0f, 0.0f, 0.0f, 1.0f));
    sky->SetPixels32(Render::CubemapFace::PositiveY, std::vector<Color32>(256, Color32(255, 255, 255, 255)));
    const auto filtered = Render::CubemapFilter::Prefiltered(sky);
    ASSERT_TRUE(filtered);
    EXPECT_EQ(filtered->GetMipLevelCount(), 5);
    EXPECT_EQ(Render::CubemapFilter::Prefiltered(sky), filtered);

    Render::GltfModel::Material source;
    source.metallic = 1.0f;
    source.roughness = 0.05f;
    auto polished = Pbr(source);
    source.roughness = 0.8f;
    auto rough = Pbr(source);
    polished->SetTexture("_Cube", filtered);
    rough->SetTexture("_Cube", filtered);
    auto* sphere = MakeObject("Sphere", Render::Mesh::CreateSphere(1.6f, 48, 32), polished);
    const Color32 mirror = RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2);
    sphere->SetSharedMaterial(rough);
    const Color32 blurred = RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2);
    EXPECT_LT(Luminance(mirror), 20);
    EXPECT_GT(Luminance(blurred), Luminance(mirror) + 25);
}

// Light just inside one face's edge spreads across the edge into the next
// face at every blurred level, and the wide lobes reach faces it does not
// touch: the prefilter leaves out no face a lobe reaches.
TEST_F(RenderPbrTest, PrefilteredLevelsGatherLightAcrossFaceEdges)
{
    constexpr int kSize = 64;
    auto sky = Render::Cubemap::CreateSolid(kSize, Color(0.0f, 0.0f, 0.0f, 1.0f));
    // A spot on +X by its edge with +Y: the top rows, middle columns.
    for (int y = 0; y < 2; ++y) {
        for (int x = kSize / 2 - 2; x < kSize / 2 + 2; ++x)
            sky->SetPixel(Render::CubemapFace::PositiveX, x, y, Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    const auto filtered = Render::CubemapFilter::Prefiltered(sky);
    ASSERT_TRUE(filtered);
    const int levels = filtered->GetMipLevelCount();
    ASSERT_EQ(levels, 7);
    for (int level = 1; level < levels - 1; ++level) {
        SCOPED_TRACE(level);
        const int size = kSize >> level;
        const auto& sideX = filtered->GetMipPixels32(level, Render::CubemapFace::PositiveX);
        const auto& sideY = filtered->GetMipPixels32(level, Render::CubemapFace::PositiveY);
        ASSERT_EQ(sideX.size(), static_cast<std::size_t>(size * size));
        ASSERT_EQ(sideY.size(), sideX.size());
        // The texels on either side of the edge at the spot: +X's top row,
        // middle column, and +Y's last column, middle row.
        const int onX = Luminance(sideX[static_cast<std::size_t>(size / 2)]);
        const int onY = Luminance(sideY[static_cast<std::size_t>((size / 2) * size + size - 1)]);
        EXPECT_GT(onX, 0);
        EXPECT_GT(onY, 0) << "the light crosses the edge";
        if (level >= 2) {
            EXPECT_GT(onY * 2, onX) << onX << " on +X, " << onY << " on +Y";
        }
    }
    // The diffuse level (1x1) of +Y, a quarter turn from the spot, sees it
    // at a grazing angle; -X, facing away, sees nothing of it.
    EXPECT_GT(Luminance(filtered->GetMipPixels32(levels - 1, Render::CubemapFace::PositiveY).front()), 0);
    EXPECT_EQ(Luminance(filtered->GetMipPixels32(levels - 1, Render::CubemapFace::NegativeX).front()), 0);
}

// MASK cuts where alpha is below the cutoff, BLEND shows what lies behind,
// an opaque material hides it.
TEST_F(RenderPbrTest, AlphaModesCutAndBlend)
{
    MakeCamera(Color(0, 0, 0, 1));
    Render::RenderSettings::SetAmbientLight(Color(0.0f));
    MakeObject("Behind", Render::Mesh::CreateQuad(10.0f, 10.0f), UnlitColor(Color(1.0f, 0.0f, 0.0f, 1.0f)),
               {0.0f, 0.0f, 2.0f});
    // Left half transparent, right half opaque.
    auto halves = Render::Texture2D::Create(2, 1);
    halves->SetPixels32({Color32(255, 255, 255, 0), Color32(255, 255, 255, 255)});
    halves->SetFilterMode(Render::FilterMode::Point);
    halves->SetWrapMode(Render::TextureWrapMode::Clamp);
    Render::GltfModel::Material source;
    source.baseColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    source.emissive = Color(0.0f, 1.0f, 0.0f, 1.0f);
    source.baseColorTexture = halves;
    auto* front = MakeObject("Front", Render::Mesh::CreateQuad(10.0f, 10.0f), Pbr(source));

    auto left = [&] { return RenderScreen()->GetPixel32(kWidth / 4, kHeight / 2); };
    auto right = [&] { return RenderScreen()->GetPixel32(3 * kWidth / 4, kHeight / 2); };
    EXPECT_GT(left().g, 100) << "opaque ignores alpha";
    EXPECT_LT(left().r, 10);

    source.alphaMode = Render::GltfAlphaMode::Mask;
    front->SetSharedMaterial(Pbr(source));
    EXPECT_TRUE(ColorNear(left(), Color32(255, 0, 0, 255), 2)) << "cut";
    EXPECT_GT(right().g, 100);
    EXPECT_LT(right().r, 10);

    source.alphaMode = Render::GltfAlphaMode::Blend;
    source.baseColorTexture = nullptr;
    source.baseColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    front->SetSharedMaterial(Pbr(source));
    EXPECT_EQ(front->GetSharedMaterial()->GetShader()->GetName(), "PBR/Transparent");
    const Color32 mixed = right();
    EXPECT_GT(mixed.r, 100) << "behind shows through";
    EXPECT_GT(mixed.g, 50) << "and the surface too";
}

// Seen from behind, only a double-sided plane shows.
TEST_F(RenderPbrTest, DoubleSidedPlaneShowsFromBehind)
{
    MakeCamera(Color(0, 0, 1, 1));
    Render::GltfModel::Material source;
    source.emissive = Color(1.0f, 1.0f, 1.0f, 1.0f);
    auto* plane = MakeObject("Plane", Render::Mesh::CreateQuad(10.0f, 10.0f), Pbr(source));
    plane->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
    EXPECT_TRUE(ColorNear(RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2), Color32(0, 0, 255, 255), 2));
    source.doubleSided = true;
    plane->SetSharedMaterial(Pbr(source));
    EXPECT_EQ(plane->GetSharedMaterial()->GetShader()->GetName(), "PBR/Standard Double Sided");
    EXPECT_GT(RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2).r, 150);
}

// A normal map tilting the surface away from the light darkens a quad the
// light falls on square.
TEST_F(RenderPbrTest, NormalMappedQuadDiffersFromAFlatOne)
{
    MakeCamera(Color(0, 0, 0, 1));
    Render::RenderSettings::SetAmbientLight(Color(0.0f));
    AddSun({0.0f, 0.0f, 0.0f});
    Render::GltfModel::Material source;
    source.baseColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    source.metallic = 0.0f;
    source.roughness = 1.0f;
    auto* quad = MakeObject("Quad", Render::Mesh::CreateQuad(10.0f, 10.0f), Pbr(source));
    const Color32 flat = RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2);
    auto tilted = Render::Texture2D::Create(1, 1);
    tilted->SetPixels32({Color32(230, 128, 180, 255)});
    source.normalTexture = tilted;
    quad->SetSharedMaterial(Pbr(source));
    const Color32 mapped = RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2);
    EXPECT_GT(Luminance(flat), 40);
    EXPECT_LT(Luminance(mapped) + 15, Luminance(flat)) << Luminance(mapped) << " vs " << Luminance(flat);
}

// A map reads the coordinate set and the turn its mapping names: a red-left,
// green-right emission map on a quad swaps sides on a mirrored second set,
// and turned a quarter it splits the quad into top and bottom instead.
TEST_F(RenderPbrTest, MapsReadTheirCoordinateSetAndRotation)
{
    MakeCamera(Color(0, 0, 0, 1));
    Render::RenderSettings::SetAmbientLight(Color(0.0f));
    auto halves = Render::Texture2D::Create(2, 1);
    halves->SetPixels32({Color32(255, 0, 0, 255), Color32(0, 255, 0, 255)});
    halves->SetFilterMode(Render::FilterMode::Point);
    halves->SetWrapMode(Render::TextureWrapMode::Clamp);
    auto quad = Render::Mesh::CreateQuad(10.0f, 10.0f);
    std::vector<glm::vec2> mirrored = quad->GetUVs();
    for (glm::vec2& uv : mirrored)
        uv.x = 1.0f - uv.x;
    quad->SetUV2s(mirrored);
    Render::GltfModel::Material source;
    source.baseColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
    source.emissive = Color(1.0f, 1.0f, 1.0f, 1.0f);
    source.emissiveTexture = halves;
    auto* renderer = MakeObject("Quad", quad, Pbr(source));

    struct Sides {
        Color32 left, right, top, bottom;
    };
    auto sides = [&] {
        auto image = RenderScreen();
        return Sides{image->GetPixel32(kWidth / 4, kHeight / 2), image->GetPixel32(3 * kWidth / 4, kHeight / 2),
                     image->GetPixel32(kWidth / 2, 7 * kHeight / 8), image->GetPixel32(kWidth / 2, kHeight / 8)};
    };
    auto redOrGreen = [](const Color32& aColor) { return aColor.r > 200 ? 'r' : aColor.g > 200 ? 'g' : '?'; };

    const Sides plain = sides();
    const char plainLeft = redOrGreen(plain.left);
    ASSERT_NE(plainLeft, '?');
    EXPECT_EQ(redOrGreen(plain.right), plainLeft == 'r' ? 'g' : 'r');

    source.emissiveMapping.texCoord = 1;
    renderer->SetSharedMaterial(Pbr(source));
    const Sides second = sides();
    EXPECT_EQ(redOrGreen(second.left), redOrGreen(plain.right)) << "the mirrored set swaps the sides";
    EXPECT_EQ(redOrGreen(second.right), plainLeft);

    // u' = 1 - v: u no longer matters, v does.
    source.emissiveMapping = {0, {1.0f, 1.0f}, {1.0f, 0.0f}, 1.5707964f};
    renderer->SetSharedMaterial(Pbr(source));
    const Sides turned = sides();
    EXPECT_EQ(redOrGreen(turned.left), redOrGreen(turned.right));
    EXPECT_NE(redOrGreen(turned.top), '?');
    EXPECT_NE(redOrGreen(turned.bottom), '?');
    EXPECT_NE(redOrGreen(turned.top), redOrGreen(turned.bottom));
    EXPECT_EQ(redOrGreen(turned.top), 'r') << "the top (v = 1) reads u' = 0";
}

} // namespace
} // namespace RenderTest
