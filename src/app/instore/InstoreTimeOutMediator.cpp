/*
 * Binds the time-out view once, then translates between the view and the application state. The
 * view reports a change through its callback, the handler asks for a new state, and the attract
 * screen starts only when that state comes back through HandleApplicationStateUpdated. In event
 * mode no attractor state is requested; EventModeTimeOut prepares a segment or a bike filter and
 * opens the bike selection instead. The methods share _View, which is empty until
 * InstantiateComponent finds the component, so each one that uses it checks it first.
 */
#include "src/app/instore/InstoreTimeOutMediator.h"

#include "src/app/instore/InStoreKiosk.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/MenuState.h"
#include "src/shell/utils/ProfileUtility.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/shared/instore/InStoreTimeoutBehavior.h"
#include "src/worldmap/DataProxy.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"

#include <nlohmann/json.hpp>

namespace Bikeloft {

namespace {

// Above every other view: the attract screen covers the app.
constexpr int TOP_SIBLING_INDEX = 1000;

} // namespace

InstoreTimeOutMediator::InstoreTimeOutMediator() : BaseViewMediator(NAME, VIEW_NAME, VIEW_FOLDER)
{
    SiblingIndex = TOP_SIBLING_INDEX;
}

void InstoreTimeOutMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // A long download without touches would otherwise run into the time-out; each progress note
    // restarts the countdown.
    aHandlers.On(AssetManagerNotes::DOWNLOAD_PROGRESS, [this](const auto&) { ResetTimer(); });
}

void InstoreTimeOutMediator::ResetTimer()
{
    if (InStoreTimeoutBehavior* view = _View.Get())
        view->Reset(true);
}

void InstoreTimeOutMediator::InstantiateComponent()
{
    InStoreTimeoutBehavior* view = FindView<InStoreTimeoutBehavior>();
    // A repeated call keeps the view already bound, so the callback is set and Run is called only
    // once.
    if (_View || !view)
        return;
    _View = view;
    // Needs _View to be set already, since it writes the text through that reference.
    HandleLocaleUpdated();
    // The override and the callback go in before Run, so the watch starts with the right interval
    // and no change it reports is missed.
    if (const std::optional<float> interval = InStoreKiosk::GetIntervalOverride())
        view->Interval = *interval;
    view->OnAttractorStateChange = [this](bool aOn) { OnAttractorStateChangeHandler(aOn); };
    view->Run();
}

void InstoreTimeOutMediator::HandleLocaleUpdated()
{
    // A locale update can arrive before the view is bound; it is dropped then, and
    // InstantiateComponent fetches the text itself.
    InStoreTimeoutBehavior* view = _View.Get();
    const auto* localization = GetFacade() ? GetFacade()->Retrieve<LocalizationProxy>() : nullptr;
    if (view && localization)
        view->SetData({{"ctaText", localization->GetText(CALL_TO_ACTION, "")}});
}

void InstoreTimeOutMediator::HandleCloseView()
{
    // The watch runs for the whole session: its view is never disposed of.
}

void InstoreTimeOutMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    // Every state shows the view, because the countdown has to go on whatever screen is open.
    ShowView(true);
    if (aState && aState->State == ApplicationState::INSTORE_ATTRACTOR) {
        SendNotification(WorldMapView::Note::UNLOAD_ENVIRONMENT);
        // Over whatever opened since, message boxes included.
        if (Engine::GameObject* object = GetViewObject())
            object->GetTransform()->SetAsLastSibling();
        if (InStoreTimeoutBehavior* view = _View.Get())
            view->StartAttractor();
    }
}

void InstoreTimeOutMediator::RequestState(const std::string& aState, const std::string& aSubState)
{
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE, std::make_shared<AppStateVO>(aState, aSubState));
}

// Called by the view with true on a time-out and false when the attract screen ends. Without a
// known current state no state is requested, but the change is still announced.
void InstoreTimeOutMediator::OnAttractorStateChangeHandler(bool aOn)
{
    Mvc::Facade* facade = GetFacade();
    const auto* states = facade ? facade->Retrieve<ApplicationStateProxy>() : nullptr;
    const std::shared_ptr<AppStateVO> current = states ? states->GetState() : nullptr;
    const bool eventMode = ProfileUtility::IsEventMode();
    if (aOn && current) {
        SendNotification(BikeloftNotes::REQUEST_MENU_STATE_CHANGE, MenuState::Close);
        if (!eventMode) {
            RequestState(ApplicationState::INSTORE_ATTRACTOR, ApplicationSubState::DEFAULT);
        } else if (current->State == ApplicationState::BIKE_SELECT) {
            // A time-out in event mode leads to the bike selection, which is already open here, so
            // no state is requested and the visitor's segment and filter stay as they are.
            SendNotification(BikeloftNotes::INSTORE_TIMEOUT_TRIGGERED, false);
            return;
        } else {
            EventModeTimeOut(*current);
        }
    } else if (!aOn && current && current->State != ApplicationState::HOME) {
        // Skipped when the app is already at HOME, so that state is not requested a second time.
        RequestState(ApplicationState::HOME, ApplicationSubState::DEFAULT);
    }
    // True only for a time-out outside event mode. A time-out in event mode gives true && !true,
    // so false, the same as a touch.
    SendNotification(BikeloftNotes::INSTORE_TIMEOUT_TRIGGERED, aOn && !eventMode);
}

// Chooses what the bike selection will show from where the visitor stopped. Each branch may find
// nothing to select, yet the bike selection is requested at the end in every case.
void InstoreTimeOutMediator::EventModeTimeOut(const AppStateVO& aState)
{
    Mvc::Facade* facade = GetFacade();
    const auto* catalogue = facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
    // Gives null for a missing segment or one without models, so callers need a single check
    // before they read Code.
    auto firstModel = [](const std::shared_ptr<SegmentVO>& aSegment) -> std::shared_ptr<ModelVO> {
        return aSegment && !aSegment->Models.empty() ? aSegment->Models.front() : nullptr;
    };
    // The segment the world map shows, as the catalogue holds it.
    const auto* worldMap = facade ? facade->Retrieve<DataProxy>() : nullptr;
    const Segments mapSegmentId = worldMap ? worldMap->GetCurrentSegment() : Segments::NONE;
    const std::shared_ptr<SegmentVO> mapSegment =
        catalogue && mapSegmentId != Segments::NONE ? catalogue->GetSegmentByEnum(mapSegmentId) : nullptr;
    // Home outside the city carousel: the first segment in catalogue order that is both active and
    // loaded. With an inactive one, an active one still loading and an active loaded one, the
    // third is taken.
    if (aState.State == ApplicationState::HOME && aState.SubState != ApplicationSubState::CITY_CAROUSEL) {
        std::shared_ptr<SegmentVO> segment;
        if (catalogue) {
            for (const auto& candidate : catalogue->GetSegments()) {
                if (candidate && candidate->IsActive && candidate->IsLoaded) {
                    segment = candidate;
                    break;
                }
            }
        }
        // Without a segment to show the change and the filter are skipped; the selection still opens.
        if (segment) {
            SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, segment->SegmentID);
            if (auto model = firstModel(segment))
                SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, model->Code);
            SendNotification(WorldMapView::Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT);
        }
    } else if (aState.State == ApplicationState::HOME) {
        // In the city carousel the segment on the map is kept rather than replaced by the first
        // usable one.
        if (mapSegment) {
            SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, mapSegment->SegmentID);
            SendNotification(WorldMapView::Note::REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT);
            if (auto model = firstModel(mapSegment))
                SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, model->Code);
        }
    } else if (auto model = firstModel(mapSegment)) {
        // Away from home only the filter moves, to the first model of the map's segment; no
        // segment change or unload is sent.
        SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, model->Code);
    }
    RequestState(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT);
}

} // namespace Bikeloft
