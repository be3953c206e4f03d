/*
 * Shows a simple garage: a background picture with one image layer per slot. A state change to
 * BIKE_LOFT shows the view, checks the thumbnails and places those that can be loaded; any other
 * state closes it again. When thumbnails are missing, the check sends a request, and
 * GARAGE_SCREENSHOTS_UPDATED later leads back to PlacePictures. _shown guards the closing, the
 * back step and the repeated placing, while _state keeps the last state received for going back.
 */
#include "src/garage/GarageStandInMediator.h"

#include "src/app/model/AppStateVO.h"
#include "src/app/model/ApplicationState.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/app/utils/ProfileUtility.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/garage/UpdateGarageParams.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/worldmap/notes/WorldMapViewNote.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <filesystem>
#include <vector>

GarageStandInMediator::GarageStandInMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Views/");
}

void GarageStandInMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(BikeloftNotes::GARAGE_SCREENSHOTS_UPDATED, &GarageStandInMediator::HandleScreenshotsUpdated);
}

void GarageStandInMediator::HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    const bool garage = aState && aState->State == Bikeloft::ApplicationState::BIKE_LOFT;
    // Stored before the early return as well, so _state is the last state received, whichever it
    // was, and null if that was null.
    _state = aState;
    if (!garage) {
        // State changes between other screens also arrive here; without this test each of them
        // would close a view that isn't shown.
        if (_shown) {
            _shown = false;
            ShowView(false);
            HandleCloseView();
        }
        return;
    }
    _shown = true;
    ShowView(true);
    // True means something is missing, in spite of the method's name. The environment is then left
    // loaded for the screenshot session, and unloaded here only when no request went out.
    if (!CheckScreenshotsAvailable()) {
        SendNotification(WorldMapView::Note::UNLOAD_ENVIRONMENT);
    }
    PlacePictures();
}

void GarageStandInMediator::HandleGoBack(std::shared_ptr<Bikeloft::AppStateVO> aState)
{
    // The caller's state goes first, the stored one is the fallback. Without a previous state
    // there is nowhere to return to and the request is dropped.
    const std::shared_ptr<Bikeloft::AppStateVO>& from = aState ? aState : _state;
    if (!_shown || !from || !from->PreviousState) {
        return;
    }
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>(from->PreviousState->State, from->PreviousState->SubState));
}

void GarageStandInMediator::HandleScreenshotsUpdated(const std::shared_ptr<UpdateGarageParams>&)
{
    if (_shown) {
        PlacePictures();
    }
}

bool GarageStandInMediator::CheckScreenshotsAvailable()
{
    auto* profile = Retrieve<UserProfileProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    // False here means "not checked", which callers can't tell from "nothing missing". The view
    // must be active, so ShowView has to run before this method.
    if (!ProfileUtility::IsUserLoggedIn() || !IsActive || !profile || !assets) {
        return false;
    }
    const Segments segment = GetCurrentSegment() ? GetCurrentSegment()->SegmentID : Segments::NONE;
    const int garageSize = UserProfileProxy::GetMaxGarageConfigs(segment);
    bool missing = false;
    for (const auto& config : profile->GetLocalConfigs(segment)) {
        // Slots past the garage's size have no picture on this screen: with a size of 4, indices 0
        // to 3 are checked and 4 is skipped. Bikes whose assets aren't on the device are skipped
        // as well.
        if (!config || config->index >= garageSize || !config->ModelData ||
            !assets->IsBikeAvailable(config->ModelData->SegmentID, config->ModelId)) {
            continue;
        }
        if (config->IsChanged) {
            AppLogger::LogWarning("Config: {0} changed", config->index);
            missing = true;
        } else if (!std::filesystem::exists(profile->GetFileForBikeScreenshot(segment, config->index, config->index))) {
            AppLogger::LogWarning("Config: {0} missing screenshot", config->index);
            // The cached record only: the session stores it again.
            config->IsChanged = true;
            missing = true;
        }
    }
    if (missing) {
        AppLogger::LogWarning("Missing some screenshots, first regenerate before starting the view.");
        SendNotification(
            BikeloftNotes::GARAGE_UPDATE_SCREENSHOTS,
            std::make_shared<UpdateGarageParams>(false, UpdateGarageParams::GarageUpdateSource::SOURCE_GARAGE));
    }
    return missing;
}

void GarageStandInMediator::PlacePictures()
{
    Engine::GameObject* view = GetViewObject();
    auto* profile = Retrieve<UserProfileProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    if (!view || !profile || !assets) {
        return;
    }
    const Segments segment = GetCurrentSegment() ? GetCurrentSegment()->SegmentID : Segments::NONE;
    if (auto* background = view->GetComponent<UI::Image>()) {
        background->SetSprite(Engine::Resources::Load<Render::Sprite>("Segments/" + GetSegmentFolder() + BACKGROUND));
        background->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    // The canvas scale turns the render's pixels into layout units.
    Engine::Transform* parent = view->GetTransform()->GetParent();
    auto* scaler = parent ? parent->GetGameObject()->GetComponent<UI::CanvasScaler>() : nullptr;
    // Without a scaler 0.5 is used, so a pixel distance of 100 becomes 200 layout units.
    const float scale = scaler ? scaler->GetScaleFactor() : 0.5f;
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> sizes;
    profile->GetBikeScreenshotPositions(segment, positions, sizes);
    const int count = UserProfileProxy::GetMaxGarageConfigs(segment);
    for (int i = 0; i < count; ++i) {
        const std::string name = BIKE_LAYER_PREFIX + std::to_string(i);
        // Layers are found by name, so a repeated call reuses those of the first call instead of
        // stacking new ones on top.
        Engine::Transform* layer = view->GetTransform()->Find(name);
        if (!layer) {
            auto* object = Engine::GameObject::Create(name);
            object->AddComponent<UI::RectTransform>();
            object->AddComponent<UI::Image>();
            object->GetTransform()->SetParent(view->GetTransform(), false);
            layer = object->GetTransform();
        }
        auto* image = layer->GetGameObject()->GetComponent<UI::Image>();
        const auto config =
            profile->IsConfiguration(i, segment) ? profile->LoadConfigurationFromFile(i, segment) : nullptr;
        const std::string file = profile->GetFileForBikeScreenshot(segment, i, i);
        std::shared_ptr<Render::Texture2D> picture;
        if (config && config->ModelData && assets->IsBikeAvailable(config->ModelData->SegmentID, config->ModelId) &&
            i < static_cast<int>(positions.size())) {
            picture = Render::Texture2D::LoadFromFile(file);
        }
        // The layer stays but loses its sprite and becomes transparent, so a slot that has been
        // emptied doesn't keep showing its former bike.
        if (!picture) {
            image->SetSprite(nullptr);
            image->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 0.0f));
            continue;
        }
        auto* rect = dynamic_cast<UI::RectTransform*>(layer);
        if (!rect) {
            continue;
        }
        // Anchors and pivot both sit in the top left corner, which is why y is negated below. At
        // scale 0.5 a position of (100, 40) becomes (200, -80).
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition({positions[i].x / scale, -positions[i].y / scale});
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Horizontal, sizes[i].x);
        rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, sizes[i].y);
        // The size was set in unscaled pixels, so the scale is applied here: at 0.5 a width of 300
        // is drawn 600 units wide. Dividing the size as well would apply it twice.
        rect->SetLocalScale(glm::vec3(1.0f / scale));
        image->SetSprite(Render::Sprite::Create(picture));
        image->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}
