#pragma once

#include "src/catalogue/Segments.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Render {
class Camera;
}
class GarageProfileAccess;

// The off-screen studio on the root of a segment's "StudioSetup" template:
// it takes the model loader's bike, renders the comparison thumbnail with
// "CompareCamera" and, for a garage slot, the garage thumbnail with "Camera"
// at that slot's reference point, writes them with the slot's "bike.pos" and
// then closes, reporting once through OnAllScreenshotsCompleted. One studio
// serves one configuration and destroys itself when done.
class CameraStudioController : public Engine::ComponentT<CameraStudioController> {
public:
    static void DescribeProperties(Engine::PropertyTable<CameraStudioController> aTable);

    enum class STATES {
        IDLE = 0,
        RUNNING = 1,
        TAKING_SCREENSHOT = 2,
        TAKING_COMPARE_SCREENSHOT = 3,
        WAIT_FOR_SCREENSHOT = 4,
        CLOSING = 5,
        CLOSED = 6,
    };
    using OnAllScreenshotsCompletedType = std::function<void()>;

    static constexpr const char* CAMERA_PATH = "Camera";
    static constexpr const char* COMPARE_CAMERA_PATH = "CompareCamera";
    static constexpr const char* REFERENCE_POINT_PREFIX = "BikeReferencePoint_";
    static constexpr const char* COMPARE_REFERENCE_POINT_PATH = "BikeReferencePoint_compare/bike";
    // Where the studio stands, away from every showroom.
    static constexpr float STUDIO_X = 1000.0f;
    static constexpr float COMPARE_MAX_WIDTH = 512.0f;
    // A point that stays missing this many frames closes the studio without it.
    static constexpr int MAX_PLACEMENT_FRAMES = 30;

    int ReferencePointCount = 8;
    OnAllScreenshotsCompletedType OnAllScreenshotsCompleted;
    float screenshotMultplier = 1.0f;
    bool destroyModelOnClose = false;
    // The garage picture's width over its height (0: the screen's). The
    // garage view stretches its picture over the whole screen, so "Camera"
    // sees the slots with the picture's aspect whatever the screen's: its
    // render, stretched the same way, then meets the picture's spots.
    float pictureAspect = 0.0f;

    CameraStudioController() = default;
    // Copied by its property table (Instantiate): a copy is a new studio: it finds its own points and cameras
    // on waking.
    CameraStudioController(const CameraStudioController&) = delete;

    Segments GetSegmentId() const { return _segmentId; }
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }
    STATES GetState() const { return _state; }
    int GetSlotIndex() const { return _slotIndex; }

    void Run(int aSlot);
    // The model loader's bike, held by "Camera"; null without one.
    Engine::GameObject* GetCurrentBikeModel();
    bool PositionBikeForScreenshot(int aSlot);
    bool PositionBikeForCompareScreenshot();
    void ResetPosition(int aSlot);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static Engine::Routine TakeScreenshot(CameraStudioController* aSelf);
    static Engine::Routine TakeCompareScreenshot(CameraStudioController* aSelf);
    // The render size: the screen times the multiplier, truncated.
    int CaptureWidth() const;
    int CaptureHeight() const;
    bool AttachBike(Engine::GameObject* aPoint);
    void TakingScreenshot();
    void Close();
    void FreeMemory();

    STATES _state = STATES::IDLE;
    int _slotIndex = -1;
    Engine::Ref<Engine::GameObject> _bikeModel;
    Engine::Ref<Render::Camera> _camera;
    Engine::Ref<Render::Camera> _compareCamera;
    std::vector<Engine::Ref<Engine::GameObject>> _bikeRefPoints;
    GarageProfileAccess* _userProfileProxy = nullptr;
    bool _screenshotDone = false;
    bool _compareScreenshotDone = false;
    Segments _segmentId = Segments::NONE;
    int _placementFailures = 0;

protected:
    // A copy keeps the segment it was set to, besides its properties.
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &CameraStudioController::_segmentId);
    }
};
