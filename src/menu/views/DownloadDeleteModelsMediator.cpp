/*
 * Runs the popup in which bike groups of one segment are ticked and then downloaded or deleted.
 * The show note filters the groups in the sent parameters, keeps those parameters in _initData and
 * hands them to the view. A click on a confirm button hides the view, then CollectBundles turns
 * the ticks on the shared group records into a bundle list, which Confirm sends as one request and
 * reports to the tracker. The view's click callback holds a plain pointer to this mediator, so
 * each way of letting go of the view cuts it first.
 */
#include "src/menu/views/DownloadDeleteModelsMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/BikeAssetsStatusVO.h"
#include "src/assets/SegmentAssetsProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/menu/components/DownloadDeleteModelsBehavior.h"
#include "src/menu/components/DownloadDeleteModelsParams.h"
#include "src/services/TrackerUtil.h"
#include "src/utilities/formatting/StringUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include <algorithm>

namespace Bikeloft {

namespace {

bool Contains(const std::vector<std::string>& aList, const std::string& aName)
{
    return std::find(aList.begin(), aList.end(), aName) != aList.end();
}

} // namespace

DownloadDeleteModelsMediator::DownloadDeleteModelsMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

DownloadDeleteModelsMediator::~DownloadDeleteModelsMediator()
{
    Unwire();
}

void DownloadDeleteModelsMediator::OnRemove()
{
    Unwire();
    BaseViewMediator::OnRemove();
}

void DownloadDeleteModelsMediator::Unwire()
{
    // The callback captures this, so a view that outlived the mediator would call into a dead
    // object. Get() is null before a view is found and after HandleCloseView, which lets removal,
    // closing and the destructor each call this, in whatever order and more than once.
    if (DownloadDeleteModelsBehavior* view = _View.Get()) {
        view->OnClick = nullptr;
    }
}

void DownloadDeleteModelsMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::SHOW_DOWNLOAD_DELETE_MODELS_POPUP,
                 &DownloadDeleteModelsMediator::ShowDownloadDeleteModelsPopup);
}

void DownloadDeleteModelsMediator::InstantiateComponent()
{
    // Repeated shows stop here, so the labels keep the texts they got when the view was set up.
    if (IsInstantiated) {
        return;
    }
    _View = FindView<DownloadDeleteModelsBehavior>();
    BringViewToFront();
    DownloadDeleteModelsBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    popup->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    // The ids "back", "download" and "delete" are the strings the routes in OnClickHandler are
    // keyed by; change both places together.
    popup->SetUIData({
        {"backButton", {{"id", "back"}}},
        {"downloadButton", {{"id", "download"}, {"label", TextFor("DOWNLOAD_DELETE_DOWNLOAD")}}},
        {"deleteButton",
         {{"id", "delete"}, {"label", StringUtility::FirstLetterUppercase_Single(TextFor("BIKE_OVERVIEW_DELETE"))}}},
        {"downloadTitle", {{"label", TextFor("DOWNLOAD_DELETE_DOWNLOAD_TITLE")}}},
        {"deleteTitle", {{"label", TextFor("DOWNLOAD_DELETE_DELETE_TITLE")}}},
        {"availableLabel", {{"label", TextFor("DOWNLOAD_DELETE_AVAILABLE")}}},
        {"downloadHeader", {{"label", TextFor("DOWNLOAD_DELETE_DOWNLOAD_HEADER")}}},
        {"downloadExtraHeader", {{"label", TextFor("DOWNLOAD_DELETE_DOWNLOAD_EXTRA_HEADER")}}},
        {"deleteHeader", {{"label", TextFor("DOWNLOAD_DELETE_DELETE_HEADER")}}},
        {"allLabel", {{"label", TextFor("DOWNLOAD_DELETE_ALL")}}},
        {"noBikesAvailableLabel", {{"label", TextFor("DOWNLOAD_DELETE_NO_BIKES_AVAILABLE")}}},
    });
}

// Null parameters or a view that cannot be found leave the previous _initData untouched and show
// nothing. The rows are filled before ShowView, so the popup never appears with the old list.
void DownloadDeleteModelsMediator::ShowDownloadDeleteModelsPopup(
    const std::shared_ptr<DownloadDeleteModelsParams>& aParams)
{
    if (!aParams) {
        return;
    }
    InstantiateComponent();
    DownloadDeleteModelsBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    _initData = aParams;
    const bool remove = _initData->Mode == DownloadDeleteModelsMode::MODE_DELETE_MODELS;
    std::vector<std::shared_ptr<BikeAssetsStatusVO>> listed;
    for (const std::shared_ptr<BikeAssetsStatusVO>& group : _initData->BikeAssetsStatus) {
        // Delete mode lists what is downloaded, even if out of stock; download mode lists what is
        // in stock, even if already downloaded. With A downloaded and out of stock, and B neither,
        // deleting lists A and downloading lists B.
        if (group && (remove ? group->Downloaded : !group->OutOfStock)) {
            listed.push_back(group);
        }
    }
    // Ticks live on the shared status records; one left by a popup closed
    // with "back" would otherwise ride along with the next confirmation.
    for (const std::shared_ptr<BikeAssetsStatusVO>& group : listed) {
        group->Selected = false;
    }
    // The parameters are shared with the sender, who sees the shortened list too. CollectBundles
    // relies on the shortening: "every group" there means every listed one, which when deleting is
    // every downloaded one.
    _initData->BikeAssetsStatus = std::move(listed);
    popup->Init(_initData);
    if (Engine::GameObject* ui = GetUI()) {
        popup->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    popup->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

void DownloadDeleteModelsMediator::OnClickHandler(const std::string& aId)
{
    PlayGenericButtonSound(false);
    static constexpr ButtonRoute<DownloadDeleteModelsMediator> kRoutes[] = {
        {"back", &DownloadDeleteModelsMediator::OnBackClick},
        {"download", &DownloadDeleteModelsMediator::OnDownloadClick},
        {"delete", &DownloadDeleteModelsMediator::OnDeleteClick}};
    RouteButton(*this, kRoutes, aId);
}

void DownloadDeleteModelsMediator::OnBackClick()
{
    ShowView(false);
}

void DownloadDeleteModelsMediator::OnDownloadClick()
{
    // Hiding leaves _initData and the ticks in place, so Confirm can still read them.
    ShowView(false);
    Confirm(true);
}

void DownloadDeleteModelsMediator::OnDeleteClick()
{
    ShowView(false);
    Confirm(false);
}

std::vector<std::string> DownloadDeleteModelsMediator::CollectBundles(bool aDownload) const
{
    std::vector<std::string> bundles;
    if (!_initData) {
        return bundles;
    }
    const Segments segment = _initData->Segment;
    auto* assets = Retrieve<SegmentAssetsProxy>();
    // A segment whose scene is missing gets its shared bundles first, ahead of the ticked groups'
    // own. With s1 required and a ticked group holding a1, the list is s1, a1. This does not
    // depend on a tick.
    if (aDownload && assets && segment != Segments::NONE && !assets->IsSceneAvailable(segment)) {
        for (const std::string& bundle : assets->GetRequiredBundlesOfSegment(segment, true)) {
            if (!Contains(bundles, bundle)) {
                AppLogger::LogWarning("No scene loaded, so add this to download list: {0}", bundle);
                bundles.push_back(bundle);
            }
        }
    }
    // Cleared by a listed group that is unticked, null or without bundle names; one such group
    // keeps the segment's shared bundles from being deleted.
    bool everyGroup = true;
    for (const std::shared_ptr<BikeAssetsStatusVO>& group : _initData->BikeAssetsStatus) {
        if (group && group->Selected && !group->AssetBundleNames.empty()) {
            // A bundle shared by two ticked groups is listed twice; the asset queue serves it once.
            bundles.insert(bundles.end(), group->AssetBundleNames.begin(), group->AssetBundleNames.end());
        } else {
            everyGroup = false;
        }
    }
    // Shared bundles go only when no listed group is left to need them, and they are appended
    // last. Groups a1 and b1, both ticked, with s1 and b1 required give a1, b1, s1.
    if (!aDownload && everyGroup && assets && segment != Segments::NONE) {
        for (const std::string& bundle : assets->GetRequiredBundlesOfSegment(segment, false)) {
            if (!Contains(bundles, bundle)) {
                AppLogger::LogWarning("All bikes selected, so delete required assets {0}", bundle);
                bundles.push_back(bundle);
            }
        }
    }
    return bundles;
}

void DownloadDeleteModelsMediator::Confirm(bool aDownload)
{
    if (!_initData) {
        return;
    }
    std::vector<std::string> bundles = CollectBundles(aDownload);
    TrackerUtil::Params params{{"segment", SegmentTables::EnumName(_initData->Segment)}};
    // Each bundle adds an entry under the same key, so two downloads make three parameters with
    // the segment. This has to come before the request, which moves the list away.
    for (const std::string& bundle : bundles) {
        params.emplace_back(aDownload ? TrackerUtil::ACTION_DOWNLOAD : TrackerUtil::ACTION_DELETE, bundle);
    }
    // With nothing to ask for no request goes out, but the event is still tracked with the segment
    // alone.
    if (!bundles.empty()) {
        SendNotification(aDownload ? ModelNotes::REQUEST_DOWLOAD_MODELS : ModelNotes::REQUEST_DELETE_MODELS,
                         std::move(bundles));
    }
    TrackerUtil::TrackEvent(TrackerUtil::CAT_DOWNLOADHUB, params);
}

void DownloadDeleteModelsMediator::HandleCloseView()
{
    Unwire();
    if (DownloadDeleteModelsBehavior* popup = _View.Get()) {
        Engine::Destroy(popup);
    }
    // Cleared before the base class closes, so GetPopup() no longer hands out the destroyed view.
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

} // namespace Bikeloft
