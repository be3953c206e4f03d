/*
 * Switches between the city's camera and the segment camera as the application state changes, and
 * places the city's camera at once where a move is asked for. A loaded environment first supplies
 * the marker objects, which go into CameraProxy. State updates then pick a marker from there and
 * send it as a MOVE_TO note, which OnMoveTo in this same class answers by placing the camera and
 * sending MOVE_TO_COMPLETE. Without a marker no move is sent, and without the city camera, which
 * ShowCity creates, a move is ignored.
 */
#include "src/worldmap/views/CameraStandInMediator.h"

#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"
#include "src/worldmap/views/WorldMapViewMediator.h"
#include "src/worldmap/notes/CameraNote.h"
#include "src/worldmap/notes/WorldMapViewNote.h"

#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/ApplicationSubState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

#include <cmath>

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

namespace {

// Wide enough for the whole city, which is about 350 units across.
constexpr float kFarClipPlane = 2000.0f;
constexpr float kFieldOfView = 40.0f;
constexpr float kCityWidth = 350.0f;

} // namespace

CameraStandInMediator::CameraStandInMediator() : Mvc::Mediator(NAME)
{}

CameraStandInMediator::~CameraStandInMediator()
{
    // ShowCity keeps this camera across scene loads, so it has to be destroyed here.
    if (_cityCamera) {
        Engine::Destroy(_cityCamera.Get());
    }
}

void CameraStandInMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED, &CameraStandInMediator::OnApplicationStateUpdated)
        .On(Note::ENVIRONMENT_LOADED, &CameraStandInMediator::OnEnvironmentLoaded)
        .On(CameraNote::MOVE_TO, &CameraStandInMediator::OnMoveTo);
}

void CameraStandInMediator::OnEnvironmentLoaded(const std::optional<std::string>& aPath)
{
    // Only the note without a path is handled; one that carries a path leaves the stored positions
    // as they are.
    if (aPath) {
        return;
    }
    auto* cameras = Retrieve<CameraProxy>();
    Engine::GameObject* markers = Engine::GameObject::Find(CAMERAS);
    if (!cameras || !markers) {
        AppLogger::LogWarning("CameraMediator::SetCameraPositions -> the scene object \"Cameras\" was not found");
        return;
    }
    // Cleared only after both lookups succeeded, so a failed lookup leaves the earlier positions
    // in place.
    cameras->ClearCameras();
    Engine::Transform* parent = markers->GetTransform();
    for (int index = 0; index < parent->GetChildCount(); ++index) {
        Engine::GameObject* child = parent->GetChild(index)->GetGameObject();
        cameras->AddCameraPosition(child->GetName(), child);
    }
    markers->SetActive(false);
}

void CameraStandInMediator::OnApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    if (!aState) {
        return;
    }
    if (aState->State != ApplicationState::HOME) {
        ShowCity(false);
        return;
    }
    const std::string& subState = aState->SubState;
    auto* cameras = Retrieve<CameraProxy>();
    if (subState == ApplicationSubState::CITY_READY) {
        ShowCity(true);
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_OVERVIEW));
        if (Engine::GameObject* overview = cameras ? cameras->GetOverviewCameraPosition(0) : nullptr) {
            SendNotification(CameraNote::MOVE_TO, Engine::Ref<Engine::GameObject>(overview));
        }
        return;
    }
    // The city reopened on a segment's carousel (back from its showroom) or
    // info: the camera at that area's position, at once.
    const bool carousel =
        subState == ApplicationSubState::CITY_CAROUSEL || subState == ApplicationSubState::CITY_PARENT;
    const bool info =
        subState == ApplicationSubState::CITY_INFO || subState == ApplicationSubState::CITY_DOWNLOAD_SEGMENT;
    auto* data = Retrieve<DataProxy>();
    // Any other sub-state, or a city whose environment root is not there, leaves both cameras as
    // they were.
    if ((!carousel && !info) || !data || !cameras ||
        !Engine::GameObject::Find(WorldMapViewMediator::ENVIRONMENT_ROOT)) {
        return;
    }
    ShowCity(true);
    const std::string tag = WorldMapViewMediator::TagOfSegment(data->GetCurrentSegment());
    // The name is put together from the segment's tag: a tag "X" gives "CamXCarousel" or
    // "CamXInfo".
    if (Engine::GameObject* position = cameras->GetCameraPosition("Cam" + tag + (carousel ? "Carousel" : "Info"))) {
        SendNotification(CameraNote::MOVE_TO, Engine::Ref<Engine::GameObject>(position));
    }
}

void CameraStandInMediator::OnMoveTo(const Engine::Ref<Engine::GameObject>& aTarget)
{
    if (!aTarget || !_cityCamera) {
        return;
    }
    Engine::Transform* camera = _cityCamera->GetTransform();
    // A copy, so raising it for the overview does not move the marker.
    glm::vec3 position = aTarget->GetTransform()->GetPosition();
    const float width = static_cast<float>(Engine::Screen::GetWidth());
    const float height = static_cast<float>(Engine::Screen::GetHeight());
    // Half the 40 degree field is 20, with a tangent of about 0.364. On a 1920 x 1080 screen 350
    // units of width mean 196.9 of height, so the camera goes to 196.9 / 0.728, about 270; upright
    // at 1080 x 1920 it goes to about 855. A zero screen size keeps the marker's own height.
    if (width > 0.0f && height > 0.0f && aTarget->GetName().find("Overview") != std::string::npos) {
        // The height at which a camera looking straight down shows the city's
        // width across the screen.
        position.y = height * (kCityWidth / width) / (2.0f * std::tan(kFieldOfView * 3.14159265f / 360.0f));
    }
    camera->SetPosition(position);
    // The overview faces the city's centre, an area's positions its look target.
    std::string target = WORLD_CENTRE;
    auto* data = Retrieve<DataProxy>();
    if (data && aTarget->GetName().find("Overview") == std::string::npos &&
        data->GetCurrentSegment() != Segments::NONE) {
        const bool info = aTarget->GetName().find("_Info") != std::string::npos;
        target = DataProxy::GetNameFromSegment(data->GetCurrentSegment()) + (info ? "_LookTarget_Info" : "_LookTarget");
    }
    // With no such object the camera keeps the rotation it had.
    if (Engine::GameObject* look = Engine::GameObject::Find(target)) {
        camera->LookAt(look->GetTransform());
    }
    if (auto* cameras = Retrieve<CameraProxy>()) {
        cameras->SetCurrentCameraPosition(aTarget.Get());
    }
    SendNotification(CameraNote::MOVE_TO_COMPLETE);
}

void CameraStandInMediator::ShowCity(bool aShow)
{
    // Looked up before it is switched off and then kept, so that it can be switched on again
    // later.
    if (!_segmentCamera) {
        _segmentCamera = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(SEGMENT_CAMERA_NAME));
    }
    // Hiding does not create the camera; the first show does.
    if (aShow && !_cityCamera) {
        Engine::GameObject* object = Engine::GameObject::Create(MAIN_CAMERA_NAME);
        Engine::DontDestroyOnLoad(object);
        auto* camera = object->AddComponent<Render::Camera>();
        camera->SetMain(true);
        camera->SetFieldOfView(kFieldOfView);
        camera->SetFarClipPlane(kFarClipPlane);
        _cityCamera = Engine::Ref<Engine::GameObject>(object);
    }
    if (_cityCamera) {
        _cityCamera->SetActive(aShow);
    }
    if (_segmentCamera) {
        _segmentCamera->SetActive(!aShow);
    }
}

} // namespace WorldMapView
