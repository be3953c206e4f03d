/*
 * Photographs one bike for one garage slot by stepping a state machine across frames. Run takes
 * the model loader's bike and sets RUNNING, Update picks the next step, and LateUpdate places the
 * bike at a reference point and starts a capture routine. Each routine raises its done flag and
 * hands the state back to RUNNING, so the comparison picture comes first and the slot's picture
 * second. With both flags raised, Close drops the references, and a later Update reports
 * completion and destroys the studio. Awake must come before Run, because it collects the points
 * and cameras and sets IDLE.
 */
#include "src/garage/components/CameraStudioController.h"

#include "src/assets/ModelLoaderProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/garage/capture/CameraScreenShotController.h"
#include "src/services/GarageProfileAccess.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

void CameraStudioController::DescribeProperties(Engine::PropertyTable<CameraStudioController> aTable)
{
    aTable.Field("ReferencePointCount", &CameraStudioController::ReferencePointCount)
        .Field("screenshotMultplier", &CameraStudioController::screenshotMultplier)
        .Field("destroyModelOnClose", &CameraStudioController::destroyModelOnClose)
        .Field("pictureAspect", &CameraStudioController::pictureAspect);
}

void CameraStudioController::Awake()
{
    Engine::Transform* root = GetTransform();
    // The clamp keeps a negative count from turning into a huge unsigned size. With the default
    // count of 8 the list holds indices 0 to 7, and an entry whose point is missing stays an empty
    // reference, which AttachBike later refuses.
    _bikeRefPoints.assign(static_cast<std::size_t>(std::max(0, ReferencePointCount)), {});
    for (int i = 0; i < ReferencePointCount; ++i) {
        Engine::Transform* point = root->Find(REFERENCE_POINT_PREFIX + std::to_string(i) + "/bike");
        if (point) {
            _bikeRefPoints[static_cast<std::size_t>(i)] = Engine::Ref<Engine::GameObject>(point->GetGameObject());
            point->GetGameObject()->SetActive(false);
        }
    }
    // A missing object and a missing camera component both end as an empty reference; the capture
    // routines test it and log the path instead of rendering.
    const auto cameraAt = [root](const char* aPath) {
        Engine::Transform* object = root->Find(aPath);
        return Engine::Ref<Render::Camera>(object ? object->GetGameObject()->GetComponent<Render::Camera>() : nullptr);
    };
    _camera = cameraAt(CAMERA_PATH);
    _compareCamera = cameraAt(COMPARE_CAMERA_PATH);
    _state = STATES::IDLE;
}

void CameraStudioController::Start()
{
    Engine::Transform* root = GetTransform();
    // glm::quat takes w first, so these four values are the identity rotation.
    root->SetPositionAndRotation(glm::vec3(STUDIO_X, 0.0f, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    root->SetLocalScale(glm::vec3(1.0f));
    Engine::Resources::UnloadUnusedAssets();
}

void CameraStudioController::Run(int aSlot)
{
    // _slotIndex keeps its slot until the studio is torn down, so a repeated request for that slot
    // can't clear the flags of a shot in progress.
    if (aSlot == _slotIndex) {
        AppLogger::LogWarning("Already working on screenshot for index: {0}", aSlot);
        return;
    }
    Engine::GameObject* bike = GetCurrentBikeModel();
    _bikeModel = Engine::Ref<Engine::GameObject>(bike);
    _slotIndex = aSlot;
    _screenshotDone = false;
    _compareScreenshotDone = false;
    _placementFailures = 0;
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    GarageProfileAccess* profile =
        facade ? facade->RetrieveProxy<GarageProfileAccess>(GarageProfileAccess::PROXY_NAME) : nullptr;
    if (profile && bike) {
        _userProfileProxy = profile;
        _state = STATES::RUNNING;
    } else {
        AppLogger::LogWarning("CameraStudioController: {0} for slot {1}; closing",
                              bike ? "no profile store" : "no bike", aSlot);
        // Closing instead of returning lets a run that can't start still pass through Close and
        // CLOSED, so OnAllScreenshotsCompleted is called and its owner isn't left waiting.
        _state = STATES::CLOSING;
    }
}

// Besides looking the bike up, this moves it to the local origin of the "Camera" object, so a call
// changes the scene. Without that object the bike is returned where it was.
Engine::GameObject* CameraStudioController::GetCurrentBikeModel()
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    auto* loader = facade ? facade->Retrieve<ModelLoaderProxy>() : nullptr;
    Engine::GameObject* bike = loader ? loader->GetCurrentBike() : nullptr;
    Engine::Transform* holder = GetTransform()->Find(CAMERA_PATH);
    if (bike && holder) {
        bike->GetTransform()->SetParent(holder, false);
        bike->GetTransform()->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return bike;
}

// The last step of both placements. It returns false before touching the scene when the point or
// the bike is absent, and TakingScreenshot counts that as a failed frame.
bool CameraStudioController::AttachBike(Engine::GameObject* aPoint)
{
    Engine::GameObject* bike = _bikeModel.Get();
    if (!aPoint || !bike) {
        return false;
    }
    aPoint->SetActive(true);
    bike->GetTransform()->SetParent(aPoint->GetTransform(), false);
    bike->GetTransform()->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

bool CameraStudioController::PositionBikeForCompareScreenshot()
{
    Engine::Transform* point = GetTransform()->Find(COMPARE_REFERENCE_POINT_PATH);
    return AttachBike(point ? point->GetGameObject() : nullptr);
}

bool CameraStudioController::PositionBikeForScreenshot(int aSlot)
{
    if (aSlot < 0 || aSlot >= static_cast<int>(_bikeRefPoints.size())) {
        return false;
    }
    return AttachBike(_bikeRefPoints[static_cast<std::size_t>(aSlot)].Get());
}

void CameraStudioController::ResetPosition(int aSlot)
{
    if (aSlot >= 0 && aSlot < static_cast<int>(_bikeRefPoints.size())) {
        if (Engine::GameObject* point = _bikeRefPoints[static_cast<std::size_t>(aSlot)].Get()) {
            point->SetActive(false);
        }
    }
}

void CameraStudioController::Update()
{
    switch (_state) {
    case STATES::RUNNING:
        // A full run passes here three times: after Run, after the comparison shot, and after the
        // slot's shot, when both flags are set and closing begins.
        _state = _screenshotDone && _compareScreenshotDone ? STATES::CLOSING : STATES::TAKING_SCREENSHOT;
        break;
    case STATES::CLOSING:
        Close();
        break;
    case STATES::CLOSED: {
        // Leaving CLOSED before the callback runs keeps completion from being reported twice.
        _state = STATES::IDLE;
        // Taken first: the callback may start the next studio in this step.
        const OnAllScreenshotsCompletedType completed = OnAllScreenshotsCompleted;
        if (completed) {
            completed();
        }
        GetGameObject()->SetActive(false);
        Engine::Destroy(GetGameObject());
        _slotIndex = -1;
        break;
    }
    default:
        break;
    }
}

void CameraStudioController::LateUpdate()
{
    if (_state == STATES::TAKING_SCREENSHOT) {
        TakingScreenshot();
    }
}

void CameraStudioController::TakingScreenshot()
{
    bool started = false;
    if (!_compareScreenshotDone) {
        if (PositionBikeForCompareScreenshot()) {
            AppLogger::Log("Create compare screenshot for {0}", _slotIndex);
            // The waiting state keeps LateUpdate from launching a second capture; the routine
            // itself ends it by setting RUNNING.
            _state = STATES::WAIT_FOR_SCREENSHOT;
            StartCoroutine(TakeCompareScreenshot(this));
            started = true;
        }
    } else if (!_screenshotDone) {
        // A slot past the garage's end gets just the comparison picture: with 8 slots, index 8
        // marks the second shot done without taking it. Without a profile the count is 0, so slot
        // 0 is skipped too.
        if (_slotIndex >= (_userProfileProxy ? _userProfileProxy->GetGarageSlotCount(_segmentId) : 0)) {
            _screenshotDone = true;
            _state = STATES::RUNNING;
            return;
        }
        if (PositionBikeForScreenshot(_slotIndex)) {
            AppLogger::Log("Create screenshot for {0}", _slotIndex);
            _state = STATES::WAIT_FOR_SCREENSHOT;
            StartCoroutine(TakeScreenshot(this));
            started = true;
        }
    }
    if (started) {
        // Each of the two pictures thus gets its own allowance of failed frames.
        _placementFailures = 0;
        return;
    }
    // A point the template lacks stays missing: give up on this bike rather
    // than hold the session (and its indicator) for ever.
    if (++_placementFailures >= MAX_PLACEMENT_FRAMES) {
        AppLogger::LogWarning("CameraStudioController: no place for the bike of slot {0} after {1} frames; closing",
                              _slotIndex, MAX_PLACEMENT_FRAMES);
        _state = STATES::CLOSING;
    }
}

int CameraStudioController::CaptureWidth() const
{
    // The cast drops the fraction: a screen 1365 pixels wide at a multiplier of 0.5 gives 682.5
    // and so 682.
    return static_cast<int>(static_cast<float>(Engine::Screen::GetWidth()) * screenshotMultplier);
}

int CameraStudioController::CaptureHeight() const
{
    return static_cast<int>(screenshotMultplier * static_cast<float>(Engine::Screen::GetHeight()));
}

Engine::Routine CameraStudioController::TakeCompareScreenshot(CameraStudioController* aSelf)
{
    co_await Engine::WaitForEndOfFrame{};
    const int width = aSelf->CaptureWidth();
    const int height = aSelf->CaptureHeight();
    if (Render::Camera* camera = aSelf->_compareCamera.Get()) {
        CameraScreenShotController::ScreenshotRenderVO shot =
            CameraScreenShotController::RenderScreenshot(*camera, width, height, false);
        if (shot.Render) {
            const int oldWidth = shot.Render->GetWidth();
            const int oldHeight = shot.Render->GetHeight();
            const int newWidth = std::min(static_cast<int>(COMPARE_MAX_WIDTH), oldWidth);
            // Keeps the proportions at the capped width: a 1920x1080 render becomes 512 wide and
            // 1080 / 1920 * 512 = 288 high. The division is done in float, since in integers it
            // would give 0 for a landscape render.
            const int newHeight = static_cast<int>(std::floor(
                static_cast<float>(oldHeight) / static_cast<float>(oldWidth) * static_cast<float>(newWidth)));
            shot.Render->Scale(newWidth, newHeight);
            AppLogger::Log("resize compare to {0}x{1} from: {2}x{3}", newWidth, newHeight, oldWidth, oldHeight);
            if (aSelf->_userProfileProxy) {
                CameraScreenShotController::SaveTexture2DToFile(
                    *shot.Render, aSelf->_userProfileProxy->GetFileForCompareScreenshot(
                                      aSelf->_segmentId, aSelf->_slotIndex, aSelf->_slotIndex));
            }
        }
    } else {
        AppLogger::LogWarning("CameraStudioController: the studio has no \"{0}\"", COMPARE_CAMERA_PATH);
    }
    co_await Engine::WaitForSeconds{0.2};
    aSelf->FreeMemory();
    // Set even when the camera was missing or nothing was rendered, so the studio moves on without
    // this picture instead of trying again.
    aSelf->_compareScreenshotDone = true;
    aSelf->_state = STATES::RUNNING;
}

Engine::Routine CameraStudioController::TakeScreenshot(CameraStudioController* aSelf)
{
    co_await Engine::WaitForEndOfFrame{};
    const int width = aSelf->CaptureWidth();
    const int height = aSelf->CaptureHeight();
    if (Render::Camera* camera = aSelf->_camera.Get()) {
        const CameraScreenShotController::ScreenshotRenderVO shot =
            CameraScreenShotController::RenderScreenshot(*camera, width, height, true, aSelf->pictureAspect);
        if (shot.Render && aSelf->_userProfileProxy) {
            const int slot = aSelf->_slotIndex;
            CameraScreenShotController::SaveTexture2DToFile(
                *shot.Render, aSelf->_userProfileProxy->GetFileForBikeScreenshot(aSelf->_segmentId, slot, slot));
            // bike.pos measures the crop's top edge from the top of the render.
            aSelf->_userProfileProxy->SaveBikeScreenshotPosition(
                slot, aSelf->_segmentId, shot.Crop.x, static_cast<float>(height) - shot.Crop.height - shot.Crop.y,
                shot.Crop.width, shot.Crop.height, aSelf->screenshotMultplier);
        }
    } else {
        AppLogger::LogWarning("CameraStudioController: the studio has no \"{0}\"", CAMERA_PATH);
    }
    aSelf->ResetPosition(aSelf->_slotIndex);
    co_await Engine::WaitForSeconds{0.2};
    aSelf->FreeMemory();
    aSelf->_screenshotDone = true;
    aSelf->_state = STATES::RUNNING;
}

void CameraStudioController::Close()
{
    // DestroyImmediate removes the bike at once, before the completion callback runs in a later
    // Update. A bike that is kept is not detached here and stays under its current parent.
    if (destroyModelOnClose) {
        if (Engine::GameObject* bike = _bikeModel.Get()) {
            Engine::DestroyImmediate(bike);
        }
    }
    _bikeModel.Reset();
    _camera.Reset();
    _compareCamera.Reset();
    _bikeRefPoints.clear();
    _userProfileProxy = nullptr;
    FreeMemory();
    _state = STATES::CLOSED;
}

void CameraStudioController::FreeMemory()
{
    Engine::Resources::UnloadUnusedAssets();
}
