/*
 * Builds triangle geometry from simple shapes and turns it into a Render::Mesh. The shape methods
 * compute positions, normals and UVs and pass them through AddVertex, which applies the current
 * transform, then join the returned indices with AddTriangle, AddQuad or AddGrid. AddTriangle
 * chooses the winding from the stored normals, so shapes need correct outward normals but no
 * particular winding. Vertices are shared by the whole builder, while triangles go into the index
 * list of the current slot, which becomes one submesh in ToMesh. The transform and slot therefore
 * have to be set before the shape they are meant for.
 */
#include "tools/democontent/MeshBuilder.h"

#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/common.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace DemoContent {

namespace {

constexpr float kTau = glm::two_pi<float>();

// Two unit vectors perpendicular to aAxis and to each other.
void Basis(const glm::vec3& aAxis, glm::vec3& aU, glm::vec3& aV)
{
    const glm::vec3 axis = glm::normalize(aAxis);
    // The helper must not be nearly parallel to the axis, or the cross product shrinks towards
    // zero and cannot be normalised. Y serves until the axis itself leans close to Y, then X takes
    // over. aAxis must not be zero.
    const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    aU = glm::normalize(glm::cross(helper, axis));
    aV = glm::cross(axis, aU);
}

// Handles the sign apart because std::pow gives NaN for a negative base with a fractional
// exponent. SignedPower(-0.25, 0.5) returns -0.5.
float SignedPower(float aValue, float aExponent)
{
    const float magnitude = std::pow(std::abs(aValue), aExponent);
    return aValue < 0.0f ? -magnitude : magnitude;
}

} // namespace

// A segment's unit direction, its length and two unit axes across it.
struct SegmentFrame {
    // Bar and Cylinder unpack the frame with structured bindings, which go by declaration order,
    // so moving a field here changes what they read.
    glm::vec3 Axis;
    float Length;
    glm::vec3 U;
    glm::vec3 V;
};

// The frame of the segment from aFrom to aTo; none where the two points
// (nearly) meet and there is nothing to build.
std::optional<SegmentFrame> FrameOf(const glm::vec3& aFrom, const glm::vec3& aTo)
{
    const glm::vec3 delta = aTo - aFrom;
    SegmentFrame frame;
    frame.Length = glm::length(delta);
    if (frame.Length < 1e-5f)
        return std::nullopt;
    frame.Axis = delta / frame.Length;
    Basis(frame.Axis, frame.U, frame.V);
    return frame;
}

// The positions folded by aPick (glm::min or glm::max) per axis; the origin
// for no positions.
template <class Pick>
glm::vec3 FoldPositions(const std::vector<glm::vec3>& aPositions, Pick aPick)
{
    if (aPositions.empty())
        return glm::vec3(0.0f);
    // Starting from the first position rather than from zero keeps the origin out of the result: x
    // values 3 and 5 give a minimum of 3.
    glm::vec3 result = aPositions.front();
    for (const glm::vec3& position : aPositions)
        result = aPick(result, position);
    return result;
}

// Builds the quaternion without computing the angle. s is twice the cosine of the half angle, so s
// / 2 is the w part, and the cross product divided by s is the axis scaled by the sine of the half
// angle. From X to Y the cosine is 0, s is about 1.414 and w = z = 0.707, a quarter turn about Z.
// Neither direction may be zero.
glm::quat RotationBetween(const glm::vec3& aFrom, const glm::vec3& aTo)
{
    const glm::vec3 from = glm::normalize(aFrom);
    const glm::vec3 to = glm::normalize(aTo);
    const float cosine = glm::dot(from, to);
    // For opposite directions the cross product vanishes and s goes to zero, so the formula below
    // would divide by zero. Any perpendicular axis serves for a half turn.
    if (cosine < -0.9999f) {
        glm::vec3 u;
        glm::vec3 v;
        Basis(from, u, v);
        return glm::angleAxis(glm::pi<float>(), u);
    }
    const glm::vec3 axis = glm::cross(from, to);
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    return glm::normalize(glm::quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

MeshBuilder::MeshBuilder(int aSlots) : _indices(static_cast<std::size_t>(std::max(1, aSlots)))
{}

// Selects the list that later triangles go to, growing the lists on demand. With one slot,
// SetSlot(3) makes four; triangles already added stay where they are.
void MeshBuilder::SetSlot(int aSlot)
{
    if (aSlot < 0)
        aSlot = 0;
    if (aSlot >= GetSlotCount())
        _indices.resize(static_cast<std::size_t>(aSlot) + 1);
    _slot = aSlot;
}

// Stores the vertex already transformed, so a later change of _transform does not move it. The
// three arrays grow together and must keep equal lengths, as one index serves them all.
std::uint32_t MeshBuilder::AddVertex(const glm::vec3& aPosition, const glm::vec3& aNormal, const glm::vec2& aUV)
{
    const glm::vec4 world = _transform * glm::vec4(aPosition, 1.0f);
    // The inverse transpose keeps normals perpendicular under uneven scaling: with x doubled, (1,
    // 1, 0) must become (0.5, 1, 0) before normalising, not (2, 1, 0). The transform has to be
    // invertible.
    glm::vec3 normal = glm::mat3(glm::inverseTranspose(_transform)) * aNormal;
    const float length = glm::length(normal);
    // Callers may pass normals of other lengths, as Cylinder, Loft and Surface do. A vanishing one
    // becomes straight up instead of dividing by zero.
    normal = length > 1e-8f ? normal / length : glm::vec3(0, 1, 0);
    _positions.emplace_back(world);
    _normals.push_back(normal);
    _uvs.push_back(aUV);
    return static_cast<std::uint32_t>(_positions.size() - 1);
}

// The three vertices must already be added. Positions (0, 0, 0), (1, 0, 0), (0, 1, 0) give a cross
// product along +Z; with normals along +Z the last two indices are swapped. The test uses
// transformed positions and normals, so a mirroring transform still ends with the right winding.
void MeshBuilder::AddTriangle(std::uint32_t aA, std::uint32_t aB, std::uint32_t aC)
{
    // Front faces wind counter-clockwise on screen: in the engine's
    // left-handed space the right-handed cross product points inwards.
    const glm::vec3 outward = _normals[aA] + _normals[aB] + _normals[aC];
    const glm::vec3 cross = glm::cross(_positions[aB] - _positions[aA], _positions[aC] - _positions[aA]);
    std::vector<std::uint32_t>& indices = _indices[static_cast<std::size_t>(_slot)];
    if (glm::dot(cross, outward) > 0.0f) {
        indices.insert(indices.end(), {aA, aC, aB});
    } else {
        indices.insert(indices.end(), {aA, aB, aC});
    }
}

// The corners must follow the outline in either direction, because the split runs along the
// diagonal from aA to aC.
void MeshBuilder::AddQuad(std::uint32_t aA, std::uint32_t aB, std::uint32_t aC, std::uint32_t aD)
{
    AddTriangle(aA, aB, aC);
    AddTriangle(aA, aC, aD);
}

// Expects aRows * aColumns vertices stored row by row from aFirst. aWrap joins the last column to
// the first, while rows are never joined; Torus closes that direction itself. Two rows of four
// columns make four quads with wrapping and three without.
void MeshBuilder::AddGrid(std::uint32_t aFirst, int aRows, int aColumns, bool aWrap)
{
    const int columnSteps = aWrap ? aColumns : aColumns - 1;
    for (int row = 0; row + 1 < aRows; ++row) {
        for (int column = 0; column < columnSteps; ++column) {
            const int next = (column + 1) % aColumns;
            const auto at = [&](int aRow, int aColumn) {
                return aFirst + static_cast<std::uint32_t>(aRow * aColumns + aColumn);
            };
            AddQuad(at(row, column), at(row + 1, column), at(row + 1, next), at(row, next));
        }
    }
}

// Gives each face four vertices of its own, 24 in all, so that normals stay flat and edges sharp.
// aSize holds full lengths along the rotated axes.
void MeshBuilder::Box(const glm::vec3& aCentre, const glm::vec3& aSize, const glm::quat& aRotation)
{
    const glm::vec3 half = aSize * 0.5f;
    const glm::vec3 axes[3] = {aRotation * glm::vec3(1, 0, 0), aRotation * glm::vec3(0, 1, 0),
                               aRotation * glm::vec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 u = axes[(axis + 1) % 3] * half[(axis + 1) % 3];
        const glm::vec3 v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 normal = axes[axis] * sign;
            const glm::vec3 centre = aCentre + normal * half[axis];
            const std::uint32_t a = AddVertex(centre - u - v, normal, {0, 0});
            const std::uint32_t b = AddVertex(centre + u - v, normal, {1, 0});
            const std::uint32_t c = AddVertex(centre + u + v, normal, {1, 1});
            const std::uint32_t d = AddVertex(centre - u + v, normal, {0, 1});
            AddQuad(a, b, c, d);
        }
    }
}

void MeshBuilder::Bar(const glm::vec3& aFrom, const glm::vec3& aTo, float aThickness)
{
    const std::optional<SegmentFrame> frame = FrameOf(aFrom, aTo);
    if (!frame)
        return;
    const auto [x, length, y, z] = *frame;
    // The segment's direction becomes the box's X axis, which is why the length goes into the X
    // size below. Basis orders its vectors so that these columns are right-handed, as a quaternion
    // cannot express a mirrored basis.
    const glm::quat rotation = glm::quat_cast(glm::mat3(x, y, z));
    Box((aFrom + aTo) * 0.5f, {length, aThickness, aThickness}, rotation);
}

void MeshBuilder::Cylinder(const glm::vec3& aFrom, const glm::vec3& aTo, float aRadiusFrom, float aRadiusTo, int aSides,
                           bool aCaps)
{
    const std::optional<SegmentFrame> frame = FrameOf(aFrom, aTo);
    if (!frame)
        return;
    const auto [axis, length, u, v] = *frame;
    const int sides = std::max(3, aSides);
    // Tilts the side normals on a cone. Radii 2 and 1 over a length of 2 give 0.5, so the normal
    // is the radial direction plus half the axis, perpendicular to the sloping side.
    const float slope = (aRadiusFrom - aRadiusTo) / length;
    const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
    for (int end = 0; end < 2; ++end) {
        const glm::vec3 centre = end == 0 ? aFrom : aTo;
        const float radius = end == 0 ? aRadiusFrom : aRadiusTo;
        for (int side = 0; side < sides; ++side) {
            const float angle = kTau * static_cast<float>(side) / static_cast<float>(sides);
            const glm::vec3 radial = u * std::cos(angle) + v * std::sin(angle);
            AddVertex(centre + radial * radius, radial + axis * slope,
                      {static_cast<float>(side) / static_cast<float>(sides), static_cast<float>(end)});
        }
    }
    AddGrid(first, 2, sides, true);
    if (!aCaps)
        return;
    // The caps need normals along the axis, so they get their own hub and ring instead of sharing
    // the side's vertices. A cone's pointed end has no area and is passed over.
    for (int end = 0; end < 2; ++end) {
        const glm::vec3 centre = end == 0 ? aFrom : aTo;
        const float radius = end == 0 ? aRadiusFrom : aRadiusTo;
        if (radius <= 0.0f)
            continue;
        const glm::vec3 normal = end == 0 ? -axis : axis;
        const std::uint32_t hub = AddVertex(centre, normal, {0.5f, 0.5f});
        const std::uint32_t ring = static_cast<std::uint32_t>(_positions.size());
        for (int side = 0; side < sides; ++side) {
            const float angle = kTau * static_cast<float>(side) / static_cast<float>(sides);
            const glm::vec3 radial = u * std::cos(angle) + v * std::sin(angle);
            AddVertex(centre + radial * radius, normal,
                      glm::vec2(0.5f) + glm::vec2(std::cos(angle), std::sin(angle)) * 0.5f);
        }
        for (int side = 0; side < sides; ++side)
            AddTriangle(hub, ring + static_cast<std::uint32_t>(side),
                        ring + static_cast<std::uint32_t>((side + 1) % sides));
    }
}

// Joins straight cylinders with a ball at each inner point, which fills the wedge that opens at a
// bend. Only the first and last cylinders are capped, on both of their ends; the cap at a joint
// sits inside the ball. Two points give a single capped cylinder, fewer give nothing.
void MeshBuilder::Tube(const std::vector<glm::vec3>& aPoints, float aRadius, int aSides)
{
    for (std::size_t i = 0; i + 1 < aPoints.size(); ++i)
        Cylinder(aPoints[i], aPoints[i + 1], aRadius, aRadius, aSides, i == 0 || i + 2 == aPoints.size());
    for (std::size_t i = 1; i + 1 < aPoints.size(); ++i)
        Ellipsoid(aPoints[i], glm::vec3(aRadius), aSides, 4);
}

void MeshBuilder::Torus(const glm::vec3& aCentre, const glm::vec3& aAxis, float aMajorRadius, float aMinorRadius,
                        int aMajorSegments, int aMinorSegments)
{
    const glm::vec3 axis = glm::normalize(aAxis);
    glm::vec3 u;
    glm::vec3 v;
    Basis(axis, u, v);
    const int major = std::max(3, aMajorSegments);
    const int minor = std::max(3, aMinorSegments);
    const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
    for (int i = 0; i < major; ++i) {
        const float theta = kTau * static_cast<float>(i) / static_cast<float>(major);
        const glm::vec3 radial = u * std::cos(theta) + v * std::sin(theta);
        const glm::vec3 ring = aCentre + radial * aMajorRadius;
        for (int j = 0; j < minor; ++j) {
            const float phi = kTau * static_cast<float>(j) / static_cast<float>(minor);
            const glm::vec3 normal = radial * std::cos(phi) + axis * std::sin(phi);
            AddVertex(
                ring + normal * aMinorRadius, normal,
                {static_cast<float>(i) / static_cast<float>(major), static_cast<float>(j) / static_cast<float>(minor)});
        }
    }
    AddGrid(first, major, minor, true);
    // Close the seam between the last ring and the first.
    for (int j = 0; j < minor; ++j) {
        // The modulo brings step j + 1 back to 0 at the end of a ring. With three major and three
        // minor segments, AddGrid has made six quads and this loop adds the last three.
        const auto at = [&](int aRing, int aStep) {
            return first + static_cast<std::uint32_t>(aRing * minor + aStep % minor);
        };
        AddQuad(at(major - 1, j), at(0, j), at(0, j + 1), at(major - 1, j + 1));
    }
}

void MeshBuilder::Ellipsoid(const glm::vec3& aCentre, const glm::vec3& aRadii, int aSlices, int aStacks,
                            const glm::quat& aRotation)
{
    const int slices = std::max(3, aSlices);
    const int stacks = std::max(2, aStacks);
    const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
    // Both ends are included, giving stacks + 1 rows. The first and last rows collapse into the
    // poles on the local Y axis, so one triangle of each quad there has no area.
    for (int stack = 0; stack <= stacks; ++stack) {
        const float polar = glm::pi<float>() * static_cast<float>(stack) / static_cast<float>(stacks);
        for (int slice = 0; slice < slices; ++slice) {
            const float azimuth = kTau * static_cast<float>(slice) / static_cast<float>(slices);
            const glm::vec3 unit(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                                 std::sin(polar) * std::sin(azimuth));
            const glm::vec3 position = aCentre + aRotation * (unit * aRadii);
            // An ellipsoid's normal is the unit direction divided by the radii, not multiplied.
            // With radii (2, 1, 1) and direction (0.71, 0.71, 0) it is about (0.45, 0.89, 0). The
            // floor of 1e-4 allows a radius of zero.
            const glm::vec3 normal = aRotation * glm::normalize(unit / glm::max(aRadii, glm::vec3(1e-4f)));
            AddVertex(position, normal,
                      {static_cast<float>(slice) / static_cast<float>(slices),
                       static_cast<float>(stack) / static_cast<float>(stacks)});
        }
    }
    AddGrid(first, stacks + 1, slices, true);
}

// Builds a flat ring between two radii; an aInner of 0 collapses the inner circle into the centre
// and gives a full disc. The second side repeats the vertices with the opposite normal, from which
// AddTriangle derives the reverse winding.
void MeshBuilder::Disc(const glm::vec3& aCentre, const glm::vec3& aNormal, float aInner, float aOuter, int aSegments,
                       bool aTwoSided)
{
    glm::vec3 u;
    glm::vec3 v;
    Basis(aNormal, u, v);
    const int segments = std::max(3, aSegments);
    for (int face = 0; face < (aTwoSided ? 2 : 1); ++face) {
        const glm::vec3 normal = glm::normalize(aNormal) * (face == 0 ? 1.0f : -1.0f);
        const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
        for (int ring = 0; ring < 2; ++ring) {
            const float radius = ring == 0 ? aInner : aOuter;
            for (int i = 0; i < segments; ++i) {
                const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
                const glm::vec2 unit(std::cos(angle), std::sin(angle));
                AddVertex(aCentre + (u * unit.x + v * unit.y) * radius, normal,
                          glm::vec2(0.5f) + unit * (0.5f * radius / std::max(aOuter, 1e-4f)));
            }
        }
        AddGrid(first, 2, segments, true);
    }
}

// aUp must be perpendicular to aNormal: the right axis is their cross product and is not
// normalised, so at 60 degrees apart the quad would get only 0.87 of aWidth.
void MeshBuilder::Quad(const glm::vec3& aCentre, const glm::vec3& aNormal, const glm::vec3& aUp, float aWidth,
                       float aHeight, bool aTwoSided)
{
    const glm::vec3 normal = glm::normalize(aNormal);
    const glm::vec3 up = glm::normalize(aUp);
    // Seen from the front (looking against the normal) with up up, screen
    // right is normal × up in the left-handed space.
    const glm::vec3 right = glm::cross(normal, up);
    for (int face = 0; face < (aTwoSided ? 2 : 1); ++face) {
        const glm::vec3 n = face == 0 ? normal : -normal;
        // Mirroring the right axis on the back makes u run left to right for a viewer on that side
        // too, so a texture is not seen reversed.
        const float flip = face == 0 ? 1.0f : -1.0f;
        const glm::vec3 r = right * (aWidth * 0.5f * flip);
        const glm::vec3 h = up * (aHeight * 0.5f);
        const std::uint32_t a = AddVertex(aCentre - r - h, n, {0, 0});
        const std::uint32_t b = AddVertex(aCentre + r - h, n, {1, 0});
        const std::uint32_t c = AddVertex(aCentre + r + h, n, {1, 1});
        const std::uint32_t d = AddVertex(aCentre - r + h, n, {0, 1});
        AddQuad(a, b, c, d);
    }
}

// Skins a row of cross-sections, each lying in a plane of constant X. The points are computed
// first, untransformed, so that normals can be averaged over neighbouring faces; AddVertex applies
// the transform afterwards. Fewer than two sections build nothing.
void MeshBuilder::Loft(const std::vector<Section>& aSections, int aSides, bool aCaps)
{
    if (aSections.size() < 2)
        return;
    const int sides = std::max(3, aSides);
    const int rows = static_cast<int>(aSections.size());
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(rows * sides));
    for (const Section& section : aSections) {
        // Turns the section's exponent into a superellipse power. Exponent 2 gives power 1, a
        // plain ellipse; 4 gives 0.5, which lifts the cosine at 45 degrees from 0.71 to 0.84 and
        // squares the corners. The floor of 0.5 keeps the division away from zero.
        const float power = 2.0f / std::max(section.Exponent, 0.5f);
        for (int side = 0; side < sides; ++side) {
            const float angle = kTau * static_cast<float>(side) / static_cast<float>(sides);
            points.emplace_back(section.Centre.x,
                                section.Centre.y + section.HalfHeight * SignedPower(std::sin(angle), power),
                                section.Centre.z + section.HalfWidth * SignedPower(std::cos(angle), power));
        }
    }
    // Smooth normals from the faces around each vertex, pointing away from
    // the section's centre line.
    std::vector<glm::vec3> normals(points.size(), glm::vec3(0.0f));
    for (int row = 0; row + 1 < rows; ++row) {
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            const std::size_t a = static_cast<std::size_t>(row * sides + side);
            const std::size_t b = static_cast<std::size_t>((row + 1) * sides + side);
            const std::size_t c = static_cast<std::size_t>((row + 1) * sides + next);
            const std::size_t d = static_cast<std::size_t>(row * sides + next);
            // The cross product of the diagonals grows with the face's area, so large faces weigh
            // more in the sum, and it still gives a direction when one edge collapses to a point.
            const glm::vec3 face = glm::cross(points[c] - points[a], points[b] - points[d]);
            for (std::size_t index : {a, b, c, d})
                normals[index] += face;
        }
    }
    // Whether the summed normals point in or out depends on which way the sections run along X.
    // One vote over all points settles it, and a single sign turns them together, so neighbours
    // stay consistent.
    float orientation = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Section& section = aSections[i / static_cast<std::size_t>(sides)];
        const glm::vec3 radial(0.0f, points[i].y - section.Centre.y, points[i].z - section.Centre.z);
        orientation += glm::dot(normals[i], radial);
    }
    const float sign = orientation < 0.0f ? -1.0f : 1.0f;
    const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Section& section = aSections[i / static_cast<std::size_t>(sides)];
        glm::vec3 normal = normals[i] * sign;
        if (glm::length(normal) < 1e-8f)
            normal = glm::vec3(0.0f, points[i].y - section.Centre.y, points[i].z - section.Centre.z);
        const float row = static_cast<float>(i / static_cast<std::size_t>(sides));
        const float side = static_cast<float>(i % static_cast<std::size_t>(sides));
        AddVertex(points[i], normal, {row / static_cast<float>(rows - 1), side / static_cast<float>(sides)});
    }
    AddGrid(first, rows, sides, true);
    if (!aCaps)
        return;
    for (int end = 0; end < 2; ++end) {
        const int row = end == 0 ? 0 : rows - 1;
        const Section& section = aSections[static_cast<std::size_t>(row)];
        if (section.HalfHeight <= 1e-4f && section.HalfWidth <= 1e-4f)
            continue;
        // The first section closes towards -X and the last towards +X, so the sections must be
        // listed by rising X for the caps to face outwards.
        const glm::vec3 normal(end == 0 ? -1.0f : 1.0f, 0.0f, 0.0f);
        const std::uint32_t hub = AddVertex(section.Centre, normal, {0.5f, 0.5f});
        const std::uint32_t ring = static_cast<std::uint32_t>(_positions.size());
        for (int side = 0; side < sides; ++side)
            AddVertex(points[static_cast<std::size_t>(row * sides + side)], normal, {0.5f, 0.5f});
        for (int side = 0; side < sides; ++side)
            AddTriangle(hub, ring + static_cast<std::uint32_t>(side),
                        ring + static_cast<std::uint32_t>((side + 1) % sides));
    }
}

// Turns a profile around the axis. Each profile point holds its distance from the axis in x and
// its position along the axis in y. A closed profile joins its last point to the first; fewer than
// two points build nothing.
void MeshBuilder::Lathe(const glm::vec3& aCentre, const glm::vec3& aAxis, const std::vector<glm::vec2>& aProfile,
                        int aSegments, bool aClosedProfile)
{
    const std::size_t count = aProfile.size();
    if (count < 2)
        return;
    const glm::vec3 axis = glm::normalize(aAxis);
    glm::vec3 u;
    glm::vec3 v;
    Basis(axis, u, v);
    glm::vec2 centroid(0.0f);
    for (const glm::vec2& point : aProfile)
        centroid += point;
    centroid /= static_cast<float>(count);
    // For an open profile the reference point moves onto the axis. The line (1, 0) to (1, 2)
    // averages to (1, 1), from which neither normal has a clear outward side; measured from (0, 1)
    // both turn away from the axis.
    if (!aClosedProfile)
        centroid.x = 0.0f;
    // Profile normals in (radial, axial), pointing away from the centroid.
    std::vector<glm::vec2> normals(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The tangent spans both neighbours, which smooths the normal. At the ends of an open
        // profile the point stands in for its missing neighbour, so the tangent covers a single
        // step.
        const glm::vec2 previous = aClosedProfile ? aProfile[(i + count - 1) % count] : aProfile[i == 0 ? 0 : i - 1];
        const glm::vec2 next = aClosedProfile ? aProfile[(i + 1) % count] : aProfile[i + 1 == count ? i : i + 1];
        const glm::vec2 tangent = next - previous;
        glm::vec2 normal(tangent.y, -tangent.x);
        if (glm::dot(normal, aProfile[i] - centroid) < 0.0f)
            normal = -normal;
        const float length = glm::length(normal);
        normals[i] = length > 1e-8f ? normal / length : glm::vec2(1.0f, 0.0f);
    }
    const int segments = std::max(3, aSegments);
    const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
    for (int segment = 0; segment < segments; ++segment) {
        const float angle = kTau * static_cast<float>(segment) / static_cast<float>(segments);
        const glm::vec3 radial = u * std::cos(angle) + v * std::sin(angle);
        for (std::size_t i = 0; i < count; ++i) {
            AddVertex(aCentre + radial * aProfile[i].x + axis * aProfile[i].y,
                      radial * normals[i].x + axis * normals[i].y,
                      {static_cast<float>(segment) / static_cast<float>(segments),
                       static_cast<float>(i) / static_cast<float>(count - 1)});
        }
    }
    const int columns = static_cast<int>(count);
    for (int segment = 0; segment < segments; ++segment) {
        const int next = (segment + 1) % segments;
        const int steps = aClosedProfile ? columns : columns - 1;
        for (int i = 0; i < steps; ++i) {
            const int j = (i + 1) % columns;
            const auto at = [&](int aSegment, int aIndex) {
                return first + static_cast<std::uint32_t>(aSegment * columns + aIndex);
            };
            AddQuad(at(segment, i), at(next, i), at(next, j), at(segment, j));
        }
    }
}

// Samples aPoint over the unit square on a regular grid. Each vertex takes five calls, one for the
// position and four for the slopes, so aPoint should return the same result for the same
// arguments.
void MeshBuilder::Surface(const std::function<glm::vec3(float, float)>& aPoint, int aColumns, int aRows,
                          const glm::vec3& aOutward, bool aTwoSided)
{
    const int columns = std::max(2, aColumns);
    const int rows = std::max(2, aRows);
    const float du = 1.0f / static_cast<float>(columns - 1);
    const float dv = 1.0f / static_cast<float>(rows - 1);
    for (int face = 0; face < (aTwoSided ? 2 : 1); ++face) {
        const glm::vec3 outward = face == 0 ? aOutward : -aOutward;
        const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const float s = static_cast<float>(column) * du;
                const float t = static_cast<float>(row) * dv;
                const glm::vec3 p = aPoint(s, t);
                // The slope is measured half a grid step to either side and clamped, so aPoint is
                // not asked for values outside 0 to 1. With five columns, s = 0.5 samples 0.375
                // and 0.625, while s = 0 samples 0 and 0.125.
                const glm::vec3 ds =
                    aPoint(std::min(s + du * 0.5f, 1.0f), t) - aPoint(std::max(s - du * 0.5f, 0.0f), t);
                const glm::vec3 dt =
                    aPoint(s, std::min(t + dv * 0.5f, 1.0f)) - aPoint(s, std::max(t - dv * 0.5f, 0.0f));
                glm::vec3 normal = glm::cross(ds, dt);
                // Each vertex is tested against one direction, so the surface must stay within 90
                // degrees of aOutward for its normals to lie on the same side.
                if (glm::dot(normal, outward) < 0.0f)
                    normal = -normal;
                AddVertex(p, normal, {s, t});
            }
        }
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column + 1 < columns; ++column) {
                const auto at = [&](int aRow, int aColumn) {
                    return first + static_cast<std::uint32_t>(aRow * columns + aColumn);
                };
                AddQuad(at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
            }
        }
    }
}

// Bends a strip along an arc in the XY plane, with 0 degrees at +X and positive angles turning
// towards +Y. aThickness is centred on the radius, so radius 10 and thickness 2 span 9 to 11, and
// the width reaches aHalfWidth to each side along Z.
void MeshBuilder::Band(const glm::vec3& aCentre, float aRadius, float aHalfWidth, float aThickness, float aFromDegrees,
                       float aToDegrees, int aSegments)
{
    const int segments = std::max(1, aSegments);
    const float inner = aRadius - aThickness * 0.5f;
    const float outer = aRadius + aThickness * 0.5f;
    const auto point = [&](float aAngle, float aRadiusAt, float aZ) {
        return aCentre + glm::vec3(std::cos(aAngle) * aRadiusAt, std::sin(aAngle) * aRadiusAt, aZ);
    };
    for (int i = 0; i < segments; ++i) {
        const float a0 = glm::radians(aFromDegrees + (aToDegrees - aFromDegrees) * static_cast<float>(i) /
                                                         static_cast<float>(segments));
        const float a1 = glm::radians(aFromDegrees + (aToDegrees - aFromDegrees) * static_cast<float>(i + 1) /
                                                         static_cast<float>(segments));
        const glm::vec3 r0(std::cos(a0), std::sin(a0), 0.0f);
        const glm::vec3 r1(std::cos(a1), std::sin(a1), 0.0f);
        // Outer and inner faces, then the two flat sides.
        AddQuad(
            AddVertex(point(a0, outer, -aHalfWidth), r0, {0, 0}), AddVertex(point(a1, outer, -aHalfWidth), r1, {1, 0}),
            AddVertex(point(a1, outer, aHalfWidth), r1, {1, 1}), AddVertex(point(a0, outer, aHalfWidth), r0, {0, 1}));
        // C++ leaves the evaluation order of arguments open, so these vertices may be stored in
        // any order. The quad stays correct because each call returns its own index.
        AddQuad(AddVertex(point(a0, inner, -aHalfWidth), -r0, {0, 0}),
                AddVertex(point(a1, inner, -aHalfWidth), -r1, {1, 0}),
                AddVertex(point(a1, inner, aHalfWidth), -r1, {1, 1}),
                AddVertex(point(a0, inner, aHalfWidth), -r0, {0, 1}));
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 normal(0.0f, 0.0f, side);
            AddQuad(AddVertex(point(a0, inner, side * aHalfWidth), normal, {0, 0}),
                    AddVertex(point(a1, inner, side * aHalfWidth), normal, {1, 0}),
                    AddVertex(point(a1, outer, side * aHalfWidth), normal, {1, 1}),
                    AddVertex(point(a0, outer, side * aHalfWidth), normal, {0, 1}));
        }
    }
    // Closes the two ends with normals pointing out of the strip: against the direction of travel
    // at the start, along it at the end. The last factor reverses both when the arc runs from a
    // larger to a smaller angle.
    for (float angle : {aFromDegrees, aToDegrees}) {
        const float a = glm::radians(angle);
        const float sign = angle == aFromDegrees ? -1.0f : 1.0f;
        const glm::vec3 tangent =
            glm::vec3(-std::sin(a), std::cos(a), 0.0f) * sign * (aToDegrees >= aFromDegrees ? 1.0f : -1.0f);
        AddQuad(AddVertex(point(a, inner, -aHalfWidth), tangent, {0, 0}),
                AddVertex(point(a, outer, -aHalfWidth), tangent, {1, 0}),
                AddVertex(point(a, outer, aHalfWidth), tangent, {1, 1}),
                AddVertex(point(a, inner, aHalfWidth), tangent, {0, 1}));
    }
}

// Raises a curved wall from aCentre along +Y, to be seen from inside, as its normals point to the
// axis. Here 0 degrees is at +Z and 90 at +X, unlike in Band.
void MeshBuilder::Wall(const glm::vec3& aCentre, float aRadius, float aHeight, float aFromDegrees, float aToDegrees,
                       int aSegments)
{
    const int segments = std::max(1, aSegments);
    const std::uint32_t first = static_cast<std::uint32_t>(_positions.size());
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = glm::radians(aFromDegrees + (aToDegrees - aFromDegrees) * t);
        const glm::vec3 radial(std::sin(angle), 0.0f, std::cos(angle));
        AddVertex(aCentre + radial * aRadius, -radial, {t, 0.0f});
        AddVertex(aCentre + radial * aRadius + glm::vec3(0.0f, aHeight, 0.0f), -radial, {t, 1.0f});
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(i * 2);
        AddQuad(a, a + 2, a + 3, a + 1);
    }
}

// Copies the other builder's vertices as stored, without applying this builder's transform.
// aSlotMap gives the target for each source slot; slots past its end keep their number. Entries
// must not be negative, and aOther must be a different builder.
void MeshBuilder::Append(const MeshBuilder& aOther, const std::vector<int>& aSlotMap)
{
    const std::uint32_t base = static_cast<std::uint32_t>(_positions.size());
    _positions.insert(_positions.end(), aOther._positions.begin(), aOther._positions.end());
    _normals.insert(_normals.end(), aOther._normals.begin(), aOther._normals.end());
    _uvs.insert(_uvs.end(), aOther._uvs.begin(), aOther._uvs.end());
    for (int slot = 0; slot < aOther.GetSlotCount(); ++slot) {
        const int target = slot < static_cast<int>(aSlotMap.size()) ? aSlotMap[static_cast<std::size_t>(slot)] : slot;
        if (target >= GetSlotCount())
            _indices.resize(static_cast<std::size_t>(target) + 1);
        std::vector<std::uint32_t>& indices = _indices[static_cast<std::size_t>(target)];
        // With 100 vertices here before the call, source index 5 becomes 105.
        for (std::uint32_t index : aOther._indices[static_cast<std::size_t>(slot)])
            indices.push_back(base + index);
    }
}

// Finds a point on the surface Loft builds from the same sections, before any transform, so the
// angle convention of both must stay alike. aInflate is added to both half extents and moves the
// point off the surface. Sections count as evenly spaced in aT, whatever their distance along X.
glm::vec3 MeshBuilder::LoftPoint(const std::vector<Section>& aSections, float aT, float aAngle, float aInflate)
{
    if (aSections.empty())
        return glm::vec3(0.0f);
    // With five sections, aT = 0.6 gives position 2.4: index 2 and a blend of 0.4 towards section
    // 3. At aT = 1 both indices are the last section and the blend is 0.
    const float position = std::clamp(aT, 0.0f, 1.0f) * static_cast<float>(aSections.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(position), aSections.size() - 1);
    const std::size_t next = std::min(index + 1, aSections.size() - 1);
    const float f = position - static_cast<float>(index);
    const Section& a = aSections[index];
    const Section& b = aSections[next];
    const glm::vec3 centre = glm::mix(a.Centre, b.Centre, f);
    const float halfHeight = glm::mix(a.HalfHeight, b.HalfHeight, f) + aInflate;
    const float halfWidth = glm::mix(a.HalfWidth, b.HalfWidth, f) + aInflate;
    const float power = 2.0f / std::max(glm::mix(a.Exponent, b.Exponent, f), 0.5f);
    return {centre.x, centre.y + halfHeight * SignedPower(std::sin(aAngle), power),
            centre.z + halfWidth * SignedPower(std::cos(aAngle), power)};
}

// Looks at triangles, not vertices, so a builder with vertices alone counts as empty here although
// ToMesh still makes a mesh from it.
bool MeshBuilder::IsEmpty() const
{
    for (const auto& indices : _indices) {
        if (!indices.empty())
            return false;
    }
    return true;
}

glm::vec3 MeshBuilder::GetMin() const
{
    return FoldPositions(_positions, [](const glm::vec3& aA, const glm::vec3& aB) { return glm::min(aA, aB); });
}

glm::vec3 MeshBuilder::GetMax() const
{
    return FoldPositions(_positions, [](const glm::vec3& aA, const glm::vec3& aB) { return glm::max(aA, aB); });
}

std::shared_ptr<Render::Mesh> MeshBuilder::ToMesh(const std::string& aName, bool aWithUVs) const
{
    // Besides skipping an empty builder, this guarantees that vertex 0 exists, which the filler
    // triangle for empty slots refers to.
    if (_positions.empty())
        return nullptr;
    auto mesh = Render::Mesh::Create(aName);
    mesh->SetVertices(_positions);
    mesh->SetNormals(_normals);
    if (aWithUVs)
        mesh->SetUVs(_uvs);
    // Each slot gets a submesh of the same number, used or not, so slot and submesh numbers stay
    // equal.
    mesh->SetSubMeshCount(GetSlotCount());
    for (int slot = 0; slot < GetSlotCount(); ++slot) {
        std::vector<std::uint32_t> indices = _indices[static_cast<std::size_t>(slot)];
        // A slot without geometry still owns its material place; one empty
        // triangle keeps the glTF primitive valid.
        if (indices.empty())
            indices = {0, 0, 0};
        mesh->SetTriangles(std::move(indices), slot);
    }
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace DemoContent
