/*
 * Keeps the registered colliders and bodies in one shared World and answers two questions from it:
 * which collider a ray enters first, and which boxes a body began or ceased to touch since the
 * last step. Install hooks Simulate into the fixed step; a run tests each active body's boxes
 * against the others, compares the outcome with the touches remembered for that body and queues
 * the differences. Listeners are called only once the bodies are done. The World holds Refs, which
 * can turn empty, so they are checked before use.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Physics {

namespace {

struct Box {
    glm::vec3 centre;
    std::array<glm::vec3, 3> axes;
    glm::vec3 extents;
};

Box WorldBox(const BoxCollider& aCollider)
{
    const glm::quat rotation = aCollider.GetWorldRotation();
    return {aCollider.GetWorldCenter(),
            {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0), rotation * glm::vec3(0, 0, 1)},
            aCollider.GetWorldHalfExtents()};
}

// Half the length of the box's shadow on a unit axis. Extents of 1 on the diagonal (0.707, 0.707,
// 0) give about 1.414.
float Radius(const Box& aBox, const glm::vec3& aAxis)
{
    return std::abs(glm::dot(aBox.axes[0], aAxis)) * aBox.extents.x +
           std::abs(glm::dot(aBox.axes[1], aAxis)) * aBox.extents.y +
           std::abs(glm::dot(aBox.axes[2], aAxis)) * aBox.extents.z;
}

// Separating axes: the boxes touch unless one of the fifteen axes parts
// them. The axis of least overlap is the contact normal, turned from B to A.
std::optional<std::pair<glm::vec3, float>> Overlap(const Box& aA, const Box& aB)
{
    std::vector<glm::vec3> axes(aA.axes.begin(), aA.axes.end());
    axes.insert(axes.end(), aB.axes.begin(), aB.axes.end());
    for (const glm::vec3& a : aA.axes) {
        for (const glm::vec3& b : aB.axes) {
            const glm::vec3 cross = glm::cross(a, b);
            // Parallel edges have a cross product near zero, which cannot be normalised; the face
            // axes already cover that direction.
            if (glm::dot(cross, cross) > 1e-8f) {
                axes.push_back(glm::normalize(cross));
            }
        }
    }
    const glm::vec3 between = aA.centre - aB.centre;
    float least = std::numeric_limits<float>::infinity();
    glm::vec3 normal(0, 1, 0);
    for (const glm::vec3& axis : axes) {
        const float distance = glm::dot(between, axis);
        // Two unaligned centres 0.8 apart on x, with radii of 0.5 each, overlap by 0.2. Boxes that
        // just touch give 0 and still count as a contact.
        const float overlap = Radius(aA, axis) + Radius(aB, axis) - std::abs(distance);
        if (overlap < 0.0f) {
            return std::nullopt;
        }
        if (overlap < least) {
            least = overlap;
            normal = distance < 0.0f ? -axis : axis;
        }
    }
    return std::make_pair(normal, least);
}

bool Takes(const BoxCollider* aCollider)
{
    return aCollider && aCollider->IsActiveAndEnabled();
}

// The contacts a body had in the last step, by the other collider.
struct Touch {
    // The id is stored beside the Ref so that a touch can still be matched after its collider is
    // gone.
    Engine::Ref<BoxCollider> other;
    int otherId = 0;
};

struct World {
    std::vector<Engine::Ref<Collider>> colliders;
    std::vector<Engine::Ref<Rigidbody>> bodies;
    std::map<int, std::vector<Touch>> touching; // by body instance id
    int hook = 0;
};

World& State()
{
    static World world;
    return world;
}

template <class T>
void AddUnique(std::vector<Engine::Ref<T>>& aList, T* aItem)
{
    // Enabling twice must not list an item twice, or Simulate would test it twice.
    if (std::none_of(aList.begin(), aList.end(), [&](const Engine::Ref<T>& aRef) { return aRef.Get() == aItem; })) {
        aList.emplace_back(aItem);
    }
}

template <class T>
void RemoveFrom(std::vector<Engine::Ref<T>>& aList, T* aItem)
{
    // Emptied Refs go along with the item, so a call with nullptr purges just those.
    aList.erase(std::remove_if(aList.begin(), aList.end(),
                               [&](const Engine::Ref<T>& aRef) { return !aRef || aRef.Get() == aItem; }),
                aList.end());
}

struct Event {
    Engine::Ref<Rigidbody> body;
    Collision collision;
    bool enter = true;
};

void Deliver(const Event& aEvent)
{
    // A listener of an earlier event may have destroyed this body; its remaining events are then
    // dropped.
    Rigidbody* body = aEvent.body.Get();
    if (!body) {
        return;
    }
    for (Engine::Component* component : body->GetGameObject()->GetComponents<Engine::Component>()) {
        Engine::Ref<Engine::Component> alive(component);
        auto* listener = dynamic_cast<CollisionListener*>(component);
        if (!listener || !alive) {
            continue;
        }
        if (aEvent.enter) {
            listener->OnCollisionEnter(aEvent.collision);
        } else {
            listener->OnCollisionExit(aEvent.collision);
        }
    }
}

} // namespace

bool Raycast(const Render::Ray& aRay, RaycastHit& aHit, float aMaxDistance)
{
    return Raycast(aRay, aMaxDistance, aHit);
}

bool Raycast(const Render::Ray& aRay, float aMaxDistance, RaycastHit& aHit)
{
    const float length = glm::length(aRay.direction);
    // Written as a negation so that NaN is refused as well as zero. Dividing by the length makes
    // hit distances world lengths even when the caller's direction is not normalised.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return false;
    }
    const Render::Ray ray{aRay.origin, aRay.direction / length};
    bool found = false;
    float nearest = aMaxDistance;
    for (const Engine::Ref<Collider>& ref : State().colliders) {
        Collider* collider = ref.Get();
        // Each collider fills a fresh hit, so the caller's aHit stays unchanged when nothing is
        // struck. Passing nearest as the limit makes farther colliders drop out by themselves.
        RaycastHit hit;
        if (!collider || !collider->IsActiveAndEnabled() || !collider->Intersect(ray, nearest, hit)) {
            continue;
        }
        nearest = hit.distance;
        hit.collider = collider;
        hit.gameObject = collider->GetGameObject();
        aHit = hit;
        found = true;
    }
    return found;
}

void Simulate()
{
    World& world = State();
    RemoveFrom<Collider>(world.colliders, nullptr);
    RemoveFrom<Rigidbody>(world.bodies, nullptr);
    std::vector<Event> events;
    for (const Engine::Ref<Rigidbody>& bodyRef : world.bodies) {
        Rigidbody* body = bodyRef.Get();
        if (!body || !body->IsActiveAndEnabled()) {
            continue;
        }
        std::vector<BoxCollider*> own;
        std::vector<BoxCollider*> others;
        for (const Engine::Ref<Collider>& ref : world.colliders) {
            auto* collider = dynamic_cast<BoxCollider*>(ref.Get());
            // Mesh colliders fail the cast and are left out. So is a box switched off since the
            // last step, which therefore shows up as an ended touch below.
            if (!Takes(collider)) {
                continue;
            }
            (collider->GetAttachedRigidbody() == body ? own : others).push_back(collider);
        }
        std::vector<Touch> now;
        // A body seen for the first time gets an empty list here, so everything it touches counts
        // as new.
        std::vector<Touch>& before = world.touching[body->GetInstanceID()];
        for (BoxCollider* other : others) {
            Collision collision;
            collision.collider = other;
            collision.rigidbody = other->GetAttachedRigidbody();
            const Box otherBox = WorldBox(*other);
            for (BoxCollider* mine : own) {
                const Box mineBox = WorldBox(*mine);
                const auto overlap = Overlap(mineBox, otherBox);
                if (!overlap) {
                    continue;
                }
                // Where the boxes meet: the other box's point nearest to this
                // one's centre (the centre itself when it lies inside).
                collision.contacts.push_back(
                    {other->ClosestPoint(mineBox.centre), overlap->first, mine, other, -overlap->second});
            }
            if (collision.contacts.empty()) {
                continue;
            }
            const int id = other->GetInstanceID();
            now.push_back({Engine::Ref<BoxCollider>(other), id});
            // Only a collider absent from the last step raises an enter event; a touch that goes
            // on is silent. Several own boxes on the same collider share one event with several
            // contacts.
            if (std::none_of(before.begin(), before.end(), [&](const Touch& aTouch) { return aTouch.otherId == id; })) {
                events.push_back({bodyRef, std::move(collision), true});
            }
        }
        for (const Touch& touch : before) {
            if (std::none_of(now.begin(), now.end(),
                             [&](const Touch& aNow) { return aNow.otherId == touch.otherId; })) {
                Collision collision;
                // The collider may be destroyed by now, so an exit event can carry a null collider
                // and body, and its contacts are always empty.
                collision.collider = touch.other.Get();
                collision.rigidbody = collision.collider ? collision.collider->GetAttachedRigidbody() : nullptr;
                events.push_back({bodyRef, std::move(collision), false});
            }
        }
        before = std::move(now);
    }
    // Delivery waits until the loops are over because a listener may enable or disable colliders
    // and bodies, which changes the lists walked above.
    for (const Event& event : events) {
        Deliver(event);
    }
}

void Install()
{
    World& world = State();
    // Zero means no hook. Removing the old one first keeps a second Install from running Simulate
    // twice per step.
    if (world.hook != 0) {
        Engine::Player::RemoveHook(world.hook);
    }
    world.hook = Engine::Player::AddHook(Engine::Player::Phase::FixedStep, &Simulate);
}

void Reset()
{
    World& world = State();
    if (world.hook != 0) {
        // The hook goes before the World is replaced, since its id would be lost with it.
        Engine::Player::RemoveHook(world.hook);
    }
    world = World{};
}

void AddCollider(Collider* aCollider)
{
    AddUnique(State().colliders, aCollider);
}

void RemoveCollider(Collider* aCollider)
{
    RemoveFrom(State().colliders, aCollider);
}

void AddBody(Rigidbody* aBody)
{
    AddUnique(State().bodies, aBody);
}

void RemoveBody(Rigidbody* aBody)
{
    RemoveFrom(State().bodies, aBody);
    // Forgetting the touches means that a body added again later starts afresh: no exit is
    // reported for the old ones, and what it then touches raises enter again.
    State().touching.erase(aBody->GetInstanceID());
}

} // namespace Physics
