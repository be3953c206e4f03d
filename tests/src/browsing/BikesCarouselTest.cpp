// The 3D bike row on fixture objects: changes of selection and their
// wrap, the half-way stop and the arrival, swipes by their length, taps by
// ray on the standing bike and on the picture of a bike not stored, never
// through the UI in front of the row.

#include "tests/src/shared/SharedFixture.h"

#include "platform/engine/Screen.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "src/browsing/components/BikesCarousel.h"
#include "src/catalogue/ModelVO.h"

#include <glm/geometric.hpp>

namespace SharedTest {
namespace {

using State = Input::GestureRecognizerState;

// The x of the distancer child, and so the gap between two bikes. With 4, entry 2 stands at local
// x 8 and the row rests at x -8, which brings that bike to the world's origin.
constexpr float SPACING = 4.0f;

// Builds a carousel by hand and turns each of its callbacks into a string in events, so a test can
// compare which calls came, how often and in what order. Tests clear the list after their set-up
// steps, as selecting a bike also adds to it.
class BikesCarouselTest : public SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* holder = Engine::GameObject::Create("BikesCarousel");
        // The holder stays inactive until its children and the component are in place, so whatever
        // the carousel looks for when it becomes active is already there.
        holder->SetActive(false);
        Child(holder, BikesCarousel::DISTANCER)->GetTransform()->SetLocalPosition({SPACING, 0, 0});
        Engine::GameObject* picture = Child(holder, BikesCarousel::NOT_DOWNLOADED_IMAGE);
        picture->AddComponent<Render::MeshFilter>()->SetMesh(Render::Mesh::CreateQuad(1, 1));
        picture->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(Render::Material::Create("Unlit/Texture"));
        // The tap is a physics ray, which needs a collider to hit; the mesh alone would not be
        // found. The box is as large as the quad and nearly flat.
        picture->AddComponent<Physics::BoxCollider>()->SetSize({1, 1, 0.02f});
        picture->SetActive(false);
        Engine::GameObject* lock = Child(picture, "LockImage");
        lock->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(
            Render::Material::Create("Particles/Alpha Blended"));
        carousel = holder->AddComponent<BikesCarousel>();
        holder->SetActive(true);
        // Set after the activation, so events holds nothing from the start-up. The lambdas capture
        // the fixture, which must outlive every call the carousel makes.
        carousel->OnSelectionChanged = [this] { events.push_back("selection"); };
        carousel->OnRequestModel = [this](const std::string& aCode) { events.push_back("request " + aCode); };
        carousel->OnModelClicked = [this] { events.push_back("model clicked"); };
        carousel->OnModelNotAvailableClicked = [this] { events.push_back("picture clicked"); };
        carousel->OnModelMovementStopped = [this] { events.push_back("stopped"); };
    }

    static Engine::GameObject* Child(Engine::GameObject* aParent, const std::string& aName)
    {
        Engine::GameObject* child = Engine::GameObject::Create(aName);
        child->GetTransform()->SetParent(aParent->GetTransform(), false);
        return child;
    }

    void Fill(std::initializer_list<const char*> aCodes)
    {
        std::vector<std::shared_ptr<ModelVO>> models;
        for (const char* code : aCodes) {
            models.push_back(std::make_shared<ModelVO>());
            models.back()->Code = code;
        }
        // The order of the codes is the order of the row: with A, B and C, entry 1 is B.
        carousel->Populate(models);
    }

    // A bike object named by its code, with a collider around it.
    static Engine::GameObject* Bike(const std::string& aCode)
    {
        // The name is all that tells the carousel which model an object is. The collider sits on a
        // child, so a ray hits Body and the hit has to be led back to the bike above it.
        Engine::GameObject* bike = Engine::GameObject::Create(aCode);
        Engine::GameObject* body = Child(bike, "Body");
        body->AddComponent<Physics::BoxCollider>()->SetSize({2, 2, 2});
        return bike;
    }

    glm::vec3 Position() const { return carousel->GetTransform()->GetPosition(); }

    // A drag by a fraction of the screen width (and height): began, one step, ended.
    void Drag(float aX, float aY = 0.0f)
    {
        const glm::vec2 start(400.0f, 300.0f);
        // Both parts are scaled by the width, so a sideways and an upward fraction have the same
        // unit and can be joined into one length.
        const glm::vec2 end = start + glm::vec2(aX * static_cast<float>(Engine::Screen::GetWidth()),
                                                aY * static_cast<float>(Engine::Screen::GetWidth()));
        carousel->HandlePan(State::Began, start, start);
        carousel->HandlePan(State::Executing, start, end);
        carousel->HandlePan(State::Ended, start, end);
    }

    // Frames until the carousel asks for a bike (at most aFrames).
    void RunToRequest(int aFrames = 60)
    {
        // The limit keeps a row that never asks from hanging the run. The loop may therefore end
        // without a request, and callers must check the waiting state themselves.
        for (int i = 0; i < aFrames && !carousel->IsWaitingForLoadedBike(); ++i) {
            Step();
        }
    }

    BikesCarousel* carousel = nullptr;
    std::vector<std::string> events;
};

TEST_F(BikesCarouselTest, AChangeOfSelectionHeadsHalfWayAndWrapsFromTheSideOfTheSwipe)
{
    struct Case {
        const char* what;
        int entries;
        int from;
        int amount;
        int selected;
        glm::vec3 placedAt; // where the carousel is put at once (a wrap), else unchanged
        glm::vec3 target;
        bool changes;
    };
    // A position no row comes near. The row is put there before each change, so it stays at 999
    // unless the change itself moves it at once.
    const glm::vec3 unchanged(999.0f);
    // A step from the last entry to the first puts the row at 6, half a spacing right of where an
    // entry before the first would rest (4), and heads for 2. It thus moves left like every other
    // step forward. The step back from the first mirrors this, from -14 to -10, and moves right.
    const Case cases[] = {
        // Rest of entry i: -SPACING * i; target: the new rest plus half a spacing in the swipe's direction.
        {"next", 3, 0, 1, 1, unchanged, {-4 + 2, 0, 0}, true},
        {"previous", 3, 2, -1, 1, unchanged, {-4 - 2, 0, 0}, true},
        {"next from the last wraps to the first", 3, 2, 1, 0, {4 + 2, 0, 0}, {0 + 2, 0, 0}, true},
        {"previous from the first wraps to the last", 3, 0, -1, 2, {-12 - 2, 0, 0}, {-8 - 2, 0, 0}, true},
        {"one entry springs back", 1, 0, 1, 0, unchanged, {0, 0, 0}, false},
        {"no entries: nothing", 0, 0, 1, 0, unchanged, {0, 0, 0}, false},
    };
    const char* codes[] = {"A", "B", "C"};
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<ModelVO>> models;
        for (int i = 0; i < c.entries; ++i) {
            models.push_back(std::make_shared<ModelVO>());
            models.back()->Code = codes[i];
        }
        carousel->Populate(models);
        carousel->SetSelected(c.from);
        // Comes after the selection, so that any move made by selecting is overwritten and only
        // ChangeSelection is measured.
        carousel->GetTransform()->SetPosition(unchanged);
        events.clear();
        carousel->ChangeSelection(c.amount);
        EXPECT_EQ(carousel->GetSelected(), c.selected) << c.what;
        EXPECT_NEAR(glm::distance(Position(), c.placedAt), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(glm::distance(carousel->GetTargetPosition(), c.target), 0.0f, 1e-4f) << c.what;
        // -1 means that no bike is to be loaded. A row that springs back must also stay silent, as
        // the next check shows.
        EXPECT_EQ(carousel->GetIndexToLoad(), c.changes ? c.selected : -1) << c.what;
        EXPECT_EQ(events, c.changes ? std::vector<std::string>{"selection"} : std::vector<std::string>{}) << c.what;
        // Back to rest for the next row.
        carousel->SetCurrentModelNotDownloaded(c.entries ? codes[0] : "", true, false);
    }
}

TEST_F(BikesCarouselTest, TheNextBikeIsAskedForOnlyHalfWayAndTheRowWaitsFrozenUntilItArrives)
{
    Fill({"VN1250", "VN900", "VN700"});
    // With true the row goes to the bike at once instead of gliding, so the test starts from rest
    // at entry 0.
    carousel->SetCurrentModel(Bike("VN1250"), true);
    events.clear();
    carousel->ChangeSelection(1);
    // Fast swipes ask only for where the row stops: a second change before
    // the half-way point asks for the newer bike alone.
    Step();
    // The selection runs 0, 1, 2 with no request for VN900 in between. Both changes are reported,
    // but the single request names entry 2, VN700.
    carousel->ChangeSelection(1);
    RunToRequest();
    // Stops the test if the frames ran out first; all that follows depends on the row standing in
    // its waiting state.
    ASSERT_TRUE(carousel->IsWaitingForLoadedBike());
    EXPECT_EQ(events, (std::vector<std::string>{"selection", "selection", "request VN700"}));
    const glm::vec3 halfWay = Position();
    Step(5);
    EXPECT_EQ(Position(), halfWay) << "waiting, the row stands still";
    // Waiting: a swipe does not start, a tap does not end.
    Drag(-0.5f);
    carousel->HandleTap(State::Began, {400, 300});
    carousel->HandleTap(State::Ended, {400, 300});
    EXPECT_EQ(carousel->GetSelected(), 2);
    // The three events from before are still the only ones, so neither the swipe nor the tap was
    // reported.
    EXPECT_EQ(events.size(), 3u);
    // A bike of another list keeps it waiting; the one asked for ends it.
    carousel->SetCurrentModel(Bike("XX1"), false);
    EXPECT_TRUE(carousel->IsWaitingForLoadedBike());
    Engine::GameObject* bike = Bike("VN700");
    carousel->SetCurrentModel(bike, false);
    EXPECT_FALSE(carousel->IsWaitingForLoadedBike());
    EXPECT_EQ(bike->GetTransform()->GetParent(), carousel->GetTransform());
    // Entry 2 belongs at local x 2 * 4 = 8, whatever the row's own position is at that moment.
    EXPECT_NEAR(glm::distance(bike->GetTransform()->GetLocalPosition(), glm::vec3(2 * SPACING, 0, 0)), 0.0f, 1e-5f);
    // The row comes to rest exactly on the bike's place, on the frame it
    // counts as stopped, and stands still from then on.
    int frames = 0;
    // Steps frame by frame and leaves on the very frame that reports the stop, so the position is
    // read before any later frame could correct it.
    while (frames < 60 && std::count(events.begin(), events.end(), "stopped") == 0) {
        Step();
        ++frames;
    }
    // Compared exactly and not with a tolerance: the row must be set onto its rest and not just
    // come close to it.
    EXPECT_EQ(Position(), carousel->RestPosition(2)) << "after " << frames << " frames";
    // The extra frames would reveal a late drift or a second report of the stop.
    Step(30);
    EXPECT_EQ(Position(), carousel->RestPosition(2));
    EXPECT_EQ(std::count(events.begin(), events.end(), "stopped"), 1) << "one stop per change";
}

TEST_F(BikesCarouselTest, ASwipeCountsByItsWholeLengthAndAJumpArrivesInTheSameFrame)
{
    struct Case {
        const char* what;
        float x;
        float y;
        int selected;
    };
    // Lengths are fractions of the screen width, and a swipe counts from a fifth. The diagonal has
    // 0.15 each way, too little alone, but together sqrt(0.0225 + 0.0225) is about 0.21. It goes
    // to the next bike, as a swipe to the left does, although straight up means the previous one.
    const Case cases[] = {
        {"shorter than a fifth springs back", -0.15f, 0.0f, 1}, {"to the left: the next bike", -0.3f, 0.0f, 2},
        {"to the right: the previous bike", 0.3f, 0.0f, 0},     {"straight up: the previous bike", 0.0f, 0.3f, 0},
        {"diagonal, long only together", -0.15f, 0.15f, 2},
    };
    Fill({"A", "B", "C"});
    for (const Case& c : cases) {
        // Each swipe starts from B, the middle entry, so a step either way is free of wrapping. It
        // also ends the wait for a bike that the swipe before may have left, during which no swipe
        // would start.
        carousel->SetCurrentModelNotDownloaded("B", true, false);
        Drag(c.x, c.y);
        EXPECT_EQ(carousel->GetSelected(), c.selected) << c.what;
    }
    carousel->SetCurrentModelNotDownloaded("B", true, false);
    carousel->EnableInteraction = false;
    Drag(-0.5f);
    EXPECT_EQ(carousel->GetSelected(), 1) << "one-model mode swipes nothing";

    events.clear();
    // Interaction is still off here: that blocks the user's swipes, but not a bike set by code.
    // The jump reports the selection alone, without a request or a stop.
    carousel->SetCurrentModel(Bike("C"), true);
    EXPECT_EQ(Position(), carousel->RestPosition(2));
    EXPECT_EQ(events, std::vector<std::string>{"selection"});
}

TEST_F(BikesCarouselTest, ThePictureOfABikeNotStoredIsSizedByItsSegmentAndItsLockStaysSquare)
{
    Fill({"A", "B"});
    struct Case {
        Segments segment;
        bool sideBySide;
        float size;
        float factor;
        float z;
    };
    // The size is the picture's width; its height follows from the texture. The factor lifts the
    // picture by a share of that height: with a square texture, 2.75 * 0.3 puts the first one at y
    // 0.825. Only the side-by-side case is larger and shifted in z.
    const Case cases[] = {
        {Segments::VINTARO, false, 2.75f, 0.3f, 0.0f},
        {Segments::CITIFLUX, false, 2.75f, 0.31f, 0.0f},
        {Segments::RALLYRIG, true, 3.28f, 0.3174f, -0.8f},
    };
    for (const Case& c : cases) {
        // Set before the picture is shown, so that size and lift come from this row's segment and
        // not from the one before.
        carousel->SetSegmentId(c.segment);
        carousel->SetCurrentModelNotDownloaded("B", false, c.sideBySide);
        Engine::GameObject* picture = carousel->GetNotDownloadedImage();
        ASSERT_TRUE(picture->IsActiveSelf());
        EXPECT_FALSE(carousel->IsCurrentSelectionDownloaded());
        // The fallback picture, whatever its aspect.
        const auto texture = picture->GetComponent<Render::MeshRenderer>()->GetMaterial()->GetMainTexture();
        // Height over width, or 1 when there is no texture, so the expected values hold with or
        // without a picture.
        const float aspect =
            texture ? static_cast<float>(texture->GetHeight()) / static_cast<float>(texture->GetWidth()) : 1.0f;
        const glm::vec3 scale = picture->GetTransform()->GetLocalScale();
        EXPECT_NEAR(scale.x, c.size, 1e-5f);
        EXPECT_NEAR(scale.y, c.size * aspect, 1e-5f);
        const glm::vec3 at = picture->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(at.x, SPACING, 1e-5f);
        EXPECT_NEAR(at.y, c.size * aspect * c.factor, 1e-5f);
        EXPECT_NEAR(at.z, c.z, 1e-5f);
        const glm::vec3 lock = picture->GetTransform()->Find("LockImage")->GetLocalScale();
        // The lock is a child and is stretched along with the picture, so its own scale has to
        // undo that. On a picture half as high as wide, the lock's y scale must be twice its x
        // scale.
        EXPECT_NEAR(lock.x * scale.x, lock.y * scale.y, 1e-5f) << "square on the stretched picture";
    }
    // Without a segment the offset falls back to the same factor as the first case above.
    EXPECT_EQ(BikesCarousel::GetBikeOffset(Segments::NONE), 0.3f);
    // A stored bike hides the picture again.
    carousel->SetCurrentModel(Bike("B"), false);
    EXPECT_TRUE(carousel->IsCurrentSelectionDownloaded());
}

TEST_F(BikesCarouselTest, ATapFindsTheStandingBikeOrThePictureByRayButNeverInTheBottomOfTheScreen)
{
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    // From z -10 the camera looks along +z at the origin, where entry 0 stands, so a ray through
    // the middle of the screen meets the bike's box.
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<Render::Camera>();
    Fill({"A", "B"});
    carousel->SetCurrentModel(Bike("A"), true);
    const float height = static_cast<float>(Engine::Screen::GetHeight());
    struct Case {
        const char* what;
        bool began;
        glm::vec2 at;
        const char* event; // "" for none
    };
    // Screen y counts from the bottom, so 0.14 of the height lies just inside the strip where taps
    // are ignored. The second row sends an end without a begin, which must not count as a tap.
    const Case cases[] = {
        {"the bike in the middle", true, {400, height * 0.5f}, "model clicked"},
        {"without a begin: nothing", false, {400, height * 0.5f}, ""},
        {"in the bottom 15 %", true, {400, height * 0.14f}, ""},
        {"beside the bike: nothing hit", true, {5, height * 0.9f}, ""},
    };
    for (const Case& c : cases) {
        events.clear();
        if (c.began) {
            carousel->HandleTap(State::Began, c.at);
        }
        carousel->HandleTap(State::Ended, c.at);
        EXPECT_EQ(events, std::string(c.event).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.event})
            << c.what;
        carousel->HandleTap(State::Ended, {0, height}); // clears a flag left by an ignored tap
    }
    carousel->SetCurrentModelNotDownloaded("A", true, false);
    events.clear();
    // Aimed a little above the middle, because the picture is raised by a share of its height
    // while the bike's box is centred on the row.
    carousel->HandleTap(State::Began, {400, height * 0.6f});
    carousel->HandleTap(State::Ended, {400, height * 0.6f});
    EXPECT_EQ(events, std::vector<std::string>{"picture clicked"});
}

// A popup over bike select (its panel in the middle of the screen, where
// the bike stands): what begins on it is the popup's, not the row's.
TEST_F(BikesCarouselTest, TapsAndDragsThatBeginOnTheUIInFrontReachNeitherTheBikeNorTheRow)
{
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<Render::Camera>();
    Fill({"A", "B", "C"});
    Engine::GameObject* bike = Bike("A");
    Engine::GameObject* ui = MakeUiRoot();
    Engine::GameObject* popup = Engine::GameObject::Create("Popup");
    auto* rect = popup->AddComponent<UI::RectTransform>();
    rect->SetParent(ui->GetTransform(), false);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({300, 300});
    auto* group = popup->AddComponent<UI::CanvasGroup>();
    auto* panel = popup->AddComponent<UI::Image>();
    // No frame passes between building the popup and the first tap, so the layout is forced here
    // to give the panel its place before hits are tested against it.
    UI::Canvas::ForceUpdateCanvases();

    const float height = static_cast<float>(Engine::Screen::GetHeight());
    const glm::vec2 onPanel(400, height * 0.5f);
    struct Case {
        const char* what;
        bool groupBlocks;
        bool panelTakesHits;
        bool reaches;
    };
    // The panel keeps a touch from the row only if its group blocks rays and the graphic itself
    // takes hits; with either one off, the touch reaches the bike.
    const Case cases[] = {
        {"a panel that takes hits", true, true, false},
        {"its group lets rays through (a fading popup)", false, true, true},
        {"a graphic that takes no hits", true, false, true},
    };
    for (const Case& c : cases) {
        group->SetBlocksRaycasts(c.groupBlocks);
        panel->SetRaycastTarget(c.panelTakesHits);
        // Brings the row back to entry 0, since a swipe that got through in the case before has
        // moved the selection to 1.
        carousel->SetCurrentModel(bike, true);
        events.clear();
        carousel->HandleTap(State::Began, onPanel);
        carousel->HandleTap(State::Ended, onPanel);
        EXPECT_EQ(events, c.reaches ? std::vector<std::string>{"model clicked"} : std::vector<std::string>{}) << c.what;
        // Half a screen width is well beyond the fifth a swipe needs, so a selection that stays at
        // 0 can only mean that the drag was refused.
        const glm::vec2 end = onPanel - glm::vec2(0.5f * static_cast<float>(Engine::Screen::GetWidth()), 0.0f);
        carousel->HandlePan(State::Began, onPanel, onPanel);
        carousel->HandlePan(State::Executing, onPanel, end);
        carousel->HandlePan(State::Ended, onPanel, end);
        EXPECT_EQ(carousel->GetSelected(), c.reaches ? 1 : 0) << c.what;
    }
    // Beside the panel the row still takes both.
    group->SetBlocksRaycasts(true);
    panel->SetRaycastTarget(true);
    carousel->SetCurrentModel(bike, true);
    const glm::vec2 beside(760, height * 0.5f);
    carousel->HandlePan(State::Began, beside, beside);
    // The reverse of the drags above: it begins beside the panel and ends at x 360, near the
    // middle where the panel is. It still counts, because only the place where it began decides.
    // No step between begin and end is needed.
    carousel->HandlePan(State::Ended, beside, beside - glm::vec2(400, 0));
    EXPECT_EQ(carousel->GetSelected(), 1);
}

} // namespace
} // namespace SharedTest
