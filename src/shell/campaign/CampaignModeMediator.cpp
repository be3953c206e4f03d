/*
 * Takes a deep-link campaign from the received URL to the bike selection, one step per note or
 * callback; the progress kept in CampaignModeProxy decides which step may run next. OnDynamicLink
 * records a link before testing whether the app can follow it yet, and HandleWaitingLink takes up
 * a recorded link later. HandleDeepLink either switches segment at once or requests a download,
 * after which HandleDownloadResult does the switching. Both ways lead to EnterBikeSelect, which
 * closes the campaign. Until HandleApplicationReady has fetched the proxy, the handlers at most
 * write to the log.
 */
#include "src/shell/campaign/CampaignModeMediator.h"

#include "src/shell/campaign/CampaignModeProxy.h"
#include "src/shell/campaign/DeepLinkService.h"
#include "src/shell/components/CampaignModeBehavior.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/notes/ModelNotes.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/shell/worldmap/notes/CameraNote.h"

#include "platform/engine/GameObject.h"
#include "platform/mvc/Facade.h"
#include "platform/text/Replace.h"

#include <algorithm>

namespace Bikeloft {

CampaignModeMediator::CampaignModeMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

CampaignModeMediator::~CampaignModeMediator()
{
    // The service is a static object that can outlive this mediator, and its listener captures
    // this; left subscribed, the next link would call into a destroyed object. Repeating the call
    // after OnRemove does no harm, since Unsubscribe ignores anyone but the current owner.
    DeepLinkService::Instance().Unsubscribe(this);
}

void CampaignModeMediator::OnRemove()
{
    DeepLinkService::Instance().Unsubscribe(this);
    BaseViewMediator::OnRemove();
}

void CampaignModeMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    // Two notes share HandleWaitingLink because a link can wait for either of two things: the
    // camera coming to rest or the onboarding ending.
    aHandlers.On(AnalyticsTrackerProxy::ANALYTICS_READY, &CampaignModeMediator::HandleAnalyticsReady)
        .On(ModelNotes::DOWNLOAD_DELETE_MODELS_RESULT, &CampaignModeMediator::HandleDownloadResult)
        .On(CameraNote::MOVE_TO_COMPLETE, &CampaignModeMediator::HandleWaitingLink)
        .On(ViewNotes::ONBOARDING_COMPLETED, &CampaignModeMediator::HandleWaitingLink);
}

void CampaignModeMediator::HandleApplicationReady()
{
    _behavior = FindView<CampaignModeBehavior>(ViewLookup::ActiveHierarchy);
    if (CampaignModeBehavior* behavior = _behavior.Get()) {
        // The view's event goes straight to HandleDeepLink, so it passes by the start-up checks of
        // OnDynamicLink.
        behavior->OnClick.AddListener([this](const std::string& aSku) { HandleDeepLink(aSku); });
    }
    Mvc::Facade* facade = GetFacade();
    _campaignModeProxy = facade ? facade->Retrieve<CampaignModeProxy>() : nullptr;
}

void CampaignModeMediator::HandleAnalyticsReady()
{
    // Subscribe hands over held links before it returns, so OnDynamicLink may already run inside
    // this call.
    DeepLinkService::Instance().Subscribe(this, [this](const std::string& aUrl) { OnDynamicLink(aUrl); });
}

// Writes the progress to the proxy, which the mediator's decisions read, and copies it to the view
// if there is one.
void CampaignModeMediator::SetProgress(DeepLinkProgress aProgress)
{
    if (_campaignModeProxy) {
        _campaignModeProxy->SetProgress(aProgress);
    }
    if (CampaignModeBehavior* behavior = _behavior.Get()) {
        behavior->progress = aProgress;
    }
}

bool CampaignModeMediator::IsFirstStartup() const
{
    // A missing facade, profile or settings object counts as "not the first start", so the link is
    // then followed without waiting.
    const auto* profile = GetFacade() ? GetFacade()->Retrieve<UserProfileProxy>() : nullptr;
    return profile && profile->UserSettings && profile->UserSettings->FirstStartup;
}

// Callers must have checked _campaignModeProxy, which is used here without a test. A missing
// catalogue gives the same answer as an unknown SKU and resets the progress to None, so a link
// that should wait for the catalogue must not get this far.
bool CampaignModeMediator::KeepOnlyKnownBike()
{
    const auto* catalogue = GetFacade() ? GetFacade()->Retrieve<ProductDataProxy>() : nullptr;
    if (catalogue && catalogue->GetSegmentByBikeSKU(_campaignModeProxy->GetBikeSKU())) {
        return true;
    }
    AppLogger::LogWarning("CampaignModeMediator: the link names no bike of the range; it is ignored");
    SetProgress(DeepLinkProgress::None);
    return false;
}

std::string CampaignModeMediator::SkuOf(const std::string& aUrl)
{
    // "?sku=2024-VN700-RED" becomes "2024-VN700-RED", while "?sku=2024-VN700-RED&x=1" keeps its
    // "&x=1" and will not match that SKU.
    return Text::ReplaceAll(DeepLinkService::QueryOf(aUrl), "?sku=", "");
}

void CampaignModeMediator::OnDynamicLink(const std::string& aUrl)
{
    AppLogger::Log("Received dynamic link {0}", aUrl);
    if (!_campaignModeProxy) {
        return;
    }
    const std::string sku = SkuOf(aUrl);
    // The link is recorded before any check, so that the early returns below leave it at
    // LinkReceived, the one progress HandleWaitingLink picks up.
    _campaignModeProxy->SetProgress(DeepLinkProgress::LinkReceived);
    _campaignModeProxy->SetBikeSKU(sku);
    _campaignModeProxy->SetShowSettings(false);

    Mvc::Facade* facade = GetFacade();
    const auto* state = facade ? facade->Retrieve<ApplicationStateProxy>() : nullptr;
    // Testing for the catalogue here keeps an early link waiting; KeepOnlyKnownBike would drop it.
    if (!facade || !GetViewObject() || !facade->Retrieve<ProductDataProxy>() ||
        !facade->Retrieve<SegmentAssetsProxy>() || !state || !state->GetState()) {
        return;
    }
    using S = ApplicationState;
    // In these start-up states the link just stays recorded.
    if (S::IsOneOf(state->GetState()->State,
                   {S::INIT, S::LOAD_DATA, S::LOAD_LOCALIZATION, S::LOAD_MANIFEST, S::PREPARED, S::START})) {
        return;
    }
    if (!KeepOnlyKnownBike()) {
        return;
    }
    if (IsFirstStartup()) {
        _campaignModeProxy->SetShowNotification(true);
        return;
    }
    HandleDeepLink(sku);
}

void CampaignModeMediator::HandleDeepLink(const std::string& aSku)
{
    Mvc::Facade* facade = GetFacade();
    if (!_campaignModeProxy || !facade) {
        return;
    }
    // OnDynamicLink has already stored the same values, but HandleWaitingLink and the view's hook
    // also come in here, and the hook brings a SKU that was never recorded.
    _campaignModeProxy->SetProgress(DeepLinkProgress::LinkReceived);
    _campaignModeProxy->SetBikeSKU(aSku);
    if (!KeepOnlyKnownBike()) {
        return;
    }
    // The progress stays at LinkReceived, so the end of the onboarding can bring the link back
    // here through HandleWaitingLink.
    if (IsFirstStartup()) {
        _campaignModeProxy->SetShowNotification(true);
        return;
    }
    auto* assets = facade->Retrieve<SegmentAssetsProxy>();
    if (!assets) {
        return;
    }
    const Segments segment = _campaignModeProxy->GetSegment();
    if (assets->IsSceneAvailable(segment)) {
        // The progress moves before the notes go out, because EnterBikeSelect may run within this
        // call and set Completed, which a later write would undo.
        SetProgress(DeepLinkProgress::SegementDownloaded);
        SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, segment);
        SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, _campaignModeProxy->GetBikeCode());
        const auto* state = facade->Retrieve<ApplicationStateProxy>();
        // When the app is already in the bike selection, no state change is requested and the
        // entry step is called directly.
        if (state && state->GetState() && state->GetState()->State == ApplicationState::BIKE_SELECT) {
            EnterBikeSelect(state->GetState());
        } else {
            SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                             std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
        }
        return;
    }
    // Drops repeated bundle names and keeps the first of each in order: a, b, a is requested as a,
    // b.
    std::vector<std::string> bundles;
    for (const std::string& bundle : assets->GetRequiredBundlesOfSegment(segment, true)) {
        if (std::find(bundles.begin(), bundles.end(), bundle) == bundles.end()) {
            bundles.push_back(bundle);
        }
    }
    // With nothing to request the progress stays at LinkReceived, so a later waiting note can try
    // again.
    if (bundles.empty()) {
        return;
    }
    // Set before the request, because HandleDownloadResult ignores results that arrive under any
    // other progress.
    SetProgress(DeepLinkProgress::SegementDownloadRequested);
    SendNotification(ModelNotes::REQUEST_DOWLOAD_MODELS, bundles);
}

void CampaignModeMediator::HandleApplicationStateUpdated(std::shared_ptr<AppStateVO> aState)
{
    if (!aState) {
        return;
    }
    AppLogger::Log("{0}::HandleApplicationStateUpdated -> {1}", std::string(NAME), aState->State);
    if (aState->State == ApplicationState::BIKE_SELECT) {
        EnterBikeSelect(aState);
    }
}

void CampaignModeMediator::EnterBikeSelect(const std::shared_ptr<AppStateVO>&)
{
    // None means no link is being followed, so an ordinary visit to the bike selection changes
    // nothing.
    if (!_campaignModeProxy || _campaignModeProxy->GetProgress() == DeepLinkProgress::None) {
        return;
    }
    const std::shared_ptr<SegmentVO>& current = GetCurrentSegment();
    // Without a current segment this is false, and the campaign then ends without a
    // BIKE_FILTER_GOTO.
    const bool sameSegment = current && current->SegmentID == _campaignModeProxy->GetSegment();
    if (sameSegment && _campaignModeProxy->GetProgress() != DeepLinkProgress::SegmentLoaded) {
        SendNotification(BikeloftNotes::BIKE_FILTER_GOTO, _campaignModeProxy->GetBikeCode());
        SetProgress(DeepLinkProgress::Completed);
    }
    // Every entry into the bike selection ends the campaign; the bike is
    // shown only in its own segment.
    if (!sameSegment) {
        SetProgress(DeepLinkProgress::Completed);
    }
}

void CampaignModeMediator::HandleDownloadResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    if (aResult) {
        for (const auto& entry : aResult->AssetBundles) {
            AppLogger::Log(entry.first);
        }
    }
    // Results also arrive for downloads the campaign did not ask for; only one that follows its
    // own request goes further.
    if (!_campaignModeProxy || !aResult ||
        _campaignModeProxy->GetProgress() != DeepLinkProgress::SegementDownloadRequested) {
        return;
    }
    const auto* catalogue = GetFacade() ? GetFacade()->Retrieve<ProductDataProxy>() : nullptr;
    const std::shared_ptr<SegmentVO> segment =
        catalogue ? catalogue->GetSegmentByEnum(_campaignModeProxy->GetSegment()) : nullptr;
    // An empty ServerPath has to stop here, since find with an empty string succeeds at 0 and
    // every bundle would pass as the campaign's.
    if (!segment || segment->ServerPath.empty()) {
        return;
    }
    // One bundle name that contains the segment's server path is enough; the names need not equal
    // it.
    const bool ours =
        std::any_of(aResult->AssetBundles.begin(), aResult->AssetBundles.end(), [&segment](const auto& aEntry) {
            return aEntry.first.find(segment->ServerPath) != std::string::npos;
        });
    if (!ours) {
        return;
    }
    SetProgress(DeepLinkProgress::SegementDownloaded);
    SendNotification(BikeloftNotes::REQUEST_CHANGE_SEGMENT, segment->SegmentID);
    SendNotification(BikeloftNotes::BIKE_FILTER_SELECT, catalogue->GetModelCodeBySKU(_campaignModeProxy->GetBikeSKU()));
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<AppStateVO>(ApplicationState::BIKE_SELECT, ApplicationSubState::DEFAULT));
}

void CampaignModeMediator::HandleWaitingLink()
{
    const auto* state = GetFacade() ? GetFacade()->Retrieve<ApplicationStateProxy>() : nullptr;
    // Both waiting notes can arrive at other times too, so the link is resumed only in the city
    // overview and only while it is still at LinkReceived. A campaign that is downloading or
    // completed is not started again.
    if (!_campaignModeProxy || !state || !state->GetState() ||
        state->GetState()->SubState != ApplicationSubState::CITY_OVERVIEW ||
        _campaignModeProxy->GetProgress() != DeepLinkProgress::LinkReceived) {
        return;
    }
    HandleDeepLink(_campaignModeProxy->GetBikeSKU());
}

} // namespace Bikeloft
