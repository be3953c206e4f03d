/*
 * Builds a JSON snapshot of the world map by reading its proxies, mediators, view components and
 * some engine-wide state. Describe collects the top-level values and hands each mediator it finds
 * to a helper, which returns one object for that part of the screen. Pieces that do not exist are
 * written as null or left out instead of ending the report, so a partly built screen still gives a
 * result.
 */
#include "src/worldmap/WorldMapReport.h"

#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"
#include "src/worldmap/commands/BlackoutLayerCommand.h"
#include "src/worldmap/components/CameraComponent.h"
#include "src/worldmap/components/CameraPanComponent.h"
#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/GyroComponent.h"
#include "src/worldmap/components/IconUIComponent.h"
#include "src/worldmap/components/InfoUIComponent.h"
#include "src/worldmap/components/SpinCountUIComponent.h"
#include "src/worldmap/components/SegmentButtonComponent.h"
#include "src/worldmap/components/TitleUIComponent.h"
#include "src/worldmap/views/CarouselUIMediator.h"
#include "src/worldmap/views/IconUIMediator.h"
#include "src/worldmap/views/InfoUIMediator.h"
#include "src/worldmap/views/SegmentButtonsUIMediator.h"
#include "src/worldmap/views/TitleUIMediator.h"
#include "src/worldmap/views/WorldMapViewCameraMediator.h"

#include "src/shared/widgets/MultiToggleButtonBehavior.h"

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

// Gives an array of three numbers in x, y, z order, for positions, angles, offsets and scales
// alike.
nlohmann::json Vector(const glm::vec3& aValue)
{
    return nlohmann::json::array({aValue.x, aValue.y, aValue.z});
}

nlohmann::json Data(const DataProxy& aData)
{
    const DataVO& data = aData.GetData();
    // A default json value is null, so starting with object() makes an empty table come out as an
    // empty object.
    nlohmann::json names = nlohmann::json::object();
    for (const auto& [segment, title] : data.segmentNames) {
        // Keyed by enum name. The default nlohmann object sorts its keys, so the output is
        // alphabetical and not in segment order.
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

// An empty reference gives null, which a reader can tell from an object whose name is empty.
nlohmann::json Name(const Engine::Ref<Engine::GameObject>& aObject)
{
    return aObject ? nlohmann::json(aObject->GetName()) : nlohmann::json(nullptr);
}

// A missing rig turns the whole section into null. Within a rig, a missing camera, pan or gyro
// component leaves its keys out, whereas a missing part inside the camera component is written as
// null under its key.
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
        // The two names come from targetZoomOut and targetZoomIn, in that order, while lookPoint
        // is the position of a third object, target.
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
    // Written in every case, so a rig without colliders gives an empty list and not a missing key.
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
    // For a line, shown is its own active flag, while the title's shown below also depends on its
    // parents, so a line can read true inside a hidden title.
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
        // A button without a rectTransform is still listed, at 0, 0. Only x and y go into the
        // report.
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

// Accepts a null root and passes null on at each step, so a missing child, or a child without a
// text component, gives null. A text that is present but empty gives an empty string.
nlohmann::json TextOf(Engine::Transform* aRoot, const std::string& aPath)
{
    Engine::Transform* found = aRoot ? aRoot->Find(aPath) : nullptr;
    const UI::Text* text = found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr;
    return text ? nlohmann::json(text->GetText()) : nlohmann::json(nullptr);
}

// The cards shown top to bottom, the counter, the category bar and the garage button.
nlohmann::json Carousel(const WorldMapView::CarouselUIMediator& aMediator)
{
    // Without a carousel object the cards, counter, filter and garage button are all skipped and
    // the section is null.
    Engine::GameObject* root = aMediator.GetCarousel();
    if (!root) {
        return nullptr;
    }
    nlohmann::json cards = nlohmann::json::array();
    for (WorldMapView::CarouselUIComponent* card : aMediator.GetShownCards()) {
        const glm::vec3 at = card->GetTransform()->GetPosition();
        // index is the number the card itself holds, not its place in this array.
        cards.push_back({{"object", card->GetGameObject()->GetName()},
                         {"name", card->GetLabel()},
                         {"code", card->GetCode()},
                         {"index", card->GetIndex()},
                         {"selected", card->IsSelected()},
                         {"scale", card->scale},
                         {"screen", nlohmann::json::array({at.x, at.y})}});
    }
    const WorldMapView::SpinCountUIComponent* counter = aMediator.GetBikeCount();
    // Stays null when the mediator has no filter bar; a bar that exists but is hidden is still
    // written, with shown false.
    nlohmann::json filter = nullptr;
    if (const MultiToggleButtonBehavior* bar = aMediator.GetFilter()) {
        nlohmann::json items = nlohmann::json::array();
        for (const Engine::Ref<Engine::GameObject>& item : bar->Items) {
            // An empty reference keeps its place with a null label and screen 0, 0, so entry n
            // describes bar->Items[n] throughout.
            const UI::Text* label = item ? item->GetComponentInChildren<UI::Text>(true) : nullptr;
            const glm::vec3 at = item ? item->GetTransform()->GetPosition() : glm::vec3(0.0f);
            items.push_back({{"label", label ? nlohmann::json(label->GetText()) : nlohmann::json(nullptr)},
                             {"screen", nlohmann::json::array({at.x, at.y})}});
        }
        filter = {{"shown", bar->GetGameObject()->IsActiveInHierarchy()}, {"index", bar->GetIndex()}, {"items", items}};
    }
    nlohmann::json garage = nullptr;
    if (Engine::GameObject* button = aMediator.GetGarageButton()) {
        garage = {{"shown", button->IsActiveInHierarchy()},
                  {"parent", button->GetTransform()->GetParent()
                                 ? nlohmann::json(button->GetTransform()->GetParent()->GetGameObject()->GetName())
                                 : nlohmann::json(nullptr)},
                  {"label", TextOf(button->GetTransform(), "Text")},
                  {"count", TextOf(button->GetTransform(), "Dot/Count")}};
        // The count is looked up a second time because TextOf returns only its string. countColour
        // is added only if the text exists, so that key is absent whenever count is null.
        if (Engine::Transform* count = button->GetTransform()->Find("Dot/Count")) {
            if (const auto* text = count->GetGameObject()->GetComponent<UI::Text>()) {
                const Render::Color colour = text->GetColor();
                garage["countColour"] = nlohmann::json::array({colour.r, colour.g, colour.b, colour.a});
            }
        }
    }
    // active is the mediator's own flag and shown is the state of the object in the hierarchy, so
    // the two can differ.
    return {{"active", aMediator.IsActive()},
            {"shown", root->IsActiveInHierarchy()},
            {"label", TextOf(root->GetTransform(), "Bike Count/Text")},
            {"counter", counter ? nlohmann::json(counter->GetShownText()) : nlohmann::json(nullptr)},
            {"cards", cards},
            {"filter", filter},
            {"garageButton", garage}};
}

nlohmann::json Info(const WorldMapView::InfoUIMediator& aMediator)
{
    const WorldMapView::InfoUIComponent* panel = aMediator.GetViewComponent();
    if (!panel) {
        return nullptr;
    }
    const glm::vec2 size = panel->GetSize();
    return {{"active", aMediator.IsActive()},
            {"shown", panel->GetGameObject()->IsActiveInHierarchy()},
            {"size", nlohmann::json::array({size.x, size.y})},
            {"openedSize", nlohmann::json::array({panel->openedSize.x, panel->openedSize.y})},
            {"target", Name(panel->target)},
            {"title", panel->GetText("Title")},
            {"message", panel->GetText("Message")},
            {"downloadSize", panel->GetText("DownloadSizeLabel")},
            {"button", panel->GetText("Button")}};
}

nlohmann::json Icon(const WorldMapView::IconUIMediator& aMediator)
{
    Engine::GameObject* icon = aMediator.GetIcon();
    if (!icon) {
        return nullptr;
    }
    Engine::Transform* transform = icon->GetTransform();
    // Receives the code of a card found among the icon's direct children, and stays null when
    // there is none.
    nlohmann::json card = nullptr;
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        Engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        // A child that is due for destruction can still be in the child list, and without this
        // test its code could be reported. The loop has no early exit, so the last match wins:
        // with cards A and B in that order, B is written.
        if (!child->IsDestroyDue()) {
            if (const auto* copied = child->GetComponent<WorldMapView::CarouselUIComponent>()) {
                card = copied->GetCode();
            }
        }
    }
    // screen has three numbers here, z included, unlike the two-number screen of the buttons and
    // cards.
    return {{"shown", icon->IsActiveInHierarchy()},
            {"screen", Vector(transform->GetPosition())},
            {"scale", Vector(transform->GetLocalScale())},
            {"card", card}};
}

} // namespace

// A null section has two possible sources: the mediator was not found, or it was found but its
// helper had no view object to describe. The report does not tell them apart.
nlohmann::json WorldMapReport::Describe(const Mvc::Facade& aFacade)
{
    nlohmann::json report;
    const auto* data = aFacade.Retrieve<DataProxy>();
    report["data"] = data ? Data(*data) : nlohmann::json(nullptr);
    nlohmann::json scenes = nlohmann::json::array();
    // Scenes are listed in index order with a loaded flag instead of being filtered by it, so one
    // that is not loaded can still appear.
    for (int index = 0; index < Engine::SceneManager::GetSceneCount(); ++index) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(index);
        scenes.push_back({{"name", scene.GetName()}, {"path", scene.GetPath()}, {"loaded", scene.IsLoaded()}});
    }
    report["scenes"] = scenes;
    report["activeScene"] = Engine::SceneManager::GetActiveScene().GetName();
    report["fog"] = Render::RenderSettings::GetFog();
    const auto skybox = Render::RenderSettings::GetSkybox();
    report["skybox"] = skybox ? nlohmann::json(skybox->GetName()) : nlohmann::json(nullptr);
    // Found by object name, not through a mediator. blackoutAlpha is null if the object or its
    // canvas group is missing, which differs from 0, a layer that is present but fully
    // transparent.
    Engine::GameObject* blackout = Engine::GameObject::Find(BlackoutLayerCommand::OBJECT_NAME);
    auto* group = blackout ? blackout->GetComponent<UI::CanvasGroup>() : nullptr;
    report["blackoutAlpha"] = group ? nlohmann::json(group->GetAlpha()) : nlohmann::json(nullptr);
    const auto* cameras = aFacade.Retrieve<CameraProxy>();
    Render::Camera* main = Render::Camera::GetMain();
    // position is the name CameraProxy stores, while object and world describe the engine's main
    // camera; they come from different sources and need not agree.
    report["camera"] = {
        {"position", cameras ? nlohmann::json(cameras->GetCurrentCameraPositionName()) : nlohmann::json(nullptr)},
        {"object", main ? nlohmann::json(main->GetGameObject()->GetName()) : nlohmann::json(nullptr)},
        {"world", main ? Vector(main->GetGameObject()->GetTransform()->GetPosition()) : nlohmann::json(nullptr)}};
    // Mediators are looked up by type and NAME, proxies by type alone. Each section below is
    // written even if it is null, so the top-level keys are the same in every report.
    const auto* rig = aFacade.RetrieveMediator<WorldMapView::WorldMapViewCameraMediator>(
        WorldMapView::WorldMapViewCameraMediator::NAME);
    report["rig"] = rig ? Rig(*rig) : nlohmann::json(nullptr);
    const auto* title = aFacade.RetrieveMediator<WorldMapView::TitleUIMediator>(WorldMapView::TitleUIMediator::NAME);
    report["title"] = title ? Title(*title) : nlohmann::json(nullptr);
    const auto* segmentButtons =
        aFacade.RetrieveMediator<WorldMapView::SegmentButtonsUIMediator>(WorldMapView::SegmentButtonsUIMediator::NAME);
    report["segmentButtons"] = segmentButtons ? SegmentButtons(*segmentButtons) : nlohmann::json(nullptr);
    const auto* carousel =
        aFacade.RetrieveMediator<WorldMapView::CarouselUIMediator>(WorldMapView::CarouselUIMediator::NAME);
    report["carousel"] = carousel ? Carousel(*carousel) : nlohmann::json(nullptr);
    const auto* info = aFacade.RetrieveMediator<WorldMapView::InfoUIMediator>(WorldMapView::InfoUIMediator::NAME);
    report["info"] = info ? Info(*info) : nlohmann::json(nullptr);
    const auto* icon = aFacade.RetrieveMediator<WorldMapView::IconUIMediator>(WorldMapView::IconUIMediator::NAME);
    report["icon"] = icon ? Icon(*icon) : nlohmann::json(nullptr);
    return report;
}
