#include "RenderFixture.h"
#include "SceneBuilder.h"
#include "TexturedQuad.h"

#include "platform/engine/Player.h"
#include "platform/render/Cubemap.h"
#include "platform/render/EnvironmentCapture.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/GltfSceneBuilder.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

#include <cmath>

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;

class RenderSurfaceTest : public RenderFixture {
protected:
    std::shared_ptr<Render::Texture2D> RenderScreen()
    {
        Render::Renderer::Install();
        Engine::Player::Step();
        return ReadTarget(kWidth, kHeight);
    }

    // A camera at +Z looking back at the origin, so that glTF's +X is on the
    // right and +Y up as in any glTF viewer.
    static Render::Camera* MakeFrontCamera(const Color& aBackground = Color(0, 0, 0, 1))
    {
        Render::Camera* camera = MakeCamera(aBackground);
        camera->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
        camera->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        return camera;
    }

    static std::shared_ptr<Render::GltfModel> Load(const std::vector<std::uint8_t>& aBytes)
    {
        return Render::GltfLoader::LoadFromMemory(aBytes, "square.glb", 0);
    }
};

int Luminance(const Color32& aColor)
{
    return (aColor.r + aColor.g + aColor.b) / 3;
}

// Which way the brightness of a centred patch (half size aHalf) falls:
// left minus right and top minus bottom, summed luminance.
struct Slope {
    long horizontal = 0;
    long vertical = 0;
};

Slope SlopeOf(const Render::Texture2D& aImage, int aWidth, int aHeight, int aHalf)
{
    Slope slope;
    const int cx = aWidth / 2;
    const int cy = aHeight / 2;
    for (int y = cy - aHalf; y < cy + aHalf; ++y) {
        for (int x = cx - aHalf; x < cx + aHalf; ++x) {
            const int value = Luminance(aImage.GetPixel32(x, y));
            slope.horizontal += x < cx ? value : -value;
            slope.vertical += y >= cy ? value : -value;
        }
    }
    return slope;
}

// A dome in tangent space: +X towards increasing u, +Y up the texture.
std::shared_ptr<Render::Texture2D> DomeNormalMap()
{
    constexpr int kSize = 16;
    auto texture = Render::Texture2D::Create(kSize, kSize);
    std::vector<Color32> pixels;
    for (int j = 0; j < kSize; ++j) {
        for (int i = 0; i < kSize; ++i) {
            const float x = (static_cast<float>(i) + 0.5f) / kSize * 2.0f - 1.0f;
            const float y = (static_cast<float>(j) + 0.5f) / kSize * 2.0f - 1.0f;
            glm::vec3 n(0.0f, 0.0f, 1.0f);
            if (x * x + y * y < 0.8f)
                n = glm::vec3(x, y, std::sqrt(1.0f - x * x - y * y));
            const glm::vec3 encoded = (n * 0.5f + 0.5f) * 255.0f;
            pixels.emplace_back(static_cast<std::uint8_t>(encoded.x + 0.5f),
                                static_cast<std::uint8_t>(encoded.y + 0.5f),
                                static_cast<std::uint8_t>(encoded.z + 0.5f), 255);
        }
    }
    texture->SetPixels32(pixels);
    return texture;
}

// Pairs of squares as in the usual normal-tangent check: the same dome
// normal map with u running left to right and right to left, its frame from
// the file's tangents, from tangents made on load and from the per-pixel
// frame (no tangents at all). Every tile must be lit like a real sphere under
// the same sun (brighter towards the light on both axes), and the two tiles
// of a pair must match.
TEST_F(RenderSurfaceTest, NormalMapsKeepTheirHandednessOnBothUVOrientations)
{
    MakeFrontCamera();
    Render::RenderSettings::SetAmbientLight(Color(0.0f));
    auto* sun = Engine::GameObject::Create("Sun")->AddComponent<Render::Light>();
    sun->SetType(Render::LightType::Directional);
    sun->GetTransform()->SetEulerAngles({35.0f, 145.0f, 0.0f});

    Render::GltfModel::Material white;
    white.metallic = 0.0f;
    white.roughness = 1.0f;
    Render::GltfModel plain;
    plain.materials = {white};
    auto sphereMaterial = Render::GltfSceneBuilder::CreateMaterials(plain, Render::GltfSceneBuilder::kPbr).front();
    auto* sphere = MakeObject("Sphere", Render::Mesh::CreateSphere(1.0f, 48, 32), sphereMaterial);
    const Slope reference = SlopeOf(*RenderScreen(), kWidth, kHeight, 9);
    ASSERT_GT(std::abs(reference.horizontal), 2000) << "the sun must light the sphere from one side";
    ASSERT_GT(std::abs(reference.vertical), 2000) << "and from above or below";
    sphere->GetGameObject()->SetActive(false);

    enum class Frame { FileTangents, MadeOnLoad, PerPixel };
    const auto dome = DomeNormalMap();
    std::vector<glm::vec4> fileTangents[2];
    for (const Frame frame : {Frame::FileTangents, Frame::MadeOnLoad, Frame::PerPixel}) {
        std::shared_ptr<Render::Texture2D> tiles[2];
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(std::string(frame == Frame::FileTangents ? "file tangents"
                                     : frame == Frame::MadeOnLoad ? "tangents made on load"
                                                                  : "per-pixel frame") +
                         (mirrored ? ", u mirrored" : ", u plain"));
            TexturedQuad quad;
            quad.mirroredU = mirrored;
            quad.tangents = frame == Frame::FileTangents;
            auto model = Load(quad.Write(*dome));
            ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
            auto mesh = model->meshes.at(0);
            ASSERT_EQ(mesh->GetTangents().size(), 4u);
            if (frame == Frame::FileTangents) {
                fileTangents[mirrored ? 1 : 0] = mesh->GetTangents();
            } else if (frame == Frame::MadeOnLoad) {
                // Made on load, they are the ones a MikkTSpace generator
                // writes into the file, handedness included.
                for (std::size_t i = 0; i < 4; ++i) {
                    const glm::vec4 made = mesh->GetTangents()[i];
                    const glm::vec4 file = fileTangents[mirrored ? 1 : 0].at(i);
                    EXPECT_NEAR(glm::distance(glm::vec3(made), glm::vec3(file)), 0.0f, 1e-4f) << i;
                    EXPECT_EQ(made.w, file.w) << i;
                }
            }
            if (frame == Frame::PerPixel)
                mesh->SetTangents({});
            Engine::GameObject* object =
                Render::GltfSceneBuilder::Instantiate(*model, "square", Render::GltfSceneBuilder::kPbr);
            ASSERT_TRUE(object);
            auto image = RenderScreen();
            const Slope slope = SlopeOf(*image, kWidth, kHeight, 9);
            EXPECT_GT(slope.horizontal * reference.horizontal, 0)
                << "lit across like the sphere: " << slope.horizontal << " vs " << reference.horizontal;
            EXPECT_GT(slope.vertical * reference.vertical, 0)
                << "lit up and down like the sphere: " << slope.vertical << " vs " << reference.vertical;
            tiles[mirrored ? 1 : 0] = image;
            Engine::DestroyImmediate(object);
        }
        long difference = 0;
        for (int y = kHeight / 2 - 9; y < kHeight / 2 + 9; ++y) {
            for (int x = kWidth / 2 - 9; x < kWidth / 2 + 9; ++x)
                difference += std::abs(Luminance(tiles[0]->GetPixel32(x, y)) - Luminance(tiles[1]->GetPixel32(x, y)));
        }
        EXPECT_LT(difference / (18 * 18), 6) << "the two tiles of the pair match";
    }
    ASSERT_FALSE(fileTangents[0].empty());
    EXPECT_EQ(fileTangents[0][0].w, -fileTangents[1][0].w) << "mirrored uvs turn the handedness";
}

// A sampler's wrap modes act on each axis alone, mirrored repeat included,
// for every pair a glTF sampler can name. The texture's 2 x 2 texels say
// where they are (red: column, green: row); the square shows the uv range
// -1..2 on both axes, and every texel centre of that range reads the texel
// its modes give.
TEST_F(RenderSurfaceTest, SamplerWrapModesActPerAxis)
{
    Render::Camera* camera = MakeFrontCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    auto texels = Render::Texture2D::Create(2, 2);
    texels->SetPixels32(
        {Color32(0, 0, 0, 255), Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(255, 255, 0, 255)});

    struct Mode {
        int gltf;
        Render::TextureWrapMode mode;
        const char* name;
    };
    const Mode modes[] = {{10497, Render::TextureWrapMode::Repeat, "repeat"},
                          {33071, Render::TextureWrapMode::Clamp, "clamp"},
                          {33648, Render::TextureWrapMode::Mirror, "mirror"}};
    // The texel (0 or 1) a coordinate reads on one axis.
    auto texelOf = [](Render::TextureWrapMode aMode, float aCoordinate) {
        const float whole = std::floor(aCoordinate);
        float inside = aCoordinate - whole;
        if (aMode == Render::TextureWrapMode::Clamp)
            inside = std::clamp(aCoordinate, 0.0f, 0.999f);
        else if (aMode == Render::TextureWrapMode::Mirror && static_cast<long>(whole) % 2 != 0)
            inside = 1.0f - inside;
        return inside < 0.5f ? 0 : 1;
    };
    for (const Mode& s : modes) {
        for (const Mode& t : modes) {
            SCOPED_TRACE(std::string("wrapS ") + s.name + ", wrapT " + t.name);
            TexturedQuad quad;
            quad.material = R"("pbrMetallicRoughness":{"baseColorTexture":{"index":0}})";
            quad.sampler = R"({"magFilter":9728,"minFilter":9728,"wrapS":)" + std::to_string(s.gltf) + R"(,"wrapT":)" +
                           std::to_string(t.gltf) + "}";
            auto model = Load(quad.Write(*texels));
            ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
            const auto texture = model->materials.at(0).baseColorTexture;
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->GetWrapModeU(), s.mode);
            EXPECT_EQ(texture->GetWrapModeV(), t.mode);
            // Shown unlit, the uv range -1..2.
            auto material = Render::Material::Create("Unlit/Texture");
            material->SetMainTexture(texture);
            material->SetMainTextureScale({3.0f, 3.0f});
            material->SetMainTextureOffset({-1.0f, -1.0f});
            auto* renderer = MakeObject("Square", model->meshes.at(0), material);
            auto image = RenderScreen();
            Engine::DestroyImmediate(renderer->GetGameObject());
            // The square fills the height (kHeight) and as much of the width.
            const int left = (kWidth - kHeight) / 2;
            int wrong = 0;
            for (int row = 0; row < 6; ++row) {
                for (int column = 0; column < 6; ++column) {
                    const float u = -1.0f + 0.25f + 0.5f * static_cast<float>(column);
                    const float v = -1.0f + 0.25f + 0.5f * static_cast<float>(row);
                    const int x = left + static_cast<int>((u + 1.0f) / 3.0f * kHeight);
                    const int y = static_cast<int>((v + 1.0f) / 3.0f * kHeight);
                    const Color32 seen = image->GetPixel32(x, y);
                    const int expectedColumn = texelOf(s.mode, u);
                    const int expectedRow = texelOf(t.mode, v);
                    if ((seen.r > 128 ? 1 : 0) != expectedColumn || (seen.g > 128 ? 1 : 0) != expectedRow) {
                        ++wrong;
                        ADD_FAILURE() << "at uv (" << u << ", " << v << "): texel (" << (seen.r > 128) << ", "
                                      << (seen.g > 128) << "), expected (" << expectedColumn << ", " << expectedRow
                                      << ")";
                    }
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// Opaque and alpha-tested surfaces write alpha 1 into the picture whatever
// the material's or the vertices' alpha (after the cutoff); blended ones
// keep theirs. The background clears to alpha 0 so that the surface's own
// alpha is what is read.
TEST_F(RenderSurfaceTest, OpaqueAndMaskedSurfacesWriteFullAlpha)
{
    MakeFrontCamera(Color(0.0f, 0.0f, 0.0f, 0.0f));
    Render::RenderSettings::SetAmbientLight(Color(0.5f));
    struct Case {
        const char* name;
        Render::GltfAlphaMode mode;
        float materialAlpha;
        float vertexAlpha;
        bool drawn;
        int minAlpha;
        int maxAlpha;
    };
    const Case cases[] = {
        {"opaque, material alpha 0.4", Render::GltfAlphaMode::Opaque, 0.4f, 1.0f, true, 255, 255},
        {"opaque, vertex alpha 0.4", Render::GltfAlphaMode::Opaque, 1.0f, 0.4f, true, 255, 255},
        {"mask above the cutoff", Render::GltfAlphaMode::Mask, 0.8f, 1.0f, true, 255, 255},
        {"mask below the cutoff", Render::GltfAlphaMode::Mask, 0.3f, 1.0f, false, 0, 0},
        {"blend keeps its alpha", Render::GltfAlphaMode::Blend, 0.4f, 1.0f, true, 1, 254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Render::GltfModel::Material source;
        source.alphaMode = c.mode;
        source.baseColor = Color(0.8f, 0.8f, 0.8f, c.materialAlpha);
        source.metallic = 0.0f;
        Render::GltfModel model;
        model.materials = {source};
        auto material = Render::GltfSceneBuilder::CreateMaterials(model, Render::GltfSceneBuilder::kPbr).front();
        auto mesh = Render::Mesh::CreateQuad(3.0f, 3.0f);
        mesh->SetColors(std::vector<glm::vec4>(mesh->GetVertices().size(), glm::vec4(1.0f, 1.0f, 1.0f, c.vertexAlpha)));
        auto* renderer = MakeObject("Square", mesh, material);
        renderer->GetTransform()->SetEulerAngles({0.0f, 180.0f, 0.0f});
        const Color32 seen = RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2);
        Engine::DestroyImmediate(renderer->GetGameObject());
        EXPECT_GE(seen.a, c.minAlpha);
        EXPECT_LE(seen.a, c.maxAlpha);
        EXPECT_EQ(seen.r > 20, c.drawn) << int(seen.r);
    }
}

// A room captured around a point: its faces show what surrounds the point
// (a green wall on +X), the object that will reflect it is left out (a part
// on -X), and a polished metal sphere lit by the capture reflects the room:
// the same sphere in a red room and in a blue one looks red and blue. The
// cache makes one capture per key and anchor.
TEST_F(RenderSurfaceTest, ReflectionsShowTheCapturedRoom)
{
    Render::Camera* camera = MakeCamera(Color(1.0f, 0.0f, 0.0f, 1.0f));
    Render::RenderSettings::SetAmbientLight(Color(0.0f));
    auto* wall = MakeObject("Wall", Render::Mesh::CreateQuad(20.0f, 20.0f), UnlitColor(Color(0.0f, 1.0f, 0.0f, 1.0f)),
                            {4.0f, 0.0f, 0.0f});
    wall->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto* part = MakeObject("Part", Render::Mesh::CreateQuad(3.0f, 3.0f), UnlitColor(Color(1.0f, 1.0f, 1.0f, 1.0f)),
                            {-1.0f, 0.0f, 0.0f});
    part->GetTransform()->SetEulerAngles({0.0f, -90.0f, 0.0f});

    Render::GltfModel::Material chrome;
    chrome.baseColor = Color(1.0f);
    chrome.metallic = 1.0f;
    chrome.roughness = 0.05f;
    Render::GltfModel model;
    model.materials = {chrome};
    auto material = Render::GltfSceneBuilder::CreateMaterials(model, Render::GltfSceneBuilder::kPbr).front();
    auto* sphere = MakeObject("Sphere", Render::Mesh::CreateSphere(1.0f, 48, 32), material);
    const std::vector<Render::MeshRenderer*> bike = {sphere, part};

    Render::EnvironmentCapture::Options options;
    options.like = camera;
    options.size = 16;
    Render::EnvironmentCapture cache;
    const auto red = cache.Get("red room", glm::vec3(0.0f), bike, options);
    ASSERT_TRUE(red);
    EXPECT_TRUE(sphere->IsEnabled() && part->IsEnabled()) << "left out only while captured";
    auto faceCentre = [](const Render::Cubemap& aCube, Render::CubemapFace aFace) {
        return Color32(aCube.GetPixel(aFace, aCube.GetWidth() / 2, aCube.GetWidth() / 2));
    };
    EXPECT_TRUE(ColorNear(faceCentre(*red, Render::CubemapFace::PositiveX), Color32(0, 255, 0, 255), 8))
        << "the wall on +X";
    EXPECT_TRUE(ColorNear(faceCentre(*red, Render::CubemapFace::NegativeX), Color32(255, 0, 0, 255), 8))
        << "the part is left out";
    EXPECT_TRUE(ColorNear(faceCentre(*red, Render::CubemapFace::PositiveY), Color32(255, 0, 0, 255), 8));
    EXPECT_EQ(cache.Get("red room", glm::vec3(0.0f, 0.0f, 0.0001f), bike, options), red) << "cached";
    EXPECT_EQ(cache.GetCaptureCount(), 1);

    part->SetEnabled(false);
    auto centre = [&](const std::shared_ptr<Render::Cubemap>& aRoom) {
        Render::MaterialPropertyBlock block;
        block.SetTexture("_Cube", aRoom);
        sphere->SetPropertyBlock(block);
        return RenderScreen()->GetPixel32(kWidth / 2, kHeight / 2);
    };
    const Color32 inRed = centre(red);
    camera->SetBackgroundColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    part->SetEnabled(true);
    const auto blue = cache.Get("blue room", glm::vec3(0.0f), bike, options);
    ASSERT_TRUE(blue);
    EXPECT_EQ(cache.GetCaptureCount(), 2);
    part->SetEnabled(false);
    const Color32 inBlue = centre(blue);
    EXPECT_GT(inRed.r, inRed.b + 60) << int(inRed.r) << "," << int(inRed.b);
    EXPECT_GT(inBlue.b, inBlue.r + 60) << int(inBlue.r) << "," << int(inBlue.b);
    // Where the sphere's side faces the wall, it reflects green.
    const int side = kWidth / 2 + static_cast<int>(0.4f * kHeight * 1.0f / (5.0f * std::tan(glm::radians(20.0f))));
    const Color32 rim = RenderScreen()->GetPixel32(std::min(side, kWidth - 1), kHeight / 2);
    EXPECT_GT(rim.g, rim.b) << int(rim.r) << "," << int(rim.g) << "," << int(rim.b);
}

} // namespace
} // namespace RenderTest
