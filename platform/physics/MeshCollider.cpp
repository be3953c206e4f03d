/*
 * Casts a ray against a mesh by testing its triangles one after another in world space and keeping
 * the nearest hit. There is no acceleration structure or cached world geometry, so the cost grows
 * with the triangle count, and a moved object or replaced mesh takes effect at the next cast.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>

namespace Physics {

namespace {

// The distance along the ray to the triangle (Moeller and Trumbore), or a
// negative value for a miss.
float HitTriangle(const glm::vec3& aOrigin, const glm::vec3& aDirection, const glm::vec3& aA, const glm::vec3& aB,
                  const glm::vec3& aC)
{
    const glm::vec3 edge1 = aB - aA;
    const glm::vec3 edge2 = aC - aA;
    const glm::vec3 p = glm::cross(aDirection, edge2);
    const float determinant = glm::dot(edge1, p);
    // The determinant is near zero when the ray runs parallel to the triangle's plane or the
    // triangle has almost no area. Its sign tells the face, and testing the absolute value lets
    // both faces be hit.
    if (std::abs(determinant) < 1e-12f) {
        return -1.0f;
    }
    const float inverse = 1.0f / determinant;
    const glm::vec3 t = aOrigin - aA;
    // u and v are the shares of edge1 and edge2 in the hit point; it lies inside when neither is
    // negative and their sum is at most 1. So 0.3 and 0.5 hit, 0.7 and 0.5 miss.
    const float u = glm::dot(t, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return -1.0f;
    }
    const glm::vec3 q = glm::cross(t, edge1);
    const float v = glm::dot(aDirection, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return -1.0f;
    }
    // Negative when the triangle lies behind the origin, which the caller treats as a miss.
    return glm::dot(edge2, q) * inverse;
}

} // namespace

void MeshCollider::DescribeProperties(Engine::PropertyTable<MeshCollider> aTable)
{
    aTable.Asset("sharedMesh", &MeshCollider::_sharedMesh);
}

std::shared_ptr<Render::Mesh> MeshCollider::GetEffectiveMesh() const
{
    if (_sharedMesh) {
        return _sharedMesh;
    }
    const auto* filter = GetGameObject()->GetComponent<Render::MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

bool MeshCollider::Intersect(const Render::Ray& aRay, float aMaxDistance, RaycastHit& aHit) const
{
    const std::shared_ptr<Render::Mesh> mesh = GetEffectiveMesh();
    if (!mesh) {
        return false;
    }
    // The triangles are taken to world space one by one: a scale that is not
    // uniform keeps distances and normals right that way.
    const glm::mat4& toWorld = GetTransform()->GetLocalToWorldMatrix();
    const std::vector<glm::vec3>& vertices = mesh->GetVertices();
    bool found = false;
    float nearest = aMaxDistance;
    for (int sub = 0; sub < mesh->GetSubMeshCount(); ++sub) {
        const std::vector<std::uint32_t>& indices = mesh->GetTriangles(sub);
        // Written as i + 2 < size so that an incomplete last triple is left out: 7 indices give
        // two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
                indices[i + 2] >= vertices.size()) {
                continue;
            }
            const glm::vec3 a = glm::vec3(toWorld * glm::vec4(vertices[indices[i]], 1.0f));
            const glm::vec3 b = glm::vec3(toWorld * glm::vec4(vertices[indices[i + 1]], 1.0f));
            const glm::vec3 c = glm::vec3(toWorld * glm::vec4(vertices[indices[i + 2]], 1.0f));
            const float distance = HitTriangle(aRay.origin, aRay.direction, a, b, c);
            // The limit shrinks with each hit, so aHit ends up with the nearest triangle whatever
            // the mesh order.
            if (distance < 0.0f || distance > nearest) {
                continue;
            }
            glm::vec3 normal = glm::cross(b - a, c - a);
            const float length = glm::length(normal);
            // A triangle without area has no normal to divide out. It is dropped before nearest
            // and aHit change, so it cannot hide a real hit.
            if (!(length > 0.0f)) {
                continue;
            }
            normal /= length;
            // Towards where the ray came from, whichever way the triangle winds.
            if (glm::dot(normal, aRay.direction) > 0.0f) {
                normal = -normal;
            }
            nearest = distance;
            aHit.distance = distance;
            aHit.point = aRay.GetPoint(distance);
            aHit.normal = normal;
            found = true;
        }
    }
    return found;
}

} // namespace Physics
