#include "src/worldmap/views/InfoUIMediator.h"

#include "src/worldmap/DataProxy.h"
#include "src/worldmap/components/InfoUIComponent.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/InfoNote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Notification.h"
#include "platform/text/Replace.h"

using Bikeloft::ApplicationState;
using Bikeloft::ApplicationSubState;
using Bikeloft::AppStateVO;

namespace WorldMapView {

InfoUIMediator::InfoUIMediator() : Bikeloft::BaseViewMediator(NAME)
{}

InfoUIComponent* InfoUIMediator::GetViewComponent() const
{
    return _view.Get();
}

void InfoUIMediator::RegisterHandlers(Handlers& aHandlers)
{
    Bikeloft::BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(Note::UI_LOADED, [this](const std::string&) { OnUILoaded(); })
        .On(CameraNote::MOVE_TO, [](const Engine::Ref<Engine::GameObject>&) {})
        .On(CameraNote::MOVE_TO_COMPLETE, &InfoUIMediator::OnCameraMoveToComplete)
        .On(Bikeloft::ViewNotes::DOWNLOAD_BIKES_FROM_WORLD_RESULT, &InfoUIMediator::HandleBikeDownloaded);
}

void InfoUIMediator::OnUILoaded()
{
    Engine::GameObject* panel = Engine::GameObject::Find(PANEL);
    gameObject = Engine::Ref<Engine::GameObject>(panel);
    _view = {};
    if (!panel) {
        AppLogger::LogWarning("InfoUIMediator: the overlay has no \"{0}\"", PANEL);
        return;
    }
    // Not hidden: the panel closes itself to nothing when it starts.
    auto* view = panel->AddComponent<InfoUIComponent>();
    _view = Engine::Ref<InfoUIComponent>(view);
    view->OnEnterButtonClick.AddListener([this] { OnEnterButtonClick(); });
    HandleLocaleUpdated();
}

void InfoUIMediator::HandleLocaleUpdated()
{
    Bikeloft::BaseViewMediator::HandleLocaleUpdated();
    InfoUIComponent* view = _view.Get();
    if (!view) {
        return;
    }
    const auto* data = Retrieve<DataProxy>();
    if (!data) {
        return;
    }
    const Segments segment = data->GetCurrentSegment();
    const std::string bike = data->GetCurrentSegmentBike();
    const std::string code = data->GetCurrentSegmentBikeCode();
    if (bike.empty() || code.empty()) {
        return;
    }
    std::string message = Text::ReplaceAll(TextFor("WORLD_MAP_INFO_MESSAGE"), "{0}", data->GetSegmentName(segment));
    view->SetMessage(Text::ReplaceAll(std::move(message), "{1}", bike));
    auto* assets = Retrieve<SegmentAssetsProxy>();
    const std::int64_t size = assets ? assets->GetDownloadSizeOfModel(segment, code) : 0;
    view->SetDownloadSizeLabel(Text::ReplaceAll(TextFor("DOWNLOAD_BIKES_DOWNLOAD_SIZE"), "{0}",
                                                FormatUtil::BytesToString(static_cast<double>(size))));
    view->SetTitle(TextFor("WORLD_MAP_INFO_TITLE"));
    view->SetButtonLabel(TextFor("WORLD_MAP_DOWNLOAD_AND_ENTER"));
}

void InfoUIMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    Bikeloft::BaseViewMediator::HandleApplicationStateUpdated(aState);
    if (!aState) {
        return;
    }
    InfoUIComponent* view = _view.Get();
    const bool home = aState->State == ApplicationState::HOME;
    if (home && active && view) {
        view->Close();
    }
    if (home && aState->SubState == ApplicationSubState::CITY_INFO) {
        active = true;
        return;
    }
    active = false;
    if (view) {
        view->Close();
    }
}

void InfoUIMediator::OnCameraMoveToComplete()
{
    if (!active) {
        return;
    }
    HandleLocaleUpdated();
    Engine::GameObject* panel = gameObject.Get();
    InfoUIComponent* view = _view.Get();
    if (!panel || !view) {
        return;
    }
    panel->SetActive(true);
    const auto* data = Retrieve<DataProxy>();
    if (!data) {
        return;
    }
    view->SetTarget(DataProxy::GetNameFromSegment(data->GetCurrentSegment()));
    view->Open(Render::Color32(data->GetCurrentSegmentColour(0)));
}

void InfoUIMediator::OnEnterButtonClick()
{
    const auto* data = Retrieve<DataProxy>();
    auto* assets = Retrieve<SegmentAssetsProxy>();
    std::optional<std::vector<std::string>> names;
    if (data && assets) {
        names = assets->GetAssetBundleNamesOfModel(data->GetCurrentSegment(), data->GetCurrentSegmentBikeCode(), true);
    }
    if (names) {
        auto request = std::make_shared<AssetManagerRequest>();
        request->Type = AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD;
        request->AssetBundleNames = std::move(*names);
        request->CompleteNotification = std::make_shared<Mvc::Notification>(
            std::string(Bikeloft::ViewNotes::DOWNLOAD_BIKES_FROM_WORLD_RESULT.GetName()));
        SendNotification(AssetManagerNotes::ADD_REQUEST, request);
    } else {
        HandleBikeDownloaded(nullptr);
    }
    SendNotification(CoreNotes::PLAY_SOUND,
                     std::make_shared<SoundPlayParams>("CONFIGURATOR_GENERIC", false, "", "Music", -1.0f));
}

bool InfoUIMediator::InHome() const
{
    const auto* states = Retrieve<Bikeloft::ApplicationStateProxy>();
    const std::shared_ptr<AppStateVO> state = states ? states->GetState() : nullptr;
    return state && state->State == ApplicationState::HOME;
}

void InfoUIMediator::HandleBikeDownloaded(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    // A result that comes after the user has left the city only refreshes
    // the download state: entering the segment or asking for the carousel
    // would pull the user away from the screen they went to.
    const bool home = InHome();
    if (aResult) {
        SendNotification(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT, std::make_shared<AssetManagerRequestResult>());
        if (!home) {
            return;
        }
        const auto* data = Retrieve<DataProxy>();
        SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, data ? data->GetCurrentSegmentBikeCode() : std::string());
        SendNotification(InfoNote::ON_ENTER_CLICK);
        return;
    }
    if (home) {
        SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                         std::make_shared<AppStateVO>(ApplicationState::HOME, ApplicationSubState::CITY_CAROUSEL));
    }
}

} // namespace WorldMapView
