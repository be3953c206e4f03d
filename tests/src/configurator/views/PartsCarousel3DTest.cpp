// The 3D part carousel on fixture objects: the row's layout, filling, pans
// with and without a change of selection, taps, and the part details' anchor.

#include "tests/src/shared/SharedFixture.h"

#include "platform/input/GestureRecognizer.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "src/configurator/components/ConfiguratorComponentTypes.h"
#include "src/configurator/components/PartsCarousel3D.h"

namespace SharedTest {
namespace {

using State = Input::GestureRecognizerState;

// A gesture in a state the test chooses.
class FakeGesture : public Input::GestureRecognizer {
public:
    // The positions are set before the state, so whoever reacts to the state already sees them.
    // The return value lets a test hand the gesture to a handler in the same expression.
    FakeGesture& To(State aState, glm::vec2 aStart, glm::vec2 aFocus)
    {
        SetStartFocus(aStart.x, aStart.y);
        SetFocus(aFocus.x, aFocus.y);
        SetState(aState);
        return *this;
    }

protected:
    // Touches are ignored, so the state changes only through To().
    void OnProcess(const std::vector<Input::Touch>&) override {}
};

// The handlers are called directly with the fake gesture, without touches or a recognizer in
// between. The carousel sits on a bare object, so its fields have their defaults unless a test
// sets them.
class PartsCarousel3DTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* holder = Engine::GameObject::Create("Carousel");
        // The holder stands at x = 1 and the parts' mount point at x = 2, so a mix-up of the row's
        // own position with the mount point shows in the numbers.
        holder->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
        carousel = holder->AddComponent<PartsCarousel3D>();
        carousel->OnSelectionChanged.AddListener([this](int aIndex) { selections.push_back(aIndex); });
        carousel->OnTouchPart.AddListener([this] { ++touches; });
    }

    // aCount parts on the mount point (2, 0, 0), each with a small cube below it.
    std::vector<Engine::GameObject*> Parts(int aCount, bool aRenderers = true)
    {
        std::vector<Engine::GameObject*> parts;
        for (int i = 0; i < aCount; ++i) {
            Engine::GameObject* part = Engine::GameObject::Create("Part" + std::to_string(i));
            // All parts start on the same spot; spreading them along the row is left to Populate.
            part->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
            // Without a mesh a part has nothing to measure, which the test of the details' anchor
            // needs as a case of its own.
            if (aRenderers) {
                Engine::GameObject* mesh = Engine::GameObject::Create("Mesh");
                mesh->GetTransform()->SetParent(part->GetTransform(), false);
                mesh->AddComponent<Render::MeshFilter>()->SetSharedMesh(Render::Mesh::CreateCube(0.2f));
                mesh->AddComponent<Render::MeshRenderer>();
            }
            parts.push_back(part);
        }
        return parts;
    }

    // A world position, so it contains both the entry's place in the row and the row's own shift.
    float X(const std::vector<Engine::GameObject*>& aParts, int aIndex) const
    {
        return aParts[static_cast<std::size_t>(aIndex)]->GetTransform()->GetPosition().x;
    }

    // A pan by aDx pixels: began, one step, ended.
    void Pan(float aDx)
    {
        const glm::vec2 start(400.0f, 300.0f);
        carousel->OnPanHandler(&gesture.To(State::Began, start, start));
        carousel->OnPanHandler(&gesture.To(State::Executing, start, start + glm::vec2(aDx, 0.0f)));
        // The end repeats the last focus, so releasing adds no movement. No frame runs in between,
        // hence no easing before the decision.
        carousel->OnPanHandler(&gesture.To(State::Ended, start, start + glm::vec2(aDx, 0.0f)));
    }

    PartsCarousel3D* carousel = nullptr;
    FakeGesture gesture;
    std::vector<int> selections;
    int touches = 0;
};

// The layout starts from the selected entry, which keeps its mount point; the others are placed
// relative to it.
TEST_F(PartsCarousel3DTest, TheSelectedPartStandsOnItsMountPointAndTheOthersInARow)
{
    const auto parts = Parts(5);
    carousel->Populate(parts, 2);
    EXPECT_NEAR(X(parts, 2), 2.0f, 1e-5f);
    // With the default spacing of 0.7, entry 0 lies two places before entry 2: 2.0 + (0 - 2) * 0.7
    // = 0.6.
    EXPECT_NEAR(X(parts, 0), 2.0f - 1.4f, 1e-5f);
    EXPECT_NEAR(X(parts, 4), 2.0f + 1.4f, 1e-5f);
    EXPECT_TRUE(selections.empty()) << "filling raises no selection";
    EXPECT_EQ(carousel->GetSelectedBikePart(), parts[2]);

    // None selected: the first, which then stands on the bike.
    const auto others = Parts(3);
    // A second fill replaces the first row. The -1 becomes 0, again without an event, so callers
    // have to read GetSelected() to learn about it.
    carousel->Populate(others, -1);
    EXPECT_EQ(carousel->GetSelected(), 0);
    EXPECT_NEAR(X(others, 0), 2.0f, 1e-5f);
    EXPECT_TRUE(selections.empty());

    // A new spacing or axis lays the row out again at once.
    carousel->spacing = 1.0f;
    carousel->orientation = 90.0f;
    // Both fields are plain values; the next frame notices the change.
    Step();
    // Turned by 90 degrees the row runs towards -z, so entry 1 stands one spacing of 1.0 away at z
    // = -1. The selected entry stays on its mount point.
    EXPECT_NEAR(others[1]->GetTransform()->GetPosition().z, -1.0f, 1e-4f);
    EXPECT_NEAR(others[0]->GetTransform()->GetPosition().x, 2.0f, 1e-4f);
}

// A copy keeps the template values and the selection; the entries are the
// original's scene objects, so the copy starts without them.
TEST_F(PartsCarousel3DTest, ACopyKeepsItsSettingsAndSelectionButNotTheEntries)
{
    ConfiguratorComponentTypes::Register();
    carousel->spacing = 1.25f;
    carousel->speed = 0.5f;
    const auto parts = Parts(3);
    carousel->Populate(parts, 2);

    auto* copy = Engine::Instantiate(carousel->GetGameObject())->GetComponent<PartsCarousel3D>();
    ASSERT_TRUE(copy);
    EXPECT_FLOAT_EQ(copy->spacing, 1.25f);
    EXPECT_FLOAT_EQ(copy->speed, 0.5f);
    EXPECT_EQ(copy->GetSelected(), 2);
    // The copied index 2 points past an empty row, so the selected part has to be null instead of
    // being looked up by that index.
    EXPECT_EQ(copy->GetPartCount(), 0);
    EXPECT_EQ(copy->GetSelectedBikePart(), nullptr);
    EXPECT_EQ(carousel->GetSelectedBikePart(), parts[2]);
}

// The selection is decided at the release alone: past the threshold it moves by one entry, however
// far the pan went, and stops at the ends of the row.
TEST_F(PartsCarousel3DTest, APanPastTheThresholdStepsTheSelectionElseTheRowEasesBack)
{
    // Half the screen is 400 pixels: 0.4 of it moves the row by 0.14, exactly the threshold.
    struct Case {
        const char* what;
        int count;
        int selected;
        float dx;
        std::vector<int> raised;
        int after;
    };
    // A pixel moves the row by 0.35 / 400. So 150 pixels give 0.131, below 0.14, and 200 give
    // 0.175, above it. At either end the index cannot move on, yet the event is raised with the
    // old one.
    const Case cases[] = {
        {"short of the threshold", 5, 2, 150.0f, {}, 2},
        {"towards +x: the previous entry", 5, 2, 200.0f, {1}, 1},
        {"towards -x: the next entry", 5, 2, -200.0f, {3}, 3},
        {"at the first entry, still raised", 5, 0, 200.0f, {0}, 0},
        {"a single entry", 1, 0, -300.0f, {0}, 0},
    };
    for (const Case& c : cases) {
        selections.clear();
        const auto parts = Parts(c.count);
        carousel->Populate(parts, c.selected);
        // Read after the fill and before the pan, as this is the place the row eases back to if
        // nothing changes.
        const glm::vec3 rest = carousel->GetTransform()->GetPosition();
        Pan(c.dx);
        EXPECT_EQ(selections, c.raised) << c.what;
        EXPECT_EQ(carousel->GetSelected(), c.after) << c.what;
        Step(120);
        // The row moves against the index: from 2 to 1 it ends 0.7 further towards +x, from 2 to 3
        // by 0.7 towards -x, and with no change it is back at rest.
        const glm::vec3 expected = rest - glm::vec3(0.7f, 0.0f, 0.0f) * static_cast<float>(c.after - c.selected);
        EXPECT_NEAR(carousel->GetTransform()->GetPosition().x, expected.x, 1e-3f) << c.what;
    }
}

// The tap stays open while the pan begins and ends. The 20 pixels are far too few to change the
// selection, but any pan within a tap already cancels the touch.
TEST_F(PartsCarousel3DTest, ATapWithAPanInItIsNoTouch)
{
    carousel->Populate(Parts(3), 0);
    const glm::vec2 at(100.0f, 100.0f);
    carousel->OnTapHandler(&gesture.To(State::Began, at, at));
    carousel->OnTapHandler(&gesture.To(State::Ended, at, at));
    EXPECT_EQ(touches, 1);
    carousel->OnTapHandler(&gesture.To(State::Began, at, at));
    Pan(20.0f);
    carousel->OnTapHandler(&gesture.To(State::Ended, at, at));
    EXPECT_EQ(touches, 1);
}

TEST_F(PartsCarousel3DTest, ThePartDetailsFollowTheSelectedPartAndFadeAwayFromRest)
{
    // Without a selection or a renderer the details stand in the middle.
    EXPECT_EQ(carousel->GetPositionForUI(), glm::vec2(0.5f, 0.5f));
    // Here a part is selected, but it has no renderer, so the middle is still the answer.
    carousel->Populate(Parts(2, false), 0);
    EXPECT_EQ(carousel->GetPositionForUI(), glm::vec2(0.5f, 0.5f));

    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    // The camera has the mount point's x and height and stands 5 units before it, which puts the
    // part in the middle of the picture.
    object->GetTransform()->SetPosition({2.0f, 0.0f, -5.0f});
    auto* camera = object->AddComponent<Render::Camera>();
    carousel->Populate(Parts(3), 1);
    const glm::vec2 anchor = carousel->GetPositionForUI();
    EXPECT_NEAR(anchor.x, 0.5f, 1e-3f) << "the mount point is straight ahead";
    EXPECT_NEAR(anchor.y, 0.5f, 1e-3f);
    // Moves the measured point one unit up in the world; the anchor's y grows upwards, so it must
    // exceed 0.5.
    carousel->centerOffsetForUI = {0.0f, 1.0f, 0.0f};
    Step();
    EXPECT_GT(carousel->GetPositionForUI().y, 0.5f);

    std::vector<float> alphas;
    std::vector<glm::vec2> anchors;
    carousel->OnUINeedsUpdate.AddListener([&alphas](float aAlpha) { alphas.push_back(aAlpha); });
    carousel->OnUINeedsRelocation.AddListener([&anchors](glm::vec2 aAnchor) { anchors.push_back(aAnchor); });
    Step(2);
    EXPECT_EQ(alphas, std::vector<float>{1.0f}) << "raised once, then only on a change";
    EXPECT_EQ(anchors.size(), 1u);
    // A pan a quarter of the fade distance away: three quarters opaque, the details moved with it.
    const glm::vec2 start(400.0f, 300.0f);
    carousel->OnPanHandler(&gesture.To(State::Began, start, start));
    // The pan is not ended, so no selection interferes. 100 pixels shift the row by 0.0875, a
    // quarter of 0.35, which is half the default spacing; the alpha is 1 - 0.25 = 0.75.
    carousel->OnPanHandler(&gesture.To(State::Executing, start, start + glm::vec2(-100.0f, 0.0f)));
    // With no speed the row cannot ease back during the next frame, so alpha and anchor belong to
    // exactly this shift.
    carousel->speed = 0.0f;
    Step();
    // Fatal, because the next check reads the second element.
    ASSERT_EQ(alphas.size(), 2u);
    EXPECT_NEAR(alphas[1], 0.75f, 1e-4f);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_LT(anchors[1].x, anchors[0].x) << "the details move with the row";
    EXPECT_EQ(camera, Render::Camera::GetMain());
}

} // namespace
} // namespace SharedTest
