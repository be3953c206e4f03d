/*
 * Drives a CameraMotionBehavior by targets, scripted touches and keys, and mediator notifications,
 * and checks the view it arrives at. The camera keeps a goal in x (yaw), y (pitch), distance and
 * targetRotation, and current values that follow it over the frames. A test can read the goal
 * directly, but must Settle before comparing current values, unless directCameraMode or a locked
 * target switches the easing off. Gestures are queued on script and played by RunScript. The last
 * tests cover FloatAverage and setting the camera's fields from scene data.
 */
#include "PlayerFixture.h"

#include "platform/engine/Application.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputState.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/toolkit/camera/CameraMediator.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/camera/FloatAverage.h"

#include <cmath>
#include <filesystem>
#include <fstream>

using Input::KeyCode;

namespace {

CameraTargetTable Target(glm::vec3 aAttitude, float aZoom, glm::vec2 aRotX = {0, 360}, glm::vec2 aRotY = {5, 90},
                         glm::vec2 aZoomLimits = {2.5f, 5.0f}, bool aLocked = false)
{
    CameraTargetTable table;
    table.Attitude = aAttitude;
    table.Zoom = aZoom;
    table.RotXLimits = aRotX;
    table.RotYLimits = aRotY;
    table.ZoomLimits = aZoomLimits;
    table.IsLocked = aLocked;
    return table;
}

// Reads the current rotation, not the goal. Angles above 180 are shifted down by a full turn, so
// that 330 compares as -30.
float Yaw(const CameraMotionBehavior& aCamera)
{
    float yaw = Engine::EulerFromQuaternion(aCamera.currentRotation).y;
    return yaw > 180.0f ? yaw - 360.0f : yaw;
}

// Needs no shift like Yaw's, as it is only used for pitches between 5 and 40.
float Pitch(const CameraMotionBehavior& aCamera)
{
    return Engine::EulerFromQuaternion(aCamera.currentRotation).x;
}

class CameraTest : public PlayerFixture {
protected:
    CameraMotionBehavior* camera = nullptr;

    void SetUp() override
    {
        PlayerFixture::SetUp();
        AddController();
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->AddComponent<Render::Camera>();
        camera = object->AddComponent<CameraMotionBehavior>();
        // Gives the new components a first frame before a test sets a target.
        Step();
    }

    // Two seconds by default, long enough for the easing to end exactly on its goal.
    void Settle(int aFrames = 120) { Step(aFrames); }
};

TEST_F(CameraTest, TargetIsReachedWithEasingOrAtOnce)
{
    camera->SetCameraTarget(Target({45, 20, 0}, 4));
    Step();
    EXPECT_GT(std::fabs(Yaw(*camera) - 45.0f), 1.0f); // still on its way
    Settle();
    EXPECT_NEAR(Yaw(*camera), 45.0f, 1e-2);
    EXPECT_NEAR(Pitch(*camera), 20.0f, 1e-2);
    EXPECT_NEAR(camera->currentDistance, 4.0f, 1e-3);
    // Placed behind the pivot, pushed out sideways a little near the bike.
    const glm::vec3 behind = camera->currentRotation * glm::vec3(0, 0, -4);
    // u is 0 at distance 5 and 1 at 1.3. At distance 4 it is 1 - 2.7 / 3.7 = 0.27, so x is
    // stretched by 1 + 0.25 x 0.27 = 1.068 while y and z stay as they are.
    const float u = 1.0f - (4.0f - 1.3f) / (5.0f - 1.3f);
    const glm::vec3 position = camera->GetTransform()->GetPosition();
    EXPECT_NEAR(position.x, behind.x * (1.0f + 0.25f * u), 1e-3);
    EXPECT_NEAR(position.y, behind.y, 1e-3);
    EXPECT_NEAR(position.z, behind.z, 1e-3);

    camera->directCameraMode = true;
    camera->SetCameraTarget(Target({-30, 40, 0}, 3));
    // No Step before these checks: in direct mode the current values jump within the call itself.
    EXPECT_NEAR(Yaw(*camera), -30.0f, 1e-2);
    EXPECT_NEAR(Pitch(*camera), 40.0f, 1e-2);
    EXPECT_EQ(camera->currentDistance, 3.0f);
    // An empty target leaves the camera as it was.
    camera->SetCameraTarget(std::nullopt);
    EXPECT_EQ(camera->distance, 3.0f);
}

// The easing ends on its target: a camera at rest stands still to the last
// bit, so the renderer keeps its picture.
TEST_F(CameraTest, AnEasedCameraComesToAStandstill)
{
    camera->SetCameraTarget(Target({37, 23, 0}, 3.7f));
    Settle();
    // Exact equality on purpose: easing that only creeps closer would change the matrix a little
    // every frame.
    EXPECT_EQ(camera->currentDistance, camera->distance);
    EXPECT_EQ(camera->currentRotation, camera->targetRotation);
    const glm::mat4 resting = camera->GetTransform()->GetLocalToWorldMatrix();
    Step(30);
    EXPECT_EQ(camera->GetTransform()->GetLocalToWorldMatrix(), resting);
}

TEST_F(CameraTest, LimitsHoldTheYawPitchAndDistance)
{
    // Equal limits pin the yaw to a single value.
    camera->SetCameraTarget(Target({100, 20, 0}, 4, {30, 30}));
    EXPECT_EQ(camera->x, 30.0f);
    camera->SetCameraTarget(Target({400, 20, 0}, 4, {-1, 360}));
    EXPECT_EQ(camera->x, 400.0f); // the full circle leaves the yaw free
    camera->SetCameraTarget(Target({0, 120, 0}, 9, {0, 360}, {5, 90}, {5, 2.5f}));
    EXPECT_EQ(camera->y, 90.0f);
    EXPECT_EQ(camera->distance, 5.0f); // limits in the wrong order still clamp
    EXPECT_EQ(CameraMotionBehavior::ClampAngle(400, 0, 360), 400.0f);
    // Angles are not wrapped before clamping: 400 goes to the upper limit 350, although the same
    // direction as 40 degrees would lie inside.
    EXPECT_EQ(CameraMotionBehavior::ClampAngle(400, 10, 350), 350.0f);
}

// Pitch limits that would let the camera under the floor (a half turn either
// way) are narrowed to the pitches that keep it above, at every distance.
TEST_F(CameraTest, NoPitchTakesTheCameraUnderTheFloor)
{
    struct Case {
        float pivotHeight;
        float distance;
        glm::vec2 limits;
    };
    // The camera's height is pivot + distance x sin(pitch). With the pivot at 0.6 and distance 4
    // the lowest pitch is asin(-0.55 / 4), about -7.9 degrees. With the pivot on the floor it must
    // be about 1 degree or more, and at pivot 1 and distance 0.5 no pitch gets near the floor.
    for (const Case& row : {Case{0.6f, 4.0f, {-180, 180}}, Case{0.6f, 6.0f, {-90, 120}}, Case{0.0f, 3.0f, {-30, 90}},
                            Case{1.0f, 0.5f, {-180, 180}}}) {
        const glm::vec2 range =
            CameraMotionBehavior::PitchRangeAboveFloor(row.limits, row.pivotHeight, row.distance, 0.0f, 0.05f);
        // The middle is checked as well, since a range can have good ends and still dip between
        // them: -180 and 0 both have sine 0, but -90 has -1.
        for (float pitch : {range.x, range.y, (range.x + range.y) * 0.5f}) {
            EXPECT_GE(row.pivotHeight + row.distance * std::sin(glm::radians(pitch)), 0.05f - 1e-4f)
                << row.pivotHeight << " " << row.distance << " " << pitch;
        }
        // Limits may only be narrowed, never widened.
        EXPECT_GE(range.x, row.limits.x);
        EXPECT_LE(range.y, row.limits.y);
    }
    // Limits that keep above the floor stay as they are.
    EXPECT_EQ(CameraMotionBehavior::PitchRangeAboveFloor({5, 80}, 0.6f, 4.0f, 0.0f, 0.05f), glm::vec2(5, 80));

    // A wide target and a long drag downwards: the camera ends above the floor.
    CameraTargetTable target = Target({0, 20, 0}, 4, {0, 360}, {-180, 180});
    target.CameraPosition = {0.0f, 0.6f, 0.0f};
    camera->SetCameraTarget(target);
    Settle();
    // At 5 degrees per 20 px, 600 px ask for about 150 degrees, far more than there is room for
    // above the floor.
    script->Drag(0, {400, 100}, {400, 700}, 30);
    RunScript();
    Settle();
    EXPECT_LT(camera->y, 0.0f) << "the drag pitched below the pivot";
    EXPECT_GE(camera->GetTransform()->GetPosition().y, 0.05f - 1e-3f);
}

TEST_F(CameraTest, ScriptedPanTurnsAndPinchZoomsWithinTheLimits)
{
    camera->SetCameraTarget(Target({0, 20, 0}, 4));
    Settle();
    // Three movements of 20 px right after the first: 3 x 20 x (4 / 5 x 0.5).
    script->Drag(0, {400, 300}, {480, 300}, 4);
    RunScript();
    Settle();
    // The turn per pixel grows with the distance: 0.4 degrees at distance 4, 0.5 at 5.
    EXPECT_NEAR(camera->x, 24.0f, 1e-3);
    EXPECT_NEAR(Yaw(*camera), 24.0f, 1e-2);
    // Upwards: -5 degrees per 20 px step, held at the pitch limit of 5.
    script->Drag(0, {400, 300}, {400, 400}, 5);
    RunScript();
    Settle();
    EXPECT_EQ(camera->y, 5.0f);
    EXPECT_NEAR(Pitch(*camera), 5.0f, 1e-2);

    // Spread 100 -> 150 -> 200 px: Began, then one step of 200/150 - 1.
    script->Pinch(0, 1, {400, 300}, 100, 200, 2);
    RunScript();
    // Half the spread's relative growth comes off the distance: 4 - 0.333 / 2 = 3.833. This is the
    // goal, so it can be read before the camera settles.
    EXPECT_NEAR(camera->distance, 4.0f - (1.0f / 3.0f) / 2.0f, 1e-4);
    Settle();
    // A wide spread stops at the nearest limit.
    script->Pinch(0, 1, {400, 300}, 50, 800, 10);
    RunScript();
    Settle();
    EXPECT_EQ(camera->distance, 2.5f);
    EXPECT_NEAR(camera->currentDistance, 2.5f, 1e-3);
    // With both fingers lifted the state must return to Idle, or the next touch would carry on the
    // old gesture.
    EXPECT_EQ(camera->touchState, CameraMotionBehavior::TouchState::Idle);
}

TEST_F(CameraTest, OnePanUpdateTurnsAtMostSixtyPixelsWorth)
{
    camera->SetCameraTarget(Target({0, 20, 0}, 5));
    Settle();
    // The 1 px move starts the pan; the next one covers 200 px in a single frame.
    script->Press(0, {100, 100}).NextFrame().Move(0, {101, 100}).NextFrame().Move(0, {301, 100}).NextFrame();
    RunScript();
    // At distance 5 that is 60 x 0.5 = 30 degrees instead of 100.
    EXPECT_NEAR(camera->x, 60.0f * (camera->currentDistance / 5.0f * 0.5f), 1e-3);
}

TEST_F(CameraTest, TheDistanceOffsetIsAppliedOncePerTarget)
{
    camera->SetCameraTarget(Target({0, 20, 0.5f}, 4));
    EXPECT_EQ(camera->distance, 3.5f);
    // Many updates in a row: an offset taken off on each of them would soon pull the distance down
    // to 2.5.
    script->Drag(0, {100, 100}, {200, 100}, 20);
    RunScript();
    Settle();
    EXPECT_EQ(camera->distance, 3.5f); // no drift towards the zoom minimum
}

TEST_F(CameraTest, LockedTargetIgnoresPinchesButStillTurns)
{
    camera->SetCameraTarget(Target({0, 20, 0}, 4, {0, 360}, {5, 90}, {2.5f, 5}, true));
    Step();
    script->Pinch(0, 1, {400, 300}, 100, 300, 5);
    RunScript();
    EXPECT_EQ(camera->distance, 4.0f);
    script->Drag(0, {100, 100}, {140, 100}, 2);
    RunScript();
    // Compared without Settle, since a locked camera follows its goal within the frame.
    EXPECT_NEAR(Yaw(*camera), camera->x, 1e-3); // no easing while locked
    // The first of the two 20 px moves starts the pan, so only the second turns: 20 x 0.4 = 8
    // degrees.
    EXPECT_NEAR(camera->x, 20.0f * 0.4f, 1e-3);
}

TEST_F(CameraTest, TapsAreReportedUnlessExcludedPostponedOrIgnored)
{
    std::vector<glm::vec2> selected;
    camera->OnSelect.Add(Delegate<glm::vec2>([&](glm::vec2 aPoint) { selected.push_back(aPoint); }));
    script->Tap(0, {50, 60});
    RunScript();
    EXPECT_EQ(selected, (std::vector<glm::vec2>{{50, 60}}));

    // This tap is dropped, not delivered later: the full list compared further down has no trace
    // of it or of the ignored one.
    camera->postponeSelect = 3;
    script->Tap(0, {50, 60});
    RunScript();
    camera->SetIgnoreInput(true);
    script->Tap(0, {50, 60}).NextFrame(4);
    RunScript();
    camera->SetIgnoreInput(false);
    EXPECT_EQ(selected.size(), 1u);

    // A 100 x 100 panel with its centre at (50, 50).
    auto* panel = Engine::GameObject::Create("Panel")->AddComponent<UI::RectTransform>();
    panel->SetSizeDelta({100, 100});
    panel->GetTransform()->SetPosition({50, 50, 0});
    camera->AddExcludeInputArea("panel", panel);
    // The panel covers 0 to 100 on both axes, so the first tap falls on it and is withheld, and
    // the second passes beside it.
    script->Tap(0, {50, 60}).Tap(0, {150, 60});
    RunScript();
    EXPECT_EQ(selected, (std::vector<glm::vec2>{{50, 60}, {150, 60}}));
    camera->RemoveExcludeInputArea("panel");
    script->Tap(0, {50, 60});
    RunScript();
    EXPECT_EQ(selected.size(), 3u);
}

TEST_F(CameraTest, ListModeMovesThePivotAside)
{
    const float m = camera->cameraPositionOffsetListMode;
    camera->isListMode = true;
    camera->directCameraMode = true;
    camera->SetCameraTarget(Target({0, 20, 0}, 1.3f, {0, 360}, {5, 90}, {1.3f, 5}));
    Settle();
    EXPECT_NEAR(camera->currentCameraPosition.x, m, 1e-3);
    EXPECT_NEAR(camera->currentCameraPosition.z, 0.0f, 1e-3);
    // At yaw 90 the camera's sideways axis is -z. The pivot still moves along that axis, but only
    // half as far as at yaw 0.
    camera->SetCameraTarget(Target({90, 20, 0}, 1.3f, {0, 360}, {5, 90}, {1.3f, 5}));
    Settle();
    EXPECT_NEAR(camera->currentCameraPosition.x, 0.0f, 1e-3);
    EXPECT_NEAR(camera->currentCameraPosition.z, -0.5f * m, 1e-3);
}

TEST_F(CameraTest, TurntableWritesOneShotPerStepAndCanBeCancelled)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("bikeloft-turntable-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Engine::Application::SetPersistentDataPath(folder.string());
    std::vector<std::string> files;
    // Stands in for the real capture: it notes the file name, writes a tiny file and reports
    // success.
    CameraMotionBehavior::SetScreenCapture([&](const std::string& aPath) {
        files.push_back(std::filesystem::path(aPath).filename().string());
        std::ofstream(aPath) << "png";
        return true;
    });
    camera->screenshotMode = true;
    script->KeyPress(KeyCode::Alpha0).NextFrame(); // 10 degree steps: 36 shots
    RunScript();
    EXPECT_TRUE(camera->takeScreenshots);
    EXPECT_EQ(camera->screenshotAngleStep, 10);
    Step(60 * 4);
    // Four seconds into the turntable, so some shots are taken but not all 36.
    script->KeyPress(KeyCode::Escape).NextFrame();
    RunScript();
    Step(60 * 3);
    EXPECT_FALSE(camera->takeScreenshots);
    EXPECT_LT(files.size(), 36u);
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0], "screenshot_000_angle_0.png");
    // Each name carries the shot's index and its angle, which is the index times the step.
    EXPECT_EQ(files[1], "screenshot_001_angle_10.png");

    files.clear();
    camera->screenshotAngleStep = 36;
    script->KeyPress(KeyCode::Alpha7).NextFrame(); // keeps the step
    RunScript();
    Step(60 * 8);
    // 360 / 36 = 10 shots. The last is at 9 x 36 = 324, as 360 would repeat the first.
    ASSERT_EQ(files.size(), 10u);
    EXPECT_EQ(files[9], "screenshot_009_angle_324.png");
    // The capture function refers to the local files, so it must be removed before the test ends.
    CameraMotionBehavior::SetScreenCapture(nullptr);
    std::filesystem::remove_all(folder);
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026.
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 20;
    time.tm_hour = 9;
    time.tm_min = 15;
    time.tm_sec = 42;
    EXPECT_EQ(CameraMotionBehavior::ScreenshotFolderName(time), "2026-12-20 at 09.15.42");
}

TEST_F(CameraTest, MediatorKeepsTheViewForLimitChanges)
{
    CameraMediator mediator;
    auto target = std::make_shared<CameraTargetVO>(glm::vec3(0.0f), glm::vec3(0, 10, 0), 4.0f, glm::vec2(0, 360),
                                                   glm::vec2(5, 90), glm::vec2(2.5f, 5), false);
    camera->directCameraMode = true;
    // Wider limits than the target above, so that distance 6 is allowed now and has to be clamped
    // by the notification.
    camera->SetCameraTarget(Target({120, 30, 0}, 6, {0, 360}, {5, 90}, {2.5f, 8}));
    ASSERT_EQ(camera->distance, 6.0f);
    // Only the limits are taken over: yaw 120 and pitch 30 stay, although the target has 0 and 10,
    // and the distance drops from 6 to the new maximum 5, not to the target's zoom 4.
    mediator.HandleNotification(Mvc::Notification(CoreNotes::CAMERA_TARGET_CHANGE_LIMITS, target));
    EXPECT_EQ(camera->x, 120.0f);
    EXPECT_EQ(camera->y, 30.0f);
    EXPECT_EQ(camera->distance, 5.0f);

    // A full target change also switches a disabled camera back on and takes the target's whole
    // view.
    camera->SetEnabled(false);
    mediator.HandleNotification(Mvc::Notification(CoreNotes::CAMERA_TARGET_CHANGE, target));
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->x, 0.0f);
    EXPECT_EQ(camera->y, 10.0f);
    EXPECT_EQ(camera->distance, 4.0f);

    // Keeping the view keeps a distance offset applied once, not twice.
    camera->SetCameraTarget(Target({10, 20, 0.5f}, 4));
    ASSERT_EQ(camera->distance, 3.5f);
    mediator.HandleNotification(Mvc::Notification(CoreNotes::CAMERA_TARGET_CHANGE_LIMITS, target));
    EXPECT_FLOAT_EQ(camera->distance, 3.5f);
    camera->SetCameraTarget(Target({0, 10, 0}, 4));

    // A notification without a target in its body changes nothing.
    mediator.HandleNotification(Mvc::Notification(CoreNotes::CAMERA_TARGET_CHANGE, Mvc::Body()));
    EXPECT_EQ(camera->distance, 4.0f);
    mediator.HandleNotification(Mvc::Notification(CoreNotes::CAMERA_IGNORE_INPUT, true));
    EXPECT_TRUE(camera->ignoreInput);
    mediator.HandleNotification(Mvc::Notification(CoreNotes::CAMERA_IGNORE_INPUT, false));
    EXPECT_FALSE(camera->ignoreInput);
    EXPECT_EQ(mediator.ListNotificationInterests(),
              (std::vector<std::string>{"CoreNotes.CameraTargetChange", "CoreNotes.CameraTargetChangeLimits",
                                        "CoreNotes.CameraDataLoaded", "CoreNotes.CameraIgnoreInput"}));
}

TEST(FloatAverageTest, WeightedMeanOfTheNewestSamples)
{
    // A window of three samples, each weighing half as much as the next newer one: (4 + 2 x 0.5 +
    // 1 x 0.25) / 1.75 = 3.
    FloatAverage halves(3, 0.5f);
    halves.Add(1);
    halves.Add(2);
    halves.Add(4);
    EXPECT_FLOAT_EQ(halves.Value(), 3.0f);
    halves.Clear();
    // With no samples the value is 0, not a division by zero.
    EXPECT_EQ(halves.Value(), 0.0f);
    // Weight 1 gives a plain mean. The sixth sample pushes out the oldest, so 1 no longer counts
    // and the result is 25 / 5 = 5.
    FloatAverage plain(5, 1.0f);
    for (float sample : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 11.0f}) {
        plain.Add(sample);
    }
    EXPECT_FLOAT_EQ(plain.Value(), (2 + 3 + 4 + 5 + 11) / 5.0f);
}

} // namespace

#include "platform/engine/ComponentRegistry.h"
#include "src/startup/ComponentTypes.h"

#include <nlohmann/json.hpp>

namespace {

TEST(UtilitiesComponentsTest, ScenesNameTheComponentsAndSetTheirValues)
{
    // This test has no fixture to do it, so it resets the player itself, here and at the end.
    Engine::Player::Reset();
    ComponentTypes::RegisterAll();
    for (const char* name : {"InputController", "InputBlocker", "DynamicEventSystemThreshold", "EngineMessageReceiver",
                             "ViewNavigation", "VirtualKeyboardLauncher", "CameraMotionBehavior"}) {
        EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered(name)) << name;
    }
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    // Create hands back a general component; the cast gives null if the name were bound to another
    // type.
    auto* camera =
        dynamic_cast<CameraMotionBehavior*>(Engine::ComponentRegistry::Create(*object, "CameraMotionBehavior"));
    ASSERT_NE(camera, nullptr);
    const auto* entry = Engine::ComponentRegistry::Find("CameraMotionBehavior");
    std::vector<std::string> warned;
    // A malformed value is reported by its name and must neither stop the other fields from being
    // read nor leave its own half written: the valid 1 in rotYLimits is dropped along with the
    // "x".
    entry->properties->Read(*camera,
                            nlohmann::json::parse(R"({"zoomLimits": [1, 9], "directCameraMode": true, "ZoomSpeed": 2,
                                                     "rotYLimits": [1, "x"]})"),
                            [&](const std::string& aName, const std::string&) { warned.push_back(aName); });
    EXPECT_EQ(warned, std::vector<std::string>{"rotYLimits"});
    EXPECT_EQ(camera->zoomLimits, glm::vec2(1, 9));
    EXPECT_TRUE(camera->directCameraMode);
    EXPECT_EQ(camera->ZoomSpeed, 2.0f);
    EXPECT_EQ(camera->rotYLimits, glm::vec2(5, 90)); // malformed: default kept
    Engine::Player::Reset();
}

} // namespace
