/*
 * Casts rays at box and mesh colliders and records the contact events a body gets while frames are
 * stepped. The fixture places boxes and runs tables of rays through either form of
 * Physics::Raycast, comparing object, collider, point, normal and distance. The contact tests put
 * a listener component beside the rigidbody, move or switch colliders, step frames and then read
 * the recorded entries. The ray tests step no frames, so they need a cast to see transforms,
 * enabled flags and active states as they are at that moment.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/support/PlayerTest.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace {

using Physics::BoxCollider;

// Hears its body's contacts.
class ContactLog : public Engine::ComponentT<ContactLog>, public Physics::CollisionListener {
public:
    struct Entry {
        // True for a contact that began, false for one that ended.
        bool enter = true;
        std::string other;
        std::vector<Physics::ContactPoint> contacts;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter(const Physics::Collision& aCollision) override { Add(true, aCollision); }
    void OnCollisionExit(const Physics::Collision& aCollision) override { Add(false, aCollision); }

private:
    // Copies the name and the contact points out of the collision, so an entry can be read long
    // after the callback returned. A collision without a collider is kept with an empty name.
    void Add(bool aEnter, const Physics::Collision& aCollision)
    {
        entries.push_back(
            {aEnter, aCollision.collider ? aCollision.collider->GetGameObject()->GetName() : "", aCollision.contacts});
    }
};

class PhysicsTest : public Engine::Testing::PlayerTest {
protected:
    // The size is in the object's own space, before its scale: a box of size 1 under a local scale
    // of 4 is 4 units wide in the world.
    static BoxCollider* Box(const std::string& aName, glm::vec3 aPosition, glm::vec3 aSize = glm::vec3(1.0f))
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        object->GetTransform()->SetPosition(aPosition);
        auto* collider = object->AddComponent<BoxCollider>();
        collider->SetSize(aSize);
        return collider;
    }

    // A ray, how far it may go, the object it should hit ("" for none) and
    // where, with the surface's normal there (zero: not checked).
    struct RayCase {
        const char* what;
        Render::Ray ray;
        float maxDistance;
        // With "" the cast must miss, and point and normal are not looked at.
        const char* hit;
        glm::vec3 point;
        glm::vec3 normal;
    };

    // Every case through aCast, one of the two forms of Physics::Raycast.
    template <class Cast>
    static void ExpectHits(std::span<const RayCase> aCases, Cast aCast)
    {
        for (const RayCase& c : aCases) {
            Physics::RaycastHit hit;
            const bool found = aCast(c.ray, c.maxDistance, hit);
            // Checks both ways, so an unexpected hit fails as a missing one does. A failure here
            // returns from the function and skips the rest of the table.
            ASSERT_EQ(found, std::string(c.hit) != "") << c.what;
            if (!found) {
                continue;
            }
            // Has to come before the name is read through the pointer.
            ASSERT_NE(hit.gameObject, nullptr) << c.what;
            EXPECT_EQ(hit.gameObject->GetName(), c.hit) << c.what;
            EXPECT_EQ(hit.collider->GetGameObject(), hit.gameObject) << c.what;
            EXPECT_NEAR(glm::distance(hit.point, c.point), 0.0f, 1e-4f) << c.what;
            // A surface normal has length one, so the zero vector can stand for "not checked".
            if (c.normal != glm::vec3(0.0f)) {
                EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f) << c.what;
            }
            // The distance is in world units, not in multiples of the ray's direction: with
            // direction (0, 0, 5) the wall's face at z 9 must still give 9, not 1.8.
            EXPECT_NEAR(hit.distance, glm::distance(c.ray.origin, c.point), 1e-4f) << c.what;
        }
    }
};

TEST_F(PhysicsTest, ARayHitsTheNearestBoxItEntersWithTheFacesNormal)
{
    // Two deep around z 10, so its faces lie at z 9 and z 11.
    BoxCollider* wall = Box("Wall", {0, 0, 10}, {4, 4, 2});
    Box("Behind", {0, 0, 20}, {4, 4, 2});
    BoxCollider* turned = Box("Turned", {20, 0, 0}, {2, 2, 2});
    turned->GetTransform()->SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    BoxCollider* scaled = Box("Scaled", {-20, 0, 0});
    // One unit wide times 4 around x -20 spans -22 to -18, so a ray from -30 enters at -22.
    scaled->GetTransform()->SetLocalScale({4, 1, 1});
    scaled->SetCenter({0, 0, 0});

    const float inf = std::numeric_limits<float>::infinity();
    // Turned by 45 degrees, a 2 x 2 box points an edge at the origin, half a diagonal from its
    // centre: 20 - 1.414 = 18.586. Two faces meet there, so that case leaves the normal unchecked.
    const float corner = 20.0f - std::sqrt(2.0f);
    // A limit of 8.5 ends short of the face at 9. The ray starting at z 10 is already within the
    // wall and never enters it, so it goes on to the next box, whose near face is at 20 - 1 = 19.
    const RayCase cases[] = {
        {"straight at the wall", {{0, 0, 0}, {0, 0, 1}}, inf, "Wall", {0, 0, 9}, {0, 0, -1}},
        {"a direction of any length", {{0, 0, 0}, {0, 0, 5}}, inf, "Wall", {0, 0, 9}, {0, 0, -1}},
        {"from the far side", {{0, 0, 15}, {0, 0, -1}}, inf, "Wall", {0, 0, 11}, {0, 0, 1}},
        {"too short", {{0, 0, 0}, {0, 0, 1}}, 8.5f, "", {}, {}},
        {"away from everything", {{0, 0, 0}, {0, 0, -1}}, inf, "", {}, {}},
        {"from inside the wall: the next box", {{0, 0, 10}, {0, 0, 1}}, inf, "Behind", {0, 0, 19}, {0, 0, -1}},
        {"a box turned 45 degrees: its edge", {{0, 0, 0}, {1, 0, 0}}, inf, "Turned", {corner, 0, 0}, {}},
        {"a scaled box", {{-30, 0, 0}, {1, 0, 0}}, inf, "Scaled", {-22, 0, 0}, {-1, 0, 0}},
    };
    (void)wall;
    // This form takes the hit before the distance; the mesh test below uses the other order, so
    // both overloads run through the same checks.
    ExpectHits(cases, [](const Render::Ray& aRay, float aMaxDistance, Physics::RaycastHit& aHit) {
        return Physics::Raycast(aRay, aHit, aMaxDistance);
    });
}

// Each switch is put back before the next one is tried, so every miss has a single cause, and the
// last cast proves the wall was in the ray's way.
TEST_F(PhysicsTest, DisabledCollidersAndInactiveObjectsTakeNoRays)
{
    BoxCollider* wall = Box("Wall", {0, 0, 10});
    Physics::RaycastHit hit;
    wall->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    wall->SetEnabled(true);
    wall->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    wall->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
}

TEST_F(PhysicsTest, AMovedBodyHearsContactsBeginAndEndOncePerTouch)
{
    BoxCollider* wall = Box("Wall", {0, 0, 10}, {10, 10, 2});
    BoxCollider* mover = Box("Mover", {0, 0, 0});
    mover->GetGameObject()->AddComponent<Physics::Rigidbody>();
    auto* log = mover->GetGameObject()->AddComponent<ContactLog>();
    Engine::Transform* body = mover->GetTransform();

    // The mover ends at z 0.5 and the wall begins at 9, so nothing may be heard yet.
    StepFrames(3);
    EXPECT_TRUE(log->entries.empty());
    // Into the wall's near face: one enter, however long it stays.
    body->SetPosition({1, 0, 8.8f});
    StepFrames(5);
    ASSERT_EQ(log->entries.size(), 1u);
    // Refers into the vector, so it must not be read once a later step has added another entry.
    const ContactLog::Entry& enter = log->entries[0];
    EXPECT_TRUE(enter.enter);
    EXPECT_EQ(enter.other, "Wall");
    ASSERT_EQ(enter.contacts.size(), 1u);
    // On the wall's face, nearest the mover's centre, the normal towards the mover.
    EXPECT_NEAR(glm::distance(enter.contacts[0].point, glm::vec3(1, 0, 9)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(enter.contacts[0].normal, glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    // The mover's front is at 8.8 + 0.5 = 9.3, which is 0.3 past the wall's face at 9; overlap
    // counts as negative separation.
    EXPECT_NEAR(enter.contacts[0].separation, -0.3f, 1e-4f);

    body->SetPosition({0, 0, 0});
    StepFrames(1);
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_FALSE(log->entries[1].enter);
    EXPECT_EQ(log->entries[1].other, "Wall");

    // Switching a collider off ends its contact too; a static box alone hears nothing.
    body->SetPosition({0, 0, 9});
    // This step lets the new touch be recorded before the wall is switched off, otherwise there
    // would be no contact to end.
    StepFrames(1);
    wall->SetEnabled(false);
    StepFrames(1);
    ASSERT_EQ(log->entries.size(), 4u);
    EXPECT_TRUE(log->entries[2].enter);
    EXPECT_FALSE(log->entries[3].enter);
}

TEST_F(PhysicsTest, ABodysOwnCollidersBelowItAreNotItsContacts)
{
    Engine::GameObject* rig = Engine::GameObject::Create("Rig");
    rig->AddComponent<Physics::Rigidbody>();
    auto* log = rig->AddComponent<ContactLog>();
    rig->AddComponent<BoxCollider>();
    BoxCollider* child = Box("Part", {0, 0, 0.5f});
    child->GetTransform()->SetParent(rig->GetTransform());
    // Spans z 0.4 to 1.4 and so overlaps both the rig's box (-0.5 to 0.5) and the part's (0 to 1),
    // which also overlap each other.
    BoxCollider* other = Box("Other", {0, 0, 0.9f});
    StepFrames(2);
    // One entry means that the two touches were merged into one collision and that the rig and its
    // own part reported nothing.
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].other, "Other");
    // Both the body's colliders touch it: one contact each.
    EXPECT_EQ(log->entries[0].contacts.size(), 2u);
    (void)other;
}

// A mesh's triangles, wherever its object stands, turned and scaled; a box
// in front of it is nearer, a mesh in front of a box likewise.
TEST_F(PhysicsTest, ARayHitsAMeshsNearestTriangleFromEitherSide)
{
    // A 2 x 2 quad facing -Z at z 10, scaled to 4 wide and turned to face -X at x 20.
    Engine::GameObject* quad = Engine::GameObject::Create("Quad");
    quad->GetTransform()->SetPosition({0, 0, 10});
    quad->GetTransform()->SetLocalScale({2, 1, 1});
    // The collider beside it is given no mesh, so it has to use the filter's; clearing the filter
    // at the end of the test relies on this.
    quad->AddComponent<Render::MeshFilter>()->SetMesh(Render::Mesh::CreateQuad(2, 2));
    quad->AddComponent<Physics::MeshCollider>();
    Engine::GameObject* turned = Engine::GameObject::Create("Turned");
    turned->GetTransform()->SetPosition({20, 0, 0});
    turned->GetTransform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    turned->AddComponent<Physics::MeshCollider>()->SetSharedMesh(Render::Mesh::CreateQuad(2, 2));
    Box("Blocker", {0, 5, 5}, {1, 1, 1});
    Engine::GameObject* front = Engine::GameObject::Create("Front");
    front->GetTransform()->SetPosition({0, -5, 5});
    front->AddComponent<Physics::MeshCollider>()->SetSharedMesh(Render::Mesh::CreateQuad(2, 2));
    Box("Behind", {0, -5, 8}, {1, 1, 1});

    const float inf = std::numeric_limits<float>::infinity();
    // The scaled quad reaches from x -2 to 2, which is why 1.9 hits and 2.1 misses. From behind,
    // the reported normal is flipped to face the ray's origin.
    const RayCase cases[] = {
        {"the front face", {{0.5f, 0.5f, 0}, {0, 0, 1}}, inf, "Quad", {0.5f, 0.5f, 10}, {0, 0, -1}},
        {"the back face, normal against the ray", {{0, 0, 20}, {0, 0, -1}}, inf, "Quad", {0, 0, 10}, {0, 0, 1}},
        {"inside the scaled width", {{1.9f, 0, 0}, {0, 0, 1}}, inf, "Quad", {1.9f, 0, 10}, {0, 0, -1}},
        {"beyond the scaled width", {{2.1f, 0, 0}, {0, 0, 1}}, inf, "", {}, {}},
        {"too short", {{0, 0, 0}, {0, 0, 1}}, 9.5f, "", {}, {}},
        {"a turned mesh of its own", {{0, 0.5f, 0}, {1, 0, 0}}, inf, "Turned", {20, 0.5f, 0}, {-1, 0, 0}},
        {"a box before a mesh", {{0, 5, 0}, {0, 0, 1}}, inf, "Blocker", {0, 5, 4.5f}, {0, 0, -1}},
        {"a mesh before a box", {{0, -5, 0}, {0, 0, 1}}, inf, "Front", {0, -5, 5}, {0, 0, -1}},
        {"parallel to the plane", {{-5, 0, 10}, {1, 0, 0}}, inf, "", {}, {}},
    };
    ExpectHits(cases, [](const Render::Ray& aRay, float aMaxDistance, Physics::RaycastHit& aHit) {
        return Physics::Raycast(aRay, aMaxDistance, aHit);
    });

    // No mesh at all, or the collider off: nothing to hit.
    quad->GetComponent<Render::MeshFilter>()->SetMesh(nullptr);
    Physics::RaycastHit hit;
    // The same ray as the front face case, which hit while the filter still had its mesh.
    EXPECT_FALSE(Physics::Raycast({{0.5f, 0.5f, 0}, {0, 0, 1}}, inf, hit));
    turned->GetComponent<Physics::MeshCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({{0, 0.5f, 0}, {1, 0, 0}}, inf, hit));
}

} // namespace
