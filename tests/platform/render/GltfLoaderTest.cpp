/*
 * Feeds the glTF loader files assembled from text and bytes, good and broken, and checks the
 * model, errors and warnings that come out. Many tests start from TriangleJson and TriangleData,
 * change one part and pack both with Glb, so a failure points at that part. Loading with a mesh
 * index asks for that mesh and fails if it is broken; without one, a broken mesh is left out with
 * a warning. Messages pile up in errors and warnings, which a test clears between loads to tell
 * them apart. Vertices come back with X mirrored and texture coordinates with v flipped.
 */
#include "GlbFixture.h"
#include "TexturedQuad.h"
#include "RenderFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/GltfSceneBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "platform/text/Base64.h"

#include <draco/compression/encode.h>
#include <draco/mesh/triangle_soup_mesh_builder.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <limits>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace RenderTest {
namespace {

// Collects warnings beside the errors that the base fixture gathers. The base SetUp runs first, so
// the warning sink installed here is the one in force afterwards.
class RenderGltfLoaderTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        Engine::Log::SetSink(Engine::LogType::Warning,
                             [this](const std::string& aMessage) { warnings.push_back(aMessage); });
    }

    // Looks for part of a message anywhere in the list, so a warning left from an earlier load
    // counts as well unless the list was cleared.
    bool HasWarning(const std::string& aPart) const
    {
        for (const std::string& warning : warnings) {
            if (warning.find(aPart) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::string> warnings;
};

std::vector<std::uint8_t> Bytes(const std::string& aText)
{
    return {aText.begin(), aText.end()};
}

// One triangle: positions at 0 (36 bytes), uint16 indices at 36 (6 bytes),
// then two spare float3 values at 44 for sparse substitutions and their
// uint8 indices at 68.
std::vector<std::uint8_t> TriangleData()
{
    std::vector<std::uint8_t> bin;
    Append<float>(bin, {0, 0, 0, 1, 0, 0, 0, 1, 0});
    // The fourth index, 7, lies outside the 6-byte view that TriangleJson declares by default and
    // pads the indices to 8 bytes, so the floats start at 44. The case of an index beyond the
    // vertices widens the view to 8 and starts 2 bytes in, which reads 1, 2, 7 for a mesh of three
    // vertices.
    Append<std::uint16_t>(bin, {0, 1, 2, 7});
    Append<float>(bin, {5, 6, 7, 8, 9, 10});
    // The one index used, 2, fits the triangle's three vertices but not the sparse case that
    // declares a count of 1. The three zeros bring the data to the 72 bytes the document states.
    Append<std::uint8_t>(bin, {2, 0, 0, 0});
    return bin;
}

// Pastes the arguments into fixed places of the document. aViews stands for the first two buffer
// views and must hold exactly two, since the sparse cases address the spare values and indices as
// views 2 and 3. aExtra starts with a comma because it follows the last member. As aIndices is raw
// text, it can repeat componentType to override the 5123 before it, or close its accessor and open
// another.
std::string
TriangleJson(const std::string& aPositions = R"("bufferView":0,"count":3)",
             const std::string& aIndices = R"("bufferView":1,"count":3)",
             const std::string& aViews = R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
             const std::string& aExtra = "")
{
    return R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":72}],"bufferViews":[)" + aViews +
           R"(,{"buffer":0,"byteOffset":44,"byteLength":24},{"buffer":0,"byteOffset":68,"byteLength":4}],)"
           R"("accessors":[{"componentType":5126,"type":"VEC3",)" +
           aPositions + R"(},{"componentType":5123,"type":"SCALAR",)" + aIndices +
           R"(}],"meshes":[{"name":"tri","primitives":[{"attributes":{"POSITION":0},"indices":1}]}],)"
           R"("nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}])" +
           aExtra + "}";
}

// Hostile accessors and views give a clean error naming the mesh, never a
// crash, an abort or a read outside the file.
TEST_F(RenderGltfLoaderTest, HostileAccessorsAreRefusedCleanly)
{
    struct Case {
        const char* name;
        std::string json;
    };
    // Several numbers are picked so that 64-bit arithmetic wraps to something small. A count of
    // 4611686018427387905 is 2^62 + 1, and times 12 bytes it wraps to 12, which would fit the view
    // of 36. The offset 18446744073709551600 is 2^64 - 16, and adding 36 gives 20. A bounds check
    // made on the finished sum or product would let both through.
    const Case cases[] = {
        {"count overflowing a size", TriangleJson(R"("bufferView":0,"count":4611686018427387905)")},
        {"count of 2^64-1", TriangleJson(R"("bufferView":0,"count":18446744073709551615)")},
        {"offset near 2^64", TriangleJson(R"("bufferView":0,"count":3,"byteOffset":18446744073709551600)")},
        {"count beyond its view", TriangleJson(R"("bufferView":0,"count":4)")},
        {"offset beyond its view", TriangleJson(R"("bufferView":0,"count":3,"byteOffset":40)")},
        {"view beyond its buffer", TriangleJson(R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3)",
                                                R"({"buffer":0,"byteOffset":18446744073709551600,"byteLength":36},)"
                                                R"({"buffer":0,"byteOffset":36,"byteLength":6})")},
        {"stride below the element", TriangleJson(R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3)",
                                                  R"({"buffer":0,"byteLength":36,"byteStride":4},)"
                                                  R"({"buffer":0,"byteOffset":36,"byteLength":6})")},
        {"index beyond the vertices",
         TriangleJson(R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3,"byteOffset":2)",
                      R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":8})")},
        {"missing view", TriangleJson(R"("bufferView":9,"count":3)")},
        {"no data at all", TriangleJson(R"("count":3)")},
        {"float indices",
         TriangleJson(R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3,"componentType":5126)")},
        {"sparse index beyond the count",
         TriangleJson(R"("bufferView":0,"count":1,"sparse":{"count":1,"indices":{"bufferView":3,"componentType":5121},)"
                      R"("values":{"bufferView":2}})")},
        {"sparse count above the count",
         TriangleJson(R"("bufferView":0,"count":3,"sparse":{"count":9,"indices":{"bufferView":3,"componentType":5121},)"
                      R"("values":{"bufferView":2}})")},
        {"sparse values beyond their view",
         TriangleJson(R"("bufferView":0,"count":3,"sparse":{"count":1,"indices":{"bufferView":3,"componentType":5121},)"
                      R"("values":{"bufferView":2,"byteOffset":20}})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // The last argument asks for mesh 0, so a broken mesh fails the whole load.
        EXPECT_EQ(Render::GltfLoader::LoadFromMemory(Glb(c.json, TriangleData()), "hostile.glb", 0), nullptr);
        EXPECT_TRUE(HasError("mesh tri")) << (errors.empty() ? "no error" : errors.front());
        // Not asked for, the mesh is only left out.
        warnings.clear();
        auto model = Render::GltfLoader::LoadFromMemory(Glb(c.json, TriangleData()), "hostile.glb");
        ASSERT_TRUE(model);
        // The broken mesh keeps an empty slot, so the list stays as long as the file's and other
        // mesh indices would still hold. The node's index becomes -1, so following it never leads
        // to the null entry.
        ASSERT_EQ(model->meshes.size(), 1u);
        EXPECT_FALSE(model->meshes[0]);
        EXPECT_EQ(model->nodes[0].mesh, -1);
        EXPECT_TRUE(HasWarning("left out"));
    }
    errors.clear();
    // The unchanged triangle loads without an error, so the refusals above come from what each
    // case altered and not from the shared document.
    auto good = Render::GltfLoader::LoadFromMemory(Glb(TriangleJson(), TriangleData()), "good.glb", 0);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->meshes[0]->GetTriangles(0).size(), 3u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RenderGltfLoaderTest, ImagesOutsideTheirBufferAndRequiredExtensions)
{
    // tinygltf hands over an image view unchecked; it must be refused, not read.
    const std::string image = R"(,"images":[{"bufferView":0,"mimeType":"image/png"}])";
    auto withImage = Render::GltfLoader::LoadFromMemory(
        Glb(TriangleJson(R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3)",
                         R"({"buffer":0,"byteOffset":18446744073709551600,"byteLength":4096},)"
                         R"({"buffer":0,"byteOffset":36,"byteLength":6})",
                         image),
            TriangleData()));
    // View 0 serves both the image and the positions, so the mesh is unusable as well. Only the
    // warning about the image is checked, and the returned model is left aside.
    EXPECT_TRUE(HasWarning("outside its buffer"));
    (void)withImage;

    errors.clear();
    EXPECT_FALSE(Render::GltfLoader::LoadFromMemory(
        Glb(TriangleJson(
                {R"("bufferView":0,"count":3)"}, R"("bufferView":1,"count":3)",
                R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
                R"(,"extensionsUsed":["EXT_meshopt_compression"],"extensionsRequired":["EXT_meshopt_compression"])"),
            TriangleData())));
    EXPECT_TRUE(HasError("unsupported extension EXT_meshopt_compression"));
    // A required extension that the loader supports is accepted, even though this triangle makes
    // no use of it.
    EXPECT_TRUE(Render::GltfLoader::LoadFromMemory(Glb(
        TriangleJson({R"("bufferView":0,"count":3)"}, R"("bufferView":1,"count":3)",
                     R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
                     R"(,"extensionsUsed":["KHR_mesh_quantization"],"extensionsRequired":["KHR_mesh_quantization"])"),
        TriangleData())));
}

TEST_F(RenderGltfLoaderTest, SparseAccessorsLoad)
{
    // Vertex 2 replaced from the spare values; and an accessor without a
    // view: zeros with the same substitution.
    const std::string sparse = R"("sparse":{"count":1,"indices":{"bufferView":3,"componentType":5121},)"
                               R"("values":{"bufferView":2}})";
    auto model = Render::GltfLoader::LoadFromMemory(
        Glb(TriangleJson(R"("bufferView":0,"count":3,)" + sparse), TriangleData()), "sparse.glb", 0);
    ASSERT_TRUE(model);
    const auto& vertices = model->meshes[0]->GetVertices();
    ASSERT_EQ(vertices.size(), 3u);
    // The file's (1, 0, 0) arrives as (-1, 0, 0) because the loader mirrors X. Vertex 2 is the
    // spare value (5, 6, 7), mirrored the same way, so substitution happens before the conversion
    // to engine space.
    EXPECT_EQ(vertices[1], glm::vec3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(vertices[2], glm::vec3(-5.0f, 6.0f, 7.0f));

    auto zeros =
        Render::GltfLoader::LoadFromMemory(Glb(TriangleJson(R"("count":3,)" + sparse), TriangleData()), "zeros.glb", 0);
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->meshes[0]->GetVertices()[0], glm::vec3(0.0f));
    EXPECT_EQ(zeros->meshes[0]->GetVertices()[2], glm::vec3(-5.0f, 6.0f, 7.0f));
}

TEST_F(RenderGltfLoaderTest, MaterialVariantsAreReadAndSelectedByName)
{
    std::string json =
        TriangleJson(R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3)",
                     R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
                     R"(,"materials":[{"name":"street"},{"name":"racing"}],)"
                     R"("extensions":{"KHR_materials_variants":{"variants":[{"name":"Street"},{"name":"Racing"}]}})");
    // The closing brace is part of the text searched for, so the replacement has to close the
    // primitive itself. Of its three mappings only Racing to material 1 is valid: one names
    // material 7 where the file has two, and one names variant 9 where it has two.
    const std::string primitive = R"("indices":1})";
    json.replace(json.find(primitive), primitive.size(),
                 R"("indices":1,"material":0,"extensions":{"KHR_materials_variants":{"mappings":[)"
                 R"({"material":1,"variants":[1]},{"material":7,"variants":[0]},{"material":0,"variants":[9]}]}}})");
    auto model = Render::GltfLoader::LoadFromMemory(Glb(json, TriangleData()), "variants.glb", 0);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->variants, (std::vector<std::string>{"Street", "Racing"}));
    EXPECT_EQ(model->meshMaterials[0][0], 0);
    // Racing has to be selected before Street. The entry then holds 1, so getting 0 for Street
    // shows that the primitive's own material is remembered apart from the current selection, and
    // not just left untouched.
    EXPECT_TRUE(model->SelectVariant("Racing"));
    EXPECT_EQ(model->meshMaterials[0][0], 1);
    EXPECT_TRUE(model->SelectVariant("Street")) << "a variant naming a missing material gives the own one";
    EXPECT_EQ(model->meshMaterials[0][0], 0);
    EXPECT_FALSE(model->SelectVariant("Rally"));
}

// Clear coat factors are read (out-of-range ones clamped) and a file that
// requires the extension loads.
TEST_F(RenderGltfLoaderTest, ClearCoatIsReadAndMayBeRequired)
{
    const std::string json = TriangleJson(
        R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3)",
        R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
        R"(,"extensionsUsed":["KHR_materials_clearcoat"],"extensionsRequired":["KHR_materials_clearcoat"],)"
        R"("materials":[{"name":"paint","extensions":{"KHR_materials_clearcoat":)"
        R"({"clearcoatFactor":1.5,"clearcoatRoughnessFactor":0.1}}},{"name":"plain"}])");
    auto model = Render::GltfLoader::LoadFromMemory(Glb(json, TriangleData()), "coat.glb", 0);
    ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
    ASSERT_EQ(model->materials.size(), 2u);
    // The factor of 1.5 comes in as 1, and the plain material, which lacks the extension, gets 0.
    EXPECT_FLOAT_EQ(model->materials[0].clearcoat, 1.0f);
    EXPECT_FLOAT_EQ(model->materials[0].clearcoatRoughness, 0.1f);
    EXPECT_FLOAT_EQ(model->materials[1].clearcoat, 0.0f);
    // The factors must also arrive as properties of the engine material, not only in the loaded
    // model.
    auto materials = Render::GltfSceneBuilder::CreateMaterials(*model, Render::GltfSceneBuilder::kPbr);
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_ClearCoat"), 1.0f);
    EXPECT_FLOAT_EQ(materials[0]->GetFloat("_ClearCoatRoughness"), 0.1f);
}

// Nine significant digits are enough for a float to come back from text unchanged, so comparing
// the poses measures the loader and not the printing.
std::string Number(float aValue)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(aValue));
    return text;
}

// A matrix node gives the same world pose as the equivalent translation,
// rotation and scale, also with a mirroring scale and under a 0.01 root.
TEST_F(RenderGltfLoaderTest, NodeMatrixMatchesTranslationRotationScale)
{
    const glm::vec3 t(1.0f, 2.0f, -3.0f);
    // The glm constructor takes w first, while glTF's rotation array, written below, puts it last.
    // Mixing up the two orders would give a different turn.
    const glm::quat r = glm::normalize(glm::quat(0.8f, 0.1f, 0.5f, -0.3f));
    // The second scale has a negative determinant, so the matrix node mirrors. No rotation can
    // express that, and taking the matrix apart must keep the sign in the scale.
    for (const glm::vec3 s : {glm::vec3(2.0f, 1.0f, 0.5f), glm::vec3(1.0f, -1.0f, 1.0f)}) {
        SCOPED_TRACE(s.y);
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), t) * glm::mat4_cast(r) * glm::scale(glm::mat4(1.0f), s);
        std::string matrix;
        // Writes the matrix column by column, the order glTF uses: i = 12 is column 3, row 0, the
        // X translation of 1.
        for (int i = 0; i < 16; ++i)
            matrix += (i ? "," : "") + Number(m[i / 4][i % 4]);
        const std::string json =
            R"({"asset":{"version":"2.0"},"nodes":[{"name":"Root","scale":[0.01,0.01,0.01],"children":[1,2]},)"
            R"({"name":"Trs","translation":[)" +
            Number(t.x) + "," + Number(t.y) + "," + Number(t.z) + R"(],"rotation":[)" + Number(r.x) + "," +
            Number(r.y) + "," + Number(r.z) + "," + Number(r.w) + R"(],"scale":[)" + Number(s.x) + "," + Number(s.y) +
            "," + Number(s.z) +
            R"(]},)"
            R"({"name":"Matrix","matrix":[)" +
            matrix + R"(]}],"scenes":[{"nodes":[0]}]})";
        auto model = Render::GltfLoader::LoadFromMemory(Bytes(json), "matrix.gltf");
        ASSERT_TRUE(model);
        Engine::GameObject* root = Render::GltfSceneBuilder::Instantiate(*model, "Model");
        ASSERT_TRUE(root);
        const auto* trs = root->GetTransform()->Find("Root/Trs");
        const auto* byMatrix = root->GetTransform()->Find("Root/Matrix");
        ASSERT_TRUE(trs && byMatrix);
        // World matrices are compared instead of position, rotation and scale, because a mirrored
        // matrix can be split into a rotation and a scale in more than one way that gives the same
        // pose.
        const glm::mat4 expected = trs->GetLocalToWorldMatrix();
        const glm::mat4 actual = byMatrix->GetLocalToWorldMatrix();
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(actual[i / 4][i % 4], expected[i / 4][i % 4], 1e-5f) << i;
        EXPECT_NEAR(byMatrix->GetPosition().x, -0.01f, 1e-6f) << "X mirrored, 0.01 root applied";
        Engine::DestroyImmediate(root);
    }
}

TEST_F(RenderGltfLoaderTest, DeepChainsLoadAndInstantiateAndLoopsAreRefused)
{
    // Exactly the node limit that the test of refused documents names, so this is the longest
    // chain that can load. Code that walked it with one nested call per node would risk running
    // out of stack.
    constexpr int kDepth = 100000;
    std::string json = R"({"asset":{"version":"2.0"},"nodes":[)";
    for (int i = 0; i < kDepth; ++i) {
        json += R"({"name":"n)" + std::to_string(i) + R"(","translation":[0,0.001,0])";
        if (i + 1 < kDepth)
            json += R"(,"children":[)" + std::to_string(i + 1) + "]";
        json += i + 1 < kDepth ? "}," : "}";
    }
    json += "]}";
    auto model = Render::GltfLoader::LoadFromMemory(Bytes(json), "deep.gltf");
    ASSERT_TRUE(model);
    // The document lists no scenes, yet node 0 comes out as the one root: it is the only node that
    // no other names as a child.
    EXPECT_EQ(model->rootNodes, std::vector<int>{0});
    Engine::GameObject* root = Render::GltfSceneBuilder::Instantiate(*model, "Deep");
    ASSERT_TRUE(root);
    // The last node must still exist under its own name, although the warning checked below says
    // the chain is too deep to be kept as it is.
    Engine::GameObject* leaf = Engine::GameObject::Find("n" + std::to_string(kDepth - 1));
    ASSERT_TRUE(leaf);
    // Each of the 100000 nodes moves up by 0.001, so the leaf ends at 100. The tolerance of 0.05
    // leaves room for rounding that adds up over that many float sums.
    EXPECT_NEAR(leaf->GetTransform()->GetPosition().y, kDepth * 0.001f, 0.05f) << "the flattened pose adds up";
    EXPECT_TRUE(HasWarning("deeper than"));
    Engine::DestroyImmediate(root);

    // The first two graphs have no root at all, so looking for a missing root would catch them.
    // The other two have one: in the third, node 2 is reached from both roots without any loop,
    // and in the last, node 0 leads into the loop between 1 and 2. There the giveaway is a node
    // with two parents.
    const struct {
        const char* name;
        const char* nodes;
    } loops[] = {
        {"two-node loop", R"([{"children":[1]},{"children":[0]}])"},
        {"own child", R"([{"children":[0]}])"},
        {"two parents", R"([{"children":[2]},{"children":[2]},{}])"},
        {"loop below a root", R"([{"children":[1]},{"children":[2]},{"children":[1]}])"},
    };
    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.name);
        errors.clear();
        EXPECT_FALSE(Render::GltfLoader::LoadFromMemory(
            Bytes(std::string(R"({"asset":{"version":"2.0"},"nodes":)") + loop.nodes + "}"), "loop.gltf"));
        EXPECT_FALSE(errors.empty());
    }
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the loader opens the file.
void WriteFile(const std::filesystem::path& aPath, const std::string& aText)
{
    std::ofstream(aPath, std::ios::binary) << aText;
}

// .gltf files read outside buffers and images from their own folder only;
// data URIs work anywhere. Images are decoded only when a material uses
// them, and materials share a texture.
TEST_F(RenderGltfLoaderTest, GltfFilesReadOnlyTheirOwnFolderAndShareTextures)
{
    const auto root = std::filesystem::path(::testing::TempDir()) / "gltf-folder";
    // A folder left from an earlier run would make create_symlink below throw, because the link
    // would already be there.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "model" / "textures");
    const std::vector<std::uint8_t> bin = TriangleData();
    WriteFile(root / "model" / "tri.bin", std::string(bin.begin(), bin.end()));
    WriteFile(root / "secret.bin", std::string(bin.begin(), bin.end()));
    const std::vector<std::uint8_t> png = Render::Texture2D::Create(2, 2)->EncodeToPNG();
    WriteFile(root / "model" / "textures" / "paint.png", std::string(png.begin(), png.end()));
    // The link's own path lies inside the model's folder; only resolving it shows that the data is
    // outside.
    std::filesystem::create_symlink(root / "secret.bin", root / "model" / "link.bin");

    // Builds the triangle with its buffer at the given URI. Textures 0 and 1 are separate entries
    // with the same source image, and the two materials use one each, so the materials can share a
    // texture only if sharing goes by image. Texture 2, with the image that can't be decoded, is
    // used by no material.
    auto gltf = [](const std::string& aBufferUri) {
        std::string json = TriangleJson(
            R"("bufferView":0,"count":3)", R"("bufferView":1,"count":3)",
            R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
            R"(,"images":[{"uri":"textures/paint.png"},{"uri":"data:image/png;base64,bm90IGFuIGltYWdl"}],)"
            R"("textures":[{"source":0},{"source":0},{"source":1}],)"
            R"("materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}},)"
            R"({"pbrMetallicRoughness":{"baseColorTexture":{"index":1,"extensions":{"KHR_texture_transform":)"
            R"({"offset":[0.5,0.25],"scale":[2,4]}}}}}])");
        const std::string from = R"("buffers":[{"byteLength":72}])";
        json.replace(json.find(from), from.size(), R"("buffers":[{"byteLength":72,"uri":")" + aBufferUri + R"("}])");
        return json;
    };
    WriteFile(root / "model" / "good.gltf", gltf("tri.bin"));
    auto model = Render::GltfLoader::LoadFromFile((root / "model" / "good.gltf").string(), 0);
    ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
    ASSERT_EQ(model->materials.size(), 2u);
    ASSERT_TRUE(model->materials[0].baseColorTexture);
    EXPECT_EQ(model->materials[0].baseColorTexture, model->materials[1].baseColorTexture);
    EXPECT_EQ(model->materials[1].baseColorMapping.scale, glm::vec2(2.0f, 4.0f));
    // With v pointing down, glTF computes v' = 4 v + 0.25. The engine's v is 1 - v, so its result
    // is 1 - (4 (1 - v) + 0.25) = 4 v - 3.25. The offset therefore depends on the scale as well
    // and is not just negated.
    EXPECT_EQ(model->materials[1].baseColorMapping.offset, glm::vec2(0.5f, -3.25f)) << "flipped to our rows";
    EXPECT_FALSE(HasWarning("could not be decoded")) << "the unused broken image is never decoded";

    const std::string dataUri =
        "data:application/octet-stream;base64," +
        Text::Base64Encode(std::string_view(reinterpret_cast<const char*>(bin.data()), bin.size()));
    WriteFile(root / "model" / "data.gltf", gltf(dataUri));
    EXPECT_TRUE(Render::GltfLoader::LoadFromFile((root / "model" / "data.gltf").string(), 0));
    // From memory, only data URIs.
    EXPECT_TRUE(Render::GltfLoader::LoadFromMemory(Bytes(gltf(dataUri)), "memory.gltf", 0));

    // The four ways out are a parent path, an absolute path, a link, and a path that first enters
    // a real subfolder. They lead to a file that exists and holds valid triangle data, so a
    // refusal can only come from its place and not from a failed read.
    for (const std::string& uri : {std::string("../secret.bin"), (root / "secret.bin").string(),
                                   std::string("link.bin"), std::string("textures/../../secret.bin")}) {
        SCOPED_TRACE(uri);
        errors.clear();
        WriteFile(root / "model" / "bad.gltf", gltf(uri));
        EXPECT_FALSE(Render::GltfLoader::LoadFromFile((root / "model" / "bad.gltf").string()));
        EXPECT_TRUE(HasError("not allowed")) << (errors.empty() ? "no error" : errors.front());
    }
    errors.clear();
    // A model loaded from memory has no folder of its own, so even the name that works from disk
    // is refused.
    EXPECT_FALSE(Render::GltfLoader::LoadFromMemory(Bytes(gltf("tri.bin")), "memory.gltf"));
    EXPECT_TRUE(HasError("not allowed"));
}

// Makes a JSON array of aCount copies of aItem. The reserve counts one comma per item, which keeps
// lists of up to 200001 entries from being copied again and again as they grow.
std::string Repeated(const std::string& aItem, std::size_t aCount)
{
    std::string list;
    list.reserve((aItem.size() + 1) * aCount);
    for (std::size_t i = 0; i < aCount; ++i)
        list += (i ? "," : "") + aItem;
    return "[" + list + "]";
}

// Replaces the first match only. aFrom has to occur: if find fails, replace gets npos as its
// position and throws std::out_of_range, so a change to the base document shows up at once and not
// as a case that tests nothing.
std::string Replaced(std::string aText, const std::string& aFrom, const std::string& aTo)
{
    return aText.replace(aText.find(aFrom), aFrom.size(), aTo);
}

// The triangle with its one node written as aNode.
std::string WithNode(const std::string& aNode)
{
    return Replaced(TriangleJson(), R"({"mesh":0})", aNode);
}

// Nested(2) gives {"a":{"a":1}}. The text is built by a loop, so the helper has no depth limit of
// its own.
std::string Nested(int aDepth)
{
    std::string text;
    for (int i = 0; i < aDepth; ++i)
        text += R"({"a":)";
    return text + "1" + std::string(static_cast<std::size_t>(aDepth), '}');
}

// Hostile documents end in one error that names what is wrong (and the limit
// it passes), read no further than needed and never reach the parts of the
// loader that would recurse, allocate or draw without bound.
TEST_F(RenderGltfLoaderTest, HostileDocumentsAreRefusedWithTheirReason)
{
    // Left open on purpose; each case that starts with it adds its own members and the closing
    // brace.
    const std::string head = R"({"asset":{"version":"2.0"},)";
    std::vector<std::uint8_t> nan = TriangleData();
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    // Byte 12 is where the second vertex starts, so its x becomes NaN while the other positions
    // stay valid.
    std::memcpy(nan.data() + 12, &notANumber, sizeof notANumber);
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::uint8_t> bin;
        const char* error;
    };
    // The cases for a list that is too long go one past the limit, as in 100001 nodes for 100000,
    // so a comparison that is off by one fails. The vertex case has two primitives that share an
    // accessor of 3000000. Each is below 4194304, but together they make 6000000, so the limit has
    // to be applied to the sum and has to count an accessor each time it is used.
    const Case cases[] = {
        {"extras nested 20000 deep", head + R"("extras":)" + Nested(20000) + "}", {}, "nests deeper than"},
        {"an extension nested 20000 deep",
         head + R"("nodes":[{"extensions":{"X":)" + Nested(20000) + "}}]}",
         {},
         "nests deeper than"},
        {"asset version 1.0", R"({"asset":{"version":"1.0"}})", {}, "asset version 1.0 is not supported"},
        {"a version that is no text", R"({"asset":{"version":2}})", {}, "is not supported"},
        {"too many nodes",
         head + R"("nodes":)" + Repeated("{}", 100001) + "}",
         {},
         "100001 nodes, more than the limit of 100000"},
        {"too many meshes",
         head + R"("meshes":)" + Repeated(R"({"primitives":[]})", 10001) + "}",
         {},
         "10001 meshes, more than the limit of 10000"},
        {"too many primitives",
         head + R"("meshes":[{"primitives":)" + Repeated("{}", 20001) + "}]}",
         {},
         "20001 primitives, more than the limit of 20000"},
        {"too many materials",
         head + R"("materials":)" + Repeated("{}", 4097) + "}",
         {},
         "4097 materials, more than the limit of 4096"},
        {"too many accessors",
         head + R"("accessors":)" + Repeated("{}", 200001) + "}",
         {},
         "200001 accessors, more than the limit of 200000"},
        {"too many vertices",
         head + R"("accessors":[{"componentType":5126,"type":"VEC3","count":3000000}],)" +
             R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}},{"attributes":{"POSITION":0}}]}]})",
         {},
         "more than the limit of 4194304 vertices"},
        {"a data URI that is no base64",
         head + R"("buffers":[{"byteLength":5,"uri":"data:,hello"}]})",
         {},
         "buffer 0 has a data URI that is not base64"},
        {"an image data URI of another type",
         head + R"("images":[{"uri":"DATA:text/html;base64,PGI+"}]})",
         {},
         "image 0 has a data URI"},
        {"a binary header longer than the file", "", {}, "names more JSON than the file holds"},
        {"NaN positions", TriangleJson(), nan, "mesh tri: a position is not a finite number"},
        {"no positions", TriangleJson(R"("bufferView":0,"count":0)", R"("bufferView":1,"count":0)"), TriangleData(),
         "its POSITION accessor has a count of 0"},
        {"a zero scale", WithNode(R"({"mesh":0,"scale":[1,0,1]})"), TriangleData(), "node 0 has a scale of zero"},
        {"a zero matrix", WithNode(R"({"mesh":0,"matrix":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"), TriangleData(),
         "node 0 has a matrix that flattens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // An empty json marks the case with a false header. It starts from a valid file whose JSON
        // chunk is 4 bytes long, and raising the low byte of that length to 255 claims more than
        // the 24 bytes there are.
        std::vector<std::uint8_t> bytes = c.json.empty() ? Glb("{}") : Glb(c.json, c.bin);
        if (c.json.empty())
            bytes[12] = 0xff; // the JSON chunk's length
        // Cases without binary data must fail on the document alone, so no mesh is asked for. The
        // others ask for mesh 0, since a broken mesh is fatal only when it is the one wanted.
        EXPECT_FALSE(Render::GltfLoader::LoadFromMemory(bytes, "hostile.glb", c.bin.empty() ? -1 : 0));
        EXPECT_TRUE(HasError(c.error)) << (errors.empty() ? "no error" : errors.front());
    }

    // Names of what the file does not hold are warned about, and the rest loads.
    const struct {
        const char* name;
        std::string json;
        const char* warning;
    } fallbacks[] = {
        {"a missing material", Replaced(TriangleJson(), R"("indices":1)", R"("indices":1,"material":5)"),
         "names material 5, which the file does not hold"},
        {"a missing texture",
         TriangleJson("\"bufferView\":0,\"count\":3", "\"bufferView\":1,\"count\":3",
                      R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
                      R"(,"materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":3}}}])"),
         "names texture 3, which the file does not hold"},
        {"a missing child", WithNode(R"({"mesh":0,"children":[9]})"), "names child 9, which the file does not hold"},
        {"a missing mesh", WithNode(R"({"mesh":7})"), "names mesh 7, which the file does not hold"},
    };
    // No mesh is asked for here, so a name that leads nowhere costs only itself: the load succeeds
    // and the warning tells which index was wrong.
    for (const auto& c : fallbacks) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        EXPECT_TRUE(Render::GltfLoader::LoadFromMemory(Glb(c.json, TriangleData()), "fallback.glb"));
        EXPECT_TRUE(HasWarning(c.warning)) << (warnings.empty() ? "no warning" : warnings.front());
    }
}

// A model or a file it names that is a folder, a pipe or missing gets its own
// message, and nothing waits for a pipe's writer.
TEST_F(RenderGltfLoaderTest, FoldersAndPipesAreNamedAsSuch)
{
    const auto root = std::filesystem::path(::testing::TempDir()) / "gltf-special";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "folder.gltf");
    std::filesystem::create_directories(root / "sub");
    // Nobody opens these pipes for writing, and a plain open for reading would block until
    // somebody does. A loader that opened a file before checking its type would hang the test
    // here.
    ASSERT_EQ(::mkfifo((root / "pipe.gltf").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((root / "pipe.bin").c_str(), 0600), 0);
    auto gltf = [](const std::string& aBufferUri) {
        return Replaced(TriangleJson(), R"("buffers":[{"byteLength":72}])",
                        R"("buffers":[{"byteLength":72,"uri":")" + aBufferUri + R"("}])");
    };
    // These two models are regular files themselves, so only the buffer they name can be the
    // reason for the refusal.
    WriteFile(root / "names-folder.gltf", gltf("sub"));
    WriteFile(root / "names-pipe.gltf", gltf("pipe.bin"));
    const struct {
        const char* file;
        const char* error;
    } cases[] = {
        {"folder.gltf", "a folder, not a file"},
        {"pipe.gltf", "not a regular file"},
        {"missing.gltf", "no such file"},
        {"names-folder.gltf", "sub is not allowed: a folder, not a file"},
        {"names-pipe.gltf", "pipe.bin is not allowed: not a regular file"},
    };
    // A buffer gets the same reason as a model file would, behind its name and "is not allowed":
    // compare folder.gltf with names-folder.gltf.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        errors.clear();
        EXPECT_FALSE(Render::GltfLoader::LoadFromFile((root / c.file).string()));
        EXPECT_TRUE(HasError(c.error)) << (errors.empty() ? "no error" : errors.front());
    }
    // Removed at the end so that no pipes stay behind in the temporary folder.
    std::filesystem::remove_all(root);
}

// TEXCOORD_1 is read (flipped like the first set) and a texture's texCoord
// and KHR_texture_transform (its own texCoord first) say which set and how
// it is turned. The engine's mapping of an engine coordinate lands where
// glTF's transform takes the same point: uv' = T R S uv with R turning
// (u, v) into (c u + s v, -s u + c v), v downwards.
TEST_F(RenderGltfLoaderTest, SecondUVSetAndTextureTransformsWithRotation)
{
    // The object is left open so that the normal map can add its own texCoord before closing it,
    // while the metallic-roughness map closes it as it is.
    const std::string transform = R"("KHR_texture_transform":{"offset":[0.25,-0.5],"scale":[2,3],"rotation":0.7)";
    // The indices argument closes its accessor and opens a third one, which reads view 2, the 24
    // bytes of spare floats, as three pairs: (5, 6), (7, 8) and (9, 10).
    const std::string json =
        TriangleJson(R"("bufferView":0,"count":3)",
                     R"("bufferView":1,"count":3},{"bufferView":2,"componentType":5126,"type":"VEC2","count":3)",
                     R"({"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":6})",
                     R"(,"extensionsUsed":["KHR_texture_transform"],"extensionsRequired":["KHR_texture_transform"],)"
                     R"("materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0,"texCoord":1},)"
                     R"("metallicRoughnessTexture":{"index":0,"extensions":{)" +
                         transform + R"(}}}},"normalTexture":{"index":0,"texCoord":0,"extensions":{)" + transform +
                         R"(,"texCoord":1}}},"occlusionTexture":{"index":0,"texCoord":7}}])");
    std::string withSet = json;
    const std::string attributes = R"("attributes":{"POSITION":0})";
    withSet.replace(withSet.find(attributes), attributes.size(),
                    R"("attributes":{"POSITION":0,"TEXCOORD_1":2},"material":0)");
    auto model = Render::GltfLoader::LoadFromMemory(Glb(withSet, TriangleData()), "uv2.glb", 0);
    ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
    const auto& uvs2 = model->meshes[0]->GetUV2s();
    ASSERT_EQ(uvs2.size(), 3u);
    // Flipping v turns the file's (5, 6) into (5, 1 - 6) = (5, -5), and (9, 10) into (9, -9).
    EXPECT_EQ(uvs2[0], glm::vec2(5.0f, -5.0f));
    EXPECT_EQ(uvs2[2], glm::vec2(9.0f, -9.0f));
    // The mesh has TEXCOORD_1 without TEXCOORD_0; the second set must not slip into the first
    // slot.
    EXPECT_TRUE(model->meshes[0]->GetUVs().empty());

    const auto& material = model->materials.at(0);
    EXPECT_EQ(material.baseColorMapping, (Render::GltfModel::TextureMapping{1, {1, 1}, {0, 0}, 0.0f}));
    // Neither the texture nor its transform gives a texCoord here, so the default of 0 applies.
    EXPECT_EQ(material.metallicRoughnessMapping.texCoord, 0);
    EXPECT_EQ(material.normalMapping.texCoord, 1) << "the transform's own texCoord wins";
    EXPECT_EQ(material.occlusionMapping.texCoord, 0) << "a set the mesh cannot have reads the first";

    const Render::GltfModel::TextureMapping& mapping = material.metallicRoughnessMapping;
    EXPECT_FLOAT_EQ(mapping.rotation, 0.7f);
    const float c = std::cos(0.7f);
    const float s = std::sin(0.7f);
    for (const glm::vec2 gltf :
         {glm::vec2(0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.3f, 0.8f), glm::vec2(-2.0f, 5.0f)}) {
        const glm::vec2 scaled = gltf * glm::vec2(2.0f, 3.0f);
        const glm::vec2 expected =
            glm::vec2(c * scaled.x + s * scaled.y, -s * scaled.x + c * scaled.y) + glm::vec2(0.25f, -0.5f);
        // The same point is taken through both systems. v is flipped on the way in, and the result
        // is compared with the flipped glTF result. Flipping one axis reverses the sense of a
        // turn, which is why the sine terms below have the opposite signs. For glTF's (0, 0) the
        // expected result is (0.25, -0.5), so the engine's (0, 1) has to land at (0.25, 1.5).
        const glm::vec2 engine(gltf.x, 1.0f - gltf.y);
        const glm::vec2 engineScaled = engine * mapping.scale;
        const float ec = std::cos(mapping.rotation);
        const float es = std::sin(mapping.rotation);
        const glm::vec2 mapped =
            glm::vec2(ec * engineScaled.x - es * engineScaled.y, es * engineScaled.x + ec * engineScaled.y) +
            mapping.offset;
        EXPECT_NEAR(mapped.x, expected.x, 1e-5f) << gltf.x << "," << gltf.y;
        EXPECT_NEAR(mapped.y, 1.0f - expected.y, 1e-5f) << gltf.x << "," << gltf.y;
    }

    // A second set of the wrong size is a broken mesh, not a crash.
    std::string shortSet = withSet;
    const std::string fullSet = R"("type":"VEC2","count":3)";
    // Two coordinates for three vertices. The accessor still fits its view, so only comparing the
    // counts can reveal it.
    shortSet.replace(shortSet.find(fullSet), fullSet.size(), R"("type":"VEC2","count":2)");
    EXPECT_FALSE(Render::GltfLoader::LoadFromMemory(Glb(shortSet, TriangleData()), "uv2.glb", 0));
    EXPECT_TRUE(HasError("second texture coordinates"));
}

// A quad (two triangles) compressed by Draco with positions quantized to 14
// bits, and the ids of its POSITION and TEXCOORD_0 attributes.
struct DracoQuad {
    std::vector<std::uint8_t> bytes;
    // Both ids stay at -1, and bytes stays empty, if encoding fails.
    int position = -1;
    int uv = -1;
};

DracoQuad EncodeDracoQuad()
{
    const float corners[4][3] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const int faces[2][3] = {{0, 1, 2}, {0, 2, 3}};
    // The builder takes each face as three separate corners with their values, so corners 0 and 2,
    // which both faces share, are passed twice.
    draco::TriangleSoupMeshBuilder builder;
    builder.Start(2);
    const int position = builder.AddAttribute(draco::GeometryAttribute::POSITION, 3, draco::DT_FLOAT32);
    const int uv = builder.AddAttribute(draco::GeometryAttribute::TEX_COORD, 2, draco::DT_FLOAT32);
    for (int f = 0; f < 2; ++f) {
        builder.SetAttributeValuesForFace(position, draco::FaceIndex(f), corners[faces[f][0]], corners[faces[f][1]],
                                          corners[faces[f][2]]);
        builder.SetAttributeValuesForFace(uv, draco::FaceIndex(f), uvs[faces[f][0]], uvs[faces[f][1]],
                                          uvs[faces[f][2]]);
    }
    std::unique_ptr<draco::Mesh> mesh = builder.Finalize();
    draco::Encoder encoder;
    // Over a width of 2 units, 14 bits give steps of about 2 / 16383 = 0.00012, well inside the
    // tolerance of 0.001 used when the decoded mesh is checked.
    encoder.SetAttributeQuantization(draco::GeometryAttribute::POSITION, 14);
    draco::EncoderBuffer buffer;
    DracoQuad quad;
    // The caller has to look at bytes, because a failure is not reported in any other way.
    if (!mesh || !encoder.EncodeMeshToBuffer(*mesh, &buffer).ok())
        return quad;
    quad.bytes.assign(buffer.data(), buffer.data() + buffer.size());
    // The glTF extension refers to attributes by Draco's unique id, which need not equal the index
    // that AddAttribute returned.
    quad.position = static_cast<int>(mesh->attribute(position)->unique_id());
    quad.uv = static_cast<int>(mesh->attribute(uv)->unique_id());
    return quad;
}

// A glb whose one primitive is the Draco data; aAttributes is the
// extension's attribute object, aView its buffer view entry.
std::vector<std::uint8_t> DracoGlb(const std::vector<std::uint8_t>& aData, const std::string& aAttributes,
                                   const std::string& aView = R"("bufferView":0)")
{
    const std::string length = std::to_string(aData.size());
    // The accessors name no buffer view; they only state type and count, and the values come from
    // the compressed data. The lengths are those before padding, so Glb may add zeros behind the
    // data without the view covering them.
    return Glb(
        R"({"asset":{"version":"2.0"},"extensionsUsed":["KHR_draco_mesh_compression"],)"
        R"("extensionsRequired":["KHR_draco_mesh_compression"],"buffers":[{"byteLength":)" +
            length + R"(}],"bufferViews":[{"buffer":0,"byteLength":)" + length +
            R"(}],"accessors":[{"componentType":5126,"type":"VEC3","count":4},)"
            R"({"componentType":5126,"type":"VEC2","count":4},{"componentType":5123,"type":"SCALAR","count":6}],)"
            R"("meshes":[{"name":"quad","primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"indices":2,)"
            R"("extensions":{"KHR_draco_mesh_compression":{)" +
            aView + R"(,"attributes":)" + aAttributes + R"(}}}]}],"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})",
        aData);
}

// Draco-compressed meshes load like plain ones (mirrored, v flipped); bad
// compressed data, ids or views give a clean error naming the mesh.
TEST_F(RenderGltfLoaderTest, DracoCompressedMeshesLoadAndHostileOnesAreRefused)
{
    const DracoQuad quad = EncodeDracoQuad();
    // Stops here when encoding failed, as the cases below cut and alter these bytes.
    ASSERT_FALSE(quad.bytes.empty());
    const std::string ids =
        R"({"POSITION":)" + std::to_string(quad.position) + R"(,"TEXCOORD_0":)" + std::to_string(quad.uv) + "}";
    auto model = Render::GltfLoader::LoadFromMemory(DracoGlb(quad.bytes, ids), "draco.glb", 0);
    ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
    const auto& mesh = *model->meshes.at(0);
    EXPECT_EQ(mesh.GetIndexCount(), 6u);
    ASSERT_EQ(mesh.GetUVs().size(), mesh.GetVertices().size());
    EXPECT_NEAR(mesh.GetBounds().GetMin().x, -2.0f, 1e-3f) << "mirrored in X";
    EXPECT_NEAR(mesh.GetBounds().GetMax().y, 1.0f, 1e-3f);
    // Each uv is compared with its own vertex instead of a fixed list, since compression may
    // reorder or split the corners. The corner (2, 1) with uv (1, 1) arrives as the vertex (-2, 1)
    // with uv (1, 0), which fits both formulas.
    for (std::size_t i = 0; i < mesh.GetVertices().size(); ++i) {
        // Each corner keeps its own uv: u = -x / 2, and v flipped: 1 - y.
        EXPECT_NEAR(mesh.GetUVs()[i].x, -mesh.GetVertices()[i].x / 2.0f, 1e-3f);
        EXPECT_NEAR(mesh.GetUVs()[i].y, 1.0f - mesh.GetVertices()[i].y, 1e-3f);
    }

    std::vector<std::uint8_t> truncated(quad.bytes.begin(), quad.bytes.begin() + quad.bytes.size() / 2);
    std::vector<std::uint8_t> garbled = quad.bytes;
    // The first eight bytes stay as they are, so the data is still recognised as Draco and the
    // damage is met during decoding. The block of equal bytes below covers data that is not
    // recognised at all.
    for (std::size_t i = 8; i < garbled.size(); i += 3)
        garbled[i] = static_cast<std::uint8_t>(garbled[i] ^ 0x5A);
    const std::vector<std::uint8_t> notDraco(64, 0x41);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
        std::string attributes;
        std::string view;
    };
    // The first three cases spoil the data and the others keep it intact but refer to it wrongly.
    // Reading the uvs through the position id finds a real attribute, but one with three
    // components where two are expected, so finding the id is not enough.
    const Case cases[] = {
        {"truncated", truncated, ids, R"("bufferView":0)"},
        {"garbled", garbled, ids, R"("bufferView":0)"},
        {"not Draco at all", notDraco, ids, R"("bufferView":0)"},
        {"missing view", quad.bytes, ids, R"("bufferView":5)"},
        {"no view", quad.bytes, ids, R"("other":0)"},
        {"unknown attribute id", quad.bytes, R"({"POSITION":9})", R"("bufferView":0)"},
        {"negative attribute id", quad.bytes, R"({"POSITION":-1})", R"("bufferView":0)"},
        {"uv read from the positions", quad.bytes,
         R"({"POSITION":)" + std::to_string(quad.position) + R"(,"TEXCOORD_0":)" + std::to_string(quad.position) + "}",
         R"("bufferView":0)"},
        {"no positions", quad.bytes, R"({"TEXCOORD_0":)" + std::to_string(quad.uv) + "}", R"("bufferView":0)"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        errors.clear();
        EXPECT_FALSE(
            Render::GltfLoader::LoadFromMemory(DracoGlb(item.data, item.attributes, item.view), "draco.glb", 0));
        EXPECT_TRUE(HasError("mesh quad")) << (errors.empty() ? "no error" : errors.front());
    }
}

// A square (corners counter-clockwise from the bottom left) in one primitive
// of the given mode and indices.
std::vector<std::uint8_t> SquareInMode(int aMode, std::initializer_list<std::uint16_t> aIndices,
                                       const std::string& aSecondPrimitive = "")
{
    // Four corners of 12 bytes make 48, which is where the index view starts. Its length and count
    // follow from aIndices, so strips, fans and lists can share this document.
    std::vector<std::uint8_t> bin;
    Append<float>(bin, {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0});
    Append<std::uint16_t>(bin, aIndices);
    // A second primitive has to start with a comma, as it is pasted behind the first one in the
    // same array.
    const std::string json =
        R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":)" + std::to_string(48 + 2 * aIndices.size()) +
        R"(}],"bufferViews":[{"buffer":0,"byteLength":48},{"buffer":0,"byteOffset":48,"byteLength":)" +
        std::to_string(2 * aIndices.size()) +
        R"(}],"accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":4},)"
        R"({"bufferView":1,"componentType":5123,"type":"SCALAR","count":)" +
        std::to_string(aIndices.size()) +
        R"(}],"meshes":[{"name":"square","primitives":[{"attributes":{"POSITION":0},"indices":1,"mode":)" +
        std::to_string(aMode) + "}" + aSecondPrimitive + R"(]}],"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})";
    return Glb(json, bin);
}

// Strips and fans become triangle lists wound like the list of the same
// square (so they face the same way and are not culled); points and lines
// are not drawn and say so, naming the mesh, and a mesh of nothing else is
// refused as having no triangles.
TEST_F(RenderGltfLoaderTest, StripsAndFansBecomeTrianglesAndPointsAndLinesAreNamed)
{
    // The square lies flat in z, so the z of the cross product of two edges is enough to describe
    // a triangle: its sign tells which side it faces, and zero means that it has no area.
    auto facing = [](const Render::Mesh& aMesh) {
        std::vector<float> sides;
        const auto& triangles = aMesh.GetTriangles(0);
        const auto& vertices = aMesh.GetVertices();
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
            sides.push_back(glm::cross(vertices[triangles[i + 1]] - vertices[triangles[i]],
                                       vertices[triangles[i + 2]] - vertices[triangles[i]])
                                .z);
        return sides;
    };
    // The reference goes through the loader as well, so mirroring X affects it in the same way as
    // the strips and fans compared with it.
    auto list = Render::GltfLoader::LoadFromMemory(SquareInMode(4, {0, 1, 2, 0, 2, 3}), "list.glb", 0);
    ASSERT_TRUE(list);
    const std::vector<float> listSides = facing(*list->meshes[0]);
    ASSERT_EQ(listSides.size(), 2u);
    ASSERT_EQ(listSides[0] > 0.0f, listSides[1] > 0.0f);

    struct Case {
        const char* name;
        int mode;
        std::initializer_list<std::uint16_t> indices;
    };
    // The strip 0, 1, 3, 2 holds the triangles (0, 1, 3) and (1, 3, 2). The second runs the other
    // way round in the strip's own order, so the loader has to swap two of its corners. The fan
    // gives (0, 1, 2) and (0, 2, 3), which need no swap.
    const Case cases[] = {
        {"strip", 5, {0, 1, 3, 2}},
        {"fan", 6, {0, 1, 2, 3}},
        {"strip with a restart (degenerate triangles)", 5, {0, 1, 3, 3, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Render::GltfLoader::LoadFromMemory(SquareInMode(c.mode, c.indices), "modes.glb", 0);
        ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
        const std::vector<float> sides = facing(*model->meshes[0]);
        // The six indices 0, 1, 3, 3, 3, 2 make four triangles, of which (1, 3, 3), (3, 3, 3) and
        // (3, 3, 2) repeat a corner. Only one is left, while the other two cases keep both of
        // theirs.
        EXPECT_EQ(sides.size(), c.mode == 5 && c.indices.size() > 4 ? 1u : 2u);
        for (float side : sides) {
            EXPECT_NE(side, 0.0f) << "no degenerate triangle is kept";
            EXPECT_EQ(side > 0.0f, listSides[0] > 0.0f) << "wound like the triangle list";
        }
    }

    // Mode 0 is points; 1, 2 and 3 are lines, line loops and line strips, and these three share
    // the word "lines" in the warning.
    for (const int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        warnings.clear();
        errors.clear();
        EXPECT_FALSE(Render::GltfLoader::LoadFromMemory(SquareInMode(mode, {0, 1, 2, 3}), "lines.glb", 0));
        EXPECT_TRUE(HasWarning("mesh square: a primitive of ")) << (warnings.empty() ? "" : warnings.front());
        EXPECT_TRUE(HasWarning(mode == 0 ? "points is not drawn" : "lines is not drawn"));
        EXPECT_TRUE(HasError("no triangles (1 primitive(s) of points or lines)"))
            << (errors.empty() ? "" : errors.front());
    }
    warnings.clear();
    // With a drawable primitive beside the lines, the load succeeds although mesh 0 is asked for.
    // The skipped primitive leaves no empty submesh, so the count is 1 and not 2.
    auto mixed = Render::GltfLoader::LoadFromMemory(
        SquareInMode(4, {0, 1, 2, 0, 2, 3}, R"(,{"attributes":{"POSITION":0},"mode":1})"), "mixed.glb", 0);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->meshes[0]->GetSubMeshCount(), 1);
    EXPECT_TRUE(HasWarning("mesh square: a primitive of lines is not drawn"));
}

// A material's maps may read any TEXCOORD_n: the second slot of its meshes
// holds the set its normal map reads (else the lowest other one named), its
// tangents are made from that set, and a map naming yet another set reads
// the first, with a warning.
TEST_F(RenderGltfLoaderTest, HigherTextureCoordinateSetsAreReadWhereAMapNamesThem)
{
    auto image = Render::Texture2D::Create(2, 2);
    TexturedQuad quad;
    quad.extraAttributes = R"(,"TEXCOORD_2":5)";
    // The normal and base colour maps name set 2 and the emissive map names set 3, but there is
    // only one second slot. The normal map decides, so set 2 gets it and the emissive map falls
    // back to the first set.
    quad.material = R"("normalTexture":{"index":0,"texCoord":2},)"
                    R"("pbrMetallicRoughness":{"baseColorTexture":{"index":0,"texCoord":2}},)"
                    R"("emissiveTexture":{"index":0,"texCoord":3})";
    auto model = Render::GltfLoader::LoadFromMemory(quad.Write(*image), "sets.glb", 0);
    ASSERT_TRUE(model) << (errors.empty() ? "" : errors.front());
    const auto& material = model->materials.at(0);
    // secondTexCoord keeps the number from the file, while a map's texCoord is a slot of the mesh,
    // 0 or 1. A map that names TEXCOORD_2 therefore comes out with 1.
    EXPECT_EQ(material.secondTexCoord, 2);
    EXPECT_EQ(material.normalMapping.texCoord, 1);
    EXPECT_EQ(material.baseColorMapping.texCoord, 1);
    EXPECT_EQ(material.emissiveMapping.texCoord, 0);
    EXPECT_TRUE(HasWarning("names TEXCOORD_3 beside TEXCOORD_2"));
    const auto& mesh = *model->meshes.at(0);
    // One entry per vertex in both slots has to be certain before the loop indexes them side by
    // side.
    ASSERT_EQ(mesh.GetUV2s().size(), 4u);
    ASSERT_EQ(mesh.GetUVs().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(mesh.GetUV2s()[i].x, 1.0f - mesh.GetUVs()[i].x) << "TEXCOORD_2 (u mirrored) is the second set";
        EXPECT_FLOAT_EQ(mesh.GetUV2s()[i].y, mesh.GetUVs()[i].y);
    }
    // Tangents follow the normal map's (mirrored) set: along glTF's -X, which
    // is the engine's +X.
    ASSERT_EQ(mesh.GetTangents().size(), 4u);
    EXPECT_NEAR(mesh.GetTangents()[0].x, 1.0f, 1e-5f);

    // Without a normal map the lowest set named goes to the second slot.
    quad.material = R"("pbrMetallicRoughness":{"baseColorTexture":{"index":0,"texCoord":2}})";
    model = Render::GltfLoader::LoadFromMemory(quad.Write(*image), "sets.glb", 0);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->materials.at(0).secondTexCoord, 2);
    EXPECT_EQ(model->materials.at(0).baseColorMapping.texCoord, 1);
    EXPECT_EQ(model->meshes.at(0)->GetUV2s().size(), 4u);
    EXPECT_TRUE(model->meshes.at(0)->GetTangents().empty()) << "no normal map, no tangents";
}

} // namespace
} // namespace RenderTest
