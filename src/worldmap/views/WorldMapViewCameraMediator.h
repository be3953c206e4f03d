#pragma once

#include "src/catalogue/Segments.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

class CameraProxy;
class DataProxy;
class SegmentVO;
namespace Bikeloft {
class AppStateVO;
class ApplicationStateProxy;
} // namespace Bikeloft
namespace Input {
class GestureRecognizer;
}

namespace WorldMapView {

class CameraComponent;
class CameraPanComponent;
class GyroComponent;

// The world map's camera rig ("Prefabs/Camera"): reads the city's camera
// positions and look targets when the city loads, flies to the position of
// each sub-state of "Home" and hands over to the main scene's "Main Camera"
// when a segment is entered. Registered last of the world-map mediators,
// so it hears every notification after them.
class WorldMapViewCameraMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "WorldMapViewCameraMediator";
    static constexpr const char* MAIN_CAMERA_NAME = "World Map Main Camera";
    static constexpr const char* PREFAB_PATH = "Prefabs/Camera";
    static constexpr const char* SEGMENT_CAMERA_NAME = "Main Camera";
    static constexpr const char* CAMERAS = "Cameras";
    static constexpr const char* WORLD_CENTRE = "World Centre";
    static constexpr const char* LOOK_TARGETS = "LookTargets";
    static constexpr const char* PAN_CONTAINER = "Pan Container";

    // The city's width that the overview shows across the screen.
    static constexpr float OVERVIEW_WIDTH = 350.0f;

    WorldMapViewCameraMediator();
    ~WorldMapViewCameraMediator() override;

    void OnRegister() override;

    // "Cam_CR_Carousel" for CIRCUITA; "" for NONE.
    static std::string CarouselPositionName(Segments aSegment);
    static std::string InfoPositionName(Segments aSegment);
    // The pan limit at the segment's info position.
    static float InfoPanLimit(Segments aSegment);
    // The segment a look target's name belongs to, by the first name part it holds.
    static Segments LookTargetSegment(const std::string& aName);
    // The overview's height for a screen of aWidth x aHeight and a vertical
    // field of view of aFieldOfView degrees.
    static float OverviewHeight(float aWidth, float aHeight, float aFieldOfView);

    Engine::GameObject* GetRig() const { return gameObject.Get(); }
    CameraComponent* GetCameraComponent() const;
    CameraPanComponent* GetPanComponent() const;
    GyroComponent* GetGyroComponent() const;
    const glm::vec3& GetInitOverviewCameraPosition() const { return initOverviewCameraPosition; }
    Engine::GameObject* GetLookTarget(Segments aSegment) const;
    Engine::GameObject* GetLookTargetZoom(Segments aSegment) const;
    Engine::GameObject* GetLookTargetInfo(Segments aSegment) const;

    void OnSwipeGesture(Input::GestureRecognizer* aGesture);

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    using TargetTable = std::map<Segments, Engine::Ref<Engine::GameObject>>;

    void Setup();
    void OnApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    void OnEnvironmentLoaded(const std::optional<std::string>& aPath);
    void InitCameraPositions();
    void ReadLookTargets();
    void OnMoveTo(const Engine::Ref<Engine::GameObject>& aTarget);
    void OnMoveToComplete();
    void OnReInitCameras();
    void OnSegmentChanged(const std::shared_ptr<SegmentVO>& aSegment);
    void SetInitialCameraPosition();
    void SetCarouselCameraPosition();
    void SetInfoCameraPosition();
    void OnCarouselDragStart();
    void OnCarouselDragEnd();
    void SetRigCollidersEnabled(bool aEnabled);
    void SetMainCameraListener(bool aEnabled) const;
    std::string CurrentSubState() const;
    static Engine::GameObject* Lookup(const TargetTable& aTable, Segments aSegment);

    Engine::Ref<Engine::GameObject> gameObject;
    CameraProxy* cameraProxy = nullptr;
    DataProxy* dataProxy = nullptr;
    Bikeloft::ApplicationStateProxy* applicationStateProxy = nullptr;
    Engine::Ref<GyroComponent> gyroComponent;
    Engine::Ref<CameraPanComponent> cameraPanComponent;
    Engine::Ref<CameraComponent> cameraComponent;
    Engine::Ref<Engine::GameObject> segmentCamera;
    TargetTable lookTargets;
    TargetTable lookTargetsZoom;
    TargetTable lookTargetsInfo;
    glm::vec3 initOverviewCameraPosition{0.0f};
    int _moveCompleteListener = 0;
    int _reInitListener = 0;
};

} // namespace WorldMapView
