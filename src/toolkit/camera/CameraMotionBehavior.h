#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/toolkit/camera/CameraTargetTable.h"
#include "src/toolkit/input/Delegate.h"
#include "src/toolkit/camera/FloatAverage.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <any>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Input {
class GestureRecognizer;
}
namespace UI {
class RectTransform;
}

// The camera of every bike scene: it orbits a pivot, turns with one-finger
// pans, moves nearer or farther with pinches and reports taps as screen
// points. Targets set where it looks and how far it may turn and zoom; two
// offset modes move the pivot aside for the configurator's list menu and 2D
// part cards. A developer mode turns around the bike and writes a screenshot
// per angle step.
class CameraMotionBehavior : public Engine::ComponentT<CameraMotionBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<CameraMotionBehavior> aTable);
    enum class TouchState : int { Idle = 0, Zooming = 1, Dragging = 2 };

    using OnSelectDelegate = MulticastDelegate<glm::vec2>;
    using OnInteractType = MulticastDelegate<>;
    // Writes the current screen as a PNG file; true on success.
    using ScreenCapture = std::function<bool(const std::string& aPath)>;

    CameraMotionBehavior() = default;
    ~CameraMotionBehavior() override;

    // Scene settings (defaults as the bike scenes expect them).
    bool isListMode = false;
    bool is2DCardMode = false;
    float cameraPositionOffsetListMode = 0.5f;
    float cameraPositionOffset2DCardMode = 0.2f;
    glm::vec2 rotXLimits{0.0f, 360.0f};
    glm::vec2 rotYLimits{5.0f, 90.0f};
    glm::vec2 zoomLimits{2.5f, 5.0f};
    glm::vec2 zoomRange{1.3f, 5.0f};
    float distance = 4.0f;
    // The showroom floor's height: the camera keeps floorClearance above it
    // whatever its pitch limits allow.
    float floorHeight = 0.0f;
    float floorClearance = 0.05f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    glm::vec3 cameraPosition{0.0f};
    bool liveUpdate = false;
    bool resetLimits = false;
    bool screenshotMode = false;
    int screenshotAngleStep = 36;
    glm::vec3 screenshotStartPosition{0.0f, 5.0f, 3.0f};
    // Stored for the consumer app's camera mediator; the camera never reads it.
    std::vector<std::any> CurrentPartTypes;
    float currentDistance = 4.0f;
    glm::vec3 currentCameraPosition{0.0f};
    glm::vec3 targetAtt{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool needsInputUpdate = false;
    bool isLockedMode = false;
    bool takeScreenshots = false;
    bool cancelScreenshots = false;
    float pinchDelta = 0.0f;
    float startScaleMultiplier = 0.0f;
    TouchState touchState = TouchState::Idle;
    FloatAverage pinchSpeedAverage{5, 1.0f};
    bool ignoreInput = false;
    OnSelectDelegate OnSelect;
    OnInteractType OnRotate;
    OnInteractType OnZoom;
    float postponeSelect = 0.0f;
    bool directCameraMode = false;
    float RotationSpeed = 1.0f;
    float ZoomSpeed = 1.0f;

    void SetCameraTarget(const std::optional<CameraTargetTable>& aTarget);
    void SetIgnoreInput(bool aIgnore) { ignoreInput = aIgnore; }

    void AddExcludeInputArea(const std::string& aName, UI::RectTransform* aElement);
    void RemoveExcludeInputArea(const std::string& aName);
    void RemoveAllExcludeInputAreas();
    bool IsInExcludedArea(glm::vec2 aScreenPoint) const;

    void RegisterGestures();
    void UnregisterGestures();
    // Adds (aListen) or removes the scene's gesture handlers.
    void WireGestures(bool aListen);

    static float ClampAngle(float aAngle, float aMin, float aMax);
    // The pitch range (degrees) that keeps a camera aDistance from a pivot
    // at aPivotHeight at least aClearance above a floor at aFloorHeight,
    // inside aLimits: below the lowest pitch it would go under the floor,
    // above the highest over the top and under it on the far side.
    static glm::vec2 PitchRangeAboveFloor(glm::vec2 aLimits, float aPivotHeight, float aDistance, float aFloorHeight,
                                          float aClearance);

    // Where turntable screenshots go; the default reads the screen back.
    static void SetScreenCapture(ScreenCapture aCapture);

    // The gesture handlers (public so views and tests can feed them).
    void OnPanGesture(Input::GestureRecognizer* aGesture);
    void OnPinchGesture(Input::GestureRecognizer* aGesture);
    void OnTapGesture(Input::GestureRecognizer* aGesture);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Folder name of a turntable run started at aTime: "2026-12-20 at 09.15.42".
    static std::string ScreenshotFolderName(const std::tm& aTime);
    // "screenshot_007_angle_252.png"
    static std::string ScreenshotFileName(int aIndex, float aAngle);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateOrientation(bool aEase);
    void PlaceAtOnce();
    void HandleScreenshotKeys();
    // Ends the easing of distance and rotation within a hair of the target.
    void SettleOnTarget();
    Engine::Routine TakeScreenshots();

    std::map<std::string, Engine::Ref<UI::RectTransform>> _excludeInputAreas;
};
