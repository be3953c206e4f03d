/*
 * Draws a camera's picture by keeping the backdrop and redrawing only what the foreground touches.
 * Render falls back to a full draw where that cannot work; otherwise it describes the backdrop in
 * a key and looks for a kept picture with the same key, drawing one if there is none. An opaque
 * backdrop goes on to DrawShadowed; one with transparent materials is redrawn within the rectangle
 * from ChangedRegion. The shadow maps in _shadows outlive a call, and their draw count tells
 * whether a shadowed picture still fits. Inner passes borrow the camera's target and put it back.
 */
#include "platform/render/KeptBackdrop.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace Render {

namespace {

// A key of plain words: floats by their bits, so equal means identical.
class KeyWriter {
public:
    // Keeps a reference and appends to it, so the vector must outlive the writer.
    explicit KeyWriter(std::vector<std::uint32_t>& aKey) : _key(aKey) {}
    void Word(std::uint32_t aValue) { _key.push_back(aValue); }
    // Comparing bits tells 0.0f from -0.0f and lets a NaN equal itself. The first costs at most a
    // needless redraw, and the second avoids a key that could never match.
    void Float(float aValue) { _key.push_back(std::bit_cast<std::uint32_t>(aValue)); }
    // Takes two words whatever the pointer size, low half first, so the words after it keep their
    // places.
    void Address(const void* aPointer)
    {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(aPointer));
        Word(static_cast<std::uint32_t>(address));
        Word(static_cast<std::uint32_t>(address >> 32));
    }
    void Matrix(const glm::mat4& aMatrix)
    {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row)
                Float(aMatrix[column][row]);
        }
    }
    void Colour(const Color& aColour)
    {
        Float(aColour.r);
        Float(aColour.g);
        Float(aColour.b);
        Float(aColour.a);
    }

private:
    std::vector<std::uint32_t>& _key;
};

// An object's pending destruction counts for its components too, so that lights and renderers
// about to go stay out of the key.
bool IsDestroyDue(const Engine::Component& aComponent)
{
    const Engine::GameObject* object = aComponent.GetGameObject();
    return aComponent.IsDestroyDue() || (object && object->IsDestroyDueInHierarchy());
}

// One opaque material is enough. Null materials do not count, and a renderer with nothing below
// kQueueTransparent is not a caster here even with shadows switched on.
bool CastsOpaqueShadow(const MeshRenderer& aRenderer)
{
    if (!aRenderer.GetCastShadows())
        return false;
    const auto& materials = aRenderer.GetSharedMaterials();
    return std::any_of(materials.begin(), materials.end(), [](const std::shared_ptr<Material>& aMaterial) {
        return aMaterial && aMaterial->GetRenderQueue() < Shader::kQueueTransparent;
    });
}

// The camera's own skybox wins only while it is active, enabled and has a material; otherwise the
// scene's sky is used. Its address goes into the key, so a change of sky leads to another
// backdrop.
std::shared_ptr<Material> SkyOf(const Camera& aCamera)
{
    if (const Skybox* skybox = aCamera.GetComponent<Skybox>()) {
        if (skybox->IsActiveAndEnabled() && skybox->GetMaterial())
            return skybox->GetMaterial();
    }
    return RenderSettings::GetSkybox();
}

// The eight corners of the box of map coordinates aLow..aHigh of an affine
// world-to-map matrix, in world space; corner i has bit 0 for x, 1 for y, 2 for z.
std::array<glm::vec3, 8> CornersOfMap(const glm::mat4& aWorldToMap, const glm::vec3& aLow, const glm::vec3& aHigh)
{
    const glm::mat4 mapToWorld = glm::inverse(aWorldToMap);
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101: high x, low y, high z. MakeSolid and AddOverlap find edges and
        // faces by these bits.
        const glm::vec3 point((i & 1) ? aHigh.x : aLow.x, (i & 2) ? aHigh.y : aLow.y, (i & 4) ? aHigh.z : aLow.z);
        const glm::vec4 world = mapToWorld * glm::vec4(point, 1.0f);
        corners[static_cast<std::size_t>(i)] = glm::vec3(world) / world.w;
    }
    return corners;
}

// Uses the same bit order as CornersOfMap, which MakeSolid depends on.
std::array<glm::vec3, 8> CornersOfBounds(const Bounds& aBounds)
{
    const glm::vec3 low = aBounds.GetMin();
    const glm::vec3 high = aBounds.GetMax();
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i)
        corners[static_cast<std::size_t>(i)] =
            glm::vec3((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
    return corners;
}

// A convex box (any parallelepiped) as its corners and its six planes
// (xyz the inward normal, w the offset: inside where dot(n, p) + w >= 0).
struct Solid {
    // Two corners whose indices differ in a single bit share an edge.
    std::array<glm::vec3, 8> corners;
    // Entries 2 * axis and 2 * axis + 1 are the low and the high face of that axis.
    std::array<glm::vec4, 6> planes;
};

// Takes each face's plane from the corner at base and its neighbours along the two other axes. For
// axis 0, side 1, base is 1, b is 2 and c is 4, so the plane goes through corners 1, 3 and 5.
Solid MakeSolid(const std::array<glm::vec3, 8>& aCorners)
{
    Solid solid{aCorners, {}};
    const glm::vec3 centre = [&] {
        glm::vec3 sum(0.0f);
        for (const glm::vec3& corner : aCorners)
            sum += corner;
        return sum / 8.0f;
    }();
    for (int axis = 0; axis < 3; ++axis) {
        const int b = 1 << ((axis + 1) % 3);
        const int c = 1 << ((axis + 2) % 3);
        for (int side = 0; side < 2; ++side) {
            const int base = side ? (1 << axis) : 0;
            const glm::vec3& p0 = aCorners[static_cast<std::size_t>(base)];
            const glm::vec3 normal = glm::cross(aCorners[static_cast<std::size_t>(base | b)] - p0,
                                                aCorners[static_cast<std::size_t>(base | c)] - p0);
            const glm::vec3 unit = glm::normalize(normal);
            glm::vec4 plane(unit, -glm::dot(unit, p0));
            // Which way the cross product points depends on the winding, which differs between the
            // two sides and flips under a mirroring matrix. The centre lies inside, so its sign
            // settles the direction.
            if (glm::dot(glm::vec3(plane), centre) + plane.w < 0.0f)
                plane = -plane;
            solid.planes[static_cast<std::size_t>(axis * 2 + side)] = plane;
        }
    }
    return solid;
}

// Walks the edges in order, keeps the corners on the inner side and adds a point where an edge
// crosses the plane. The result is again an outline in order, ready for the next plane; a polygon
// wholly outside comes back empty.
void ClipPolygon(std::vector<glm::vec3>& aPolygon, const glm::vec4& aPlane)
{
    std::vector<glm::vec3> kept;
    const std::size_t count = aPolygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3& a = aPolygon[i];
        const glm::vec3& b = aPolygon[(i + 1) % count];
        const float da = glm::dot(glm::vec3(aPlane), a) + aPlane.w;
        const float db = glm::dot(glm::vec3(aPlane), b) + aPlane.w;
        if (da >= 0.0f)
            kept.push_back(a);
        // The signs differ here, so da - db is not zero. With da 3 and db -1 the crossing lies 3/4
        // of the way from a to b.
        if ((da >= 0.0f) != (db >= 0.0f))
            kept.push_back(a + (b - a) * (da / (da - db)));
    }
    aPolygon = std::move(kept);
}

// The corners of where two convex boxes overlap: every face of each clipped
// by the other's planes (empty when they do not meet).
void AddOverlap(const Solid& aFirst, const Solid& aSecond, std::vector<glm::vec3>& aPoints)
{
    // Both directions are needed. If the first box lies wholly inside the second, its faces
    // survive whole while the second's are clipped to nothing; the other way round, the second
    // turn supplies the points. Points found twice do no harm, since only the extremes are used.
    for (const auto& [faces, planes] : {std::pair{&aFirst, &aSecond}, std::pair{&aSecond, &aFirst}}) {
        for (int axis = 0; axis < 3; ++axis) {
            const int b = 1 << ((axis + 1) % 3);
            const int c = 1 << ((axis + 2) % 3);
            for (int side = 0; side < 2; ++side) {
                const int base = side ? (1 << axis) : 0;
                // The corners go round the face. With the last two swapped the outline would cross
                // itself and clip wrongly.
                std::vector<glm::vec3> polygon = {faces->corners[static_cast<std::size_t>(base)],
                                                  faces->corners[static_cast<std::size_t>(base | b)],
                                                  faces->corners[static_cast<std::size_t>(base | b | c)],
                                                  faces->corners[static_cast<std::size_t>(base | c)]};
                for (const glm::vec4& plane : planes->planes) {
                    ClipPolygon(polygon, plane);
                    if (polygon.empty())
                        break;
                }
                aPoints.insert(aPoints.end(), polygon.begin(), polygon.end());
            }
        }
    }
}

// Every triangle of the renderers' meshes in world space, three corners
// each; aEnds gets where each renderer's corners end.
std::vector<glm::vec3> WorldTriangles(const std::vector<MeshRenderer*>& aRenderers, std::vector<std::size_t>& aEnds)
{
    std::vector<glm::vec3> triangles;
    aEnds.clear();
    for (const MeshRenderer* renderer : aRenderers) {
        // Neither the filter nor the mesh is tested here: the caller passes only renderers that
        // have both, as Render does for its receivers.
        const Mesh* mesh = renderer->GetComponent<MeshFilter>()->GetSharedMesh().get();
        const glm::mat4& model = renderer->GetTransform()->GetLocalToWorldMatrix();
        const std::vector<glm::vec3>& vertices = mesh->GetVertices();
        for (int submesh = 0; submesh < mesh->GetSubMeshCount(); ++submesh) {
            for (const std::uint32_t index : mesh->GetTriangles(submesh)) {
                // An index past the vertices becomes the model's origin instead of being dropped,
                // so the list stays in whole triangles.
                const glm::vec3 vertex = index < vertices.size() ? vertices[index] : glm::vec3(0.0f);
                triangles.push_back(glm::vec3(model * glm::vec4(vertex, 1.0f)));
            }
        }
        // A running total: renderers with 12 and 6 corners give 12 and 18, and one without
        // triangles repeats the previous end. Entry i belongs to aRenderers[i].
        aEnds.push_back(triangles.size());
    }
    return triangles;
}

// The part of a triangle inside every plane, its corners added to aPoints;
// false when nothing of it is.
bool AddClippedTriangle(const glm::vec3* aCorners, const std::array<glm::vec4, 6>& aBox, float aGrowth,
                        const std::array<glm::vec4, 6>& aView, std::vector<glm::vec3>& aPoints)
{
    // Most triangles lie wholly outside one of the box's planes.
    for (const glm::vec4& plane : aBox) {
        const glm::vec3 normal(plane);
        // The normals have length one, so adding to w moves the face outwards by aGrowth in world
        // units.
        const float w = plane.w + aGrowth;
        // All three corners must be outside the same plane. A triangle that is outside by
        // different planes is left to the clipping below.
        if (glm::dot(normal, aCorners[0]) + w < 0.0f && glm::dot(normal, aCorners[1]) + w < 0.0f &&
            glm::dot(normal, aCorners[2]) + w < 0.0f)
            return false;
    }
    std::vector<glm::vec3> polygon(aCorners, aCorners + 3);
    for (const glm::vec4& plane : aBox) {
        ClipPolygon(polygon, glm::vec4(glm::vec3(plane), plane.w + aGrowth));
        if (polygon.empty())
            return false;
    }
    // The view is not grown: a part that is out of sight changes no pixel.
    for (const glm::vec4& plane : aView) {
        ClipPolygon(polygon, plane);
        if (polygon.empty())
            return false;
    }
    aPoints.insert(aPoints.end(), polygon.begin(), polygon.end());
    return true;
}

// Disabled renderers and those without a mesh filter are skipped, so the result can be shorter
// than the input and indices do not carry over.
std::vector<Bounds> BoundsOf(const std::vector<MeshRenderer*>& aRenderers)
{
    std::vector<Bounds> bounds;
    for (const MeshRenderer* renderer : aRenderers) {
        if (renderer->IsEnabled() && renderer->GetComponent<MeshFilter>())
            bounds.push_back(renderer->GetBounds());
    }
    return bounds;
}

// The rectangle covering two (x, y, width, height); an empty one adds nothing.
glm::ivec4 Union(const glm::ivec4& aLeft, const glm::ivec4& aRight)
{
    if (aLeft[2] <= 0 || aLeft[3] <= 0)
        return aRight;
    if (aRight[2] <= 0 || aRight[3] <= 0)
        return aLeft;
    // Worked on edges, not sizes: (2, 2, 4, 4) and (5, 1, 3, 2) give (2, 1, 6, 5).
    const int x0 = std::min(aLeft[0], aRight[0]);
    const int y0 = std::min(aLeft[1], aRight[1]);
    const int x1 = std::max(aLeft[0] + aLeft[2], aRight[0] + aRight[2]);
    const int y1 = std::max(aLeft[1] + aLeft[3], aRight[1] + aRight[3]);
    return glm::ivec4(x0, y0, x1 - x0, y1 - y0);
}

} // namespace

// Collects the world points where the foreground's boxes, and the receivers' triangles within
// reach of the shadow maps, lie inside the view, then returns the pixel rectangle around them.
// Either input may be empty, which leaves the region to the other one. aReached, if given, gets
// one flag for each receiver. All zeros means that no pixel is touched.
glm::ivec4 KeptBackdrop::ChangedRegion(const PassContext& aPass, const std::vector<Bounds>& aForeground,
                                       const std::vector<glm::vec3>& aReceivers,
                                       const std::vector<std::size_t>& aReceiverEnds, int aWidth, int aHeight,
                                       std::vector<bool>* aReached)
{
    if (aReached)
        aReached->assign(aReceiverEnds.size(), false);
    const glm::mat4 viewProjection = aPass.projection * aPass.view;
    const glm::mat4 clipToWorld = glm::inverse(viewProjection);
    std::array<glm::vec3, 8> viewCorners{};
    for (int i = 0; i < 8; ++i) {
        // The corners of clip space, -1 to 1 on each axis, are taken back to the world; dividing
        // by w undoes the perspective.
        const glm::vec4 corner =
            clipToWorld * glm::vec4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        viewCorners[static_cast<std::size_t>(i)] = glm::vec3(corner) / corner.w;
    }
    // A perspective view is no parallelepiped, but its faces are flat and its corners follow the
    // same bit order, so MakeSolid works for it too.
    const Solid view = MakeSolid(viewCorners);

    std::vector<glm::vec3> points;
    for (const Bounds& bounds : aForeground)
        AddOverlap(MakeSolid(CornersOfBounds(bounds)), view, points);
    // Where a receiver's lookups can reach a caster's texel. The shadow test
    // moves a point along its normal first (up to twice the offset) and
    // filters over three texels each way; every point beyond the map's far
    // plane is tested as if on it. The contact term searches a disc of
    // three times its radius, at every depth up to the far plane.
    const auto addReceivers = [&](const Solid& aBox, float aGrowth) {
        std::size_t begin = 0;
        for (std::size_t receiver = 0; receiver < aReceiverEnds.size(); ++receiver) {
            // Held to the size of aReceivers, so an end beyond it cannot lead to a read past the
            // array.
            const std::size_t end = std::min(aReceiverEnds[receiver], aReceivers.size());
            bool reached = false;
            // The call stands before "|| reached" on purpose: after the first hit the other
            // triangles must still be clipped, because their points widen the region.
            for (std::size_t i = begin; i + 2 < end; i += 3)
                reached = AddClippedTriangle(&aReceivers[i], aBox.planes, aGrowth, view.planes, points) || reached;
            if (reached && aReached)
                (*aReached)[receiver] = true;
            begin = end;
        }
    };
    if (aPass.shadowTexture != 0 && aPass.shadowParams.x > 0.0f) {
        // shadowParams.y serves as the size of a texel in map coordinates, so this covers the
        // three texels of the filter and one more. At 1/1024 the box runs from about -0.004 to
        // 1.004.
        const float margin = 4.0f * aPass.shadowParams.y;
        // The depth runs to 100, far past the map's own range of 0 to 1, to take in receivers
        // beyond the far plane.
        addReceivers(MakeSolid(CornersOfMap(aPass.shadowMatrix, glm::vec3(-margin, -margin, 0.0f),
                                            glm::vec3(1.0f + margin, 1.0f + margin, 100.0f))),
                     2.0f * aPass.shadowParams.z + 0.001f);
    }
    if (aPass.contactTexture != 0 && aPass.contactParams.x > 0.0f) {
        // With a radius of 0.02 the margin is 0.07.
        const float margin = 3.0f * aPass.contactParams.w + 0.01f;
        // Here the box is stretched the other way, from depth -100 up to the far plane at 1.
        addReceivers(MakeSolid(CornersOfMap(aPass.contactMatrix, glm::vec3(-margin, -margin, -100.0f),
                                            glm::vec3(1.0f + margin, 1.0f + margin, 1.0f))),
                     0.001f);
    }
    // Starting the wrong way round lets the first point set both ends. If no point counts, low
    // stays above high, and the test after the loop returns an empty region.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& point : points) {
        const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
        // Skips points at or behind the eye, where the division would mirror them or run off to
        // infinity. The negated comparison also catches a NaN.
        if (!(clip.w > 1e-6f))
            continue;
        // Maps -1..1 to pixels: in a picture 800 wide, x / w of 0.5 becomes 600.
        const glm::vec2 pixel((clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(aWidth),
                              (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(aHeight));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    if (low.x > high.x)
        return glm::ivec4(0);
    // A pixel whose centre a triangle covers belongs to it: one pixel more
    // each way keeps rounding out of the question.
    // Clamped as floats first: a point at the edge of the view may round far out.
    const auto pixel = [](float aValue, int aLimit) {
        return static_cast<int>(std::clamp(aValue, 0.0f, static_cast<float>(aLimit)));
    };
    // A low x of 10.4 gives 9 and a high x of 20.2 gives 22, so the width is 13. The outer max and
    // min keep the extra pixel inside the picture.
    const int x0 = std::max(0, pixel(std::floor(low.x), aWidth) - 1);
    const int y0 = std::max(0, pixel(std::floor(low.y), aHeight) - 1);
    const int x1 = std::min(aWidth, pixel(std::ceil(high.x), aWidth) + 1);
    const int y1 = std::min(aHeight, pixel(std::ceil(high.y), aHeight) + 1);
    return glm::ivec4(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Either picture may be missing: shadowed is null until DrawShadowed makes it, and again after it
// could not be created.
void KeptBackdrop::Release(Backdrop& aBackdrop)
{
    if (aBackdrop.picture)
        aBackdrop.picture->Release();
    if (aBackdrop.shadowed)
        aBackdrop.shadowed->Release();
}

void KeptBackdrop::Clear()
{
    for (Backdrop& backdrop : _kept)
        Release(backdrop);
    _kept.clear();
    // The pictures' shadowedWith refers to the draw count of these maps, so both are dropped
    // together.
    _shadows.Clear();
}

// The way out for a case that cannot use a kept picture: notes the reason, counts the draw and
// lets the camera render the whole scene into its present target. That target must therefore be
// restored before this is called.
bool KeptBackdrop::FullDraw(Camera& aCamera, std::string aReason)
{
    _fullReason = std::move(aReason);
    ++_fullDraws;
    return aCamera.Render();
}

// Goes from cheap refusals to the key, then to the lookup, and only then to drawing. A refusal
// found while the key is being built leaves the kept pictures untouched.
bool KeptBackdrop::Render(Camera& aCamera, const Engine::GameObject& aForeground)
{
    const std::shared_ptr<RenderTexture> target = aCamera.GetTargetTexture();
    if (!target)
        return FullDraw(aCamera, "the camera draws to the screen");
    if (target->GetAntiAliasing() > 1)
        return FullDraw(aCamera, "the target is multisampled");
    // A light in the foreground would also light the backdrop, so moving it would change pixels
    // outside the foreground's region.
    for (const Light* light : aForeground.GetComponentsInChildren<Light>()) {
        if (light->IsActiveAndEnabled())
            return FullDraw(aCamera, "the foreground holds a light");
    }
    std::vector<MeshRenderer*> foreground = aForeground.GetComponentsInChildren<MeshRenderer>(true);
    // Sorted by address for the binary search below, which separates foreground from backdrop.
    std::sort(foreground.begin(), foreground.end());

    // The key: camera, size, environment, lights and every backdrop renderer as it is drawn.
    std::vector<std::uint32_t> key;
    // Whatever alters the backdrop's look has to be written here. A new setting that affects it
    // but is not in the key would let an outdated picture match.
    KeyWriter write(key);
    const int width = aCamera.GetPixelWidth();
    const int height = aCamera.GetPixelHeight();
    write.Word(static_cast<std::uint32_t>(width));
    write.Word(static_cast<std::uint32_t>(height));
    write.Matrix(aCamera.GetWorldToCameraMatrix());
    write.Matrix(aCamera.GetProjectionMatrix());
    write.Word(static_cast<std::uint32_t>(aCamera.GetClearFlags()));
    write.Colour(aCamera.GetBackgroundColor());
    write.Word(aCamera.GetCullingMask());
    write.Address(SkyOf(aCamera).get());
    write.Word(Graphics::GetInvertCulling() ? 1u : 0u);
    write.Word(static_cast<std::uint32_t>(QualitySettings::GetQualityLevel()));
    write.Colour(RenderSettings::GetAmbientLight());
    write.Word(RenderSettings::GetFog() ? 1u : 0u);
    write.Word(static_cast<std::uint32_t>(RenderSettings::GetFogMode()));
    write.Colour(RenderSettings::GetFogColor());
    write.Float(RenderSettings::GetFogDensity());
    write.Float(RenderSettings::GetFogStartDistance());
    write.Float(RenderSettings::GetFogEndDistance());
    // Only lights in use are written, so switching one off shortens the key and no longer matches.
    // The order of the list counts too.
    for (const Light* light : Light::GetAllLights()) {
        if (!light->IsActiveAndEnabled() || IsDestroyDue(*light))
            continue;
        write.Address(light);
        write.Word(static_cast<std::uint32_t>(light->GetType()));
        write.Matrix(light->GetTransform()->GetLocalToWorldMatrix());
        write.Colour(light->GetColor());
        write.Float(light->GetIntensity());
        write.Float(light->GetRange());
        write.Float(light->GetSpotAngle());
        write.Word(static_cast<std::uint32_t>(light->GetShadows()));
    }
    const std::uint32_t mask = aCamera.GetCullingMask();
    std::vector<MeshRenderer*> receivers;
    bool transparent = false;
    for (MeshRenderer* renderer : Engine::GameObject::FindObjectsOfType<MeshRenderer>()) {
        // The & 31 keeps the shift within the mask's 32 bits. A mask of 5 lets layers 0 and 2
        // through but not layer 1. Foreground renderers are passed over, so their movement does
        // not change the key.
        if (!renderer->IsEnabled() || !((mask >> (renderer->GetLayer() & 31)) & 1u) || IsDestroyDue(*renderer) ||
            std::binary_search(foreground.begin(), foreground.end(), renderer))
            continue;
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        if (!filter || !filter->GetSharedMesh())
            continue;
        // Past this test the renderer casts no opaque shadow, so the shadows that can move over
        // the backdrop are the foreground's.
        if (CastsOpaqueShadow(*renderer))
            return FullDraw(aCamera, "the backdrop casts shadows");
        // A behaviour could change how the renderer looks in ways the key does not record.
        if (!renderer->GetComponents<Engine::MonoBehaviour>().empty())
            return FullDraw(aCamera, "a backdrop renderer has behaviours");
        write.Address(renderer);
        write.Address(filter->GetSharedMesh().get());
        write.Word(static_cast<std::uint32_t>(renderer->GetLayer()));
        write.Word(renderer->GetPropertyBlockRef().IsEmpty() ? 0u : 1u);
        write.Matrix(renderer->GetTransform()->GetLocalToWorldMatrix());
        for (const std::shared_ptr<Material>& material : renderer->GetSharedMaterials()) {
            write.Address(material.get());
            // One transparent material is enough to send the whole backdrop down the path without
            // DrawShadowed.
            transparent = transparent || (material && material->GetRenderQueue() >= Shader::kQueueTransparent);
        }
        // The order must stay that of WorldTriangles' ends, since a reached flag is turned back
        // into a renderer by its index.
        receivers.push_back(renderer);
    }

    // Whole keys are compared, not hashes, so two different descriptions cannot be confused.
    auto found = std::find_if(_kept.begin(), _kept.end(), [&](const Backdrop& aKept) { return aKept.key == key; });
    if (found == _kept.end()) {
        if (_kept.size() >= kMaxKept) {
            // The entry with the lowest clock value is the one unused for longest: of 7, 3 and 9
            // the second goes.
            auto oldest =
                std::min_element(_kept.begin(), _kept.end(), [](const Backdrop& aLeft, const Backdrop& aRight) {
                    return aLeft.used < aRight.used;
                });
            Release(*oldest);
            _kept.erase(oldest);
        }
        // Built as a local and added to _kept only after it has been drawn, so a failed attempt is
        // not found by a later call.
        Backdrop backdrop;
        backdrop.key = std::move(key);
        backdrop.triangles = WorldTriangles(receivers, backdrop.ends);
        backdrop.receivers = receivers;
        backdrop.picture = RenderTexture::Make(width, height, target->GetDepth(), 1);
        if (!backdrop.picture || !backdrop.picture->Create())
            return FullDraw(aCamera, "no target for the backdrop");
        ScenePassOptions options;
        options.leftOut = &foreground;
        // Image effects are left out of the kept picture; otherwise they would already be in it
        // when the finished picture gets them.
        options.imageEffects = false;
        // The pass draws to the camera's target, so the kept picture stands in for it. The real
        // target is put back before the result is tested, because FullDraw needs it.
        aCamera.SetTargetTexture(backdrop.picture);
        const bool drawn = RenderCameraPass(aCamera, options);
        aCamera.SetTargetTexture(target);
        if (!drawn)
            return FullDraw(aCamera, "the backdrop could not be drawn");
        ++_backdropDraws;
        _kept.push_back(std::move(backdrop));
        // push_back may move the elements, so the iterator is taken afresh.
        found = _kept.end() - 1;
    }
    found->used = ++_clock;

    Backdrop& backdrop = *found;
    // An empty reason means that a kept picture is in use; DrawShadowed may still fall back and
    // set one.
    _fullReason.clear();
    if (!transparent)
        return DrawShadowed(aCamera, backdrop, foreground);
    ScenePassOptions options;
    options.base = backdrop.picture;
    options.shadows = &_shadows;
    // Over an opaque backdrop only the foreground and the receivers its
    // shadows reach are drawn again (each where it is the nearest surface,
    // the others keep their pixels); a transparent one is drawn over what
    // is behind it, so with one the whole region is drawn again.
    std::vector<MeshRenderer*> only;
    options.only = transparent ? nullptr : &only;
    // Stands for the whole picture until the pass calls the region function.
    _lastRegion = glm::ivec4(0, 0, width, height);
    _lastRedrawn = 0;
    const std::vector<Bounds> foregroundBounds = BoundsOf(foreground);
    // The rectangle depends on the shadow matrices in aPass, so it is worked out during the pass.
    // The function captures locals by reference and must not be called after this method has
    // returned.
    options.region = [&](const PassContext& aPass) {
        std::vector<bool> reached;
        _lastRegion =
            ChangedRegion(aPass, foregroundBounds, backdrop.triangles, backdrop.ends, width, height, &reached);
        if (options.only) {
            only = foreground;
            for (std::size_t i = 0; i < reached.size() && i < backdrop.receivers.size(); ++i) {
                if (reached[i])
                    only.push_back(backdrop.receivers[i]);
            }
            std::sort(only.begin(), only.end());
            _lastRedrawn = static_cast<int>(only.size() - foreground.size());
        }
        return std::optional<glm::ivec4>(_lastRegion);
    };
    ++_keptDraws;
    return RenderCameraPass(aCamera, options);
}

// Over an opaque backdrop in two steps: the receivers the foreground's
// shadows reach are drawn again over the backdrop (the foreground casting,
// not drawn) into the backdrop's shadowed picture, unless it was drawn with
// the shadow maps this picture uses; then only the foreground is drawn
// over that, within its own rectangle. Every pixel shows the surface
// nearest to the camera as in one pass, so the picture is the same.
bool KeptBackdrop::DrawShadowed(Camera& aCamera, Backdrop& aBackdrop, const std::vector<MeshRenderer*>& aForeground)
{
    // Remembered before the swap below, so that the camera gets it back.
    const std::shared_ptr<RenderTexture> target = aCamera.GetTargetTexture();
    const int width = aCamera.GetPixelWidth();
    const int height = aCamera.GetPixelHeight();
    ScenePassOptions options;
    options.shadows = &_shadows;
    // The picture is reused only if it was drawn with the latest maps and this pass will use those
    // maps again. If it was drawn at count 5 and another backdrop has since raised the count to 6,
    // it is drawn anew.
    const bool kept =
        aBackdrop.shadowed && aBackdrop.shadowedWith == _shadows.GetDrawCount() && ReusesKeptShadows(aCamera, options);
    _lastRedrawn = 0;
    // Stays empty when the picture is reused, since no shadow on the backdrop has then changed.
    glm::ivec4 shadowedRegion(0);
    if (!kept) {
        if (!aBackdrop.shadowed)
            aBackdrop.shadowed = RenderTexture::Make(width, height, target->GetDepth(), 1);
        if (!aBackdrop.shadowed || !aBackdrop.shadowed->Create()) {
            // Dropped so that the next call starts with a new texture.
            aBackdrop.shadowed = nullptr;
            return FullDraw(aCamera, "no target for the shadowed backdrop");
        }
        // Marks the picture as unfinished while it is being drawn. If the pass fails, the mark
        // remains and the picture is not taken for a good one next time.
        aBackdrop.shadowedWith = -1;
        std::vector<MeshRenderer*> receivers;
        ScenePassOptions receiving = options;
        receiving.base = aBackdrop.picture;
        // Still empty at this point: the region function fills it, so the pass has to ask for the
        // region before it reads the list.
        receiving.only = &receivers;
        receiving.imageEffects = false;
        receiving.region = [&](const PassContext& aPass) {
            std::vector<bool> reached;
            // No foreground boxes are passed, because this step draws only the shadows' effect on
            // the receivers.
            shadowedRegion = ChangedRegion(aPass, {}, aBackdrop.triangles, aBackdrop.ends, width, height, &reached);
            for (std::size_t i = 0; i < reached.size() && i < aBackdrop.receivers.size(); ++i) {
                if (reached[i])
                    receivers.push_back(aBackdrop.receivers[i]);
            }
            std::sort(receivers.begin(), receivers.end());
            // None reached: nothing is drawn over the backdrop's copy.
            return std::optional<glm::ivec4>(receivers.empty() ? glm::ivec4(0) : shadowedRegion);
        };
        aCamera.SetTargetTexture(aBackdrop.shadowed);
        const bool drawn = RenderCameraPass(aCamera, receiving);
        aCamera.SetTargetTexture(target);
        if (!drawn)
            return FullDraw(aCamera, "the shadowed backdrop could not be drawn");
        // Read after the pass, which may have drawn the maps itself and raised the count.
        aBackdrop.shadowedWith = _shadows.GetDrawCount();
        _lastRedrawn = static_cast<int>(receivers.size());
        ++_shadowedDraws;
    } else {
        ++_shadowedKept;
    }
    std::vector<MeshRenderer*> only = aForeground;
    // The shadows are already in this picture, so the last pass adds nothing but the foreground.
    options.base = aBackdrop.shadowed;
    options.only = &only;
    const std::vector<Bounds> foregroundBounds = BoundsOf(aForeground);
    options.region = [&](const PassContext& aPass) {
        // Without receivers the result is the rectangle of the foreground's own boxes.
        const glm::ivec4 own = ChangedRegion(aPass, foregroundBounds, {}, {}, width, height);
        // Records what both steps changed, while the pass itself is held to the smaller rectangle.
        _lastRegion = kept ? own : Union(own, shadowedRegion);
        return std::optional<glm::ivec4>(own);
    };
    ++_keptDraws;
    return RenderCameraPass(aCamera, options);
}

} // namespace Render
