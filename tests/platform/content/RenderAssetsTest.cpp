/*
 * Loads render assets through bundles and through Resources and checks both their values and their
 * identity. Identity matters as much as content: a texture reached through a material, a mesh
 * reached through a component and the same asset loaded by name are expected to be one object.
 * Bundles are opened first, assets are then loaded by name, and failed loads are checked by the
 * null result and the error text that the fixture collected.
 */
#include "ContentTestSupport.h"

#include "platform/content/AssetBundle.h"
#include "platform/content/Resources.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ContentTest {
namespace {

using Engine::AssetBundle;
using Engine::GameObject;
using Engine::Resources;

class RenderAssetsTest : public Fixture {};

TEST_F(RenderAssetsTest, BundleTemplatesGetMeshesAndMaterialsOfTheirDependencies)
{
    // The shared bundle is opened before the one whose template uses its material, so the
    // dependency is already present when "tank" is loaded.
    AssetBundle* shared = AssetBundle::LoadFromFile(BundleFile("shared/common"));
    AssetBundle* bikes = AssetBundle::LoadFromFile(BundleFile("bikes/xr9"));
    // ASSERT leaves the test at once, which keeps the dereferences below from running on a null
    // pointer; EXPECT would carry on.
    ASSERT_TRUE(shared && bikes);

    auto material = shared->LoadAsset<Render::Material>("red.mat");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetName(), "red");
    EXPECT_EQ(material->GetShader()->GetName(), "Standard");
    EXPECT_EQ(material->GetColor(), Render::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    // GetMainTexture returns a more general texture type, so the cast both reaches the pixel
    // accessors and proves that the object is a Texture2D.
    auto texture = std::dynamic_pointer_cast<Render::Texture2D>(material->GetMainTexture());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetName(), "red_diffuse");
    EXPECT_EQ(texture->GetWidth(), 4);
    EXPECT_EQ(texture->GetPixel32(1, 1), Render::Color32(255, 0, 0, 255));
    EXPECT_EQ(shared->LoadAsset<Render::Texture2D>("red_diffuse"), texture)
        << "the material shares the bundle's texture";

    GameObject* tank = bikes->LoadAsset<GameObject>("tank");
    ASSERT_TRUE(tank);
    // The components are read from an instantiated copy, so the checks also show that mesh and
    // material references survive cloning.
    GameObject* copy = Engine::Instantiate(tank);
    auto* filter = copy->GetComponent<Render::MeshFilter>();
    auto* renderer = copy->GetComponent<Render::MeshRenderer>();
    ASSERT_TRUE(filter && renderer);
    ASSERT_TRUE(filter->GetSharedMesh());
    EXPECT_EQ(filter->GetSharedMesh()->GetName(), "frame");
    EXPECT_EQ(filter->GetSharedMesh()->GetVertices().size(), 3u);
    // Compares pointers, not contents: the copy uses the very mesh that the bundle hands out, so
    // instantiating does not duplicate geometry.
    EXPECT_EQ(filter->GetSharedMesh(), bikes->LoadAsset<Render::Mesh>("frame.glb"));
    ASSERT_EQ(renderer->GetSharedMaterials().size(), 1u);
    // The material comes from the other bundle, and equality again means the same object as the
    // one loaded from there above.
    EXPECT_EQ(renderer->GetSharedMaterials()[0], material);
}

TEST_F(RenderAssetsTest, ImageBundlesGiveSpritesAndTextures)
{
    AssetBundle* images = AssetBundle::LoadFromFile(BundleFile("circuita/assets"));
    ASSERT_TRUE(images);
    const auto names = images->GetAllAssetNames();
    // Listed names are lower-case paths with an extension, while the loads below pass just the
    // stem, once in mixed case and once in lower case. Both find the same image.
    EXPECT_NE(std::find(names.begin(), names.end(), "images/bigscreen_xr9.png"), names.end());
    auto sprite = images->LoadAsset<Render::Sprite>("BigScreen_XR9");
    ASSERT_TRUE(sprite);
    // The name keeps its capitals although the listed asset path has none.
    EXPECT_EQ(sprite->GetName(), "BigScreen_XR9");
    EXPECT_EQ(sprite->GetRect().width, 8.0f);
    auto texture = images->LoadAsset<Render::Texture2D>("bigscreen_xr9");
    ASSERT_TRUE(texture) << "a sprite's image loads as a texture too";
    EXPECT_EQ(texture->GetHeight(), 4);
}

TEST_F(RenderAssetsTest, BrokenMaterialsGiveNullAndAReason)
{
    AssetBundle* broken = AssetBundle::LoadFromFile(BundleFile("broken/templates"));
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->LoadAsset<Render::Material>("bad_shader"));
    // Errors are not cleared between the two loads, so each check looks for text that belongs to
    // its own failure.
    EXPECT_TRUE(ErrorsContain("unknown shader \"No/Such/Shader\""));
    EXPECT_FALSE(broken->LoadAsset<Render::Material>("missing_texture"));
    EXPECT_TRUE(ErrorsContain("nowhere.png"));
}

TEST_F(RenderAssetsTest, BuiltInTexturesMaterialsAndShaders)
{
    auto texture = Resources::Load<Render::Texture2D>("Images/white");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetWidth(), 2);
    auto sprite = Resources::Load<Render::Sprite>("Images/white");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture()->GetWidth(), 2);
    auto material = Resources::Load<Render::Material>("Materials/white");
    ASSERT_TRUE(material);
    // The material and the direct load must share one texture object, so both go through the same
    // cached built-in.
    EXPECT_EQ(material->GetMainTexture(), texture);
    auto shader = Resources::Load<Render::Shader>("Shaders/Unlit/Color");
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->GetName(), "Unlit/Color");
    // A shader loads by its bare name as well as under "Shaders/", and gives the same object as
    // Shader::Find.
    EXPECT_EQ(Resources::Load<Render::Shader>("Standard"), Render::Shader::Find("Standard"));
    EXPECT_FALSE(Resources::Load<Render::Shader>("Shaders/NoSuchShader"));
    EXPECT_TRUE(ErrorsContain("Shaders/NoSuchShader"));
    EXPECT_FALSE(Resources::Load<Render::Texture2D>("Images/none"));
}

} // namespace
} // namespace ContentTest
