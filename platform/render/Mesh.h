#pragma once

#include "platform/render/Bounds.h"
#include "platform/render/ChangeStamp.h"
#include "platform/render/GlHandle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Render {

// Triangle mesh: one vertex stream (positions, optional normals, uvs and
// colours) and one index list per submesh. Positions are in the engine's
// left-handed space (+X right, +Y up, +Z forward), front faces wind
// counter-clockwise as seen on screen. Uploaded to the GPU on first draw
// after a change.
class Mesh {
public:
    static std::shared_ptr<Mesh> Create(const std::string& aName = "");

    // Unit cube around the origin (side aSize), 24 vertices with face normals.
    static std::shared_ptr<Mesh> CreateCube(float aSize = 1.0f);
    // Quad in the XY plane facing -Z (towards a camera looking along +Z).
    static std::shared_ptr<Mesh> CreateQuad(float aWidth = 1.0f, float aHeight = 1.0f);
    // Plane in the XZ plane facing +Y, split into aSegments² quads.
    static std::shared_ptr<Mesh> CreatePlane(float aWidth = 10.0f, float aDepth = 10.0f, int aSegments = 1);
    static std::shared_ptr<Mesh> CreateSphere(float aRadius = 0.5f, int aSlices = 24, int aStacks = 16);

    const std::string& GetName() const { return _name; }
    void SetName(const std::string& aName) { _name = aName; }

    const std::vector<glm::vec3>& GetVertices() const { return _vertices; }
    const std::vector<glm::vec3>& GetNormals() const { return _normals; }
    const std::vector<glm::vec2>& GetUVs() const { return _uvs; }
    const std::vector<glm::vec4>& GetColors() const { return _colors; }
    // The second texture coordinate set (glTF TEXCOORD_1); empty: the first.
    const std::vector<glm::vec2>& GetUV2s() const { return _uvs2; }
    void SetVertices(std::vector<glm::vec3> aVertices);
    // Normals, uvs and colours are empty or one per vertex.
    void SetNormals(std::vector<glm::vec3> aNormals);
    void SetUVs(std::vector<glm::vec2> aUVs);
    void SetColors(std::vector<glm::vec4> aColors);
    void SetUV2s(std::vector<glm::vec2> aUVs);
    // Tangents for normal maps: xyz along increasing u, w the handedness, so
    // that the bitangent (towards increasing v, the normal map's green) is
    // glm::cross(normal, tangent) * w in the engine's coordinates. Empty, or a
    // zero tangent: the shaders derive a frame per pixel instead.
    const std::vector<glm::vec4>& GetTangents() const { return _tangents; }
    void SetTangents(std::vector<glm::vec4> aTangents);
    // Per-vertex tangents from positions, normals and the first uv set.
    void RecalculateTangents();

    int GetSubMeshCount() const { return static_cast<int>(_submeshes.size()); }
    void SetSubMeshCount(int aCount);
    const std::vector<std::uint32_t>& GetTriangles(int aSubMesh) const;
    // False (logged) when an index is beyond the vertices or the count is not
    // a multiple of three.
    bool SetTriangles(std::vector<std::uint32_t> aIndices, int aSubMesh = 0);
    std::size_t GetIndexCount() const;

    const Bounds& GetBounds() const { return _bounds; }
    void RecalculateBounds();
    // New whenever the geometry changes (ChangeStamp).
    std::uint64_t GetChangeStamp() const { return _stamp; }
    void RecalculateNormals();
    void Clear();

    // Draws one submesh with the vertex attributes at the shader's fixed
    // locations (0 position, 1 normal, 2 uv, 3 colour, 4 second uv, 5
    // tangent). Uploads first.
    bool DrawSubMesh(int aSubMesh);
    bool Upload();

    // Fixed attribute locations of every built-in shader.
    static constexpr unsigned kPositionLocation = 0;
    static constexpr unsigned kNormalLocation = 1;
    static constexpr unsigned kUVLocation = 2;
    static constexpr unsigned kColorLocation = 3;
    static constexpr unsigned kUV2Location = 4;
    static constexpr unsigned kTangentLocation = 5;

private:
    explicit Mesh(std::string aName) : _name(std::move(aName)) {}
    bool IsStreamValid(std::size_t aSize) const { return aSize == 0 || aSize == _vertices.size(); }

    std::string _name;
    std::vector<glm::vec3> _vertices;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uvs;
    std::vector<glm::vec2> _uvs2;
    std::vector<glm::vec4> _colors;
    std::vector<glm::vec4> _tangents;
    std::vector<std::vector<std::uint32_t>> _submeshes{1};
    Bounds _bounds;

    GlHandle _vertexArray{GlHandle::Kind::VertexArray};
    GlHandle _vertexBuffer{GlHandle::Kind::Buffer};
    GlHandle _indexBuffer{GlHandle::Kind::Buffer};
    std::vector<std::size_t> _submeshOffsets;
    bool _dirty = true;
    std::uint64_t _stamp = ChangeStamp::Next();

    void MarkChanged()
    {
        _dirty = true;
        _stamp = ChangeStamp::Next();
    }
};

} // namespace Render
