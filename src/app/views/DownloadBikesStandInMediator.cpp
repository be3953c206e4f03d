/*
 * Offers one bike's bundles for download in a small panel and reports how the offer ended. Show
 * checks that the model and its bundle list can be found, announces the popup and brings up the
 * view; the two buttons lead to Download and Close. Download queues an asset request whose
 * completion note returns to OnDownloaded, which closes the panel with the model code if there is
 * a result. _code doubles as the open flag, empty while closed, and _downloading lets one request
 * run at a time.
 */
#include "src/app/views/DownloadBikesStandInMediator.h"

#include "src/app/model/ViewNotes.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Notification.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Bikeloft {

DownloadBikesStandInMediator::DownloadBikesStandInMediator() : BaseViewMediator(NAME)
{
    SetComponentName(VIEW_NAME);
    SetPrefabPath("Prefabs/Views/");
}

void DownloadBikesStandInMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ModelNotes::REQUEST_SHOW_DOWNLOAD_MODELS_VIEW, &DownloadBikesStandInMediator::Show)
        .On(DOWNLOADED, &DownloadBikesStandInMediator::OnDownloaded);
}

void DownloadBikesStandInMediator::InstantiateComponent()
{
    BaseViewMediator::InstantiateComponent();
    Engine::GameObject* view = GetViewObject();
    if (!view) {
        return;
    }
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {DOWNLOAD_PATH, [this] { Download(); }},
        {CLOSE_PATH, [this] { Close(std::nullopt); }},
    };
    for (const auto& [path, action] : buttons) {
        // A path that is not in the prefab, or has no Button on it, is passed over, so the panel
        // still opens without that button.
        Engine::Transform* found = view->GetTransform()->Find(path);
        if (auto* button = found ? found->GetGameObject()->GetComponent<UI::Button>() : nullptr) {
            button->GetOnClick().AddListener(action);
        }
    }
}

void DownloadBikesStandInMediator::Show(const std::string& aCode)
{
    auto* catalogue = Retrieve<ProductDataProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    const std::shared_ptr<ModelVO> model = catalogue ? catalogue->GetModelByCode(aCode, 0) : nullptr;
    const Segments segment = GetCurrentSegment() ? GetCurrentSegment()->SegmentID : Segments::NONE;
    const std::optional<std::vector<std::string>> bundles =
        assets ? assets->GetAssetBundleNamesOfModel(segment, aCode, true) : std::nullopt;
    // Only an absent bundle list stops the offer; a list that is present but empty goes through.
    // On this return an offer already open keeps its code and view.
    if (!model || !bundles) {
        AppLogger::LogWarning("DownloadBikesStandInMediator: no bundles to offer for {0}", aCode);
        return;
    }
    // Set before the popup is announced, so a listener that calls GetOffered gets this model.
    _code = aCode;
    auto params = std::make_shared<DownloadBikesParams>();
    params->Segment = segment;
    params->SegmentName = GetCurrentSegment() ? GetCurrentSegment()->Title : "";
    params->BikeAssetBundles = *bundles;
    params->BikeCode = aCode;
    params->BikeName = model->ModelDetails ? model->ModelDetails->ProductName : aCode;
    params->ModelData = model;
    SendNotification(ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP, params);
    // The view is built on the first offer. Close merely deactivates it, so later offers reuse it
    // with its button listeners.
    if (!IsInstantiated) {
        InstantiateComponent();
    }
    IsActive = true;
    if (Engine::GameObject* view = GetViewObject()) {
        view->SetActive(true);
        // The last sibling is drawn over the others, which keeps the panel on top of views added
        // since the last offer.
        view->GetTransform()->SetAsLastSibling();
        if (Engine::Transform* title = view->GetTransform()->Find("Panel/Title")) {
            if (auto* text = title->GetGameObject()->GetComponent<UI::Text>()) {
                text->SetText("Download " + params->BikeName + "?");
            }
        }
    }
}

void DownloadBikesStandInMediator::Download()
{
    auto* assets = Retrieve<SegmentAssetsProxy>();
    const Segments segment = GetCurrentSegment() ? GetCurrentSegment()->SegmentID : Segments::NONE;
    // The list is asked for again instead of being kept from Show, so it reflects what the proxy
    // answers at the moment of the click. With no model on offer it stays absent and nothing is
    // requested.
    const std::optional<std::vector<std::string>> bundles =
        assets && !_code.empty() ? assets->GetAssetBundleNamesOfModel(segment, _code, true) : std::nullopt;
    if (!bundles || _downloading) {
        return;
    }
    // Set before the request goes out: OnDownloaded drops results while this is false, so an
    // answer arriving during SendNotification would otherwise be lost.
    _downloading = true;
    auto request = std::make_shared<AssetManagerRequest>();
    request->AssetBundleNames = *bundles;
    request->Type = AssetManagerRequest::RequestType::DOWNLOAD;
    // RegisterHandlers ties this same name to OnDownloaded, which is how the result finds its way
    // back.
    request->CompleteNotification = std::make_shared<Mvc::Notification>(DOWNLOADED.GetName());
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
}

void DownloadBikesStandInMediator::OnDownloaded(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (!_downloading) {
        return;
    }
    // Cleared for failures too, or a second press of the download button would be ignored.
    _downloading = false;
    // After an error the asset side has told the user; the popup stays for another try.
    if (aResult) {
        // The optional parameter holds its own copy of the code, so Close can empty _code and
        // still send the value.
        Close(_code);
    }
}

void DownloadBikesStandInMediator::Close(const std::optional<std::string>& aCode)
{
    // An empty code means closed already, so a repeated call sends no second close note. It also
    // covers a download that ends after the user has closed the panel.
    if (_code.empty()) {
        return;
    }
    _code.clear();
    if (Engine::GameObject* view = GetViewObject()) {
        view->SetActive(false);
    }
    IsActive = false;
    SendNotification(ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP, aCode);
}

} // namespace Bikeloft
