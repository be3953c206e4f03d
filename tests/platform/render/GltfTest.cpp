/*
 * Sends a cube mesh, its materials and a small node tree through GltfWriter into a .glb file and
 * back through GltfLoader, then compares the two sides value by value. A second test loads the
 * fixture model from memory and lets GltfSceneBuilder turn it into game objects with filters,
 * renderers and materials. The writer hands out indices, so materials are added before the mesh
 * that lists them, and the mesh before the node that shows it. Reported problems gather in the
 * errors list, which the round trip expects to end empty.
 */
#include "FixtureModel.h"
#include "RenderFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/Transform.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/GltfSceneBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

#include <glm/geometric.hpp>

#include <filesystem>

namespace RenderTest {
namespace {

using Render::Color32;

class RenderGltfTest : public RenderFixture {};

// A mesh with two submeshes, uvs, normals and colours, its materials and a
// two-level node tree survive writing and reading unchanged.
TEST_F(RenderGltfTest, WrittenModelReadsBackTheSame)
{
    auto mesh = Render::Mesh::CreateCube(2.0f);
    mesh->SetName("Split");
    // A copy, taken before the submeshes are rewritten, because the winding check at the end still
    // needs the full index list.
    const std::vector<std::uint32_t> all = mesh->GetTriangles(0);
    mesh->SetSubMeshCount(2);
    // 18 indices are six triangles, so each submesh gets half of the cube's twelve.
    mesh->SetTriangles(std::vector<std::uint32_t>(all.begin(), all.begin() + 18), 0);
    mesh->SetTriangles(std::vector<std::uint32_t>(all.begin() + 18, all.end()), 1);
    // These values are exact in binary floating point, which lets the colours be compared with
    // plain equality after reading.
    std::vector<glm::vec4> colors(mesh->GetVertices().size(), glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));
    mesh->SetColors(colors);
    auto texture = Render::Texture2D::Create(2, 2);
    // Four different pixels, one with alpha 128, so a swapped channel, a flipped row or a dropped
    // alpha would show.
    texture->SetPixels32(
        {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255), Color32(255, 255, 255, 128)});
    texture->SetName("checker");

    Render::GltfWriter writer;
    const int paint = writer.AddMaterial("paint", Render::Color(0.1f, 0.2f, 0.3f, 1.0f), texture, 0.5f, 0.25f);
    const int chrome = writer.AddMaterial("chrome", Render::Color(0.9f));
    // The list has one material index per submesh, in submesh order.
    const int meshIndex = writer.AddMesh(*mesh, {paint, chrome});
    const glm::quat turn = Engine::QuaternionFromEuler({10.0f, 30.0f, -20.0f});
    const int root = writer.AddNode("Frame", meshIndex, -1, {1.0f, 2.0f, 3.0f}, turn, {2.0f, 1.0f, 1.0f});
    // Mesh -1 makes a node without a mesh; the last new argument, root, hangs it under Frame.
    writer.AddNode("Fork", -1, root, {-0.5f, 0.0f, 0.25f});
    // Only mesh 0 exists, so 7 is out of range. The refusal also reports an error, which is
    // cleared below to keep the final check meaningful.
    EXPECT_EQ(writer.AddNode("Bad", 7), -1) << "a node naming a missing mesh is refused";
    EXPECT_FALSE(errors.empty());
    errors.clear();

    const auto path = (std::filesystem::path(::testing::TempDir()) / "roundtrip.glb").string();
    ASSERT_TRUE(writer.WriteToFile(path));
    auto model = Render::GltfLoader::LoadFromFile(path);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->meshes.size(), 1u);
    const Render::Mesh& read = *model->meshes[0];
    EXPECT_EQ(read.GetName(), "Split");
    ASSERT_EQ(read.GetSubMeshCount(), 2);
    EXPECT_EQ(read.GetTriangles(0).size(), 18u);
    EXPECT_EQ(read.GetTriangles(1).size(), 18u);
    // Each primitive carries its own copy of the vertices; positions match by index.
    ASSERT_EQ(read.GetVertices().size(), 2 * mesh->GetVertices().size());
    // Covers the first primitive's copy, which sits at the start of the merged vertex list.
    for (std::size_t i = 0; i < mesh->GetVertices().size(); ++i) {
        EXPECT_EQ(read.GetVertices()[i], mesh->GetVertices()[i]);
        EXPECT_EQ(read.GetNormals()[i], mesh->GetNormals()[i]);
        EXPECT_EQ(read.GetUVs()[i], mesh->GetUVs()[i]);
        EXPECT_EQ(read.GetColors()[i], colors[i]);
    }
    // Same triangles, same winding.
    const std::size_t offset = mesh->GetVertices().size();
    // The second primitive's indices are shifted past the first copy: old index 5 is read back as
    // offset + 5. An unshifted index would wrap to a huge unsigned number here and fail.
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_EQ(read.GetTriangles(1)[i] - offset, all[18 + i]);
    EXPECT_EQ(read.GetBounds(), mesh->GetBounds());
    EXPECT_EQ(model->meshMaterials[0], (std::vector<int>{paint, chrome}));

    ASSERT_EQ(model->materials.size(), 2u);
    EXPECT_EQ(model->materials[0].name, "paint");
    EXPECT_EQ(model->materials[0].baseColor, Render::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_FLOAT_EQ(model->materials[0].metallic, 0.5f);
    ASSERT_TRUE(model->materials[0].baseColorTexture);
    EXPECT_EQ(model->materials[0].baseColorTexture->GetPixels32(), texture->GetPixels32());
    EXPECT_FALSE(model->materials[1].baseColorTexture);

    ASSERT_EQ(model->nodes.size(), 2u);
    // Only Frame is a root; Fork is reached through its parent's children.
    ASSERT_EQ(model->rootNodes, std::vector<int>{0});
    const auto& frame = model->nodes[0];
    EXPECT_EQ(frame.name, "Frame");
    EXPECT_EQ(frame.children, std::vector<int>{1});
    EXPECT_LT(glm::length(frame.position - glm::vec3(1.0f, 2.0f, 3.0f)), 1e-5f);
    // A quaternion and its negative are the same turn, so the absolute dot product is compared
    // with 1.
    EXPECT_GT(std::abs(glm::dot(frame.rotation, turn)), 0.99999f);
    EXPECT_LT(glm::length(frame.scale - glm::vec3(2.0f, 1.0f, 1.0f)), 1e-5f);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RenderGltfTest, SceneBuilderMakesObjectsRenderersAndMaterials)
{
    auto model = Render::GltfLoader::LoadFromMemory(WriteFixtureModel());
    ASSERT_TRUE(model);
    Engine::GameObject* root = Render::GltfSceneBuilder::Instantiate(*model, "Bike", "Standard");
    ASSERT_TRUE(root);
    // The path starts below the root, so "Bike" itself is not part of it.
    Engine::Transform* wheel = root->GetTransform()->Find("Body/Wheel");
    ASSERT_TRUE(wheel);
    EXPECT_LT(glm::length(wheel->GetPosition() - glm::vec3(1.5f, 0.0f, 0.0f)), 1e-5f);
    auto* renderer = wheel->GetComponent<Render::MeshRenderer>();
    ASSERT_TRUE(renderer && wheel->GetComponent<Render::MeshFilter>());
    ASSERT_EQ(renderer->GetSharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetName(), "green");
    EXPECT_EQ(renderer->GetSharedMaterial()->GetColor(), Render::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(renderer->GetSharedMaterial()->GetShader()->GetName(), "Standard");
    // World bounds follow the object.
    const Render::Bounds bounds = renderer->GetBounds();
    EXPECT_LT(glm::length(bounds.center - glm::vec3(1.5f, 0.0f, 0.0f)), 1e-4f);
    // Extents are half sizes: 0.5 means the wheel is 1 unit wide along x.
    EXPECT_NEAR(bounds.extents.x, 0.5f, 1e-3f);
}

} // namespace
} // namespace RenderTest
