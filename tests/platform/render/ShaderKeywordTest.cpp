#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/engine/Player.h"
#include "platform/render/BuiltinShaders.h"
#include "platform/render/Cubemap.h"
#include "platform/render/DrawCall.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/render/ShaderLibrary.h"

#include <functional>

namespace RenderTest {
namespace {

using Render::Color;
using Render::Color32;

class RenderShaderKeywordTest : public RenderFixture {
protected:
    void TearDown() override
    {
        Render::Shader::ClearGlobals();
        Render::ShaderLibrary::Reset();
        RenderFixture::TearDown();
    }

    // A camera over black, an ambient light and a sun from the upper left.
    static void MakeLitStage()
    {
        MakeCamera(Color(0, 0, 0, 1));
        Render::RenderSettings::SetAmbientLight(Color(0.3f));
        auto* sun = Engine::GameObject::Create("Sun")->AddComponent<Render::Light>();
        sun->SetType(Render::LightType::Directional);
        sun->GetTransform()->SetEulerAngles({30.0f, -20.0f, 0.0f});
    }

    std::vector<Color32> RenderScreen()
    {
        Render::Renderer::Install();
        Engine::Player::Step();
        return ReadTarget(kWidth, kHeight)->GetPixels32();
    }
};

// A keyword is on for a draw while what it watches is in use: a texture set
// (by the material or a renderer's block), a global away from its rest, or
// the material's own switch; each combination is compiled once.
TEST_F(RenderShaderKeywordTest, KeywordsFollowWhatADrawUsesAndEachCombinationCompilesOnce)
{
    using When = Render::ShaderKeyword::When;
    Render::ShaderLibrary::RegisterKeyword({"GLOW", "_Glow", When::FloatNotAtRest, glm::vec4(0.0f)});
    Render::ShaderLibrary::RegisterKeyword({"GLOW", "_GlowTint", When::VectorNotAtRest, glm::vec4(1.0f)});
    Render::ShaderLibrary::RegisterKeyword({"NEVER_NAMED", "_Glow", When::FloatNotAtRest, glm::vec4(0.0f)});
    Render::ShaderDefinition definition = *Render::BuiltinShaders::Find("Unlit/Color");
    for (Render::ShaderVariant& variant : definition.variants) {
        variant.fragmentSource.replace(
            variant.fragmentSource.find("o_Color = color;"), 16,
            "o_Color = color;\n#ifdef GLOW\n    o_Color = vec4(1.0, 0.0, 0.0, 1.0);\n#endif\n"
            "#ifdef USE_REFLECTION_CUBE\n    o_Color.b = 1.0;\n#endif");
    }
    Render::ShaderLibrary::Register("Test/Keywords", definition);
    auto shader = Render::Shader::Find("Test/Keywords");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->GetKeywords(), (std::vector<std::string>{"USE_REFLECTION_CUBE", "GLOW"}))
        << "only the keywords its sources name";
    const std::uint32_t glow = shader->KeywordBit("GLOW");
    const std::uint32_t cube = shader->KeywordBit("USE_REFLECTION_CUBE");
    ASSERT_NE(glow, 0u);
    ASSERT_NE(cube, 0u);

    auto material = Render::Material::Create("Test/Keywords");
    material->SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    MakeCamera(Color(0, 0, 0, 1));
    auto* renderer = MakeObject("Quad", Render::Mesh::CreateQuad(10.0f, 10.0f), material);
    const auto centre = [&] { return RenderScreen()[static_cast<std::size_t>(kHeight / 2 * kWidth + kWidth / 2)]; };

    EXPECT_EQ(Render::DrawCall::KeywordsOf(*material), 0u);
    EXPECT_TRUE(ColorNear(centre(), Color32(0, 255, 0, 255), 1));

    Render::Shader::SetGlobalFloat("_Glow", 0.5f);
    EXPECT_EQ(Render::DrawCall::KeywordsOf(*material), glow);
    EXPECT_TRUE(ColorNear(centre(), Color32(255, 0, 0, 255), 1));
    Render::Shader::SetGlobalFloat("_Glow", 0.0f);
    Render::Shader::SetGlobalColor("_GlowTint", Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Render::DrawCall::KeywordsOf(*material), 0u) << "both back at rest";
    material->EnableKeyword("GLOW");
    EXPECT_EQ(Render::DrawCall::KeywordsOf(*material), glow);
    material->DisableKeyword("GLOW");

    Render::MaterialPropertyBlock block;
    block.SetTexture("_Cube", Render::Cubemap::CreateSolid(1, Color(0.0f)));
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(Render::DrawCall::KeywordsOf(*material, &block.GetProperties()), cube);
    EXPECT_TRUE(ColorNear(centre(), Color32(0, 255, 255, 255), 1));

    // Every combination seen is compiled; drawing them again builds nothing.
    const std::size_t built = Render::Shader::GetProgramBuildCount();
    renderer->SetPropertyBlock(Render::MaterialPropertyBlock());
    Render::Shader::SetGlobalFloat("_Glow", 1.0f);
    centre();
    Render::Shader::SetGlobalFloat("_Glow", 0.0f);
    centre();
    EXPECT_EQ(Render::Shader::GetProgramBuildCount(), built);

    // A combination not seen yet is compiled by preparing, not by the frame.
    Render::Shader::SetGlobalFloat("_Glow", 1.0f);
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(Render::Renderer::PrepareLoadedScenes(), 0);
    EXPECT_EQ(Render::Shader::GetProgramBuildCount(), built + 1);
    EXPECT_TRUE(ColorNear(centre(), Color32(255, 0, 255, 255), 1));
    EXPECT_EQ(Render::Shader::GetProgramBuildCount(), built + 1);
}

// Leaving out a lookup of an unset cube map changes only the cost: a sphere
// without reflection or light cube draws exactly as with black ones, which
// switch the lookups on.
TEST_F(RenderShaderKeywordTest, AnUnsetCubeMapDrawsExactlyAsABlackOne)
{
    MakeLitStage();
    Render::ShaderLibrary::Register("Test/Lit",
                                    Render::BuiltinShaders::PbrLitDefinition(Render::Shader::kQueueGeometry, {}));
    auto material = Render::Material::Create("Test/Lit");
    material->SetColor(Color(0.6f, 0.2f, 0.1f, 1.0f));
    material->SetFloat("_Shininess", 0.8f);
    MakeObject("Sphere", Render::Mesh::CreateSphere(1.6f, 32, 24), material);

    ASSERT_EQ(Render::DrawCall::KeywordsOf(*material), 0u);
    const std::vector<Color32> without = RenderScreen();
    const auto black = Render::Cubemap::CreateSolid(4, Color(0.0f, 0.0f, 0.0f, 1.0f));
    material->SetTexture("_Cube", black);
    material->SetTexture("_LightCube", black);
    const Render::Shader& shader = *material->GetShader();
    ASSERT_EQ(Render::DrawCall::KeywordsOf(*material),
              shader.KeywordBit("USE_REFLECTION_CUBE") | shader.KeywordBit("USE_LIGHT_CUBE"));
    EXPECT_EQ(RenderScreen(), without);

    material->SetTexture("_Cube", Render::Cubemap::CreateSolid(4, Color(0.8f, 0.8f, 0.8f, 1.0f)));
    EXPECT_NE(RenderScreen(), without) << "a lit cube does reflect";
}

// Terms that add nothing at rest are compiled in only where their value is
// set: at rest a sphere draws exactly as with the term's code switched on by
// hand, and setting the value switches it on and shows. The clear coat at 0,
// the metallic-roughness map unset (white), the emission black.
TEST_F(RenderShaderKeywordTest, ATermAtRestDrawsExactlyAsWithItsCodeIn)
{
    MakeLitStage();
    const auto half = [] {
        auto texture = Render::Texture2D::Create(2, 2);
        texture->SetPixels32(std::vector<Color32>(4, Color32(128, 128, 128, 255)));
        texture->Apply();
        return std::shared_ptr<Render::Texture>(texture);
    };
    struct Case {
        const char* keyword;
        std::function<void(Render::Material&)> set;
    };
    const Case cases[] = {
        {"CLEAR_COAT", [](Render::Material& aMaterial) { aMaterial.SetFloat("_ClearCoat", 1.0f); }},
        {"USE_METALLIC_ROUGHNESS_MAP",
         [&](Render::Material& aMaterial) { aMaterial.SetTexture("_MetallicRoughnessTex", half()); }},
        {"USE_EMISSION",
         [](Render::Material& aMaterial) { aMaterial.SetColor("_EmissionColor", Color(0.3f, 0.3f, 0.0f, 1.0f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        auto material = Render::Material::Create("PBR/Standard");
        material->SetColor(Color(0.6f, 0.2f, 0.1f, 1.0f));
        material->SetFloat("_Metallic", 0.5f);
        material->SetFloat("_Roughness", 0.6f);
        material->SetTexture("_Cube", Render::Cubemap::CreateSolid(4, Color(0.5f, 0.5f, 0.6f, 1.0f)));
        auto* sphere = MakeObject("Sphere", Render::Mesh::CreateSphere(1.6f, 32, 24), material);
        const std::uint32_t bit = material->GetShader()->KeywordBit(c.keyword);
        ASSERT_NE(bit, 0u);

        ASSERT_EQ(Render::DrawCall::KeywordsOf(*material) & bit, 0u);
        const std::vector<Color32> without = RenderScreen();
        material->EnableKeyword(c.keyword);
        ASSERT_EQ(Render::DrawCall::KeywordsOf(*material) & bit, bit);
        EXPECT_EQ(RenderScreen(), without);
        material->DisableKeyword(c.keyword);

        c.set(*material);
        EXPECT_EQ(Render::DrawCall::KeywordsOf(*material) & bit, bit);
        EXPECT_NE(RenderScreen(), without) << "the term shows once set";
        Engine::DestroyImmediate(sphere->GetGameObject());
    }
}

} // namespace
} // namespace RenderTest
