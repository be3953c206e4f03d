#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Render {
class Mesh;
}

namespace DemoContent {

// The shortest turn that takes direction aFrom to aTo.
glm::quat RotationBetween(const glm::vec3& aFrom, const glm::vec3& aTo);

// One cross-section of a lofted body: a super-ellipse around (Centre.y,
// Centre.z) in the plane x = Centre.x. Exponent 2 is an ellipse; larger
// values square it off.
struct Section {
    glm::vec3 Centre{0.0f};
    float HalfHeight = 0.1f;
    float HalfWidth = 0.1f;
    float Exponent = 2.0f;
};

// Accumulates simple solids into one triangle mesh with one submesh per
// material slot. Every solid goes through the current transform, so a part
// can be modelled in its own frame and placed on the vehicle. Triangles are
// turned to face outwards at the end, the way the renderer expects.
class MeshBuilder {
public:
    explicit MeshBuilder(int aSlots = 1);

    void SetSlot(int aSlot);
    int GetSlot() const { return _slot; }
    int GetSlotCount() const { return static_cast<int>(_indices.size()); }

    void SetTransform(const glm::mat4& aTransform) { _transform = aTransform; }
    const glm::mat4& GetTransform() const { return _transform; }

    // Axis-aligned box in the current frame, optionally turned about its centre.
    void Box(const glm::vec3& aCentre, const glm::vec3& aSize, const glm::quat& aRotation = glm::quat(1, 0, 0, 0));
    // Box from a to b with a square cross-section of side aThickness (a strut).
    void Bar(const glm::vec3& aFrom, const glm::vec3& aTo, float aThickness);
    // Cylinder or cone from a to b; aCaps closes both ends.
    void Cylinder(const glm::vec3& aFrom, const glm::vec3& aTo, float aRadiusFrom, float aRadiusTo, int aSides = 16,
                  bool aCaps = true);
    // Tube through the points, with a ball at every inner joint.
    void Tube(const std::vector<glm::vec3>& aPoints, float aRadius, int aSides = 10);
    // Ring around aAxis through aCentre.
    void Torus(const glm::vec3& aCentre, const glm::vec3& aAxis, float aMajorRadius, float aMinorRadius,
               int aMajorSegments = 32, int aMinorSegments = 10);
    void Ellipsoid(const glm::vec3& aCentre, const glm::vec3& aRadii, int aSlices = 16, int aStacks = 10,
                   const glm::quat& aRotation = glm::quat(1, 0, 0, 0));
    // Flat ring (or disc when aInner is 0) facing along aNormal; aTwoSided adds the back.
    void Disc(const glm::vec3& aCentre, const glm::vec3& aNormal, float aInner, float aOuter, int aSegments = 32,
              bool aTwoSided = false);
    // Rectangle facing aNormal, aUp along its height; uvs 0..1 (u along normal × up).
    void Quad(const glm::vec3& aCentre, const glm::vec3& aNormal, const glm::vec3& aUp, float aWidth, float aHeight,
              bool aTwoSided = false);
    // Curved strip of rectangular section around the Z axis through aCentre
    // (fenders, mudguards, hoops): angles in degrees, 0 = +X, 90 = +Y.
    void Band(const glm::vec3& aCentre, float aRadius, float aHalfWidth, float aThickness, float aFromDegrees,
              float aToDegrees, int aSegments = 16);
    // Solid of revolution around aAxis: each profile point is (distance from
    // the axis, offset along it). A closed profile (tyres) wraps around.
    void Lathe(const glm::vec3& aCentre, const glm::vec3& aAxis, const std::vector<glm::vec2>& aProfile,
               int aSegments = 32, bool aClosedProfile = false);
    // Surface P(u, v), u and v in [0, 1], on a grid; the face turns towards
    // aOutward (or both ways when aTwoSided).
    void Surface(const std::function<glm::vec3(float, float)>& aPoint, int aColumns, int aRows,
                 const glm::vec3& aOutward, bool aTwoSided = false);
    // Body through the sections (ordered along +X); ends closed.
    void Loft(const std::vector<Section>& aSections, int aSides = 16, bool aCaps = true);
    // Inside of a vertical cylinder wall (faces inwards) from angle a0 to a1
    // (degrees, 0 = +Z, turning to +X), for showroom backdrops.
    void Wall(const glm::vec3& aCentre, float aRadius, float aHeight, float aFromDegrees, float aToDegrees,
              int aSegments = 48);

    // Adds another builder's geometry, its slot i going to aSlotMap[i].
    void Append(const MeshBuilder& aOther, const std::vector<int>& aSlotMap);

    // The point of a loft's surface at aT along the sections (0 first, 1
    // last) and aAngle around them (radians; 0 faces +Z, pi/2 up), pushed
    // out by aInflate: for decals that lie on a body.
    static glm::vec3 LoftPoint(const std::vector<Section>& aSections, float aT, float aAngle, float aInflate = 0.0f);

    bool IsEmpty() const;
    std::size_t GetVertexCount() const { return _positions.size(); }
    glm::vec3 GetMin() const;
    glm::vec3 GetMax() const;

    // aWithUVs false leaves texture coordinates out (untextured parts).
    std::shared_ptr<Render::Mesh> ToMesh(const std::string& aName, bool aWithUVs = true) const;

private:
    std::uint32_t AddVertex(const glm::vec3& aPosition, const glm::vec3& aNormal, const glm::vec2& aUV);
    // Adds a triangle in the current slot, turned so that it faces aOutward.
    void AddTriangle(std::uint32_t aA, std::uint32_t aB, std::uint32_t aC);
    void AddQuad(std::uint32_t aA, std::uint32_t aB, std::uint32_t aC, std::uint32_t aD);
    // Grid of rows × columns vertices, rows closed around when aWrap.
    void AddGrid(std::uint32_t aFirst, int aRows, int aColumns, bool aWrap);

    glm::mat4 _transform{1.0f};
    int _slot = 0;
    std::vector<glm::vec3> _positions;
    std::vector<glm::vec3> _normals;
    std::vector<glm::vec2> _uvs;
    std::vector<std::vector<std::uint32_t>> _indices;
};

} // namespace DemoContent
