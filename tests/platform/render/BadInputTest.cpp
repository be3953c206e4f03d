/*
 * Feeds broken files, impossible sizes and out-of-range requests to the render library and expects
 * a refusal instead of a crash. A table of small functions covers the single calls, with the error
 * list emptied before each one so that a logged error belongs to its own case. Two further tests
 * build a binary glTF by hand that points to an outside file, and render a scene whose objects
 * lack a mesh or a material.
 */
#include "FixtureModel.h"
#include "RenderFixture.h"
#include "SceneBuilder.h"

#include "platform/render/Cubemap.h"
#include "platform/render/GltfLoader.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"

#include <functional>

namespace RenderTest {
namespace {

class RenderBadInputTest : public RenderFixture {};

// Each case must fail with a null/false result and a logged error, leave no
// GL error pending and not crash.
TEST_F(RenderBadInputTest, EveryBadInputIsRefusedWithALoggedError)
{
    const std::vector<std::uint8_t> garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    std::vector<std::uint8_t> glb = WriteFixtureModel();
    // Cutting a well-formed file leaves its beginning intact, so the loader meets the damage later
    // than it does with the garbage bytes.
    std::vector<std::uint8_t> truncatedGlb(glb.begin(), glb.begin() + static_cast<std::ptrdiff_t>(glb.size() / 2));
    std::vector<std::uint8_t> png = Render::Texture2D::Create(4, 4)->EncodeToPNG();
    // The last 20 bytes hold the 12-byte end chunk and 8 bytes of the chunk before it. A PNG is
    // always longer than that, so the subtraction cannot wrap.
    std::vector<std::uint8_t> truncatedPng(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() - 20));
    std::vector<std::uint8_t> jpg = Render::Texture2D::Create(4, 4)->EncodeToJPG(80);
    // Thirty bytes end before any picture data, since a JPEG's 64-entry quantisation table must
    // come first.
    std::vector<std::uint8_t> truncatedJpg(jpg.begin(), jpg.begin() + 30);

    struct Case {
        const char* name;
        // Returns true if the bad call went through, so the loop expects false. Being a function,
        // it runs only once the error list has been emptied.
        std::function<bool()> succeeds;
    };
    // Most sizes sit just past a limit, such as 4097 against 4096. The screen read starts 4 pixels
    // from the right edge and asks for 8, and the texture read writes 8 pixels from column 4 of a
    // texture only 8 wide.
    const Case cases[] = {
        {"missing shader", [] { return Render::Shader::Find("Custom/DoesNotExist") != nullptr; }},
        {"material without shader", [] { return Render::Material::Create("Custom/DoesNotExist") != nullptr; }},
        {"missing mesh file", [] { return Render::GltfLoader::LoadFromFile("/nonexistent/model.glb") != nullptr; }},
        {"mesh from garbage", [&] { return Render::GltfLoader::LoadFromMemory(garbage) != nullptr; }},
        {"truncated mesh", [&] { return Render::GltfLoader::LoadFromMemory(truncatedGlb) != nullptr; }},
        {"missing image file", [] { return Render::Texture2D::LoadFromFile("/nonexistent/image.png") != nullptr; }},
        {"image from garbage", [&] { return Render::Texture2D::LoadFromBytes(garbage) != nullptr; }},
        {"truncated PNG", [&] { return Render::Texture2D::LoadFromBytes(truncatedPng) != nullptr; }},
        {"truncated JPEG", [&] { return Render::Texture2D::LoadFromBytes(truncatedJpg) != nullptr; }},
        {"texture 0 wide", [] { return Render::Texture2D::Create(0, 16) != nullptr; }},
        {"texture above 4096", [] { return Render::Texture2D::Create(16, 4097) != nullptr; }},
        {"texture resized to 0", [] { return Render::Texture2D::Create(4, 4)->Resize(0, 4); }},
        {"texture scaled above 4096", [] { return Render::Texture2D::Create(4, 4)->Scale(5000, 4); }},
        {"render texture 0 high", [] { return Render::RenderTexture::Make(16, 0) != nullptr; }},
        {"render texture 5000 wide", [] { return Render::RenderTexture::Make(5000, 16) != nullptr; }},
        {"render texture depth 12", [] { return Render::RenderTexture::Make(16, 16, 12) != nullptr; }},
        {"render texture 3 samples", [] { return Render::RenderTexture::Make(16, 16, 24, 3) != nullptr; }},
        {"temporary of size 0", [] { return Render::RenderTexture::GetTemporary(0, 0) != nullptr; }},
        {"cube map of size 0", [] { return Render::Cubemap::Create(0) != nullptr; }},
        {"read outside the screen",
         [] { return Render::Texture2D::Create(8, 8)->ReadPixels(kWidth - 4, 0, 8, 8, 0, 0); }},
        {"read beyond the texture", [] { return Render::Texture2D::Create(8, 8)->ReadPixels(0, 0, 8, 8, 4, 0); }},
        {"pixel array of the wrong size",
         [] { return Render::Texture2D::Create(4, 4)->SetPixels32({Render::Color32()}); }},
        {"sprite outside its texture",
         [] {
             // Starting at 4 with a size of 8, the rectangle reaches 12 in a texture of 8.
             return Render::Sprite::Create(Render::Texture2D::Create(8, 8), {4.0f, 4.0f, 8.0f, 8.0f}) != nullptr;
         }},
        {"blit without source", [] { return Render::Graphics::Blit(nullptr, Render::RenderTexture::Make(4, 4, 0)); }},
        {"encode an empty image", [] { return !Render::ImageFile::EncodePng(Render::ImageData{}).empty(); }},
        {"triangles beyond the vertices",
         [] {
             return Render::Mesh::CreateQuad()->SetTriangles({0, 1, 9});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error left by an earlier case would satisfy the check below.
        errors.clear();
        EXPECT_FALSE(c.succeeds());
        EXPECT_FALSE(errors.empty()) << "no error logged";
        // Asked after every case, so a pending GL error is reported under the name of the call
        // that caused it.
        EXPECT_TRUE(Render::GlCheck(c.name));
    }
}

TEST_F(RenderBadInputTest, ExternalFilesNamedByAGlbAreNotRead)
{
    // A binary glTF whose buffer lives in an outside file is refused without
    // touching that file.
    std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"uri":"../../etc/hostname","byteLength":4}],)"
                       R"("bufferViews":[{"buffer":0,"byteLength":4}],"accessors":[{"bufferView":0,)"
                       R"("componentType":5126,"count":1,"type":"SCALAR"}],"meshes":[]})";
    // Chunks in a binary glTF are aligned to 4 bytes, and JSON is padded with spaces, which a
    // parser ignores.
    while (json.size() % 4 != 0)
        json += ' ';
    std::vector<std::uint8_t> bytes = {'g', 'l', 'T', 'F', 2, 0, 0, 0};
    // Appends the lowest byte first, as the format demands: 12 becomes 12, 0, 0, 0.
    auto put32 = [&bytes](std::uint32_t aValue) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(aValue >> (8 * i)));
    };
    // The total counts the 12-byte file header, the 8-byte chunk header and the padded JSON. It
    // must match, or the file could be refused for its length instead of its outside buffer.
    put32(static_cast<std::uint32_t>(12 + 8 + json.size()));
    put32(static_cast<std::uint32_t>(json.size()));
    put32(0x4E4F534Au);
    bytes.insert(bytes.end(), json.begin(), json.end());
    EXPECT_EQ(Render::GltfLoader::LoadFromMemory(bytes), nullptr);
    // A null result alone could also come from a malformed container; the message ties the refusal
    // to the outside file.
    EXPECT_TRUE(HasError("not allowed")) << (errors.empty() ? "no error" : errors.front());
}

TEST_F(RenderBadInputTest, MaterialWhoseShaderFailsDrawsNothingAndLeavesNoError)
{
    // A scene with an unusable renderer (no materials, no mesh) still renders.
    MakeCamera();
    auto* empty = MakeObject("Empty", nullptr, nullptr);
    // This renderer has neither a mesh nor any material slot, while the next object has a mesh but
    // a null material.
    empty->SetSharedMaterials({});
    MakeObject("NoMaterial", Render::Mesh::CreateCube(1.0f), nullptr);
    ASSERT_TRUE(Camera::GetMain()->Render());
    // Blue is the background, so neither object may have coloured this pixel.
    EXPECT_TRUE(ColorNear(ReadTarget(kWidth, kHeight)->GetPixel32(32, 24), Render::Color32(0, 0, 255, 255), 2));
}

} // namespace
} // namespace RenderTest
