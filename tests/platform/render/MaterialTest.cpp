/*
 * Checks how materials resolve, share and copy their values, from one material up to renderers,
 * global shader values and the built-in shaders. Results are read back through getters, so no
 * picture is compared here. Comparing pointers tells a shared object from a copy, while writing to
 * one holder and reading the other tells whether the two are independent. The order of calls
 * matters where asking a renderer for its materials changes what it holds, and where a global
 * limit changes which shader variant is active.
 */
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/Cubemap.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/Shader.h"
#include "tests/support/ShaderChecks.h"

namespace RenderTest {
namespace {

using Render::Color;

class RenderMaterialTest : public RenderFixture {};

// The values are read before anything is written, so what comes back then can only be the shader's
// defaults. The second half writes, clones, and changes the clone alone.
TEST_F(RenderMaterialTest, ValuesFallBackToTheShaderDefaultsAndCopiesAreIndependent)
{
    auto material = Render::Material::Create("Standard");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetColor(), Color(1.0f));
    EXPECT_FLOAT_EQ(material->GetFloat("_Shininess"), 0.078125f);
    EXPECT_TRUE(material->HasProperty("_Cube"));
    EXPECT_TRUE(material->HasProperty("_Shininess"));
    EXPECT_TRUE(material->HasProperty("_LightCube"));
    // A name the shader does not have must be denied, or the three checks above would pass with a
    // HasProperty that accepts everything.
    EXPECT_FALSE(material->HasProperty("_BaseCube"));
    EXPECT_EQ(material->GetRenderQueue(), Render::Shader::kQueueGeometry);

    material->SetColor(Color(0.5f, 0.25f, 0.0f, 1.0f));
    material->SetMainTextureOffset({0.5f, 0.0f});
    material->SetMainTextureScale({2.0f, 1.0f});
    auto cube = Render::Cubemap::Create(1);
    material->SetTexture("_Cube", cube);
    material->SetRenderQueue(3100);
    // Scale and offset share one vector, scale in x and y, offset in z and w: scale (2, 1) and
    // offset (0.5, 0) read back as (2, 1, 0.5, 0).
    EXPECT_EQ(material->GetTextureST("_MainTex"), glm::vec4(2.0f, 1.0f, 0.5f, 0.0f));

    auto copy = material->Clone();
    EXPECT_EQ(copy->GetColor(), material->GetColor());
    EXPECT_EQ(copy->GetMainTextureOffset(), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(copy->GetTexture("_Cube"), cube) << "textures are shared, not copied";
    EXPECT_EQ(copy->GetRenderQueue(), 3100);
    copy->SetColor(Color(0.0f));
    EXPECT_EQ(material->GetColor(), Color(0.5f, 0.25f, 0.0f, 1.0f));
}

TEST_F(RenderMaterialTest, RendererInstancesItsMaterialsOnceAndCopiesShareThem)
{
    auto shared = UnlitColor(Color(1, 0, 0, 1));
    shared->SetName("red");
    auto* renderer = MakeObject("Part", Render::Mesh::CreateCube(), shared);
    auto* other = MakeObject("Other", Render::Mesh::CreateCube(), shared);

    // GetMaterials makes the renderer's own copies and puts them in place of the shared ones, so
    // from here on GetSharedMaterial returns the copy. The second renderer shows that the swap
    // stays local.
    const auto instances = renderer->GetMaterials();
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_NE(instances[0], shared);
    EXPECT_EQ(instances[0]->GetName(), "red (Instance)");
    EXPECT_EQ(renderer->GetMaterials()[0], instances[0]) << "a second call makes no second copy";
    EXPECT_EQ(renderer->GetSharedMaterial(), instances[0]);
    instances[0]->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(shared->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(other->GetSharedMaterial(), shared);

    // Shared lists written back stay shared.
    other->SetSharedMaterials({shared, shared});
    EXPECT_EQ(other->GetSharedMaterials()[1], shared);

    Render::MaterialPropertyBlock block;
    block.SetFloat("_X", 2.0f);
    renderer->SetPropertyBlock(block);
    // Changed after it was handed over: reading 2 instead of 3 below is what proves the copy.
    block.SetFloat("_X", 3.0f);
    Render::MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_X"), 2.0f) << "the renderer keeps a copy of the block";

    Render::RenderComponents::Register();
    // Copies `other`, which still holds the shared material. `renderer` already has an instance of
    // its own and could not show that sharing survives a copy.
    auto* copy = Engine::Instantiate(other->GetGameObject());
    auto* copied = copy->GetComponent<Render::MeshRenderer>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->GetSharedMaterial(), shared);
    EXPECT_EQ(copy->GetComponent<Render::MeshFilter>()->GetSharedMesh(),
              other->GetComponent<Render::MeshFilter>()->GetSharedMesh());
    // Asked last, since making an instance changes what GetSharedMaterial returns, as seen on
    // `renderer` above.
    EXPECT_NE(copied->GetMaterial(), shared) << "the copy makes its own instance";
}

// A copy takes every setting of the renderer: a shadow catcher that came out
// of a copy casting shadows would darken what lies under it.
TEST_F(RenderMaterialTest, CopiesKeepEveryRendererSetting)
{
    Render::RenderComponents::Register();
    auto shared = UnlitColor(Color(1, 0, 0, 1));
    auto* renderer = MakeObject("Floor", Render::Mesh::CreateCube(), shared);
    renderer->SetCastShadows(false);
    renderer->SetEnabled(false);
    Render::MaterialPropertyBlock block;
    block.SetFloat("_X", 2.0f);
    renderer->SetPropertyBlock(block);

    auto* copied = Engine::Instantiate(renderer->GetGameObject())->GetComponent<Render::MeshRenderer>();
    ASSERT_TRUE(copied);
    EXPECT_FALSE(copied->GetCastShadows());
    EXPECT_FALSE(copied->IsEnabled());
    // Has to stop the test on failure, because the next line reads through a reference to the
    // block.
    ASSERT_TRUE(copied->HasPropertyBlock());
    EXPECT_FLOAT_EQ(copied->GetPropertyBlockRef().GetFloat("_X"), 2.0f);
    EXPECT_EQ(copied->GetSharedMaterial(), shared);

    renderer->SetCastShadows(true);
    EXPECT_FALSE(copied->GetCastShadows()) << "the copy keeps its own flag";
}

TEST_F(RenderMaterialTest, GlobalValuesAndLevelOfDetailLimits)
{
    Render::Shader::SetGlobalFloat("_FadeAmount", 0.5f);
    Render::Shader::SetGlobalColor("_FadeTint", Color(1, 0, 0, 1));
    Render::Shader::SetGlobalVector("_FadeParams", glm::vec4(1, 2, 3, 4));
    auto cube = Render::Cubemap::Create(1);
    Render::Shader::SetGlobalTexture("_FadeCube", cube);
    EXPECT_FLOAT_EQ(Render::Shader::GetGlobalFloat("_FadeAmount"), 0.5f);
    EXPECT_EQ(Render::Shader::GetGlobalColor("_FadeTint"), Color(1, 0, 0, 1));
    EXPECT_EQ(Render::Shader::GetGlobalVector("_FadeParams"), glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(Render::Shader::GetGlobalTexture("_FadeCube"), cube);

    auto standard = Render::Shader::Find("Standard");
    ASSERT_TRUE(standard);
    EXPECT_EQ(Render::Shader::Find("Standard"), standard) << "one shader object per name";
    // Needs a limit of at least 500, so it is read before either limit is set.
    EXPECT_EQ(standard->GetActiveVariant().lod, 500);
    // A limit of 400 rules out the variant at 500, and the choice drops to the one at 200. A limit
    // of 100 rules out both, yet a variant must still be chosen.
    Render::Shader::SetGlobalMaximumLOD(400);
    EXPECT_EQ(standard->GetActiveVariant().lod, 200);
    Render::Shader::SetGlobalMaximumLOD(100);
    EXPECT_EQ(standard->GetActiveVariant().lod, 200) << "below every level the lowest variant serves";
}

TEST_F(RenderMaterialTest, EveryBuiltinShaderCompiles)
{
    Testing::ExpectEveryShaderSupported({"Standard", "Unlit/Texture", "Unlit/Color", "Particles/Additive",
                                         "FX/MirrorReflection", "Hidden/BlitCopy", "Hidden/FourTapBlur",
                                         "Hidden/ColorLookup", "UI/Default", "Skybox/Cubemap"});
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace RenderTest
