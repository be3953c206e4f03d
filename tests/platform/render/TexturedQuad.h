#pragma once

#include "GlbFixture.h"

#include "platform/render/Texture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RenderTest {

// A binary glTF of one square (glTF's XY plane, -1..1, facing +Z) with
// normals, uvs (u left to right, the image's top at the top; mirroredU runs
// u right to left) and optionally the tangents a MikkTSpace generator gives
// it (w +1, -1 when mirrored). The material body (JSON inside its braces)
// names texture 0, which is aImage through the sampler given as JSON.
struct TexturedQuad {
    bool mirroredU = false;
    bool tangents = false;
    std::string material = R"("normalTexture":{"index":0})";
    std::string sampler = "{}";
    // Attributes beyond POSITION, NORMAL, TEXCOORD_0 and TANGENT, e.g.
    // R"(,"TEXCOORD_2":5)": accessor 5 holds the uvs with u mirrored.
    std::string extraAttributes;
    // Added to the primitive, e.g. R"(,"mode":0)".
    std::string primitiveExtra;

    std::vector<std::uint8_t> Write(const Render::Texture2D& aImage) const
    {
        std::vector<std::uint8_t> bin;
        Append<float>(bin, {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0});
        Append<float>(bin, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
        const float left = mirroredU ? 1.0f : 0.0f;
        const float right = 1.0f - left;
        Append<float>(bin, {left, 1, right, 1, right, 0, left, 0});
        const float tx = mirroredU ? -1.0f : 1.0f;
        const float w = mirroredU ? -1.0f : 1.0f;
        Append<float>(bin, {tx, 0, 0, w, tx, 0, 0, w, tx, 0, 0, w, tx, 0, 0, w});
        Append<std::uint16_t>(bin, {0, 1, 2, 0, 2, 3});
        Append<float>(bin, {right, 1, left, 1, left, 0, right, 0});
        const std::vector<std::uint8_t> png = aImage.EncodeToPNG();
        const std::size_t imageAt = bin.size();
        bin.insert(bin.end(), png.begin(), png.end());
        const std::string attributes = std::string(R"("POSITION":0,"NORMAL":1,"TEXCOORD_0":2)") +
                                       (tangents ? R"(,"TANGENT":3)" : "") + extraAttributes;
        const std::string json =
            R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":)" + std::to_string(bin.size()) +
            R"(}],"bufferViews":[{"buffer":0,"byteLength":48},{"buffer":0,"byteOffset":48,"byteLength":48},)"
            R"({"buffer":0,"byteOffset":96,"byteLength":32},{"buffer":0,"byteOffset":128,"byteLength":64},)"
            R"({"buffer":0,"byteOffset":192,"byteLength":12},{"buffer":0,"byteOffset":204,"byteLength":32},)"
            R"({"buffer":0,"byteOffset":)" +
            std::to_string(imageAt) + R"(,"byteLength":)" + std::to_string(png.size()) +
            R"(}],"accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":4,)"
            R"("min":[-1,-1,0],"max":[1,1,0]},{"bufferView":1,"componentType":5126,"type":"VEC3","count":4},)"
            R"({"bufferView":2,"componentType":5126,"type":"VEC2","count":4},)"
            R"({"bufferView":3,"componentType":5126,"type":"VEC4","count":4},)"
            R"({"bufferView":4,"componentType":5123,"type":"SCALAR","count":6},)"
            R"({"bufferView":5,"componentType":5126,"type":"VEC2","count":4}],)"
            R"("images":[{"bufferView":6,"mimeType":"image/png"}],"samplers":[)" +
            sampler + R"(],"textures":[{"source":0,"sampler":0}],"materials":[{"name":"m",)" + material +
            R"(}],"meshes":[{"name":"square","primitives":[{"attributes":{)" + attributes +
            R"(},"indices":4,"material":0)" + primitiveExtra + R"(}]}],"nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})";
        return Glb(json, bin);
    }
};

} // namespace RenderTest
