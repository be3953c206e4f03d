/*
 * Keeps the showroom's scene, bike container, ghosting and model pictures in step with the
 * notifications registered below. HandleApplicationStateUpdated is the hub: it sets IsActive,
 * which a segment change, the picture update and the deletion check consult before acting. The
 * pictures need both a model code and the segment's asset bundle, which may arrive in either
 * order, so each arrival runs UpdateModelSpecificChanges again. Closing the view destroys the bike
 * and forgets its code, while the bundle reference is kept until the segment changes.
 */
#include "src/worldmap/views/EnvironmentMediator.h"

#include "src/worldmap/commands/LoadEnvironmentCommand.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/toolkit/effects/GhostingBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/Memory.h"

#include "platform/content/Resources.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

#include <exception>

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace {

// Shorthand for the one kind of request made here, a GLOBAL_GHOST with the other arguments fixed,
// so that callers vary just start, target and speed.
std::shared_ptr<GhostingParams> Global(float aStart, float aTarget, float aSpeed)
{
    return std::make_shared<GhostingParams>(aStart, aTarget, aSpeed, false, std::nullopt, false,
                                            GhostingParams::EFFECT_TYPE::GLOBAL_GHOST);
}

bool OneOf(const std::string& aValue, std::initializer_list<const char*> aList)
{
    for (const char* item : aList) {
        if (aValue == item) {
            return true;
        }
    }
    return false;
}

// This list decides IsActive. A state missing from it hides the container and closes the view,
// unless HandleApplicationStateUpdated ignores that state beforehand.
bool IsShowroomState(const std::string& aState)
{
    return OneOf(aState,
                 {ApplicationState::BIKE_SELECT, ApplicationState::CONFIGURATOR, ApplicationState::BIKE_OVERVIEW,
                  ApplicationState::PHOTO_STUDIO, ApplicationState::PHOTO_FILTERS});
}

} // namespace

EnvironmentMediator::EnvironmentMediator() : Bikeloft::BaseViewMediator(NAME, CONTAINER, "Prefabs/")
{
    AddToUILayer = false;
}

void EnvironmentMediator::RegisterHandlers(Handlers& aHandlers)
{
    Bikeloft::BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers
        .On(ModelNotes::MODEL_LOADED,
            [this](const std::optional<Engine::Ref<Engine::GameObject>>& aModel) {
                // A notification without a model clears the reference, so the next state that
                // shows a bike can request a load again.
                _CurrentModel = aModel ? *aModel : Engine::Ref<Engine::GameObject>();
            })
        .On(ModelNotes::MODEL_ASSETS_UPDATED, &EnvironmentMediator::HandleModelAssetsUpdated)
        .On(WorldMapView::Note::ENVIRONMENT_LOADED,
            [this](const std::optional<std::string>& aPath) {
                // The pictures go on objects found by path in the scene, so a code that came
                // before the scene has to be applied again once the scene is in. The path is just
                // checked for presence.
                if (aPath && !_CurrentModelCode.empty()) {
                    UpdateModelSpecificChanges(_CurrentModelCode);
                }
            })
        .On(Bikeloft::ViewNotes::BIKE_CAROUSEL_SELECTION_CHANGED,
            &EnvironmentMediator::HandleBikeCarouselSelectionChanged)
        .On(Bikeloft::ViewNotes::SEGMENT_ASSETS_RESULT, &EnvironmentMediator::HandleAssetsResult)
        .On(BikeloftNotes::GHOSTING_EFFECT_CHANGED, &EnvironmentMediator::HandleGhostingChanged);
}

void EnvironmentMediator::HandleApplicationReady()
{
    // On low-memory devices the container and scene wait for the first showroom state, when
    // HandleApplicationStateUpdated finds no view object and creates them. The ghosting is set up
    // on both kinds of device.
    if (!Memory::LowMemoryDevice()) {
        InstantiateComponent();
    }
    InstantiateGhosting();
}

// Pairs the container with a scene request. UpdateBikeModel calls CreateContainer alone, as it
// needs a parent for the bike but no new scene load.
void EnvironmentMediator::InstantiateComponent()
{
    CreateContainer();
    LoadNewScene();
}

void EnvironmentMediator::CreateContainer()
{
    Bikeloft::BaseViewMediator::InstantiateComponent();
    // The container outlives the showroom scenes it is shown in.
    Engine::GameObject* container = GetViewObject();
    if (container && !container->GetTransform()->GetParent()) {
        Engine::SceneManager::MoveGameObjectToScene(container, LoadEnvironmentCommand::MainScene());
    }
}

void EnvironmentMediator::LoadNewScene()
{
    // Without a segment there is no folder to ask for. HandleSegmentChanged sends the request
    // later if a showroom state is shown by then.
    if (GetCurrentSegment()) {
        SendNotification(WorldMapView::Note::LOAD_ENVIRONMENT, GetSegmentFolder());
    }
}

void EnvironmentMediator::InstantiateGhosting()
{
    // The behavior is looked up until it is found once. While there is no main camera or no
    // behavior on it, _Ghosting stays empty and the ghosting calls elsewhere do nothing.
    if (!_Ghosting) {
        Render::Camera* main = Render::Camera::GetMain();
        if (GhostingBehavior* ghosting = main ? main->GetGameObject()->GetComponent<GhostingBehavior>() : nullptr) {
            _Ghosting = Engine::Ref<GhostingBehavior>(ghosting);
            // Has to follow the assignment of _Ghosting, because the segment id is passed on
            // through that reference.
            SetSegmentSpecificUI();
            ghosting->SetEnabled(false);
            ghosting->UpdateSkybox(true);
        }
    }
    HandleGhostingChanged(GhostingList{Global(-1.0f, 0.0f, 1.0f)});
}

void EnvironmentMediator::SetSegmentSpecificUI()
{
    Bikeloft::BaseViewMediator::SetSegmentSpecificUI();
    if (GhostingBehavior* ghosting = _Ghosting.Get()) {
        ghosting->CurrentSegment = CurrentSegmentId();
    }
}

void EnvironmentMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO> aSegment)
{
    Bikeloft::BaseViewMediator::HandleSegmentChanged(aSegment);
    // The bundle belongs to the segment being left. Dropping it makes the next picture update
    // request the new segment's bundle instead of searching the old one.
    _SceneAssets = {};
    if (IsActive) {
        LoadNewScene();
    }
}

void EnvironmentMediator::HandleGhostingChanged(const std::optional<GhostingList>& aList)
{
    GhostingBehavior* ghosting = _Ghosting.Get();
    if (!ghosting) {
        return;
    }
    // No list and an empty list differ: no list resets the local effects and starts nothing, while
    // an empty one would still start the effect. The state handler therefore filters out empty
    // lists before calling.
    if (!aList) {
        ghosting->ResetAllLocals();
        return;
    }
    for (const auto& params : *aList) {
        ghosting->AddGhostingSetting(params);
    }
    ghosting->StartEffect();
}

// Compares the new state with the previous one. Within CONFIGURATOR, DEFAULT to PART_CONFIGURATOR
// runs 0 to 1 at speed 0.1, and the way back runs 1 to 0. Entering CONFIGURATOR from BIKE_SELECT
// gives an empty list, which leaves the ghosting as it is. BIKE_SELECT from HOME runs 1 to 0 at
// 0.05, and what remains gets -1 to 0 at 0.1.
EnvironmentMediator::GhostingList EnvironmentMediator::GhostingForState(const AppStateVO& aState)
{
    const std::string previous = aState.PreviousState ? aState.PreviousState->State : std::string();
    const std::string previousSub = aState.PreviousState ? aState.PreviousState->SubState : std::string();
    if (aState.State == ApplicationState::CONFIGURATOR) {
        if (aState.SubState == ApplicationSubState::PART_CONFIGURATOR && previous == ApplicationState::CONFIGURATOR &&
            previousSub == ApplicationSubState::DEFAULT) {
            return {Global(0.0f, 1.0f, 0.1f)};
        }
        if (aState.SubState == ApplicationSubState::DEFAULT && previous == ApplicationState::CONFIGURATOR &&
            previousSub == ApplicationSubState::PART_CONFIGURATOR) {
            return {Global(1.0f, 0.0f, 0.1f)};
        }
        return {};
    }
    if (aState.State == ApplicationState::BIKE_SELECT && previous == ApplicationState::HOME) {
        return {Global(1.0f, 0.0f, 0.05f)};
    }
    return {Global(-1.0f, 0.0f, 0.1f)};
}

void EnvironmentMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    // Has to come before IsActive is set. These states leave everything as it was; COMPARE_BIKES,
    // for one, is no showroom state and would otherwise close the view and destroy the bike.
    if (OneOf(aState->State, {ApplicationState::COMPARE_BIKES, ApplicationState::ACCESSORIES_GALLERY}) ||
        (aState->State == ApplicationState::CONFIGURATOR &&
         aState->SubState == ApplicationSubState::CONTACT_A_DEALER)) {
        return;
    }
    IsActive = IsShowroomState(aState->State);
    // BIKE_SELECT shows the bike in its key features sub-state alone, so leaving that sub-state
    // within BIKE_SELECT hides the bike but keeps the showroom open.
    const bool showBike =
        OneOf(aState->State, {ApplicationState::CONFIGURATOR, ApplicationState::PHOTO_STUDIO,
                              ApplicationState::PHOTO_FILTERS, ApplicationState::BIKE_OVERVIEW}) ||
        (aState->State == ApplicationState::BIKE_SELECT && aState->SubState == ApplicationSubState::BIKE_KEY_FEATURES);
    if (IsActive && !GetViewObject()) {
        InstantiateComponent();
    }
    Engine::GameObject* container = GetViewObject();
    // Reached, for example, when a state outside the showroom comes before a container was ever
    // made: there is nothing to hide or close.
    if (!container) {
        return;
    }
    container->SetActive(IsActive);
    if (GhostingBehavior* ghosting = _Ghosting.Get()) {
        ghosting->UpdateSkybox(!IsActive);
    }
    if (_CurrentModel) {
        // BIKE_OVERVIEW shows a bike that is already there but does not request one. For the other
        // states that show a bike, the load's result comes back through MODEL_LOADED.
        UpdateBikeModel(showBike);
    } else if (showBike && aState->State != ApplicationState::BIKE_OVERVIEW) {
        auto* configurator = Retrieve<ConfiguratorProxy>();
        SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD,
                         configurator ? configurator->GetCurrentConfig() : std::shared_ptr<ModelConfigVO>());
    }
    // Going from CONFIGURATOR to HOME, the bike is first hidden by UpdateBikeModel(false) and then
    // destroyed here. The return keeps ghosting requests from running for a closed showroom.
    if (!IsActive) {
        HandleCloseView();
        return;
    }
    const GhostingList list = GhostingForState(*aState);
    if (!list.empty()) {
        HandleGhostingChanged(list);
    }
}

void EnvironmentMediator::UpdateBikeModel(bool aShow)
{
    if (aShow && !GetViewObject()) {
        CreateContainer();
    }
    Engine::GameObject* model = _CurrentModel.Get();
    if (!model) {
        return;
    }
    model->SetActive(aShow);
    Engine::Transform* transform = model->GetTransform();
    // The position is reset before the parent is set, so the bike stands at the world origin when
    // it joins the container.
    transform->SetLocalPosition({0, 0, 0});
    transform->SetPosition({0, 0, 0});
    if (Engine::GameObject* container = GetViewObject()) {
        transform->SetParent(container->GetTransform());
    }
}

void EnvironmentMediator::HandleCloseView()
{
    if (Engine::GameObject* model = _CurrentModel.Get()) {
        Engine::Destroy(model);
    }
    _CurrentModel = {};
    // With the code empty, a scene or bundle that arrives late applies no pictures until a model
    // is chosen again.
    _CurrentModelCode.clear();
    if (Memory::LowMemoryDevice()) {
        Engine::Resources::UnloadUnusedAssets();
    }
    Bikeloft::BaseViewMediator::HandleCloseView();
}

void EnvironmentMediator::HandleModelUpdated(std::shared_ptr<ModelVO> aModel)
{
    if (aModel) {
        _CurrentModelCode = aModel->Code;
        UpdateModelSpecificChanges(_CurrentModelCode);
    }
}

void EnvironmentMediator::HandleBikeCarouselSelectionChanged(const std::string& aCode)
{
    // An empty code is stored as well, which stops later results from applying the former bike's
    // pictures. HandleModelUpdated, by contrast, keeps the old code when it gets a null model.
    _CurrentModelCode = aCode;
    if (!aCode.empty()) {
        UpdateModelSpecificChanges(aCode);
    }
}

void EnvironmentMediator::UpdateModelSpecificChanges(const std::string& aCode)
{
    if (aCode.empty() || !GetCurrentSegment() || !IsActive) {
        return;
    }
    // The bundle is fetched on first need and this call ends. HandleAssetsResult calls again with
    // the code current by then, so a selection changed during the wait gets its own pictures.
    if (!_SceneAssets) {
        RequestSegmentAssetsBundle();
        return;
    }
    const Segments segment = GetCurrentSegment()->SegmentID;
    if (segment == Segments::LONGHAUL) {
        UpdatedLonghaulPhotos(aCode);
    } else if (segment == Segments::CIRCUITA) {
        UpdateCircuitaSpecsScreen(aCode);
    }
}

void EnvironmentMediator::RequestSegmentAssetsBundle()
{
    auto* segments = Retrieve<SegmentAssetsProxy>();
    const auto& segment = GetCurrentSegment();
    // When the scene is not available nothing is sent and _SceneAssets stays empty, so the next
    // model or scene event tries again.
    if (!segment || !segments || !segments->IsSceneAvailable(segment->SegmentID)) {
        return;
    }
    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = AssetManagerRequest::RequestType::ASSETBUNDLE_AND_LOAD;
    request->AssetBundleNames = {SegmentAssetsProxy::GetSegmentAssetBundleName(segment->SegmentID)};
    // The reply path: the finished request is announced under the note that RegisterHandlers ties
    // to HandleAssetsResult.
    request->CompleteNotification =
        std::make_shared<Mvc::Notification>(std::string(Bikeloft::ViewNotes::SEGMENT_ASSETS_RESULT.GetName()));
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void EnvironmentMediator::HandleAssetsResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (!aResult || aResult->AssetBundles.empty()) {
        return;
    }
    // Takes the first bundle that is not null; the request names just one. If all are null, the
    // reference keeps its former value.
    for (const auto& [name, bundle] : aResult->AssetBundles) {
        if (bundle) {
            _SceneAssets = bundle;
            break;
        }
    }
    if (_SceneAssets && !_CurrentModelCode.empty()) {
        UpdateModelSpecificChanges(_CurrentModelCode);
    }
}

// Gives null when there is no bundle, the asset is absent or loading throws; the last two are
// logged. Callers then leave the picture already shown in place.
std::shared_ptr<Render::Texture2D> EnvironmentMediator::GetTextureFromSceneBundles(const std::string& aName)
{
    Engine::AssetBundle* bundle = _SceneAssets.Get();
    if (!bundle) {
        return nullptr;
    }
    try {
        if (auto texture = bundle->LoadAsset<Render::Texture2D>(aName)) {
            return texture;
        }
        AppLogger::LogWarning("Cannot instantiate asset: {0}  in Bundle {1}", aName, bundle->GetName());
    } catch (const std::exception& aError) {
        AppLogger::LogWarning("Asset not found: {0} - error: {1}", aName, aError.what());
    }
    return nullptr;
}

void EnvironmentMediator::UpdateCircuitaSpecsScreen(const std::string& aCode)
{
    Engine::GameObject* screen = Engine::GameObject::Find(HOLOGRAM_SCREEN);
    auto* renderer = screen ? screen->GetComponent<Render::MeshRenderer>() : nullptr;
    // The screen cannot be found until its scene is loaded. Returning quietly is enough, as
    // ENVIRONMENT_LOADED repeats the update.
    if (!renderer) {
        return;
    }
    std::vector<std::shared_ptr<Render::Material>> materials = renderer->GetMaterials();
    if (materials.empty()) {
        return;
    }
    if (auto texture = GetTextureFromSceneBundles("BigScreen_" + aCode)) {
        materials[0]->SetMainTexture(texture);
    }
    renderer->SetMaterials(materials);
}

void EnvironmentMediator::UpdatedLonghaulPhotos(const std::string& aCode)
{
    Engine::GameObject* holder = Engine::GameObject::Find(LONGHAUL_ACCESSORIES);
    auto* renderer = holder ? holder->GetComponent<Render::MeshRenderer>() : nullptr;
    if (!renderer) {
        return;
    }
    std::vector<std::shared_ptr<Render::Material>> materials = renderer->GetMaterials();
    // Slots 1 to 3 are written below and slot 0 is left alone, so at least four materials are
    // needed.
    if (materials.size() < 4) {
        return;
    }
    for (int n = 1; n <= 3; ++n) {
        if (auto texture = GetTextureFromSceneBundles("LH_Painting" + std::to_string(n) + "_" + aCode)) {
            // The pictures fill the slots in reverse: painting 1 goes to slot 3, painting 2 to
            // slot 2 and painting 3 to slot 1. A missing texture skips its own slot alone.
            materials[static_cast<std::size_t>(4 - n)]->SetMainTexture(texture);
        }
    }
    renderer->SetMaterials(materials);
}

// The result's content is not read; it only signals that files changed, and the proxy is then
// asked what is still on the device.
void EnvironmentMediator::HandleModelAssetsUpdated(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    auto* segments = Retrieve<SegmentAssetsProxy>();
    const auto& segment = GetCurrentSegment();
    if (!aResult || !IsActive || !segment || segment->SegmentID == Segments::NONE || !segments) {
        return;
    }
    // Both checks set one flag, so losing scene and bike together still sends a single pair of
    // requests.
    bool leave = false;
    if (!segments->IsSceneAvailable(segment->SegmentID)) {
        AppLogger::Log("Current Scene got deleted, so go to the WorldMap");
        leave = true;
    }
    if (Engine::GameObject* model = _CurrentModel.Get()) {
        // The object's name is the key for this lookup, so renaming the model object could make an
        // installed bike count as deleted.
        if (!segments->IsBikeAvailable(segment->SegmentID, model->GetName())) {
            AppLogger::Log("Current Model: {0} got deleted, so go to the WorldMap", model->GetName());
            leave = true;
        }
    }
    if (leave) {
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
        // HOME is no showroom state, so the state update that follows this request closes the view
        // and destroys the bike; no cleanup is needed here.
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::DEFAULT));
    }
}
