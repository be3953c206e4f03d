/*
 * Runs the bike download popup: a show note brings parameters, the view is found and wired on
 * demand, and a button click becomes either a close note or an asset request plus a tracking
 * event. _data holds the parameters of the latest show and is what Download works from. The view's
 * OnClick captures this mediator, so Unwire has to clear it before either side goes away.
 */
#include "src/menu/views/DownloadBikesViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Notification.h"
#include "src/shell/model/ViewNotes.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelVO.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/menu/components/DownloadBikesViewBehavior.h"
#include "src/services/TrackerUtil.h"
#include "src/shared/DownloadBikesParams.h"
#include "src/utilities/formatting/UnicodeText.h"

namespace Bikeloft {

DownloadBikesViewMediator::DownloadBikesViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

DownloadBikesViewMediator::~DownloadBikesViewMediator()
{
    // Covers the case where OnRemove did not run; a second call only sets the callback to null
    // again.
    Unwire();
}

void DownloadBikesViewMediator::OnRemove()
{
    // Comes before the base call, while _View can still lead to the popup.
    Unwire();
    BaseViewMediator::OnRemove();
}

void DownloadBikesViewMediator::Unwire()
{
    if (DownloadBikesViewBehavior* view = _View.Get()) {
        view->OnClick = nullptr;
    }
}

void DownloadBikesViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(ViewNotes::SHOW_DOWNLOAD_BIKES_POPUP, &DownloadBikesViewMediator::ShowDownloadBikesPopup)
        .On(ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP, &DownloadBikesViewMediator::CloseDownloadBikesPopup);
}

void DownloadBikesViewMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    _View = FindView<DownloadBikesViewBehavior>();
    BringViewToFront();
    DownloadBikesViewBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    // A bare this is captured, which is sound only because OnRemove, HandleCloseView and the
    // destructor all go through Unwire.
    popup->OnClick = [this](const std::string& aId) { OnClickHandler(aId); };
    // The three ids given here come back through OnClick and must match the keys in
    // OnClickHandler's kRoutes, so change both together.
    popup->SetUIData({
        {"title", {{"label", TextFor("DOWNLOAD_BIKES_TITLE")}}},
        {"caption", {{"label", TextFor("DOWNLOAD_BIKES_CAPTION")}}},
        {"downloadSizeLabel", {{"label", TextFor("DOWNLOAD_BIKES_DOWNLOAD_SIZE")}}},
        {"downloadLabel", {{"label", UnicodeText::ToUpper(TextFor("DOWNLOAD_DELETE_DOWNLOAD"))}}},
        {"closeButton", {{"id", "close"}}},
        {"downloadBikeButton", {{"id", "download_bike"}, {"label", ""}}},
        {"downloadRemainingBikesButton",
         {{"id", "download_remaining_bikes"}, {"label", TextFor("DOWNLOAD_BIKES_REMAINING_BIKES")}}},
    });
}

void DownloadBikesViewMediator::ShowDownloadBikesPopup(const std::shared_ptr<DownloadBikesParams>& aParams)
{
    if (!aParams) {
        return;
    }
    // Does its work only while IsInstantiated is false, so a later show can reuse the same view;
    // _View is checked afterwards because the look-up may find nothing.
    InstantiateComponent();
    DownloadBikesViewBehavior* popup = _View.Get();
    if (!popup) {
        return;
    }
    // Replaces the parameters of an earlier show, so the buttons act on the bike now displayed.
    _data = aParams;
    popup->Init(*_data);
    if (Engine::GameObject* ui = GetUI()) {
        popup->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    // Set after the reparenting, so the popup ends at local scale 1 under whichever parent it has.
    popup->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

// Runs for OnCloseClick's own note and for the one Download attaches to its request, so the view
// may already be hidden or released by then. The note's text, such as the bike code, is not used.
void DownloadBikesViewMediator::CloseDownloadBikesPopup(const std::optional<std::string>&)
{
    if (_View) {
        ShowView(false);
    }
}

void DownloadBikesViewMediator::OnClickHandler(const std::string& aId)
{
    PlayGenericButtonSound(false);
    static constexpr ButtonRoute<DownloadBikesViewMediator> kRoutes[] = {
        {"close", &DownloadBikesViewMediator::OnCloseClick},
        {"download_bike", &DownloadBikesViewMediator::OnDownloadBikeClick},
        {"download_remaining_bikes", &DownloadBikesViewMediator::OnDownloadRemainingBikesClick}};
    RouteButton(*this, kRoutes, aId);
}

void DownloadBikesViewMediator::OnCloseClick()
{
    ShowView(false);
    SendNotification(ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP);
}

void DownloadBikesViewMediator::OnDownloadBikeClick()
{
    // Hiding first is fine because Download reads _data, which HandleCloseView leaves in place,
    // and not the view.
    ShowView(false);
    Download(false);
}

void DownloadBikesViewMediator::OnDownloadRemainingBikesClick()
{
    ShowView(false);
    Download(true);
}

void DownloadBikesViewMediator::Download(bool aRemaining)
{
    if (!_data) {
        return;
    }
    auto request = std::make_shared<AssetManagerRequest>();
    request->Type = AssetManagerRequest::RequestType::DOWNLOAD_AND_LOAD;
    // One flag picks both the bundle list and the tracked action: true gives RemainingAssetBundles
    // with ACTION_DOWNLOAD_REMAINING, false gives BikeAssetBundles with ACTION_DOWNLOAD.
    request->AssetBundleNames = aRemaining ? _data->RemainingAssetBundles : _data->BikeAssetBundles;
    request->CompleteNotification =
        std::make_shared<Mvc::Notification>(ViewNotes::CLOSE_DOWNLOAD_BIKES_POPUP, Mvc::Body(_data->BikeCode));
    SendNotification(AssetManagerNotes::ADD_REQUEST, request);
    // Without model data the bike code stands in, so the event still names the bike.
    const std::string sku = _data->ModelData ? _data->ModelData->GetModelSKU() : _data->BikeCode;
    TrackerUtil::TrackEvent(
        TrackerUtil::CAT_DOWNLOAD,
        TrackerUtil::Params{{aRemaining ? TrackerUtil::ACTION_DOWNLOAD_REMAINING : TrackerUtil::ACTION_DOWNLOAD, sku},
                            {"segment", SegmentTables::EnumName(_data->Segment)}});
}

void DownloadBikesViewMediator::HandleCloseView()
{
    // Unwire reaches the popup through _View, so it must run before the Reset below.
    Unwire();
    if (DownloadBikesViewBehavior* popup = _View.Get()) {
        Engine::Destroy(popup);
    }
    _View.Reset();
    BaseViewMediator::HandleCloseView();
}

} // namespace Bikeloft
