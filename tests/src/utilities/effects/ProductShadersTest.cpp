#include "src/toolkit/effects/ProductShaders.h"
#include "src/toolkit/effects/LightingSettings.h"

#include "platform/render/Cubemap.h"
#include "platform/render/DrawCall.h"
#include "platform/render/Graphics.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "tests/support/ShaderChecks.h"
#include "tests/src/utilities/effects/EffectsFixtures.h"

namespace {

using EffectsTest::ColorNear;
using Render::Color;
using Render::Color32;

// Red lit by white ambient light alone: 1.0 at exposure 1.2 is on the tone
// curve's shoulder, 0.933, encoded 247.
const Color32 kLitRed(247, 0, 0, 255);

// A camera looking at the origin, drawing into a target of the screen's size.
class ProductShadersTest : public EffectsTest::RenderFixture {
protected:
    void SetUp() override
    {
        EffectsTest::RenderFixture::SetUp();
        camera = RenderTest::MakeCamera(Color(0, 0, 1, 1));
        target = Render::RenderTexture::Make(kWidth, kHeight, 24);
        camera->SetTargetTexture(target);
        Render::RenderSettings::SetAmbientLight(Color(1.0f));
    }

    void TearDown() override
    {
        Render::Shader::ClearGlobals();
        EffectsTest::RenderFixture::TearDown();
    }

    std::shared_ptr<Render::Texture2D> RenderView()
    {
        EXPECT_TRUE(camera->Render());
        return Read(target);
    }

    glm::ivec2 PixelOf(glm::vec3 aPoint) const { return glm::ivec2(glm::vec2(camera->WorldToScreenPoint(aPoint))); }

    static std::shared_ptr<Render::Material> Lit(const char* aShader, Color aColor)
    {
        auto material = Render::Material::Create(aShader);
        material->SetColor(aColor);
        material->SetColor("_SpecColor", Color(0.0f));
        return material;
    }

    Render::Camera* camera = nullptr;
    std::shared_ptr<Render::RenderTexture> target;
};

TEST_F(ProductShadersTest, EveryShaderCompilesWithTheProductLook)
{
    ProductShaders::Register();
    Testing::ExpectEveryShaderSupported({"Bikeloft/Ghost", "ProductImageBlit", "Standard", "FX/MirrorReflection"});
    EXPECT_EQ(Render::Shader::Find("Bikeloft/Ghost")->GetRenderQueue(), Render::Shader::kQueueTransparent);
    EXPECT_FLOAT_EQ(Render::Material::Create("Bikeloft/Ghost")->GetFloat("_GhostAlpha"), 0.35f);
}

TEST_F(ProductShadersTest, GhostingGlobalsGreyTheSceneAndBlocksTakePrecedence)
{
    auto material = Lit("Standard", Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto* left = RenderTest::MakeObject("Left", Render::Mesh::CreateCube(1.0f), material, {-1.0f, 0.0f, 0.0f});
    RenderTest::MakeObject("Right", Render::Mesh::CreateCube(1.0f), material, {1.0f, 0.0f, 0.0f});
    const glm::ivec2 leftPixel = PixelOf({-1.0f, 0.0f, 0.0f});
    const glm::ivec2 rightPixel = PixelOf({1.0f, 0.0f, 0.0f});

    auto image = RenderView();
    EXPECT_TRUE(ColorNear(image->GetPixel32(rightPixel.x, rightPixel.y), kLitRed, 2))
        << "ghosting at rest changed the look";

    Render::Shader::SetGlobalFloat("_GhostingAmount", 1.0f);
    Render::Shader::SetGlobalFloat("_GhostingGreyScaleAmount", 1.0f);
    Render::Shader::SetGlobalColor("_GhostingAlbedoTint", Color(0.5f, 0.5f, 0.5f, 1.0f));
    Render::MaterialPropertyBlock block;
    block.SetFloat("_GhostingGreyScaleAmount", 0.0f);
    block.SetColor("_GhostingAlbedoTint", Color(1.0f));
    left->SetPropertyBlock(block);

    image = RenderView();
    // Red at full grey scale is 0.299 grey in linear light, halved by the
    // tint: 0.15, at exposure 1.2 below the tone curve's knee 0.18, encoded 117.
    EXPECT_TRUE(ColorNear(image->GetPixel32(rightPixel.x, rightPixel.y), Color32(117, 117, 117, 255), 3));
    EXPECT_TRUE(ColorNear(image->GetPixel32(leftPixel.x, leftPixel.y), kLitRed, 2));
}

// The product's "Standard" is metallic-roughness and keeps the properties
// content and LightingSettings set: the lighting cube adds light, the
// reflection cube reflects by "_ReflectColor", "_SpecColor" 0 takes the
// reflection away.
TEST_F(ProductShadersTest, StandardKeepsTheLitPropertiesOnTheMetallicRoughnessModel)
{
    ProductShaders::Register();
    Render::RenderSettings::SetAmbientLight(Color(0.0f));
    auto material = Render::Material::Create("Standard");
    ASSERT_TRUE(material->HasProperty("_Metallic"));
    material->SetColor(Color(0.5f, 0.0f, 0.0f, 1.0f));
    RenderTest::MakeObject("Box", Render::Mesh::CreateCube(1.0f), material);
    const glm::ivec2 centre = PixelOf({0.0f, 0.0f, 0.0f});
    const auto white = Render::Cubemap::CreateSolid(4, Color(1.0f));
    auto centreColour = [&] { return RenderView()->GetPixel32(centre.x, centre.y); };

    const Color32 dark = centreColour();
    EXPECT_LT(dark.r, 10);
    material->SetTexture("_LightCube", white);
    // 0.5 red (0.218 linear) in unit light at exposure 1.2 is encoded 139.
    const Color32 lit = centreColour();
    EXPECT_GT(lit.r, 130);
    EXPECT_LT(lit.g, 10);
    material->SetTexture("_LightCube", nullptr);
    material->SetTexture("_Cube", white);
    const Color32 reflecting = centreColour();
    EXPECT_GT(reflecting.g, 10) << "a dielectric reflects white light white";
    material->SetColor("_SpecColor", Color(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_LT(centreColour().g, reflecting.g);
}

// Chrome under the showroom's settings: the reflection cube its shininess
// picks makes it bright; without the settings only the dim ambient shows.
TEST_F(ProductShadersTest, AMetallicMaterialReflectsTheCubeItsLightingSettingsHandIt)
{
    ProductShaders::Register();
    Render::RenderSettings::SetAmbientLight(Color(0.2f));
    auto chrome = Render::Material::Create("Standard");
    chrome->SetColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
    chrome->SetFloat("_Metallic", 1.0f);
    chrome->SetFloat("_Roughness", 0.2f);
    chrome->SetFloat("_Shininess", 0.9f);
    RenderTest::MakeObject("Box", Render::Mesh::CreateCube(1.0f), chrome);
    const glm::ivec2 centre = PixelOf({0.0f, 0.0f, 0.0f});
    auto centreColour = [&] { return RenderView()->GetPixel32(centre.x, centre.y); };
    const Color32 unlit = centreColour();

    LightingSettings settings;
    settings.LightingMap = Render::Cubemap::CreateSolid(4, Color(0.3f));
    settings.ReflectionMaps = {{Render::Cubemap::CreateSolid(4, Color(0.9f)), 0.7f},
                               {Render::Cubemap::CreateSolid(4, Color(0.0f)), 0.0f}};
    settings.ApplyTo(*chrome);
    const Color32 lit = centreColour();
    EXPECT_GT(lit.g, unlit.g + 60) << "unlit " << int(unlit.g) << ", lit " << int(lit.g);

    // A duller finish picks the black cube: no brighter than unlit.
    chrome->SetFloat("_Shininess", 0.3f);
    settings.ApplyTo(*chrome);
    EXPECT_LE(centreColour().g, unlit.g + 2);
}

// At rest the ghosting is compiled out of every shader taking the product
// look; forcing it in changes no pixel, and any ghosting value away from its
// rest brings it back.
TEST_F(ProductShadersTest, GhostingAtRestIsCompiledOutWithoutChangingAPixel)
{
    ProductShaders::Register();
    Render::RenderSettings::SetAmbientLight(Color(0.4f));
    auto material = Lit("Standard", Color(0.7f, 0.2f, 0.1f, 1.0f));
    material->SetColor("_SpecColor", Color(0.5f, 0.5f, 0.5f, 1.0f));
    material->SetFloat("_Shininess", 0.6f);
    material->SetTexture("_Cube", Render::Cubemap::CreateSolid(4, Color(0.5f, 0.6f, 0.7f, 1.0f)));
    RenderTest::MakeObject("Ball", Render::Mesh::CreateSphere(1.2f, 32, 24), material);
    const std::uint32_t ghosting = material->GetShader()->KeywordBit("GHOSTING");
    ASSERT_NE(ghosting, 0u);
    EXPECT_NE(Render::Shader::Find("FX/MirrorReflection")->KeywordBit("GHOSTING"), 0u);
    EXPECT_NE(Render::Shader::Find("Bikeloft/Ghost")->KeywordBit("GHOSTING"), 0u);

    EXPECT_EQ(Render::DrawCall::KeywordsOf(*material) & ghosting, 0u);
    const std::vector<Color32> atRest = RenderView()->GetPixels32();
    material->EnableKeyword("GHOSTING");
    EXPECT_EQ(RenderView()->GetPixels32(), atRest) << "the ghosting maths at rest is the plain look";
    material->DisableKeyword("GHOSTING");

    const std::pair<const char*, glm::vec4> awake[] = {
        {"_GhostingAmount", glm::vec4(0.2f)},          {"_GhostingMetallicMultiplier", glm::vec4(0.5f)},
        {"_GhostingGreyScaleAmount", glm::vec4(1.0f)}, {"_GhostingAlbedoTint", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)},
        {"_GhostingLightingTint", glm::vec4(0.9f)},    {"_GhostingRimTint", glm::vec4(0.2f, 0.2f, 0.2f, 1.0f)}};
    for (const auto& [name, value] : awake) {
        SCOPED_TRACE(name);
        Render::Shader::ClearGlobals();
        if (std::string(name).find("Tint") != std::string::npos)
            Render::Shader::SetGlobalColor(name, value);
        else
            Render::Shader::SetGlobalFloat(name, value.x);
        EXPECT_EQ(Render::DrawCall::KeywordsOf(*material) & ghosting, ghosting);
    }
}

TEST_F(ProductShadersTest, TheGhostShaderFadesOutAsTheGhostingRises)
{
    RenderTest::MakeObject("Ghost", Render::Mesh::CreateCube(1.0f), Lit("Bikeloft/Ghost", Color(1, 0, 0, 1)));
    const glm::ivec2 centre = PixelOf({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(ColorNear(RenderView()->GetPixel32(centre.x, centre.y), kLitRed, 2));
    // At full ghosting the surface keeps its alpha of 0.35 over the blue background.
    Render::Shader::SetGlobalFloat("_GhostingAmount", 1.0f);
    EXPECT_TRUE(ColorNear(RenderView()->GetPixel32(centre.x, centre.y), Color32(86, 0, 166, 255), 3));
}

TEST_F(ProductShadersTest, ProductImageBlitCutsTheSubjectOutOfBlackAndWhiteRenders)
{
    // Opaque red over both backgrounds stays opaque red; a pixel that follows
    // the background becomes transparent.
    auto black = Render::Texture2D::Create(2, 1);
    auto white = Render::Texture2D::Create(2, 1);
    black->SetPixels32({Color32(255, 0, 0, 255), Color32(0, 0, 0, 255)});
    white->SetPixels32({Color32(255, 0, 0, 255), Color32(255, 255, 255, 255)});
    black->SetFilterMode(Render::FilterMode::Point);
    white->SetFilterMode(Render::FilterMode::Point);
    auto material = Render::Material::Create("ProductImageBlit");
    ASSERT_TRUE(material);
    material->SetTexture("_WhiteTex", white);
    auto result = Render::RenderTexture::Make(2, 1, 0);
    ASSERT_TRUE(Render::Graphics::Blit(black, result, *material));
    auto image = Read(result);
    EXPECT_TRUE(ColorNear(image->GetPixel32(0, 0), Color32(255, 0, 0, 255), 2));
    EXPECT_EQ(image->GetPixel32(1, 0).a, 0);
}

} // namespace
