/*
 * Flies the city camera between marker poses as the application's sub-state changes. Registration
 * builds the camera rig from a prefab; the loaded environment then supplies the poses, kept in the
 * camera proxy, and the look targets, kept in three tables by segment. A state update picks a pose
 * and sends MOVE_TO, which this mediator handles itself by starting the flight. The camera
 * component reports the arrival, and only then do look targets, gyro, panning and colliders come
 * on and MOVE_TO_COMPLETE go out. Entering a segment hands over to a separate camera and switches
 * the rig off.
 */
#include "src/worldmap/views/WorldMapViewCameraMediator.h"

#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"
#include "src/worldmap/components/CameraComponent.h"
#include "src/worldmap/components/CameraPanComponent.h"
#include "src/worldmap/components/GyroComponent.h"
#include "src/worldmap/commands/LoadEnvironmentCommand.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/CarouselNote.h"
#include "src/shell/worldmap/notes/InfoNote.h"
#include "src/shell/worldmap/notes/MenuButtonsUINote.h"
#include "src/shell/worldmap/notes/SegmentButtonsUINote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"
#include "src/worldmap/views/WorldMapViewMediator.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/TransformFindRecursiveExtension.h"

#include "platform/audio/AudioListener.h"
#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

#include <array>
#include <cmath>
#include <utility>

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

namespace {

// Tested in this order against a look target's name.
constexpr std::array<std::pair<const char*, Segments>, 11> kLookTargetNames = {{
    {"Vintaro", Segments::VINTARO},
    {"Citiflux", Segments::CITIFLUX},
    {"Circuita", Segments::CIRCUITA},
    {"Streetax", Segments::STREETAX},
    {"Trailwild", Segments::TRAILWILD},
    {"Maxiroll", Segments::MAXIROLLS},
    {"Longhaul", Segments::LONGHAUL},
    {"Quadruns", Segments::QUADRUN},
    {"Dunerig", Segments::DUNERIG},
    {"Workrig", Segments::WORKRIG},
    {"Rallyrig", Segments::RALLYRIG},
}};

// The limit in the carousel, and also the starting value given to the pan component in Setup.
constexpr float kCarouselPanLimit = 10.0f;
constexpr float kPi = 3.14159265358979f;

// Pre-order: the object itself, then its active descendants.
void Collect(Engine::Transform* aTransform, std::vector<Engine::GameObject*>& aOut)
{
    aOut.push_back(aTransform->GetGameObject());
    for (int index = 0; index < aTransform->GetChildCount(); ++index) {
        Engine::Transform* child = aTransform->GetChild(index);
        // An inactive child is skipped with its whole subtree, so look targets below it are not
        // found.
        if (child->GetGameObject()->IsActiveInHierarchy()) {
            Collect(child, aOut);
        }
    }
}

} // namespace

WorldMapViewCameraMediator::WorldMapViewCameraMediator() : Mvc::Mediator(NAME)
{}

// Both listeners capture this mediator, so they must be gone before it is; otherwise the camera
// component could call into a destroyed object.
WorldMapViewCameraMediator::~WorldMapViewCameraMediator()
{
    if (CameraComponent* camera = cameraComponent.Get()) {
        camera->OnMoveToComplete.RemoveListener(_moveCompleteListener);
        camera->OnReInit.RemoveListener(_reInitListener);
    }
}

// Builds the marker's name in the scene: a tag T gives "CamTCarousel". A segment without a tag
// gives an empty name instead of the misleading "CamCarousel".
std::string WorldMapViewCameraMediator::CarouselPositionName(Segments aSegment)
{
    const std::string tag = WorldMapViewMediator::TagOfSegment(aSegment);
    return tag.empty() ? std::string() : "Cam" + tag + "Carousel";
}

std::string WorldMapViewCameraMediator::InfoPositionName(Segments aSegment)
{
    const std::string tag = WorldMapViewMediator::TagOfSegment(aSegment);
    return tag.empty() ? std::string() : "Cam" + tag + "Info";
}

// Gives how far the camera may pan in a segment's info view. Segments not listed, NONE included,
// get the same 10 as the carousel.
float WorldMapViewCameraMediator::InfoPanLimit(Segments aSegment)
{
    switch (aSegment) {
    case Segments::VINTARO:
    case Segments::LONGHAUL:
        return 6.0f;
    case Segments::STREETAX:
        return 5.0f;
    case Segments::CITIFLUX:
        return 8.0f;
    default:
        return 10.0f;
    }
}

Segments WorldMapViewCameraMediator::LookTargetSegment(const std::string& aName)
{
    // A case-sensitive substring test in which the first match wins: "VintaroZoom" gives VINTARO.
    // A name that matches nothing gives NONE, which ReadLookTargets skips.
    for (const auto& [part, segment] : kLookTargetNames) {
        if (aName.find(part) != std::string::npos) {
            return segment;
        }
    }
    return Segments::NONE;
}

// Gives the height from which a camera looking straight down sees OVERVIEW_WIDTH across the
// screen. The visible depth is that width times height over width, and half of it divided by the
// tangent of half the vertical field of view is the distance. At 1920 by 1080 and 90 degrees the
// tangent is 1, so the result is 0.28125 times OVERVIEW_WIDTH. The width must not be zero;
// InitCameraPositions checks this before calling.
float WorldMapViewCameraMediator::OverviewHeight(float aWidth, float aHeight, float aFieldOfView)
{
    return aHeight * (OVERVIEW_WIDTH / aWidth) / (2.0f * std::tan(aFieldOfView * kPi / 180.0f / 2.0f));
}

CameraComponent* WorldMapViewCameraMediator::GetCameraComponent() const
{
    return cameraComponent.Get();
}

CameraPanComponent* WorldMapViewCameraMediator::GetPanComponent() const
{
    return cameraPanComponent.Get();
}

GyroComponent* WorldMapViewCameraMediator::GetGyroComponent() const
{
    return gyroComponent.Get();
}

// A segment without an entry gives null, which the callers have to expect, since a city need not
// have a target of each kind for a segment.
Engine::GameObject* WorldMapViewCameraMediator::Lookup(const TargetTable& aTable, Segments aSegment)
{
    const auto found = aTable.find(aSegment);
    return found == aTable.end() ? nullptr : found->second.Get();
}

Engine::GameObject* WorldMapViewCameraMediator::GetLookTarget(Segments aSegment) const
{
    return Lookup(lookTargets, aSegment);
}

Engine::GameObject* WorldMapViewCameraMediator::GetLookTargetZoom(Segments aSegment) const
{
    return Lookup(lookTargetsZoom, aSegment);
}

Engine::GameObject* WorldMapViewCameraMediator::GetLookTargetInfo(Segments aSegment) const
{
    return Lookup(lookTargetsInfo, aSegment);
}

void WorldMapViewCameraMediator::RegisterHandlers(Handlers& aHandlers)
{
    // MOVE_TO is both sent and handled by this mediator. Flights go through the note and not
    // through a direct call, so that other listeners, such as the title, learn of them too.
    aHandlers.On(BikeloftNotes::APPLICATION_STATE_UPDATED, &WorldMapViewCameraMediator::OnApplicationStateUpdated)
        .On(Note::ENVIRONMENT_LOADED, &WorldMapViewCameraMediator::OnEnvironmentLoaded)
        .On(CameraNote::MOVE_TO, &WorldMapViewCameraMediator::OnMoveTo)
        .On(SegmentButtonsUINote::SEGMENT_BUTTON_CLICKED, [](const Engine::Ref<Engine::GameObject>&) {})
        .On(MenuButtonsUINote::BACK_BUTTON_CLICKED, [] {})
        .On(InfoNote::ON_ENTER_CLICK, [] {})
        .On(CarouselNote::CAROUSEL_DRAG_START, &WorldMapViewCameraMediator::OnCarouselDragStart)
        .On(CarouselNote::CAROUSEL_DRAG_END, &WorldMapViewCameraMediator::OnCarouselDragEnd)
        .On(BikeloftNotes::SEGMENT_CHANGED, &WorldMapViewCameraMediator::OnSegmentChanged);
}

// Only the rig is built at registration. The markers and look targets belong to the city scene and
// are read when ENVIRONMENT_LOADED arrives.
void WorldMapViewCameraMediator::OnRegister()
{
    Mvc::Mediator::OnRegister();
    Setup();
}

void WorldMapViewCameraMediator::Setup()
{
    // Runs before the rig exists, so it silences whichever camera is main at this moment.
    // OnMoveToComplete turns a listener on again.
    SetMainCameraListener(false);
    cameraProxy = Retrieve<CameraProxy>();
    dataProxy = Retrieve<DataProxy>();
    applicationStateProxy = Retrieve<Bikeloft::ApplicationStateProxy>();
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(PREFAB_PATH);
    if (!original) {
        AppLogger::LogWarning("WorldMapViewCameraMediator: no view resource {0}; the city has no camera rig",
                              PREFAB_PATH);
        // The component refs stay empty from here on, and the other methods test them before use.
        return;
    }
    // In the main scene, which no scene change unloads.
    Engine::GameObject* rig = Engine::Instantiate(original, LoadEnvironmentCommand::MainScene());
    // The copy takes the prefab's own name, whatever name Instantiate gave it.
    rig->SetName(original->GetName());
    gameObject = Engine::Ref<Engine::GameObject>(rig);
    auto* camera = rig->AddComponent<CameraComponent>();
    cameraComponent = Engine::Ref<CameraComponent>(camera);
    // The returned ids are kept because the destructor needs them to detach.
    _moveCompleteListener = camera->OnMoveToComplete.AddListener([this] { OnMoveToComplete(); });
    _reInitListener = camera->OnReInit.AddListener([this] { OnReInitCameras(); });
    auto* gyro = rig->AddComponent<GyroComponent>();
    // The gyro stays off until the first arrival starts it, so it cannot turn the camera before
    // there is a pose to turn from.
    gyro->StopGyro();
    gyroComponent = Engine::Ref<GyroComponent>(gyro);
    Engine::Transform* container = TransformFindRecursiveExtension::FindRecursive(rig->GetTransform(), PAN_CONTAINER);
    if (!container) {
        AppLogger::LogWarning("WorldMapViewCameraMediator: the rig has no \"{0}\"; the city cannot be panned",
                              PAN_CONTAINER);
        // The rig still flies without this container; only the pan component stays empty.
        return;
    }
    auto* pan = container->GetGameObject()->AddComponent<CameraPanComponent>();
    pan->maxDistance = kCarouselPanLimit;
    // Panning is off until the first flight has ended; OnMoveToComplete enables it.
    pan->SetEnabled(false);
    cameraPanComponent = Engine::Ref<CameraPanComponent>(pan);
}

// Does nothing when there is no main camera or when that camera carries no listener.
void WorldMapViewCameraMediator::SetMainCameraListener(bool aEnabled) const
{
    Render::Camera* main = Render::Camera::GetMain();
    auto* listener = main ? main->GetGameObject()->GetComponent<Audio::AudioListener>() : nullptr;
    if (listener) {
        listener->SetEnabled(aEnabled);
    }
}

// Reads the state held by the proxy, which may already be newer than the one in the note being
// handled. Without a proxy or a state it gives an empty string, so callers can compare without
// null checks.
std::string WorldMapViewCameraMediator::CurrentSubState() const
{
    const auto& state = applicationStateProxy ? applicationStateProxy->GetState() : nullptr;
    return state ? state->SubState : std::string();
}

void WorldMapViewCameraMediator::OnEnvironmentLoaded(const std::optional<std::string>& aPath)
{
    // A note that carries a path is passed over; only one without a path starts the setup below.
    if (aPath) {
        return;
    }
    InitCameraPositions();
    if (gameObject) {
        gameObject->SetActive(true);
    }
    // Searched for only while the ref is empty, so later loads reuse the object found first.
    if (!segmentCamera) {
        segmentCamera = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(SEGMENT_CAMERA_NAME));
        if (!segmentCamera) {
            AppLogger::LogWarning("WorldMapViewCameraMediator: no \"{0}\" to hand over to in a segment",
                                  SEGMENT_CAMERA_NAME);
        }
    }
    if (segmentCamera && segmentCamera->IsActiveSelf()) {
        segmentCamera->SetActive(false);
    }
    // Read again after each such load, because the tables point to objects of the city scene.
    ReadLookTargets();
}

// Registers each child of the markers object as a camera pose under its own name, after placing
// the overview to fit the screen. It runs on environment load and again when the camera component
// asks for a re-init.
void WorldMapViewCameraMediator::InitCameraPositions()
{
    Engine::GameObject* markers = Engine::GameObject::Find(CAMERAS);
    if (!markers) {
        AppLogger::LogWarning("CameraMediator::SetCameraPositions -> the scene object \"Cameras\" was not found");
        return;
    }
    if (!cameraProxy) {
        return;
    }
    // Emptied first, so a second run replaces the poses instead of adding them twice.
    cameraProxy->ClearCameras();
    Engine::GameObject* centre = Engine::GameObject::Find(WORLD_CENTRE);
    Engine::Transform* parent = markers->GetTransform();
    for (int index = 0; index < parent->GetChildCount(); ++index) {
        Engine::Transform* child = parent->GetChild(index);
        if (child->GetGameObject()->GetName().find("Overview") != std::string::npos) {
            // The zero vector stands for "not worked out yet". The first overview marker sets the
            // position; further overview markers and later runs take it over unchanged, even if
            // the screen size differs by then.
            if (initOverviewCameraPosition == glm::vec3(0.0f)) {
                const Render::Camera* main = Render::Camera::GetMain();
                const float width = static_cast<float>(Engine::Screen::GetWidth());
                const float height = static_cast<float>(Engine::Screen::GetHeight());
                glm::vec3 position = child->GetPosition();
                if (main && width > 0.0f && height > 0.0f) {
                    // Only the height is replaced; x and z stay where the marker was put in the
                    // scene.
                    position.y = OverviewHeight(width, height, main->GetFieldOfView());
                } else {
                    AppLogger::LogWarning("CameraMediator::SetCameraPositions -> no main camera to place the "
                                          "overview by; it keeps its height");
                }
                child->SetPosition(position);
                initOverviewCameraPosition = position;
            } else {
                child->SetPosition(initOverviewCameraPosition);
            }
            if (centre) {
                // Must come after the position is set, since the direction to the centre depends
                // on the new height.
                child->LookAt(centre->GetTransform());
            } else {
                AppLogger::LogWarning("CameraMediator::SetCameraPositions -> no \"{0}\" for the overview to face",
                                      WORLD_CENTRE);
            }
        }
        // Registered by object name, which is what CarouselPositionName and InfoPositionName build
        // for the lookup.
        cameraProxy->AddCameraPosition(child->GetGameObject()->GetName(), child->GetGameObject());
    }
    // Switches off the parent and with it the markers below; the proxy has been given the objects
    // and they go on serving as poses.
    markers->SetActive(false);
}

// Sorts the city's look targets into the plain, zoom and info tables by the words in their names.
// The tables are cleared first, so without the root object they end up empty and do not keep
// targets of an earlier city.
void WorldMapViewCameraMediator::ReadLookTargets()
{
    lookTargets.clear();
    lookTargetsZoom.clear();
    lookTargetsInfo.clear();
    Engine::GameObject* root = Engine::GameObject::Find(LOOK_TARGETS);
    if (!root) {
        AppLogger::LogWarning("WorldMapViewCameraMediator: the city has no \"{0}\"; the areas have no look targets",
                              LOOK_TARGETS);
        return;
    }
    std::vector<Engine::GameObject*> objects;
    Collect(root->GetTransform(), objects);
    for (Engine::GameObject* object : objects) {
        const std::string& name = object->GetName();
        const Segments segment = LookTargetSegment(name);
        if (segment == Segments::NONE) {
            continue;
        }
        // "Vintaro" goes to the plain table, "VintaroInfo" to the info table. Zoom is tested
        // first, so a name with both words counts as zoom.
        TargetTable& table = name.find("Zoom") != std::string::npos   ? lookTargetsZoom
                             : name.find("Info") != std::string::npos ? lookTargetsInfo
                                                                      : lookTargets;
        // The first entry is kept. As Collect lists a parent before its children, a parent
        // "Vintaro" wins over a child "VintaroSign", which only causes the warning.
        if (!table.emplace(segment, Engine::Ref<Engine::GameObject>(object)).second) {
            AppLogger::LogWarning("WorldMapViewCameraMediator: a second look target {0} for {1}; the first stays", name,
                                  SegmentTables::EnumName(segment));
        }
    }
}

void WorldMapViewCameraMediator::OnApplicationStateUpdated(const std::shared_ptr<AppStateVO>& aState)
{
    // Sub-states count only within HOME; in other states the camera is left as it is.
    if (!aState || aState->State != ApplicationState::HOME) {
        return;
    }
    const std::string& subState = aState->SubState;
    if (subState == ApplicationSubState::CITY_READY) {
        if (segmentCamera) {
            segmentCamera->SetActive(false);
        }
        if (gameObject) {
            gameObject->SetActive(true);
        }
        // Ready is only a passing step: the rig is switched on and the overview requested, and the
        // flight starts when that state comes back as an update.
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_OVERVIEW));
    } else if (subState == ApplicationSubState::CITY_OVERVIEW) {
        SetInitialCameraPosition();
    } else if (subState == ApplicationSubState::CITY_PARENT || subState == ApplicationSubState::CITY_CAROUSEL) {
        SetCarouselCameraPosition();
    } else if (subState == ApplicationSubState::CITY_INFO || subState == ApplicationSubState::CITY_DOWNLOAD_SEGMENT) {
        // The download sub-state shares the info pose, so going from info to download keeps the
        // same view.
        SetInfoCameraPosition();
    }
    CameraComponent* camera = cameraComponent.Get();
    if (!camera) {
        return;
    }
    // The overview looks at the whole city, so it has no tilt shift and no targets. The remaining
    // HOME sub-states get the effect, and their targets are set on arrival.
    if (subState == ApplicationSubState::CITY_OVERVIEW || subState == ApplicationSubState::CITY_READY) {
        camera->TiltShiftOff();
        camera->SetTargets(nullptr, nullptr, true);
    } else {
        camera->TiltShiftOn();
    }
}

void WorldMapViewCameraMediator::SetInitialCameraPosition()
{
    // The proxy may have moved on to the carousel while this overview update is still being
    // handled. Going on would clear the segment just chosen and fly away from it.
    if (CurrentSubState() == ApplicationSubState::CITY_CAROUSEL) {
        return;
    }
    Engine::GameObject* overview = cameraProxy ? cameraProxy->GetOverviewCameraPosition(0) : nullptr;
    // The segment is reset even if no overview pose is found, so the data matches the sub-state
    // although the camera stays.
    if (dataProxy) {
        dataProxy->SetCurrentSegment(Segments::NONE, true);
    }
    if (!overview) {
        AppLogger::LogWarning("WorldMapViewCameraMediator: no overview camera position; the camera stays");
        return;
    }
    SendNotification(CameraNote::MOVE_TO, Engine::Ref<Engine::GameObject>(overview));
}

void WorldMapViewCameraMediator::SetCarouselCameraPosition()
{
    // Set before the segment check, so the narrower limit of an info view never carries over into
    // the carousel.
    if (cameraPanComponent) {
        cameraPanComponent->maxDistance = kCarouselPanLimit;
    }
    const Segments segment = dataProxy ? dataProxy->GetCurrentSegment() : Segments::NONE;
    if (segment == Segments::NONE) {
        return;
    }
    const std::string name = CarouselPositionName(segment);
    Engine::GameObject* position = cameraProxy ? cameraProxy->GetCameraPosition(name) : nullptr;
    if (!position) {
        AppLogger::LogWarning("No camera position for: {0}", name);
        return;
    }
    // The marker is turned before the flight starts, so the camera is given the final direction.
    // Without a look target the marker keeps its own direction and the flight still takes place.
    if (Engine::GameObject* look = GetLookTarget(segment)) {
        position->GetTransform()->LookAt(look->GetTransform());
    } else {
        AppLogger::LogWarning("lookTargets does not contain data for segment: {0}", SegmentTables::EnumName(segment));
    }
    SendNotification(CameraNote::MOVE_TO, Engine::Ref<Engine::GameObject>(position));
}

void WorldMapViewCameraMediator::SetInfoCameraPosition()
{
    const Segments segment = dataProxy ? dataProxy->GetCurrentSegment() : Segments::NONE;
    if (cameraPanComponent) {
        cameraPanComponent->maxDistance = kCarouselPanLimit;
        cameraPanComponent->maxDistance = InfoPanLimit(segment);
    }
    if (segment == Segments::NONE) {
        return;
    }
    const std::string name = InfoPositionName(segment);
    Engine::GameObject* position = cameraProxy ? cameraProxy->GetCameraPosition(name) : nullptr;
    if (!position) {
        AppLogger::LogWarning("No camera position for: {0}", name);
        return;
    }
    Engine::GameObject* look = GetLookTargetInfo(segment);
    // Stricter than the carousel: without an info target there is no flight at all.
    if (!look) {
        AppLogger::LogWarning("lookTargetsInfo does not contain data for segment: {0}",
                              SegmentTables::EnumName(segment));
        return;
    }
    position->GetTransform()->LookAt(look->GetTransform());
    SendNotification(CameraNote::MOVE_TO, Engine::Ref<Engine::GameObject>(position));
}

// Works as a pair: OnMoveTo switches the colliders off for the flight and OnMoveToComplete
// switches them on again.
void WorldMapViewCameraMediator::SetRigCollidersEnabled(bool aEnabled)
{
    if (!gameObject) {
        return;
    }
    for (Physics::BoxCollider* collider : gameObject->GetComponentsInChildren<Physics::BoxCollider>(true)) {
        collider->SetEnabled(aEnabled);
    }
}

void WorldMapViewCameraMediator::OnMoveTo(const Engine::Ref<Engine::GameObject>& aTarget)
{
    CameraComponent* camera = cameraComponent.Get();
    if (!aTarget || !camera) {
        return;
    }
    // The rig is off while a segment has the view. A flight refused here also brings no arrival,
    // so MOVE_TO_COMPLETE does not follow.
    if (!gameObject->IsActiveInHierarchy()) {
        AppLogger::LogWarning("WorldMapViewCameraMediator: the rig is off; no flight to {0}", aTarget->GetName());
        return;
    }
    // Comes after the early returns on purpose: a refused flight has no arrival to switch the
    // colliders back on.
    SetRigCollidersEnabled(false);
    if (gyroComponent) {
        gyroComponent->StopGyro();
    }
    camera->MoveTo(aTarget.Get());
    if (cameraProxy) {
        cameraProxy->SetCurrentCameraPosition(aTarget.Get());
    }
    // The targets of the last area are dropped for the flight; OnMoveToComplete sets those of the
    // new one.
    camera->SetTargets(nullptr, nullptr, true);
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("CITY_ZOOM", false, "SFX", "Music", -1.0f));
}

void WorldMapViewCameraMediator::OnMoveToComplete()
{
    SetMainCameraListener(false);
    SetMainCameraListener(true);
    SetRigCollidersEnabled(true);
    const Segments segment = dataProxy ? dataProxy->GetCurrentSegment() : Segments::NONE;
    CameraComponent* camera = cameraComponent.Get();
    // Only the carousel and info views get targets on arrival. The parent and download sub-states
    // keep none, and neither does the overview, where the segment is NONE. A target missing from
    // its table is passed as null.
    if (segment != Segments::NONE && camera) {
        const std::string subState = CurrentSubState();
        if (subState == ApplicationSubState::CITY_CAROUSEL) {
            camera->SetTargets(GetLookTarget(segment), GetLookTargetZoom(segment), true);
        } else if (subState == ApplicationSubState::CITY_INFO) {
            camera->SetTargets(GetLookTargetInfo(segment), GetLookTargetZoom(segment), true);
        }
    }
    if (gyroComponent) {
        gyroComponent->StartGyro();
    }
    if (CameraPanComponent* pan = cameraPanComponent.Get()) {
        // Reset comes before enabling, so panning does not begin with what is left of the previous
        // pose.
        pan->Reset();
        pan->SetEnabled(true);
    }
    // Sent last, so listeners find colliders, gyro and panning already back on.
    SendNotification(CameraNote::MOVE_TO_COMPLETE);
}

void WorldMapViewCameraMediator::OnReInitCameras()
{
    InitCameraPositions();
}

// Hands the view from the city to the segment camera. The rig then stays off until CITY_READY or
// the next environment load switches it on.
void WorldMapViewCameraMediator::OnSegmentChanged(const std::shared_ptr<SegmentVO>& aSegment)
{
    if (!aSegment) {
        return;
    }
    if (segmentCamera) {
        if (auto* listener = segmentCamera->GetComponent<Audio::AudioListener>()) {
            // Enabled before the camera object is activated, so sound is heard from the segment
            // camera as soon as it is on.
            listener->SetEnabled(true);
        }
        segmentCamera->SetActive(true);
    }
    if (gameObject) {
        gameObject->SetActive(false);
    }
}

void WorldMapViewCameraMediator::OnSwipeGesture(Input::GestureRecognizer* aGesture)
{
    // Without registered poses there is no previous or next one to ask for.
    if (!aGesture || !cameraProxy || cameraProxy->GetCameraPositionsCount() == 0) {
        return;
    }
    Engine::GameObject* position = nullptr;
    // The sign of the horizontal speed gives the direction: -120 goes to the previous pose, 120 to
    // the next, and exactly 0 does nothing.
    if (aGesture->GetVelocityX() < 0.0f) {
        position = cameraProxy->GetPreviousCameraPosition();
    } else if (aGesture->GetVelocityX() > 0.0f) {
        position = cameraProxy->GetNextCameraPosition();
    }
    if (position) {
        SendNotification(CameraNote::MOVE_TO, Engine::Ref<Engine::GameObject>(position));
    }
}

// Keeps a drag on the carousel from moving the camera as well. OnCarouselDragEnd must follow, or
// panning stays disabled.
void WorldMapViewCameraMediator::OnCarouselDragStart()
{
    if (cameraPanComponent) {
        cameraPanComponent->DisablePanning();
    }
}

void WorldMapViewCameraMediator::OnCarouselDragEnd()
{
    if (cameraPanComponent) {
        cameraPanComponent->EnablePanning();
    }
}

} // namespace WorldMapView
