/*
 * Brings the current session item on screen in stages, each set off by its own notification. A
 * change of item asks for the segment scene and the model; a loaded scene leads to the scene
 * switch, and a loaded model to the camera. No stage passes data to the next: each reads the
 * current item from the review proxy again, so a late answer is applied to the item selected by
 * then. The static helpers split model codes, find models and record what the catalogue lacks, and
 * SelectSessionCommand uses the last of these before any item is shown.
 */
#include "src/reviewtool/commands/UpdateSessionItemConfigurationCommand.h"

#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetParams.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/assets/preload/SwitchSceneVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/records/Session.h"
#include "src/reviewtool/records/SessionItemDataCameraVO.h"
#include "src/reviewtool/records/SessionItemDataConfigurationVO.h"
#include "src/reviewtool/records/SessionItemDataVO.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvc/Notification.h"
#include "platform/text/Trim.h"

#include <charconv>

namespace ReviewTool {

namespace {

// A whole number with an optional sign and blanks around it, as the
// service's year prefixes are written.
std::optional<int> WholeNumber(std::string_view aText)
{
    aText = Text::TrimView(aText);
    // from_chars accepts a leading minus but no plus, so the plus is taken off by hand.
    if (!aText.empty() && aText.front() == '+')
        aText.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    // The number must fill the whole text: "20a4" parses as 20 but stops at the "a" and is
    // refused. A number too large for an int is refused through the error code.
    if (aText.empty() || error != std::errc() || end != aText.data() + aText.size())
        return std::nullopt;
    return value;
}

} // namespace

UpdateSessionItemConfigurationCommand::ModelCodeAndYear
UpdateSessionItemConfigurationCommand::ParseModelCode(const std::string& aModelCode, int aModelYear)
{
    ModelCodeAndYear result{aModelCode, aModelYear};
    // Too short to hold a year prefix: "R1" with 2023 stays "R1" and 2023.
    if (aModelCode.size() < 4)
        return result;
    if (const std::optional<int> year = WholeNumber(std::string_view(aModelCode).substr(0, 4))) {
        result.year = *year;
        // Skips the four characters of the year and the separator after them. "2024" and "2024-"
        // have nothing behind that, so their code is empty.
        result.code = aModelCode.size() > 5 ? aModelCode.substr(5) : std::string();
    } else {
        // The given year is not kept here: "VN700" with 2023 is looked up as "VN700" with year 0,
        // because "VN70" is no number.
        result.year = 0;
    }
    return result;
}

// Marking, model loading and scene switching all resolve a configuration through here, so they
// agree on which model an item means.
std::shared_ptr<ModelVO>
UpdateSessionItemConfigurationCommand::FindModel(const ProductDataProxy& aCatalogue,
                                                 const SessionItemDataConfigurationVO& aConfiguration)
{
    const ModelCodeAndYear parsed = ParseModelCode(aConfiguration.modelCode, aConfiguration.modelYear);
    return aCatalogue.GetModelByCode(parsed.code, parsed.year);
}

// The session is const but its items are shared objects, so the result is written into the items
// themselves and is seen by every holder of them.
void UpdateSessionItemConfigurationCommand::MarkCatalogueGaps(const ProductDataProxy& aCatalogue,
                                                              const Session& aSession)
{
    for (const std::shared_ptr<SessionItem>& item : aSession.sessionItems) {
        const auto configuration = item && item->data ? item->data->configuration : nullptr;
        // An item without a configuration is passed over and keeps the gaps it had.
        if (!configuration)
            continue;
        // Built afresh for each item and assigned whole at the end, so a second run replaces
        // earlier marks instead of adding to them.
        SessionItem::CatalogueGaps gaps;
        const std::shared_ptr<ModelVO> model = FindModel(aCatalogue, *configuration);
        gaps.model = !model;
        // A colour counts as missing only when the model is known and a colour is given; with an
        // unknown model, just the model is marked. Parts are checked in either case.
        gaps.colour =
            model && !configuration->modelColor.empty() && !model->GetModelColorOfKey(configuration->modelColor);
        for (const SessionItemDataPartVO& part : configuration->parts) {
            if (!aCatalogue.GetPartById(part.partCode))
                gaps.parts.push_back(part.partCode);
        }
        item->missing = std::move(gaps);
    }
}

// One command serves several notifications and tells them apart by name; a name not listed here is
// only logged.
void UpdateSessionItemConfigurationCommand::Execute(const Mvc::Notification& aNotification)
{
    const std::string& name = aNotification.GetName();
    AppLogger::LogWarning("UpdateSessionItemConfigurationCommand: {0}", name);
    if (name == BikeloftReviewToolNotes::SELECTED_SESSION_ITEM_CHANGED.GetName()) {
        LoadItemModel();
    } else if (name == ModelNotes::MODEL_LOADED.GetName()) {
        AppLogger::LogWarning("Model loaded: {0}", aNotification.GetBody().ToString());
        ApplyItemCamera();
    } else if (name == BikeloftReviewToolNotes::REQUEST_ARTIST_CAMERA_SELECTED.GetName()) {
        ApplyItemCamera();
    } else if (name == ModelNotes::MODEL_LOAD_FAILED.GetName()) {
        AppLogger::LogWarning("Model load failed");
    } else if (name == BikeloftReviewToolNotes::SEGMENT_SCENE_LOADED.GetName()) {
        SwitchToItemScene();
    } else if (name == BikeloftReviewToolNotes::SEGMENT_SCENE_CHANGED.GetName()) {
        const auto* scene = aNotification.GetBody().As<std::string>();
        AppLogger::LogWarning("Scene loaded: {0}", scene ? *scene : std::string());
    }
}

// Order matters here: the segment is set and its scene requested before the model is, and the
// camera waits for MODEL_LOADED.
void UpdateSessionItemConfigurationCommand::LoadItemModel()
{
    auto* client = Retrieve<ReviewManagementProxy>();
    auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SessionItemDataVO> data = client ? client->GetCurrentSessionItemData() : nullptr;
    std::shared_ptr<ModelVO> model;
    if (!catalogue)
        AppLogger::LogWarning("ProductDataProxy is NULL");
    const std::shared_ptr<SessionItemDataConfigurationVO> configuration = data ? data->configuration : nullptr;
    if (catalogue && configuration) {
        AppLogger::LogWarning("Try loading Model and year: {0} - {1}", configuration->modelCode,
                              configuration->modelYear);
        const ModelCodeAndYear parsed = ParseModelCode(configuration->modelCode, configuration->modelYear);
        AppLogger::LogWarning("Load Model and year: {0} - {1}", parsed.code, parsed.year);
        model = FindModel(*catalogue, *configuration);
        if (!model)
            AppLogger::LogWarning("ModelVO data of {0} is unknown!", configuration->modelCode);
    }
    // Also reached when the catalogue lacks the model or there is no catalogue. Nothing is sent
    // then, so this command leaves the scene and the bike as they are.
    if (!model) {
        AppLogger::LogWarning("### Session item configuration is empty!!");
        return;
    }
    // A model can only have been found through the catalogue and the configuration, so both are
    // used without a check from here on.
    catalogue->SetCurrentSegment(catalogue->GetSegmentByEnum(model->SegmentID));
    SendNotification(BikeloftReviewToolNotes::LOAD_SEGMENT_SCENE,
                     ProductDataProxy::GetSegmentNameByEnum(model->SegmentID));
    // A scene loaded before switches now; a new one once it is in.
    SwitchToItemScene();

    auto config = std::make_shared<ModelConfigVO>();
    config->ModelData = model;
    config->ModelCode = model->Code;
    // A colour the model does not know is left out of the request, and the config keeps its
    // initial ModelColor.
    if (model->GetModelColorOfKey(configuration->modelColor))
        config->ModelColor = configuration->modelColor;
    for (const SessionItemDataPartVO& entry : configuration->parts) {
        std::shared_ptr<PartVO> part = catalogue->GetPartById(entry.partCode);
        // An unknown part still gets an entry, so the list stays as long as the item's own: code
        // "P10" in "red" becomes a part with ID "P10" and the name "P10 - red".
        if (!part) {
            AppLogger::LogWarning("Part {0} not in de data!", entry.partCode);
            part = std::make_shared<PartVO>();
            part->ID = entry.partCode;
            part->Name = entry.partCode + " - " + entry.color;
        }
        AppLogger::LogWarning("Adding Part {0} - {1}", part->ID, part->Name);
        config->Parts.push_back(part);
    }
    AppLogger::LogWarning("Load Mode: {0}", model->ID);
    SendNotification(ModelNotes::REQUEST_LOAD_MODEL_BY_CONFIG, config);
}

std::shared_ptr<ModelVO> UpdateSessionItemConfigurationCommand::FindItemModel() const
{
    auto* client = Retrieve<ReviewManagementProxy>();
    auto* catalogue = Retrieve<ProductDataProxy>();
    const std::shared_ptr<SessionItemDataVO> data = client ? client->GetCurrentSessionItemData() : nullptr;
    if (!catalogue || !data || !data->configuration)
        return nullptr;
    return FindModel(*catalogue, *data->configuration);
}

// Called both right after the scene is requested and when a scene has loaded; whichever call finds
// the scene present does the switch.
void UpdateSessionItemConfigurationCommand::SwitchToItemScene()
{
    const std::shared_ptr<ModelVO> model = FindItemModel();
    if (!model)
        return;
    const std::string scene = ProductDataProxy::GetSegmentNameByEnum(model->SegmentID);
    bool loaded = false;
    // Counting starts at 1 in both loops, so the scene at index 0 is neither matched nor hidden.
    for (int i = 1; i < Engine::SceneManager::GetSceneCount(); ++i)
        loaded = loaded || Engine::SceneManager::GetSceneAt(i).GetName() == scene;
    if (!loaded)
        return;
    // The switch leaves the other scenes alone when the item's is already the
    // active one, and a scene that came in since would show through.
    for (int i = 1; i < Engine::SceneManager::GetSceneCount(); ++i) {
        const Engine::Scene other = Engine::SceneManager::GetSceneAt(i);
        // A scene is hidden through its first root object; one without roots is passed over.
        const std::vector<Engine::GameObject*> roots = other.GetRootGameObjects();
        if (other.GetName() != scene && !roots.empty() && roots.front())
            roots.front()->SetActive(false);
    }
    SendNotification(BikeloftReviewToolNotes::SWITCH_SEGMENT_SCENE,
                     std::make_shared<SwitchSceneVO>(model->SegmentID, scene, model->Code));
}

// Runs after a model has loaded and again when the artist's camera is asked for, so the same item
// yields the same choice both times.
void UpdateSessionItemConfigurationCommand::ApplyItemCamera()
{
    auto* client = Retrieve<ReviewManagementProxy>();
    const std::shared_ptr<SessionItemDataVO> data = client ? client->GetCurrentSessionItemData() : nullptr;
    if (data && data->camera) {
        // A stored camera may still give no target; that case falls through to the default request
        // below, just like an item without a camera.
        if (std::shared_ptr<CameraTargetVO> target =
                data->camera->GetCameraTarget(ContentCameraLimits(Retrieve<CameraDataProxy>()).get())) {
            SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
            return;
        }
    }
    SendNotification(CoreNotes::REQUEST_DEFAULT_CAMERA_TARGET, std::shared_ptr<CameraTargetParams>());
}

} // namespace ReviewTool
