/*
 * Holds a mesh's vertex streams and per-submesh triangle lists in memory, builds simple shapes,
 * and copies the data to OpenGL when it is drawn. Vertices come first: the other streams and the
 * indices are checked against the vertex count when they are set. Changes touch only the memory
 * copy and mark it changed; DrawSubMesh calls Upload, which rebuilds the GPU buffers if needed.
 * The shape builders pass through Finish, which fixes the winding before the mesh is filled.
 */
#include "platform/render/Mesh.h"

#include "platform/render/GlCheck.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Tangents.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cstring>

namespace Render {

namespace {

// Interleaved layout uploaded to the GPU.
struct Vertex {
    // Eighteen floats, 72 bytes when the glm types are tightly packed. Upload takes stride and
    // offsets from this struct, so fields may be reordered, but a new one needs its own attribute
    // set up there.
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::vec4 color;
    glm::vec2 uv2;
    glm::vec4 tangent;
};

// Front faces wind counter-clockwise on screen, which in the engine's
// left-handed space means the right-handed cross product points inwards.
void OrientOutwards(const std::vector<glm::vec3>& aVertices, const std::vector<glm::vec3>& aNormals,
                    std::vector<std::uint32_t>& aIndices)
{
    for (std::size_t i = 0; i + 2 < aIndices.size(); i += 3) {
        const glm::vec3& a = aVertices[aIndices[i]];
        const glm::vec3& b = aVertices[aIndices[i + 1]];
        const glm::vec3& c = aVertices[aIndices[i + 2]];
        // Only the sign of the dot product matters, so the sum need not be normalised.
        const glm::vec3 outward = aNormals[aIndices[i]] + aNormals[aIndices[i + 1]] + aNormals[aIndices[i + 2]];
        // Swapping two corners reverses the winding. A triangle without area gives zero and is
        // left alone.
        if (glm::dot(glm::cross(b - a, c - a), outward) > 0.0f)
            std::swap(aIndices[i + 1], aIndices[i + 2]);
    }
}

// Appends one rectangle as four new vertices and two triangles. aNormal and aUp must be unit
// length and perpendicular, since their cross product is used directly as the width direction.
void AddFace(std::vector<glm::vec3>& aVertices, std::vector<glm::vec3>& aNormals, std::vector<glm::vec2>& aUVs,
             std::vector<std::uint32_t>& aIndices, const glm::vec3& aCenter, const glm::vec3& aNormal,
             const glm::vec3& aUp, float aHalfWidth, float aHalfHeight)
{
    // Seen from outside, with aUp up, screen right is normal × up.
    const glm::vec3 right = glm::cross(aNormal, aUp);
    // Taken before the vertices are added, so that the indices point at this face's own corners:
    // the second face of a cube starts at 4 and uses 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(aVertices.size());
    const glm::vec2 corners[4] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    for (const glm::vec2& corner : corners) {
        aVertices.push_back(aCenter + right * (corner.x * aHalfWidth) + aUp * (corner.y * aHalfHeight));
        aNormals.push_back(aNormal);
        // Maps corners from -1..1 to 0..1: (-1, -1) becomes uv (0, 0) and (1, 1) stays (1, 1).
        aUVs.push_back((corner + 1.0f) * 0.5f);
    }
    const std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    for (std::uint32_t index : quad)
        aIndices.push_back(base + index);
}

std::shared_ptr<Mesh> Finish(const std::string& aName, std::vector<glm::vec3> aVertices,
                             std::vector<glm::vec3> aNormals, std::vector<glm::vec2> aUVs,
                             std::vector<std::uint32_t> aIndices)
{
    // Must run while the arrays are still here, as they are moved into the mesh below. Vertices
    // are then set first, because the normals, uvs and indices are checked against their count.
    OrientOutwards(aVertices, aNormals, aIndices);
    auto mesh = Mesh::Create(aName);
    mesh->SetVertices(std::move(aVertices));
    mesh->SetNormals(std::move(aNormals));
    mesh->SetUVs(std::move(aUVs));
    mesh->SetTriangles(std::move(aIndices));
    return mesh;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Create(const std::string& aName)
{
    return std::shared_ptr<Mesh>(new Mesh(aName));
}

// Each of the six faces has its own four corners, 24 vertices and 36 indices in all, so that
// normals and uvs are not shared across the edges.
std::shared_ptr<Mesh> Mesh::CreateCube(float aSize)
{
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    const float h = aSize * 0.5f;
    const glm::vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    AddFace(vertices, normals, uvs, indices, x * h, x, y, h, h);
    AddFace(vertices, normals, uvs, indices, -x * h, -x, y, h, h);
    // The top and bottom faces take z as their up direction, because y is parallel to their normal
    // and the cross product would be zero.
    AddFace(vertices, normals, uvs, indices, y * h, y, z, h, h);
    AddFace(vertices, normals, uvs, indices, -y * h, -y, z, h, h);
    AddFace(vertices, normals, uvs, indices, z * h, z, y, h, h);
    AddFace(vertices, normals, uvs, indices, -z * h, -z, y, h, h);
    return Finish("Cube", std::move(vertices), std::move(normals), std::move(uvs), std::move(indices));
}

std::shared_ptr<Mesh> Mesh::CreateQuad(float aWidth, float aHeight)
{
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    // The quad faces -Z, and its width runs along +X: (0, 0, -1) × (0, 1, 0) is (1, 0, 0). So u
    // grows towards +X and v towards +Y.
    AddFace(vertices, normals, uvs, indices, glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0), aWidth * 0.5f,
            aHeight * 0.5f);
    return Finish("Quad", std::move(vertices), std::move(normals), std::move(uvs), std::move(indices));
}

// Builds a grid in the XZ plane, centred on the origin and facing +Y. Neighbouring cells share
// vertices: two segments give 3 × 3 vertices and 8 triangles.
std::shared_ptr<Mesh> Mesh::CreatePlane(float aWidth, float aDepth, int aSegments)
{
    // At least one segment also keeps the divisions below from dividing by zero.
    const int segments = std::max(1, aSegments);
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (int row = 0; row <= segments; ++row) {
        for (int column = 0; column <= segments; ++column) {
            const float u = static_cast<float>(column) / static_cast<float>(segments);
            const float v = static_cast<float>(row) / static_cast<float>(segments);
            vertices.emplace_back((u - 0.5f) * aWidth, 0.0f, (v - 0.5f) * aDepth);
            normals.emplace_back(0.0f, 1.0f, 0.0f);
            uvs.emplace_back(u, v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(segments); ++row) {
        for (std::uint32_t column = 0; column < static_cast<std::uint32_t>(segments); ++column) {
            // The cell's lowest corner; the next row lies one stride further on. With two segments
            // the stride is 3, so row 1, column 0 has a = 3 and the triangles 3, 4, 7 and 3, 7, 6.
            const std::uint32_t a = row * stride + column;
            const std::uint32_t quad[6] = {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride};
            indices.insert(indices.end(), std::begin(quad), std::end(quad));
        }
    }
    return Finish("Plane", std::move(vertices), std::move(normals), std::move(uvs), std::move(indices));
}

std::shared_ptr<Mesh> Mesh::CreateSphere(float aRadius, int aSlices, int aStacks)
{
    // Fewer than three slices or two stacks would enclose no volume.
    const int slices = std::max(3, aSlices);
    const int stacks = std::max(2, aStacks);
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    for (int stack = 0; stack <= stacks; ++stack) {
        const float v = static_cast<float>(stack) / static_cast<float>(stacks);
        const float polar = v * glm::pi<float>();
        // The last slice repeats the position of the first with u = 1 instead of 0. Without that
        // extra column the texture would run backwards across the seam.
        for (int slice = 0; slice <= slices; ++slice) {
            const float u = static_cast<float>(slice) / static_cast<float>(slices);
            const float azimuth = u * glm::two_pi<float>();
            // The minus sign puts v = 0 at the bottom pole and v = 1 at the top. On a unit sphere
            // the position is also the normal, so only the vertex is scaled by the radius.
            const glm::vec3 normal(std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                                   std::sin(polar) * std::sin(azimuth));
            vertices.push_back(normal * aRadius);
            normals.push_back(normal);
            uvs.emplace_back(u, v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(slices + 1);
    for (std::uint32_t stack = 0; stack < static_cast<std::uint32_t>(stacks); ++stack) {
        for (std::uint32_t slice = 0; slice < static_cast<std::uint32_t>(slices); ++slice) {
            const std::uint32_t a = stack * stride + slice;
            // In the bottom stack a and a + 1 both lie on the pole, so this triangle would have no
            // area. The other one is left out in the top stack for the same reason. With 3 slices
            // and 2 stacks, 6 triangles remain.
            if (stack > 0) {
                const std::uint32_t tri[3] = {a, a + 1, a + stride + 1};
                indices.insert(indices.end(), std::begin(tri), std::end(tri));
            }
            if (stack + 1 < static_cast<std::uint32_t>(stacks)) {
                const std::uint32_t tri[3] = {a, a + stride + 1, a + stride};
                indices.insert(indices.end(), std::begin(tri), std::end(tri));
            }
        }
    }
    return Finish("Sphere", std::move(vertices), std::move(normals), std::move(uvs), std::move(indices));
}

void Mesh::SetVertices(std::vector<glm::vec3> aVertices)
{
    _vertices = std::move(aVertices);
    // Streams that no longer fit the new vertex count are dropped, since Upload reads every
    // non-empty stream at each vertex index. Streams that still fit are kept, so moving vertices
    // does not lose uvs or colours.
    if (!IsStreamValid(_normals.size()))
        _normals.clear();
    if (!IsStreamValid(_uvs.size()))
        _uvs.clear();
    if (!IsStreamValid(_uvs2.size()))
        _uvs2.clear();
    if (!IsStreamValid(_colors.size()))
        _colors.clear();
    if (!IsStreamValid(_tangents.size()))
        _tangents.clear();
    RecalculateBounds();
    MarkChanged();
}

void Mesh::SetNormals(std::vector<glm::vec3> aNormals)
{
    // A refused stream leaves the previous one in place, here and in the other stream setters.
    if (!IsStreamValid(aNormals.size())) {
        LogError("Render: Mesh " + _name + ": normal count does not match the vertex count");
        return;
    }
    _normals = std::move(aNormals);
    MarkChanged();
}

void Mesh::SetUVs(std::vector<glm::vec2> aUVs)
{
    if (!IsStreamValid(aUVs.size())) {
        LogError("Render: Mesh " + _name + ": uv count does not match the vertex count");
        return;
    }
    _uvs = std::move(aUVs);
    MarkChanged();
}

void Mesh::SetUV2s(std::vector<glm::vec2> aUVs)
{
    if (!IsStreamValid(aUVs.size())) {
        LogError("Render: Mesh " + _name + ": second uv count does not match the vertex count");
        return;
    }
    _uvs2 = std::move(aUVs);
    MarkChanged();
}

void Mesh::SetTangents(std::vector<glm::vec4> aTangents)
{
    if (!IsStreamValid(aTangents.size())) {
        LogError("Render: Mesh " + _name + ": tangent count does not match the vertex count");
        return;
    }
    _tangents = std::move(aTangents);
    MarkChanged();
}

void Mesh::RecalculateTangents()
{
    // Tangents need both normals and uvs. Without them old tangents are dropped rather than left
    // stale, and Upload writes zeros instead.
    if (_normals.empty() || _uvs.empty()) {
        _tangents.clear();
        MarkChanged();
        return;
    }
    // One array serves all submeshes, since they index the same vertices.
    std::vector<glm::vec4> tangents(_vertices.size(), glm::vec4(0.0f));
    for (const auto& submesh : _submeshes)
        GenerateTangents(_vertices, _normals, _uvs, submesh, tangents);
    _tangents = std::move(tangents);
    MarkChanged();
}

void Mesh::SetColors(std::vector<glm::vec4> aColors)
{
    if (!IsStreamValid(aColors.size())) {
        LogError("Render: Mesh " + _name + ": colour count does not match the vertex count");
        return;
    }
    _colors = std::move(aColors);
    MarkChanged();
}

void Mesh::SetSubMeshCount(int aCount)
{
    // A mesh keeps at least one submesh. Shrinking discards the triangle lists at the end; growing
    // adds empty ones.
    _submeshes.resize(static_cast<std::size_t>(std::max(1, aCount)));
    MarkChanged();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int aSubMesh) const
{
    // Static, so that the returned reference stays valid for a submesh that does not exist.
    static const std::vector<std::uint32_t> kNone;
    if (aSubMesh < 0 || aSubMesh >= GetSubMeshCount())
        return kNone;
    return _submeshes[static_cast<std::size_t>(aSubMesh)];
}

// Replaces one submesh's triangles. All checks come before the first change, so a refused list
// leaves the mesh as it was. An empty list passes them and empties the submesh.
bool Mesh::SetTriangles(std::vector<std::uint32_t> aIndices, int aSubMesh)
{
    if (aSubMesh < 0) {
        LogError("Render: Mesh " + _name + ": negative submesh index");
        return false;
    }
    if (aIndices.size() % 3 != 0) {
        LogError("Render: Mesh " + _name + ": index count is not a multiple of three");
        return false;
    }
    const std::size_t count = _vertices.size();
    if (std::any_of(aIndices.begin(), aIndices.end(), [count](std::uint32_t aIndex) { return aIndex >= count; })) {
        LogError("Render: Mesh " + _name + ": index beyond the vertices");
        return false;
    }
    // Setting submesh 3 on a mesh with one submesh makes four; 1 and 2 stay empty, and DrawSubMesh
    // accepts them without drawing.
    if (aSubMesh >= GetSubMeshCount())
        _submeshes.resize(static_cast<std::size_t>(aSubMesh) + 1);
    _submeshes[static_cast<std::size_t>(aSubMesh)] = std::move(aIndices);
    MarkChanged();
    return true;
}

std::size_t Mesh::GetIndexCount() const
{
    std::size_t count = 0;
    for (const auto& submesh : _submeshes)
        count += submesh.size();
    return count;
}

void Mesh::RecalculateBounds()
{
    if (_vertices.empty()) {
        _bounds = Bounds{};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    glm::vec3 min = _vertices.front();
    glm::vec3 max = _vertices.front();
    for (const glm::vec3& vertex : _vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    _bounds = Bounds::MinMax(min, max);
}

// Averages the faces around each vertex. Vertices that are separate in the index lists stay
// separate even at the same position, so a cube's edges remain hard. Existing tangents are not
// touched; RecalculateTangents has to follow if they are used.
void Mesh::RecalculateNormals()
{
    std::vector<glm::vec3> normals(_vertices.size(), glm::vec3(0.0f));
    for (const auto& submesh : _submeshes) {
        for (std::size_t i = 0; i + 2 < submesh.size(); i += 3) {
            const glm::vec3& a = _vertices[submesh[i]];
            const glm::vec3& b = _vertices[submesh[i + 1]];
            const glm::vec3& c = _vertices[submesh[i + 2]];
            // Outward is against the right-handed cross product here.
            const glm::vec3 face = -glm::cross(b - a, c - a);
            // The face vector is not normalised: its length is twice the triangle's area, so
            // larger triangles weigh more. A right triangle with legs of 2 adds length 4, one with
            // legs of 1 adds length 1.
            normals[submesh[i]] += face;
            normals[submesh[i + 1]] += face;
            normals[submesh[i + 2]] += face;
        }
    }
    for (glm::vec3& normal : normals) {
        const float length = glm::length(normal);
        // Vertices used by no triangle, or whose faces cancel out, have length zero and get
        // straight up instead of a division by zero.
        normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    _normals = std::move(normals);
    MarkChanged();
}

void Mesh::Clear()
{
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _uvs2.clear();
    _colors.clear();
    _tangents.clear();
    // One empty submesh remains, the same minimum SetSubMeshCount keeps.
    _submeshes.assign(1, {});
    _bounds = Bounds{};
    MarkChanged();
}

// Brings the GPU copy up to date, interleaving the streams into one vertex buffer and joining all
// submeshes into one index buffer. Returns at once when nothing changed, so it can be called
// before every draw; otherwise it needs a graphics device.
bool Mesh::Upload()
{
    if (!_dirty && _vertexArray.IsLive())
        return true;
    if (!GraphicsDevice::Require("Mesh upload"))
        return false;
    // Errors left by earlier calls would otherwise show up in the check at the end.
    GlClearErrors();
    std::vector<Vertex> vertices(_vertices.size());
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        vertices[i].position = _vertices[i];
        // Every attribute gets a value even when its stream is empty, so all meshes share one
        // layout: normal up, uv zero, colour white, tangent zero.
        vertices[i].normal = _normals.empty() ? glm::vec3(0.0f, 1.0f, 0.0f) : _normals[i];
        vertices[i].uv = _uvs.empty() ? glm::vec2(0.0f) : _uvs[i];
        vertices[i].color = _colors.empty() ? glm::vec4(1.0f) : _colors[i];
        // Without a second set, meshes read the first one there.
        vertices[i].uv2 = !_uvs2.empty() ? _uvs2[i] : vertices[i].uv;
        vertices[i].tangent = _tangents.empty() ? glm::vec4(0.0f) : _tangents[i];
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(GetIndexCount());
    _submeshOffsets.clear();
    for (const auto& submesh : _submeshes) {
        // Offsets count indices, not bytes. Submeshes of 6 and 12 indices start at 0 and 6;
        // DrawSubMesh turns the 6 into byte 24.
        _submeshOffsets.push_back(indices.size());
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }

    // The GL objects are created once; later uploads refill the same buffers.
    if (!_vertexArray.IsLive()) {
        _vertexArray.Create();
        _vertexBuffer.Create();
        _indexBuffer.Create();
    }
    // Bound first because the vertex array records the index buffer binding and the attribute
    // setup that follow.
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPositionLocation);
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER, and its last argument is a
    // byte offset into that buffer.
    glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormalLocation);
    glVertexAttribPointer(kNormalLocation, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(kUVLocation);
    glVertexAttribPointer(kUVLocation, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColorLocation);
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(kUV2Location);
    glVertexAttribPointer(kUV2Location, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv2)));
    glEnableVertexAttribArray(kTangentLocation);
    glVertexAttribPointer(kTangentLocation, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, tangent)));
    // The vertex array is released before any buffer. The index buffer binding belongs to it and
    // is deliberately not cleared, as drawing depends on it.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    _dirty = false;
    return GlCheck("Mesh::Upload");
}

// Draws one submesh with whatever shader and state the caller has set. False means a bad index, a
// mesh without vertices or a failed upload; an empty submesh counts as success.
bool Mesh::DrawSubMesh(int aSubMesh)
{
    if (aSubMesh < 0 || aSubMesh >= GetSubMeshCount() || _vertices.empty())
        return false;
    // Must come before the offsets are read, since Upload fills them.
    if (!Upload())
        return false;
    const auto& submesh = _submeshes[static_cast<std::size_t>(aSubMesh)];
    if (submesh.empty())
        return true;
    glBindVertexArray(_vertexArray.Get());
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(submesh.size()), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(_submeshOffsets[static_cast<std::size_t>(aSubMesh)] * sizeof(std::uint32_t)));
    glBindVertexArray(0);
    return true;
}

} // namespace Render
