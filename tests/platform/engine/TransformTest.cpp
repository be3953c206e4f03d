/*
 * Exercises the transform hierarchy and its Euler angle conversions through public calls,
 * comparing the results with values worked out by hand. The parameterised tests fix the angle
 * convention first, and the hierarchy tests then rely on it when they expect a yaw of 90 to face
 * +X. Those tests build small trees with Make, change a node and read world and local values back,
 * so each expected number combines a parent's scale, rotation and position, in that order. A
 * derived transform at the end shows what must survive when a component takes the place of the
 * plain one.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/PlayerTest.h"

using namespace Engine;

namespace {

// An absolute tolerance, shared by positions, degrees and quaternion products. Near 359 degrees
// neighbouring floats are about 3e-5 apart, so it leaves only about three float steps there.
constexpr float kEpsilon = 1e-4f;

// Compares component by component without wrapping angles, so 360 against an expected 0 fails.
void ExpectNear(const glm::vec3& aActual, const glm::vec3& aExpected)
{
    EXPECT_NEAR(aActual.x, aExpected.x, kEpsilon);
    EXPECT_NEAR(aActual.y, aExpected.y, kEpsilon);
    EXPECT_NEAR(aActual.z, aExpected.z, kEpsilon);
}

// Same rotation (q and -q are equal).
void ExpectSameRotation(const glm::quat& aActual, const glm::quat& aExpected)
{
    // For unit quaternions the dot product is the cosine of half the angle between them, and abs
    // folds the two signs together. The tolerance of 1e-4 on that cosine lets through a difference
    // of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(aActual, aExpected)), 1.0f, kEpsilon);
}

class TransformTest : public Testing::PlayerTest {
protected:
    // Passing false to SetParent keeps the local values, so a fresh child starts at its parent's
    // origin instead of holding its old world place. Without a parent the transform stays a root.
    Transform* Make(const char* aName, Transform* aParent = nullptr)
    {
        Transform* transform = GameObject::Create(aName)->GetTransform();
        if (aParent) {
            transform->SetParent(aParent, false);
        }
        return transform;
    }
};

// Angles are in degrees. Forward and up together pin the whole rotation, whereas forward alone
// would miss a wrong roll.
struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward;
    glm::vec3 up;
};

class EulerConventionTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerConventionTest, AxesFollowTheEngineConvention)
{
    const EulerCase& c = GetParam();
    glm::quat rotation = QuaternionFromEuler(c.euler);
    ExpectNear(rotation * Axis::Forward, c.forward);
    ExpectNear(rotation * Axis::Up, c.up);
}

// The single-axis cases fix the signs: positive pitch tips forward down and positive roll leans up
// towards -X. The last case fixes the order: pitch 30 gives forward (0, -0.5, 0.866), then yaw 90
// carries z over to x, giving (0.866, -0.5, 0). With the yaw applied first, a pitch about the
// world X axis would leave forward at (1, 0, 0).
INSTANTIATE_TEST_SUITE_P(Axes, EulerConventionTest,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                           EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
                                           EulerCase{{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
                                           EulerCase{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
                                           EulerCase{{30, 90, 0}, {0.8660254f, -0.5f, 0}, {0.5f, 0.8660254f, 0}}));

class EulerRoundTripTest : public ::testing::TestWithParam<glm::vec3> {};

TEST_P(EulerRoundTripTest, AnglesReadBackAsWritten)
{
    glm::vec3 angles = GetParam();
    ExpectNear(EulerFromQuaternion(QuaternionFromEuler(angles)), angles);
}

// One rotation has several angle triples: (80, 200, 10) equals (100, 20, 190). The values
// therefore keep the pitch within 90 degrees of level (350 means -10) and each angle from 0 up to
// 360, the form the conversion is expected to return.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTripTest,
                         ::testing::Values(glm::vec3(10, 20, 30), glm::vec3(350, 45, 0), glm::vec3(80, 200, 10),
                                           glm::vec3(0, 359, 0), glm::vec3(20, 0, 300)));

// At a pitch of 90, yaw and roll turn about the same line and only their difference counts: (90,
// 40, 25) is the same rotation as (90, 15, 0). The angles can't be expected back, so the rotations
// are compared.
TEST(EulerTest, StraightDownStillGivesTheSameRotation)
{
    glm::quat rotation = QuaternionFromEuler({90, 40, 25});
    ExpectSameRotation(QuaternionFromEuler(EulerFromQuaternion(rotation)), rotation);
}

TEST_F(TransformTest, WorldAndLocalRoundTripThroughAHierarchy)
{
    Transform* parent = Make("P");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("C", parent);
    child->SetLocalPosition({0, 0, 1});

    // One unit forward of the parent, which looks along +X at scale 2.
    ExpectNear(child->GetPosition(), {3, 2, 3});
    // The parent scales (0, 0, 1) to (0, 0, 2), yaw 90 turns that to (2, 0, 0), and adding (1, 2,
    // 3) gives (3, 2, 3).
    ExpectNear(parent->TransformPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(parent->InverseTransformPoint({3, 2, 3}), {0, 0, 1});
    ExpectNear(child->GetForward(), {1, 0, 0});
    ExpectNear(child->GetLossyScale(), {2, 2, 2});

    // Setting a world position has to undo the parent: the offset (0, 0, 4) turned back by 90
    // degrees is (-4, 0, 0), and halving it for the scale gives (-2, 0, 0).
    child->SetPosition({1, 2, 7});
    ExpectNear(child->GetLocalPosition(), {-2, 0, 0});
    // A world yaw of 180 less the parent's 90 leaves a local yaw of 90.
    child->SetRotation(QuaternionFromEuler({0, 180, 0}));
    ExpectNear(child->GetLocalEulerAngles(), {0, 90, 0});
    // Directions are only rotated and keep their length, while TransformVector below also applies
    // the scale of 2, turning (1, 0, 0) into (-2, 0, 0).
    ExpectNear(child->TransformDirection(Axis::Forward), {0, 0, -1});
    ExpectNear(child->InverseTransformDirection({0, 0, -1}), Axis::Forward);
    ExpectNear(child->TransformVector({1, 0, 0}), {-2, 0, 0});
}

TEST_F(TransformTest, MovingAParentMovesCachedChildren)
{
    Transform* root = Make("R");
    Transform* middle = Make("M", root);
    Transform* leaf = Make("L", middle);
    leaf->SetLocalPosition({0, 1, 0});
    // This read matters: it makes the leaf work out a world position before its ancestors move, so
    // a value kept too long would show up in the later checks.
    ExpectNear(leaf->GetPosition(), {0, 1, 0});

    // Middle is dirty and a fresh child hangs below it before the root moves.
    middle->SetLocalPosition({1, 0, 0});
    Transform* late = Make("Late", middle);
    ExpectNear(late->GetPosition(), {1, 0, 0});
    middle->SetLocalPosition({2, 0, 0});
    root->SetLocalPosition({0, 0, 5});
    // The leaf was last read before both of middle's moves, the late child between them. Each must
    // now add up its full chain: (0, 1, 0) + (2, 0, 0) + (0, 0, 5) for the leaf.
    ExpectNear(leaf->GetPosition(), {2, 1, 5});
    ExpectNear(late->GetPosition(), {2, 0, 5});
    // The inverse matrix has to follow the move too: it must take the leaf's own world position to
    // the origin. The w of 1 makes the translation count.
    EXPECT_NEAR(glm::length(glm::vec3(leaf->GetWorldToLocalMatrix() * glm::vec4(2, 1, 5, 1))), 0.0f, kEpsilon);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues)
{
    Transform* parent = Make("P");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});

    Transform* kept = Make("Kept");
    kept->SetPosition({1, 2, 3});
    kept->SetEulerAngles({0, 45, 0});
    // Keeping the world pose means new local values. The offset (-9, 2, 3) turned back by 90
    // degrees and halved is (-1.5, 1, -4.5), and the local scale becomes 1 / 2.
    kept->SetParent(parent, true);
    ExpectNear(kept->GetPosition(), {1, 2, 3});
    ExpectNear(kept->GetEulerAngles(), {0, 45, 0});
    ExpectNear(kept->GetLossyScale(), {1, 1, 1});
    ExpectNear(kept->GetLocalScale(), {0.5f, 0.5f, 0.5f});

    Transform* local = Make("Local");
    local->SetPosition({1, 2, 3});
    // Here the local numbers stay and the world position changes: (1, 2, 3) scales to (2, 4, 6),
    // turns to (6, 4, -2) and lands at (16, 4, -2).
    local->SetParent(parent, false);
    ExpectNear(local->GetLocalPosition(), {1, 2, 3});
    ExpectNear(local->GetPosition(), parent->TransformPoint({1, 2, 3}));

    kept->SetParent(nullptr, true);
    ExpectNear(kept->GetPosition(), {1, 2, 3});
    ExpectNear(kept->GetLocalScale(), {1, 1, 1});
}

TEST_F(TransformTest, CyclesAreRefused)
{
    // The capture has to exist before the refused calls, because the test counts the errors they
    // log: one for a descendant as parent, one for the transform itself. Neither call may alter
    // the existing links.
    Testing::EngineLogCapture log;
    Transform* parent = Make("P");
    Transform* child = Make("C", parent);
    parent->SetParent(child);
    parent->SetParent(parent);
    EXPECT_EQ(parent->GetParent(), nullptr);
    EXPECT_EQ(child->GetParent(), parent);
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget)
{
    Transform* eye = Make("Eye");
    eye->SetPosition({0, 0, -4});
    eye->LookAt(glm::vec3(0, 0, 0));
    ExpectNear(eye->GetForward(), {0, 0, 1});

    eye->LookAt(glm::vec3(4, 0, -4));
    ExpectNear(eye->GetForward(), {1, 0, 0});
    ExpectNear(eye->GetEulerAngles(), {0, 90, 0});
    ExpectNear(eye->GetUp(), {0, 1, 0});

    // Straight up, the view direction is parallel to world up, which then can't settle the roll,
    // so only forward is checked.
    eye->LookAt(glm::vec3(0, 3, -4));
    ExpectNear(eye->GetForward(), {0, 1, 0});

    Transform* target = Make("Target");
    target->SetPosition({0, -4, -4});
    eye->LookAt(target);
    ExpectNear(eye->GetForward(), {0, -1, 0});

    // Looking at its own position changes nothing.
    glm::quat before = eye->GetRotation();
    // The direction to the target has length zero here and can't be normalised, so there is
    // nothing to turn towards.
    eye->LookAt(eye->GetPosition());
    ExpectSameRotation(eye->GetRotation(), before);
}

TEST_F(TransformTest, RotateAndRotateAround)
{
    Transform* body = Make("Body");
    body->Rotate({0, 90, 0});
    ExpectNear(body->GetForward(), {1, 0, 0});
    // A pitch in its own space tilts its own forward down.
    body->Rotate({90, 0, 0}, Space::Self);
    // The body already faces +X, so a pitch about the world X axis would have left forward
    // unchanged. Only a turn about its own right axis gives (0, -1, 0).
    ExpectNear(body->GetForward(), {0, -1, 0});
    // The glm constructor takes w first, so this is the identity rotation.
    body->SetRotation(glm::quat(1, 0, 0, 0));
    body->Rotate(Axis::Up, -90.0f, Space::World);
    ExpectNear(body->GetForward(), {-1, 0, 0});

    Transform* moon = Make("Moon");
    moon->SetPosition({2, 0, 0});
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1), which puts the moon at (1, 0,
    // -1). Its own rotation turns by the same 90 degrees.
    moon->RotateAround({1, 0, 0}, Axis::Up, 90.0f);
    ExpectNear(moon->GetPosition(), {1, 0, -1});
    ExpectNear(moon->GetForward(), {1, 0, 0});

    // Without a space argument the move follows the body's own axes: its +Z now points along world
    // +X, so x grows from 1 to 2.
    moon->Translate({0, 0, 1});
    ExpectNear(moon->GetPosition(), {2, 0, -1});
}

TEST_F(TransformTest, FindFollowsPathsOfChildNamesIncludingInactive)
{
    Transform* root = Make("Root");
    Transform* details = Make("Details", root);
    Transform* label = Make("PriceLabel", details);
    label->GetGameObject()->SetActive(false);
    // A second child with the same name, but without a PriceLabel below it. Find has to settle on
    // the first in sibling order.
    Make("Details", root);

    EXPECT_EQ(root->Find("Details"), details);
    EXPECT_EQ(root->Find("Details/PriceLabel"), label);
    EXPECT_EQ(root->Find("Details/Missing"), nullptr);
    EXPECT_EQ(root->Find("PriceLabel"), nullptr);
    EXPECT_EQ(details->Find("PriceLabel"), label);
    // The empty name between the two slashes matches no child; it is not skipped.
    EXPECT_EQ(root->Find("Details//PriceLabel"), nullptr);
}

TEST_F(TransformTest, SiblingOrder)
{
    Transform* parent = Make("P");
    Transform* a = Make("A", parent);
    Transform* b = Make("B", parent);
    Transform* c = Make("C", parent);
    auto order = [parent] {
        std::string names;
        for (int i = 0; i < parent->GetChildCount(); ++i) {
            names += parent->GetChild(i)->GetName();
        }
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    // The index counts after the transform has been taken out: removing A leaves BC, and inserting
    // at 1 gives BAC.
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    // An index past the end is clamped to the last place, while GetChild below answers null when
    // out of range.
    b->SetSiblingIndex(100);
    EXPECT_EQ(order(), "ACB");
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(parent->GetChild(-1), nullptr);

    // Roots are ordered within their scene.
    Transform* second = Make("Second");
    // This holds only while P is the first root in the scene, so the test needs to start with no
    // other roots.
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
    EXPECT_EQ(second->GetSiblingIndex(), 1);
    second->SetAsFirstSibling();
    EXPECT_EQ(parent->GetSiblingIndex(), 1);
}

// A derived transform as the UI's rect transform will be.
class TestRectTransform : public Transform {
public:
    int width = 0;
    int parentChanges = 0;
    // Copies through the derived type, so a clone keeps the added fields and the override.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TestRectTransform>(*this); }

protected:
    void OnParentChanged() override { ++parentChanges; }
};

TEST_F(TransformTest, DerivedTransformReplacesThePlainOneInPlace)
{
    Transform* parent = Make("P");
    Transform* plain = Make("Panel", parent);
    plain->SetLocalPosition({1, 2, 3});
    Transform* child = Make("Child", plain);
    // A Ref tests false once its target is gone, which is how the test sees that the plain
    // transform was removed. The raw pointer gives no such sign and isn't used after the
    // replacement.
    Ref<Transform> old(plain);

    auto* rect = plain->GetGameObject()->AddComponent<TestRectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_FALSE(old);
    EXPECT_EQ(rect->GetGameObject()->GetTransform(), rect);
    EXPECT_EQ(rect->GetParent(), parent);
    EXPECT_EQ(parent->GetChild(0), rect);
    EXPECT_EQ(child->GetParent(), rect);
    ExpectNear(rect->GetLocalPosition(), {1, 2, 3});
    ExpectNear(child->GetPosition(), {1, 2, 3});
    // A game object has one transform: asking for the same type again, or for the base type,
    // returns the one already there.
    EXPECT_EQ(rect->GetGameObject()->AddComponent<TestRectTransform>(), rect);
    EXPECT_EQ(rect->GetGameObject()->AddComponent<Transform>(), rect);

    rect->SetParent(nullptr);
    // A count of exactly 1 also shows that taking over the parent during the replacement didn't
    // call the hook.
    EXPECT_EQ(rect->parentChanges, 1);
}

} // namespace
