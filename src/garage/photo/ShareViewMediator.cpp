/*
 * Runs the share popup, from the request that opens it to the notes its buttons send.
 * ShowSharePopup finds the view, keeps the request in _Params, fills the view and shows it. The
 * view then reports back on two channels: OnClick carries button ids to OnButtonClick, and
 * OnResult carries the chosen share target to OnSharePopupResult. _SharePopup and
 * _resultsConnected together make sure that a view gets its listeners only once.
 */
#include "src/garage/photo/ShareViewMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/garage/photo/ShareViewParams.h"
#include "src/garage/photo/components/ShareViewBehavior.h"
#include "src/utilities/logging/AppLogger.h"

ShareViewMediator::ShareViewMediator() : BaseViewMediator(NAME, VIEW_NAME)
{}

void ShareViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    BaseViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(Bikeloft::ViewNotes::SHOW_SHARE_POPUP, &ShareViewMediator::ShowSharePopup);
}

// Binds to the view once. Finding the view already held returns early, so repeated calls add no
// second OnClick listener. A different view replaces the old reference and resets
// _resultsConnected, because its OnResult has no listener yet.
void ShareViewMediator::InstantiateComponent()
{
    auto* view = FindView<ShareViewBehavior>(ViewLookup::Root);
    if (!view || _SharePopup.Get() == view) {
        return;
    }
    _SharePopup = Engine::Ref<ShareViewBehavior>(view);
    _resultsConnected = false;
    view->OnClick.AddListener([this](const std::string& aId) { OnButtonClick(aId); });
    SetSegmentSpecificUI();
    // These handlers read _SharePopup, so they come after the assignment above; the labels would
    // otherwise stay unset until the next locale change.
    HandleLocaleUpdated();
    HandleThemesUpdated();
}

// Destroys the view and drops everything tied to it before the base class closes, so that a later
// request binds a new view from the start.
void ShareViewMediator::HandleCloseView()
{
    if (ShareViewBehavior* view = _SharePopup.Get()) {
        Engine::Destroy(view);
    }
    _SharePopup.Reset();
    _resultsConnected = false;
    BaseViewMediator::HandleCloseView();
}

void ShareViewMediator::HandleLocaleUpdated()
{
    BaseViewMediator::HandleLocaleUpdated();
    ShareViewBehavior* view = _SharePopup.Get();
    if (!view) {
        return;
    }
    // The button's id is what OnButtonClick later receives, so "back_to_bike_loft" must stay the
    // same here and in its route table.
    view->SetUIData({{"title", {{"label", TextFor("CONFIGURATOR_SHARE_MAIN_TITLE")}}},
                     {"subTitle", {{"label", TextFor("CONFIGURATOR_SHARE_MAIN_SUBTITLE")}}},
                     {"backToBikeloftButton",
                      {{"label", TextFor("CONFIGURATOR_SHARE_BACK_TO_BIKE_LOFT")}, {"id", "back_to_bike_loft"}}}});
}

void ShareViewMediator::HandleSegmentChanged(std::shared_ptr<SegmentVO>)
{
    if (ShareViewBehavior* view = _SharePopup.Get()) {
        // The folder comes from GetSegmentFolder, not from the segment passed in, which is
        // ignored.
        view->SegmentFolder = GetSegmentFolder();
    }
}

// A null request still opens the popup, with default data. Each result then only hides it, because
// OnSharePopupResult finds no image address.
void ShareViewMediator::ShowSharePopup(const std::shared_ptr<ShareViewParams>& aParams)
{
    InstantiateComponent();
    ShareViewBehavior* view = _SharePopup.Get();
    if (!view) {
        return;
    }
    _Params = aParams;
    ShareViewBehavior::SHARE_VIEW_PARAMS shown;
    if (aParams) {
        shown.img = aParams->image;
        shown.caption = aParams->caption;
    }
    view->SetData(shown);
    if (!_resultsConnected) {
        view->OnResult.AddListener([this](int aResult) { OnSharePopupResult(aResult); });
        // OnResult is connected at the first showing and not again, since a second listener would
        // send each share twice.
        _resultsConnected = true;
    }
    // Above every other view.
    if (Engine::GameObject* ui = GetUI()) {
        Engine::Transform* popup = view->GetGameObject()->GetTransform();
        popup->SetParent(ui->GetTransform(), false);
        popup->SetLocalScale(glm::vec3(1.0f));
        // Comes after SetParent, because the sibling order counts among the children of the new
        // parent.
        popup->SetAsLastSibling();
    }
    ShowView(true);
}

// Maps the popup's result to a note and sends the image bytes with it.
void ShareViewMediator::OnSharePopupResult(int aResult)
{
    AppLogger::Log(std::string("Share popup result : ") + ShareViewBehavior::ResultName(aResult));
    PlayGenericButtonSound(true);
    ShareViewBehavior* view = _SharePopup.Get();
    // Tested before the result is looked at, so without an address even CLOSE takes this way out.
    // Only the address's presence matters: an empty but set string passes.
    if (!_Params || !_Params->imageUrl) {
        AppLogger::Log("Sharing service not initialized or image Url is null {0}",
                       _Params && _Params->imageUrl ? *_Params->imageUrl : std::string());
        ShowView(false);
        return;
    }
    // The four notes carry the same payload type, so a pointer selects one and a single send below
    // serves them all. CLOSE and unknown results return inside the switch, so the pointer is set
    // when it is used.
    const Mvc::Note<BikeloftNotes::ImageBytes>* note = nullptr;
    switch (aResult) {
    case ShareViewBehavior::FACEBOOK:
        note = &BikeloftNotes::SHARE_IMAGE_FACEBOOK;
        break;
    case ShareViewBehavior::TWITTER:
        note = &BikeloftNotes::SHARE_IMAGE_TWITTER;
        break;
    case ShareViewBehavior::EMAIL:
        note = &BikeloftNotes::SHARE_IMAGE_EMAIL;
        break;
    case ShareViewBehavior::DOWNLOAD:
        note = &BikeloftNotes::SAVE_IMAGE_PHOTO_LIBRARY;
        break;
    case ShareViewBehavior::CLOSE:
        ShowView(false);
        if (view) {
            view->Cleanup();
        }
        return;
    default:
        return;
    }
    // The bytes come from _Params, not from the view, so a second share still has them after
    // Cleanup.
    SendNotification(*note, _Params->byteArray);
    // The popup stays open for another share.
    if (view) {
        view->Cleanup();
    }
}

void ShareViewMediator::OnButtonClick(const std::string& aId)
{
    // A new button needs its id and handler in this table as well as the same id in the view's
    // data.
    static constexpr Bikeloft::ButtonRoute<ShareViewMediator> kRoutes[] = {
        {"back_to_bike_loft", &ShareViewMediator::OnBackToBikeLoftClick}, {"close", &ShareViewMediator::OnCloseClick}};
    Bikeloft::RouteButton(*this, kRoutes, aId);
}

void ShareViewMediator::OnBackToBikeLoftClick()
{
    PlayGenericButtonSound(false);
    SendNotification(BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
                     std::make_shared<Bikeloft::AppStateVO>("Bikeloft", "default"));
    ShowView(false);
}

// Hides the popup but keeps the view and its listeners, unlike HandleCloseView, so the next
// request can use them again.
void ShareViewMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    ShowView(false);
}
