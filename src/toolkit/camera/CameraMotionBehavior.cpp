/*
 * Moves a camera on an orbit around a pivot. Targets and gestures set the wanted yaw x, pitch y,
 * distance and pivot; UpdateOrientation clamps the first three and turns the angles into
 * targetRotation. LateUpdate then eases the current rotation, distance and pivot towards the
 * wanted ones and places the transform. PlaceAtOnce skips the easing for direct mode and for the
 * screenshot coroutine, which turns the camera step by step and writes a picture at each stop.
 * Gestures arrive from the InputController while the component is enabled.
 */
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/camera/EaseTowards.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Rotation.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputState.h"
#include "platform/input/ScaleGestureRecognizer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/system/IOUtils.h"
#include "src/toolkit/input/InputController.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

using Input::GestureRecognizerState;

namespace {

// One capture function shared by all instances. While it is empty, TakeScreenshots uses
// ReadScreenToPng instead.
CameraMotionBehavior::ScreenCapture& Capture()
{
    static CameraMotionBehavior::ScreenCapture capture;
    return capture;
}

// Reads the finished frame, which is why the caller waits for the end of the frame first. Returns
// false when the texture cannot be made or read, or when the encoded picture is empty.
bool ReadScreenToPng(const std::string& aPath)
{
    const int width = Engine::Screen::GetWidth();
    const int height = Engine::Screen::GetHeight();
    auto texture = Render::Texture2D::Create(width, height, Render::TextureFormat::RGB24);
    if (!texture || !texture->ReadPixels(0, 0, width, height, 0, 0)) {
        return false;
    }
    const auto png = texture->EncodeToPNG();
    std::ofstream file(aPath, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && file.good();
}

float Yaw(const glm::quat& aRotation)
{
    return Engine::EulerFromQuaternion(aRotation).y;
}

float Pitch(const glm::quat& aRotation)
{
    return Engine::EulerFromQuaternion(aRotation).x;
}

} // namespace

CameraMotionBehavior::~CameraMotionBehavior() = default;

// Limits that span the full circle leave the angle as it is, so it can run past 360 without a
// jump. Otherwise it is a plain clamp with no wrapping: 370 within 0 to 90 gives 90, not 10.
float CameraMotionBehavior::ClampAngle(float aAngle, float aMin, float aMax)
{
    if (aMin <= 0.0f && aMax >= 360.0f) {
        return aAngle;
    }
    return std::min(std::max(aAngle, aMin), aMax);
}

glm::vec2 CameraMotionBehavior::PitchRangeAboveFloor(glm::vec2 aLimits, float aPivotHeight, float aDistance,
                                                     float aFloorHeight, float aClearance)
{
    glm::vec2 range(std::min(aLimits.x, aLimits.y), std::max(aLimits.x, aLimits.y));
    // Written as a negation so that NaN is caught along with zero and negative distances, before
    // the division below.
    if (!(aDistance > 0.0f)) {
        return range;
    }
    // The camera's height is pivot + distance * sin(pitch).
    const float sine = std::clamp((aFloorHeight + aClearance - aPivotHeight) / aDistance, -1.0f, 1.0f);
    const float lowest = glm::degrees(std::asin(sine));
    range.x = std::max(range.x, lowest);
    // Past 90 degrees the camera comes down on the other side, where sin(180 - pitch) equals
    // sin(pitch), so the same floor limit applies mirrored.
    range.y = std::min(range.y, 180.0f - lowest);
    if (range.y < range.x) {
        // Even the floor's own pitch range is outside the limits: stay at the lowest safe pitch.
        range.y = range.x;
    }
    return range;
}

void CameraMotionBehavior::SetScreenCapture(ScreenCapture aCapture)
{
    Capture() = std::move(aCapture);
}

void CameraMotionBehavior::SetCameraTarget(const std::optional<CameraTargetTable>& aTarget)
{
    if (!aTarget) {
        return;
    }
    // The whole target is copied in before UpdateOrientation runs, because that clamps the new
    // angles and distance against the new limits.
    isLockedMode = aTarget->IsLocked;
    cameraPosition = aTarget->CameraPosition;
    targetAtt = aTarget->Attitude;
    x = targetAtt.x;
    y = targetAtt.y;
    z = targetAtt.z;
    // The distance offset is applied here, once per target: applied at every
    // recompute it would pull the distance to a zoom limit a little more with
    // each pan step.
    distance = aTarget->Zoom - z;
    rotXLimits = aTarget->RotXLimits;
    rotYLimits = aTarget->RotYLimits;
    zoomLimits = aTarget->ZoomLimits;
    // Pitch and distance of a screenshot series follow the latest target, while its start yaw in
    // screenshotStartPosition.x is left alone.
    screenshotStartPosition.y = y;
    screenshotStartPosition.z = distance;
    if (directCameraMode) {
        UpdateOrientation(false);
        PlaceAtOnce();
    } else {
        UpdateOrientation(true);
    }
    // The orientation was just computed, so LateUpdate need not do it again for earlier input.
    needsInputUpdate = false;
}

void CameraMotionBehavior::UpdateOrientation(bool aEase)
{
    // Yaw stays free when the limits cover the full circle. Limits of -1 to 360 count as such, so
    // a yaw of 400 is kept.
    if (!(rotXLimits.x <= 0.0f && rotXLimits.y >= 360.0f)) {
        x = std::min(std::max(x, rotXLimits.x), rotXLimits.y);
    }
    const float low = std::min(zoomLimits.x, zoomLimits.y);
    const float high = std::max(zoomLimits.x, zoomLimits.y);
    // The distance has to be clamped before the pitch, because the pitch range above the floor
    // depends on it.
    distance = std::clamp(distance, low, high);
    const glm::vec2 pitch = PitchRangeAboveFloor(rotYLimits, cameraPosition.y, distance, floorHeight, floorClearance);
    y = std::clamp(y, pitch.x, pitch.y);
    targetRotation = Engine::QuaternionFromEuler(glm::vec3(y, x, 0.0f));
    if (!aEase) {
        currentRotation = targetRotation;
    }
}

// Makes the wanted distance and pivot current in one step. It reads currentRotation, so
// UpdateOrientation(false) has to come first to bring that up to date.
void CameraMotionBehavior::PlaceAtOnce()
{
    currentDistance = distance;
    currentCameraPosition = cameraPosition;
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(currentRotation * glm::vec3(0.0f, 0.0f, -currentDistance) + currentCameraPosition);
    transform->LookAt(currentCameraPosition);
}

void CameraMotionBehavior::AddExcludeInputArea(const std::string& aName, UI::RectTransform* aElement)
{
    // A second area under the same name replaces the first.
    _excludeInputAreas[aName] = Engine::Ref<UI::RectTransform>(aElement);
}

void CameraMotionBehavior::RemoveExcludeInputArea(const std::string& aName)
{
    _excludeInputAreas.erase(aName);
}

void CameraMotionBehavior::RemoveAllExcludeInputAreas()
{
    _excludeInputAreas.clear();
}

bool CameraMotionBehavior::IsInExcludedArea(glm::vec2 aScreenPoint) const
{
    for (const auto& [name, element] : _excludeInputAreas) {
        // An element that no longer exists yields null here and is skipped, so its entry does no
        // harm if nobody removes it.
        if (const UI::RectTransform* rect = element.Get()) {
            if (UI::RectTransformUtility::RectangleContainsScreenPoint(*rect, aScreenPoint)) {
                return true;
            }
        }
    }
    return false;
}

void CameraMotionBehavior::WireGestures(bool aListen)
{
    // Without a controller nothing is wired, and the gestures stay unheard until RegisterGestures
    // runs again.
    InputController* controller = InputController::Instance();
    if (!controller) {
        return;
    }
    const auto wire = [this, aListen](auto& aEvent, void (CameraMotionBehavior::*aHandler)(Input::GestureRecognizer*)) {
        const auto listener = Delegate<Input::GestureRecognizer*>::Bind(this, aHandler);
        if (aListen) {
            aEvent.Add(listener);
        } else {
            aEvent.Remove(listener);
        }
    };
    // The scene's drags and pinches: none that started on the UI. Taps reach
    // the scene as before: the configurator's part previews are tapped
    // through the view's transparent panel.
    wire(controller->OnScenePan, &CameraMotionBehavior::OnPanGesture);
    wire(controller->OnTap, &CameraMotionBehavior::OnTapGesture);
    wire(controller->OnSceneScale, &CameraMotionBehavior::OnPinchGesture);
}

void CameraMotionBehavior::RegisterGestures()
{
    // Removing first keeps each handler subscribed once when gestures are already registered.
    WireGestures(false);
    WireGestures(true);
}

void CameraMotionBehavior::UnregisterGestures()
{
    WireGestures(false);
}

void CameraMotionBehavior::OnEnable()
{
    RegisterGestures();
}

void CameraMotionBehavior::OnDisable()
{
    UnregisterGestures();
}

void CameraMotionBehavior::OnPanGesture(Input::GestureRecognizer* aGesture)
{
    if (!aGesture || ignoreInput) {
        return;
    }
    switch (aGesture->GetState()) {
    case GestureRecognizerState::Began:
        if (!IsInExcludedArea({aGesture->GetStartFocusX(), aGesture->GetStartFocusY()})) {
            touchState = TouchState::Dragging;
        }
        break;
    case GestureRecognizerState::Executing:
        // The step is capped at 60 and then scaled by distance, so a close camera turns more
        // slowly. At a distance of 5 with zoomRange.y at 10, a capped step of 60 turns the yaw by
        // 60 * 0.25 = 15 degrees. zoomRange.y must not be zero.
        x += std::clamp(aGesture->GetDeltaX() * RotationSpeed, -60.0f, 60.0f) * (currentDistance / zoomRange.y * 0.5f);
        y += std::clamp(aGesture->GetDeltaY() * RotationSpeed, -60.0f, 60.0f) * -0.25f;
        // Limits are not checked here; LateUpdate clamps once for all pan steps of the frame.
        needsInputUpdate = true;
        OnRotate.Invoke();
        break;
    case GestureRecognizerState::Ended:
        touchState = TouchState::Idle;
        break;
    default:
        break;
    }
}

void CameraMotionBehavior::OnPinchGesture(Input::GestureRecognizer* aGesture)
{
    // The cast gives null for a null gesture as well as for one that is not a pinch.
    const auto* pinch = dynamic_cast<const Input::ScaleGestureRecognizer*>(aGesture);
    if (!pinch || ignoreInput) {
        return;
    }
    switch (pinch->GetState()) {
    case GestureRecognizerState::Began:
        pinchDelta = 0.0f;
        startScaleMultiplier = pinch->GetScaleMultiplier();
        // Old samples would otherwise carry the speed of the last pinch into this one.
        pinchSpeedAverage.Clear();
        touchState = TouchState::Zooming;
        break;
    case GestureRecognizerState::Executing:
        // Measured from the multiplier at the start of the pinch. A growing scale gives a positive
        // value, which LateUpdate takes off the distance, so spreading the fingers moves the
        // camera closer.
        pinchDelta = (pinch->GetScaleMultiplier() - startScaleMultiplier) * ZoomSpeed;
        OnZoom.Invoke();
        break;
    case GestureRecognizerState::Ended:
        touchState = TouchState::Idle;
        break;
    default:
        break;
    }
}

void CameraMotionBehavior::OnTapGesture(Input::GestureRecognizer* aGesture)
{
    if (!aGesture || aGesture->GetState() != GestureRecognizerState::Ended || ignoreInput) {
        return;
    }
    const glm::vec2 point(aGesture->GetStartFocusX(), aGesture->GetStartFocusY());
    if (IsInExcludedArea(point) || postponeSelect > 0.0f) {
        return;
    }
    OnSelect.Invoke(point);
}

void CameraMotionBehavior::OnStart()
{
    CoreViewBehavior::OnStart();
    // Yaw is taken over from the transform, while pitch and distance start midway between their
    // limits: -1 to 90 gives a pitch of 44.5. Whatever these fields held before is replaced.
    x = Engine::EulerFromQuaternion(GetTransform()->GetRotation()).y;
    y = (rotYLimits.x + rotYLimits.y) * 0.5f;
    z = 0.0f;
    distance = (zoomLimits.x + zoomLimits.y) * 0.5f;
    liveUpdate = false;
}

void CameraMotionBehavior::OnUpdate()
{
    CoreViewBehavior::OnUpdate();
    // Counts updates, not seconds: a value of 3 holds taps back until three updates have passed.
    if (postponeSelect > 0.0f) {
        postponeSelect -= 1.0f;
    }
}

void CameraMotionBehavior::LateUpdate()
{
    if (needsInputUpdate || liveUpdate) {
        UpdateOrientation(true);
        needsInputUpdate = false;
        // Works once, and only together with liveUpdate. UpdateOrientation has already run, so it
        // sees these limits from the next frame on.
        if (liveUpdate && resetLimits) {
            zoomLimits = {0.5f, 10.0f};
            rotXLimits = {-1.0f, 360.0f};
            rotYLimits = {-1.0f, 90.0f};
            resetLimits = false;
        }
    }

    if (screenshotMode) {
        HandleScreenshotKeys();
    }

    // The share of the remaining way covered in this frame. Locked mode keeps 1 and arrives at
    // once; with 0.4 a gap of 1 shrinks to 0.6, 0.36 and 0.216 over three frames, whatever the
    // frame time.
    float t = 1.0f;
    if (isLockedMode) {
        currentDistance = distance;
    } else {
        t = 0.4f; // updateSpeed
        if (touchState == TouchState::Zooming) {
            // The average does the smoothing here, so the current distance follows without easing.
            // Clearing pinchDelta lets frames without a pinch event count as zero, which makes the
            // zoom slow down when the fingers rest.
            pinchSpeedAverage.Add(pinchDelta);
            pinchDelta = 0.0f;
            float zoomed = distance - pinchSpeedAverage.Value();
            if (zoomed < zoomLimits.x) {
                zoomed = zoomLimits.x;
            } else if (zoomed > zoomLimits.y) {
                zoomed = zoomLimits.y;
            }
            distance = zoomed;
            currentDistance = distance;
        } else {
            currentDistance += t * (distance - currentDistance);
        }
    }

    currentRotation = glm::slerp(currentRotation, targetRotation, t);

    glm::vec3 pivot = cameraPosition;
    if (isListMode || is2DCardMode) {
        const float yaw = Yaw(currentRotation);
        // Runs from 0 at zoomRange.x to 1 at zoomRange.y, so the two must differ. A range of 2 to
        // 10 and a distance of 4 give 0.25.
        const float z0 = std::clamp((currentDistance - zoomRange.x) / (zoomRange.y - zoomRange.x), 0.0f, 1.0f);
        float doubled = 2.0f * yaw;
        if (doubled > 360.0f) {
            doubled -= 360.0f;
        }
        // Is 1 at a yaw of 0 or 180 and 0 at 90 or 270; a yaw of 45 gives 0.5.
        const float h = std::fabs((doubled - 180.0f) / 180.0f);
        // In list mode each sign flips where its factor is zero, sX at 90 and 270 and sZ at 0 and
        // 180, so the pivot does not jump while the camera turns.
        const float sX = yaw > 90.0f && yaw < 270.0f ? -1.0f : 1.0f;
        const float sZ = yaw > 0.0f && yaw < 180.0f ? -1.0f : 1.0f;
        if (isListMode) {
            const float m = cameraPositionOffsetListMode;
            // With yaw 45, an offset of 1 and z0 at 0, the pivot moves by 0.5 in x and by -0.25 in
            // z.
            pivot.x += sX * h * m * (1.0f + z0);
            pivot.z += sZ * (1.0f - h) * (0.5f * z0 + 0.5f * m * (1.0f + z0));
        }
        if (is2DCardMode) {
            const float n = cameraPositionOffset2DCardMode;
            pivot.x -= sX * n * (1.0f + z0);
            pivot.z -= sZ * (1.0f - h) * (0.5f * z0 + 0.5f * n * (1.0f + z0));
        }
    }

    currentCameraPosition = EaseTowards(currentCameraPosition, pivot, std::clamp(t, 0.0f, 1.0f));
    // Has to follow the easing and precede the placement, so that the last small step shows in
    // this frame.
    SettleOnTarget();

    glm::vec3 position = currentRotation * glm::vec3(0.0f, 0.0f, -currentDistance) + currentCameraPosition;
    glm::vec3 lookAt = currentCameraPosition;

    // Applies in list mode or when the pivot is exactly above the origin. The closer the camera,
    // the more its x position is spread, by up to a quarter, and the further the look-at point
    // shifts sideways.
    if (isListMode || (pivot.x == 0.0f && pivot.z == 0.0f)) {
        const float u = std::clamp(1.0f - (currentDistance - zoomRange.x) / (zoomRange.y - zoomRange.x), 0.0f, 1.0f);
        float pitch = Pitch(currentRotation);
        // Brings a slight upward tilt such as 350 to -10, so that it counts as low and not as
        // steep in the next step.
        if (pitch > 270.0f) {
            pitch -= 360.0f;
        }
        // Fades the sideways shift out from a pitch of 20 to one of 80 degrees; at 50 half of it
        // is left.
        const float p = std::clamp((pitch - 20.0f) / 60.0f, 0.0f, 1.0f);
        const float w = (Engine::AngleAxis(Yaw(currentRotation), Engine::Axis::Up) * glm::vec3(0.0f, 0.0f, -0.75f)).x;
        position.x *= 1.0f + 0.25f * u;
        lookAt.x += u * w * (1.0f - p);
    }

    Engine::Transform* transform = GetTransform();
    transform->SetPosition(position);
    transform->LookAt(lookAt);
}

void CameraMotionBehavior::SettleOnTarget()
{
    // As EaseTowards: the easing never quite arrives in floats, so within a
    // hair of the target it ends there.
    if (std::fabs(distance - currentDistance) < 1e-5f) {
        currentDistance = distance;
    }
    const glm::quat away = currentRotation - targetRotation;
    // A quaternion and its negative describe the same rotation, so a sum near zero means arrival
    // just as a difference near zero does.
    const glm::quat opposite = currentRotation + targetRotation;
    const auto tiny = [](const glm::quat& aQuat) {
        return std::max({std::fabs(aQuat.x), std::fabs(aQuat.y), std::fabs(aQuat.z), std::fabs(aQuat.w)}) < 1e-6f;
    };
    if (tiny(away) || tiny(opposite)) {
        currentRotation = targetRotation;
    }
}

void CameraMotionBehavior::HandleScreenshotKeys()
{
    static constexpr std::pair<Input::KeyCode, int> Steps[] = {
        {Input::KeyCode::Alpha1, 1}, {Input::KeyCode::Alpha2, 2}, {Input::KeyCode::Alpha3, 3},
        {Input::KeyCode::Alpha4, 4}, {Input::KeyCode::Alpha5, 5}, {Input::KeyCode::Alpha6, 6},
        {Input::KeyCode::Alpha8, 8}, {Input::KeyCode::Alpha9, 9}, {Input::KeyCode::Alpha0, 10},
    };
    bool pressed = false;
    for (const auto& [key, step] : Steps) {
        if (Input::InputState::GetKeyDown(key)) {
            screenshotAngleStep = step;
            pressed = true;
        }
    }
    // 7 starts a series with the step already set. It is the one digit that does not divide 360
    // evenly.
    if (Input::InputState::GetKeyDown(Input::KeyCode::Alpha7)) {
        pressed = true;
    }
    if (pressed && !takeScreenshots) {
        takeScreenshots = true;
        // Forgets an Escape pressed while no series was running, which would otherwise end this
        // one at once.
        cancelScreenshots = false;
        Engine::Log::Info("Start screenshot mode with angle step: " + std::to_string(screenshotAngleStep));
        StartCoroutine(TakeScreenshots());
    }
    if (Input::InputState::GetKeyDown(Input::KeyCode::Escape)) {
        Engine::Log::Info("Cancel screenshot mode!");
        cancelScreenshots = true;
    }
}

std::string CameraMotionBehavior::ScreenshotFolderName(const std::tm& aTime)
{
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so 119 and 2 become 2019 and 03. The time is
    // written with dots because Windows allows no colons in file names.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d at %02d.%02d.%02d", aTime.tm_year + 1900, aTime.tm_mon + 1,
                  aTime.tm_mday, aTime.tm_hour, aTime.tm_min, aTime.tm_sec);
    return text;
}

std::string CameraMotionBehavior::ScreenshotFileName(int aIndex, float aAngle)
{
    char index[32];
    std::snprintf(index, sizeof index, "%03d", aIndex);
    char angle[64];
    // Writes the shortest text that reads back as the same float, without regard to the locale.
    // Index 7 and angle 42.5 give "screenshot_007_angle_42.5.png".
    const auto result = std::to_chars(angle, angle + sizeof angle, aAngle);
    return std::string("screenshot_") + index + "_angle_" + std::string(angle, result.ptr) + ".png";
}

Engine::Routine CameraMotionBehavior::TakeScreenshots()
{
    // Gestures are off during the series, so no drag or pinch can move the camera between two
    // pictures.
    UnregisterGestures();
    Engine::Log::Info("Start take screenshots");
    const float startYaw = screenshotStartPosition.x;
    x = startYaw;
    y = screenshotStartPosition.y;
    distance = screenshotStartPosition.z;
    UpdateOrientation(false);
    PlaceAtOnce();
    co_await Engine::WaitForSeconds{0.5f};

    const std::filesystem::path folder =
        std::filesystem::path(IOUtils::GetAppDataPath()) / "screenshots" / ScreenshotFolderName(DateTime::Now().ToTm());
    // With an error code these calls report failure without throwing out of the coroutine.
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        Engine::Log::Info("create dir: " + folder.string());
        std::filesystem::create_directories(folder, error);
    }
    const int step = std::max(screenshotAngleStep, 1);
    // Whole steps only: 10 gives 36 pictures, while 7 gives 51, the last one 350 degrees from the
    // start. A step below 1 counts as 1.
    const int shots = 360 / step;
    for (int i = 0; i < shots; ++i) {
        if (cancelScreenshots) {
            // After a cancel the remaining rounds pass without waiting, and the steps after the
            // loop still run.
            continue;
        }
        x = startYaw + static_cast<float>(i * step);
        UpdateOrientation(false);
        PlaceAtOnce();
        co_await Engine::WaitForSeconds{0.25f};
        // x is read after UpdateOrientation, so the name holds the clamped yaw that the picture
        // shows.
        const std::string path = (folder / ScreenshotFileName(i, x)).string();
        Engine::Log::Info("Write screenshot: " + path);
        co_await Engine::WaitForEndOfFrame{};
        const bool written = Capture() ? Capture()(path) : ReadScreenToPng(path);
        if (!written) {
            // A failed picture is logged and the series goes on.
            Engine::Log::Warning("Screenshot could not be written: " + path);
        }
        co_await Engine::WaitForSeconds{0.25f};
    }
    co_await Engine::WaitForSeconds{0.5f};
    // Input comes back and the flags are cleared, so that the next digit key can start a new
    // series.
    RegisterGestures();
    takeScreenshots = false;
    cancelScreenshots = false;
}

void CameraMotionBehavior::DescribeProperties(Engine::PropertyTable<CameraMotionBehavior> aTable)
{
    // The base class lists its own properties first, so they stay available on this component.
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Field("isListMode", &CameraMotionBehavior::isListMode)
        .Field("is2DCardMode", &CameraMotionBehavior::is2DCardMode)
        .Field("cameraPositionOffsetListMode", &CameraMotionBehavior::cameraPositionOffsetListMode)
        .Field("cameraPositionOffset2DCardMode", &CameraMotionBehavior::cameraPositionOffset2DCardMode)
        .Field("rotXLimits", &CameraMotionBehavior::rotXLimits)
        .Field("rotYLimits", &CameraMotionBehavior::rotYLimits)
        .Field("zoomLimits", &CameraMotionBehavior::zoomLimits)
        .Field("zoomRange", &CameraMotionBehavior::zoomRange)
        .Field("distance", &CameraMotionBehavior::distance)
        .Field("x", &CameraMotionBehavior::x)
        .Field("y", &CameraMotionBehavior::y)
        .Field("z", &CameraMotionBehavior::z)
        .Field("cameraPosition", &CameraMotionBehavior::cameraPosition)
        .Field("liveUpdate", &CameraMotionBehavior::liveUpdate)
        .Field("resetLimits", &CameraMotionBehavior::resetLimits)
        .Field("screenshotMode", &CameraMotionBehavior::screenshotMode)
        .Field("screenshotAngleStep", &CameraMotionBehavior::screenshotAngleStep)
        .Field("screenshotStartPosition", &CameraMotionBehavior::screenshotStartPosition)
        .Field("directCameraMode", &CameraMotionBehavior::directCameraMode)
        .Field("RotationSpeed", &CameraMotionBehavior::RotationSpeed)
        .Field("ZoomSpeed", &CameraMotionBehavior::ZoomSpeed);
}
