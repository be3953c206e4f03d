#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Mediator.h"

#include <memory>
#include <optional>
#include <string>

namespace Bikeloft {
class AppStateVO;
}

namespace WorldMapView {

// Stands in the camera rig's place until the rig is built: reads the city's
// camera positions into CameraProxy, and on "CityReady" puts a plain camera
// at the overview position facing "World Centre" in place of "Main Camera"
// while the city shows, then asks for "CityOverview" and reports the
// (instant) flight's end.
class CameraStandInMediator : public Mvc::Mediator {
public:
    static constexpr const char* NAME = "WorldMapViewCameraMediator";
    static constexpr const char* MAIN_CAMERA_NAME = "World Map Main Camera";
    static constexpr const char* SEGMENT_CAMERA_NAME = "Main Camera";
    static constexpr const char* CAMERAS = "Cameras";
    static constexpr const char* WORLD_CENTRE = "World Centre";

    CameraStandInMediator();
    ~CameraStandInMediator() override;

    Engine::GameObject* GetCityCamera() const { return _cityCamera.Get(); }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void OnEnvironmentLoaded(const std::optional<std::string>& aPath);
    void OnApplicationStateUpdated(const std::shared_ptr<Bikeloft::AppStateVO>& aState);
    void OnMoveTo(const Engine::Ref<Engine::GameObject>& aTarget);
    void ShowCity(bool aShow);

    Engine::Ref<Engine::GameObject> _cityCamera;
    Engine::Ref<Engine::GameObject> _segmentCamera;
};

} // namespace WorldMapView
