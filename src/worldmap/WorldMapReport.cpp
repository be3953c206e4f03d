#include "src/worldmap/WorldMapReport.h"

#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"
#include "src/worldmap/commands/BlackoutLayerCommand.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json Vector(const glm::vec3& aValue)
{
    return nlohmann::json::array({aValue.x, aValue.y, aValue.z});
}

nlohmann::json Data(const DataProxy& aData)
{
    const DataVO& data = aData.GetData();
    nlohmann::json names = nlohmann::json::object();
    for (const auto& [segment, title] : data.segmentNames) {
        names[SegmentTables::EnumName(segment)] = title;
    }
    return {{"currentEnvironment", data.currentEnvironment},
            {"currentEnvironmentPath", data.currentEnvironmentPath},
            {"defaultEnvironment", data.defaultEnvironment},
            {"currentUI", data.currentUI},
            {"defaultUI", data.defaultUI},
            {"currentSegment", SegmentTables::EnumName(data.currentSegment)},
            {"currentBikeCarouselID", data.currentBikeCarouselID},
            {"currentBikeCode", data.currentBikeCode},
            {"currentSegmentBike", data.currentSegmentBike},
            {"segmentNames", names}};
}

} // namespace

nlohmann::json WorldMapReport::Describe(const Mvc::Facade& aFacade)
{
    nlohmann::json report;
    const auto* data = aFacade.Retrieve<DataProxy>();
    report["data"] = data ? Data(*data) : nlohmann::json(nullptr);
    nlohmann::json scenes = nlohmann::json::array();
    for (int index = 0; index < Engine::SceneManager::GetSceneCount(); ++index) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(index);
        scenes.push_back({{"name", scene.GetName()}, {"path", scene.GetPath()}, {"loaded", scene.IsLoaded()}});
    }
    report["scenes"] = scenes;
    report["activeScene"] = Engine::SceneManager::GetActiveScene().GetName();
    report["fog"] = Render::RenderSettings::GetFog();
    const auto skybox = Render::RenderSettings::GetSkybox();
    report["skybox"] = skybox ? nlohmann::json(skybox->GetName()) : nlohmann::json(nullptr);
    Engine::GameObject* blackout = Engine::GameObject::Find(BlackoutLayerCommand::OBJECT_NAME);
    auto* group = blackout ? blackout->GetComponent<UI::CanvasGroup>() : nullptr;
    report["blackoutAlpha"] = group ? nlohmann::json(group->GetAlpha()) : nlohmann::json(nullptr);
    const auto* cameras = aFacade.Retrieve<CameraProxy>();
    Render::Camera* main = Render::Camera::GetMain();
    report["camera"] = {
        {"position", cameras ? nlohmann::json(cameras->GetCurrentCameraPositionName()) : nlohmann::json(nullptr)},
        {"object", main ? nlohmann::json(main->GetGameObject()->GetName()) : nlohmann::json(nullptr)},
        {"world", main ? Vector(main->GetGameObject()->GetTransform()->GetPosition()) : nlohmann::json(nullptr)}};
    return report;
}
