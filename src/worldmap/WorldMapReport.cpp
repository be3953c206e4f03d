#include "src/worldmap/WorldMapReport.h"

#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"
#include "src/worldmap/commands/BlackoutLayerCommand.h"
#include "src/worldmap/components/CameraComponent.h"
#include "src/worldmap/components/CameraPanComponent.h"
#include "src/worldmap/components/GyroComponent.h"
#include "src/worldmap/components/SegmentButtonComponent.h"
#include "src/worldmap/components/TitleUIComponent.h"
#include "src/worldmap/views/SegmentButtonsUIMediator.h"
#include "src/worldmap/views/TitleUIMediator.h"
#include "src/worldmap/views/WorldMapViewCameraMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TiltShiftEffect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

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

nlohmann::json Name(const Engine::Ref<Engine::GameObject>& aObject)
{
    return aObject ? nlohmann::json(aObject->GetName()) : nlohmann::json(nullptr);
}

nlohmann::json Rig(const WorldMapView::WorldMapViewCameraMediator& aMediator)
{
    Engine::GameObject* rig = aMediator.GetRig();
    if (!rig) {
        return nullptr;
    }
    Engine::Transform* transform = rig->GetTransform();
    nlohmann::json report = {{"active", rig->IsActiveInHierarchy()},
                             {"position", Vector(transform->GetPosition())},
                             {"euler", Vector(transform->GetEulerAngles())}};
    if (const WorldMapView::CameraComponent* camera = aMediator.GetCameraComponent()) {
        report["moving"] = camera->IsMoving();
        report["fieldOfView"] = camera->mainCamera ? nlohmann::json(camera->mainCamera->GetFieldOfView()) : nullptr;
        report["lookTarget"] = Name(camera->targetZoomOut);
        report["lookTargetZoom"] = Name(camera->targetZoomIn);
        report["lookPoint"] =
            camera->target ? Vector(camera->target->GetTransform()->GetPosition()) : nlohmann::json(nullptr);
        report["zoomPercent"] = camera->zoomPercent;
        report["tiltShift"] = camera->tiltShift ? nlohmann::json(camera->tiltShift->IsEnabled()) : nullptr;
    }
    if (const WorldMapView::CameraPanComponent* pan = aMediator.GetPanComponent()) {
        report["pan"] = {{"enabled", pan->IsEnabled()},
                         {"canPan", pan->canPan},
                         {"offset", Vector(pan->GetPanOffset())},
                         {"maxDistance", pan->maxDistance},
                         {"colliding", pan->colliding}};
    }
    if (const WorldMapView::GyroComponent* gyro = aMediator.GetGyroComponent()) {
        report["gyro"] = {{"running", gyro->gyroBool}, {"offsetX", gyro->offsetX}, {"offsetY", gyro->offsetY}};
    }
    nlohmann::json colliders = nlohmann::json::array();
    for (const Physics::BoxCollider* collider : rig->GetComponentsInChildren<Physics::BoxCollider>(true)) {
        colliders.push_back({{"object", collider->GetGameObject()->GetName()}, {"enabled", collider->IsEnabled()}});
    }
    report["colliders"] = colliders;
    return report;
}

nlohmann::json Title(const WorldMapView::TitleUIMediator& aMediator)
{
    const WorldMapView::TitleUIComponent* title = aMediator.GetViewComponent();
    if (!title) {
        return nullptr;
    }
    const auto line = [](const Engine::Ref<UI::Text>& aText) {
        return aText ? nlohmann::json({{"text", aText->GetText()},
                                       {"size", aText->GetFontSize()},
                                       {"shown", aText->GetGameObject()->IsActiveSelf()}})
                     : nlohmann::json(nullptr);
    };
    return {{"shown", title->GetGameObject()->IsActiveInHierarchy()},
            {"alpha", title->GetAlpha()},
            {"line1", line(title->line1)},
            {"line2", line(title->line2)}};
}

// The segment buttons in child order; null before the overlay has them.
nlohmann::json SegmentButtons(const WorldMapView::SegmentButtonsUIMediator& aMediator)
{
    if (!aMediator.GetContainer()) {
        return nullptr;
    }
    nlohmann::json buttons = nlohmann::json::array();
    for (WorldMapView::SegmentButtonComponent* button : aMediator.GetButtons()) {
        const glm::vec3 at = button->rectTransform ? button->rectTransform->GetPosition() : glm::vec3(0.0f);
        buttons.push_back({{"name", button->GetGameObject()->GetName()},
                           {"open", button->open},
                           {"animState", button->animState},
                           {"played", button->GetPlayedState()},
                           {"label", button->GetLabel()},
                           {"count", button->configAmount},
                           {"countLabel", button->counterLabel ? nlohmann::json(button->counterLabel->GetText())
                                                               : nlohmann::json(nullptr)},
                           {"selected", button->selected},
                           {"screen", nlohmann::json::array({at.x, at.y})}});
    }
    return {{"active", aMediator.IsActive()},
            {"showing", aMediator.IsShowing()},
            {"showingChildren", aMediator.IsShowingChildren()},
            {"buttons", buttons}};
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
    const auto* rig = aFacade.RetrieveMediator<WorldMapView::WorldMapViewCameraMediator>(
        WorldMapView::WorldMapViewCameraMediator::NAME);
    report["rig"] = rig ? Rig(*rig) : nlohmann::json(nullptr);
    const auto* title = aFacade.RetrieveMediator<WorldMapView::TitleUIMediator>(WorldMapView::TitleUIMediator::NAME);
    report["title"] = title ? Title(*title) : nlohmann::json(nullptr);
    const auto* segmentButtons =
        aFacade.RetrieveMediator<WorldMapView::SegmentButtonsUIMediator>(WorldMapView::SegmentButtonsUIMediator::NAME);
    report["segmentButtons"] = segmentButtons ? SegmentButtons(*segmentButtons) : nlohmann::json(nullptr);
    return report;
}
