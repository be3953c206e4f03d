/*
 * Turns loading notifications into calls on the one LoadProgressBehavior held in _view. A start
 * note creates or shows the view, a progress note also creates it when needed and then sets its
 * text, and a finish note or a progress note with Show false closes it. Cancel offers apply only
 * to a view that already exists. The text comes from the table below, through a localisation key
 * with an English fallback.
 */
#include "src/shared/loading/LoaderIndicatorMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/core/notes/NotificationParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/loading/LoadProgressBehavior.h"

namespace {

struct LoaderMessage {
    const char* type;
    const char* key;
    const char* fallback;
    bool progress;
};

// A new loading type needs a row here, or it gets the general wait text. The last field must be
// true for a text with {0}, since the placeholder is filled in only then.
constexpr LoaderMessage MESSAGES[] = {
    {LoadingProgressVO::GET_CONFIGURATIONS_LIST, "LOADER_INDICATOR_RETRIEVE_CONFIGURATIONS",
     "Retrieving configurations\nPlease wait...", false},
    {LoadingProgressVO::CONTACT_A_DEALER, "VIEW_CONTACT_A_DEALER_SEND_DATA", "Sending data...\nPlease wait", false},
    {LoadingProgressVO::GPS, "VIEW_DEALERS_WAIT_FOR_SIGNAL_MESSAGE", "Trying to find GPS location...", false},
    {LoadingProgressVO::GARAGE, "LOADING_INDICATOR_GARAGE", "Preparing your garage.\n{0}% done...", true},
    {LoadingProgressVO::ASSETS, "LOADING_INDICATOR_UPDATING_ASSETS", "Updating assets.\n{0}% done...", true},
    {LoadingProgressVO::INTERNET, "LOADING_INDICATOR_INTERNET", "Checking Internet connection...", false},
    {LoadingProgressVO::FEED, "LOADING_INDICATOR_FEEDS", "Hold on, updating information.\n{0}% done...", true},
    {LoadingProgressVO::DOWNLOAD_DEALERS, "VIEW_CONTACT_A_DEALER_DOWNLOAD_DEALERS",
     "Retrieving dealers list...\nPlease wait", false},
};
constexpr LoaderMessage PLEASE_WAIT = {"", "IN_STORE_LOADING_INDICATOR_PLEASE_WAIT", "Please wait...", false};
// A garage load that cannot count yet shows this, not localised.
constexpr const char* GARAGE_WITHOUT_PROGRESS = "Please wait...";

void ReplaceAll(std::string& aText, const std::string& aWhat, const std::string& aWith)
{
    // The search goes on behind the inserted text, so a replacement that contains aWhat is not
    // replaced again without end. aWhat must not be empty.
    for (std::size_t at = aText.find(aWhat); at != std::string::npos; at = aText.find(aWhat, at + aWith.size())) {
        aText.replace(at, aWhat.size(), aWith);
    }
}

} // namespace

LoaderIndicatorMediator::LoaderIndicatorMediator() : CoreViewMediator(NAME, VIEW_NAME, "Prefabs/Components/")
{
    SharedComponentTypes::Register();
    SiblingIndex = OVERLAY_SIBLING_INDEX;
}

void LoaderIndicatorMediator::RegisterHandlers(Handlers& aHandlers)
{
    aHandlers.On(CoreNotes::LOADING_START, &LoaderIndicatorMediator::Show)
        .On(CoreNotes::LOADING_FINISH, &LoaderIndicatorMediator::HandleCloseView)
        .On(CoreNotes::LOADING_PROGRESS_INFO, &LoaderIndicatorMediator::HandleProgress)
        .On(CoreNotes::LOADING_CANCEL_OFFER, &LoaderIndicatorMediator::HandleCancelOffer)
        .On(CoreNotes::LOADING_START_FORCED, &LoaderIndicatorMediator::Show);
}

void LoaderIndicatorMediator::Show()
{
    InstantiateComponent();
    // The lookup can leave _view empty, and then there is nothing to show.
    if (_view) {
        ShowView(true);
    }
}

void LoaderIndicatorMediator::InstantiateComponent()
{
    // A repeated start note keeps the existing view, with its text and any cancel offer.
    if (IsInstantiated) {
        return;
    }
    _view = FindView<LoadProgressBehavior>(ViewLookup::Root);
    BringViewToFront();
    if (LoadProgressBehavior* progress = _view.Get()) {
        progress->ApplyTheme();
        progress->ShowIcon(true);
        // Above everything, boxes opened before it included.
        if (Engine::GameObject* ui = GetUI()) {
            progress->GetTransform()->SetParent(ui->GetTransform(), false);
            // Has to follow SetParent, because the sibling order is that of the new parent.
            progress->GetTransform()->SetAsLastSibling();
        }
    }
}

void LoaderIndicatorMediator::HandleProgress(const std::shared_ptr<LoadingProgressVO>& aInfo)
{
    if (!aInfo) {
        return;
    }
    if (!aInfo->Show) {
        HandleCloseView();
        return;
    }
    // Progress can arrive without a start note before it, so the view is made here before its text
    // is set.
    if (!GetViewObject()) {
        Show();
    }
    if (LoadProgressBehavior* progress = _view.Get()) {
        progress->SetText(GetMessage(*aInfo));
    }
}

void LoaderIndicatorMediator::HandleCancelOffer(const std::shared_ptr<NotificationParams>& aCancel)
{
    // An offer that comes while no view is up is dropped, not kept for the next one.
    LoadProgressBehavior* progress = GetViewObject() ? _view.Get() : nullptr;
    if (!progress) {
        return;
    }
    // A null offer withdraws the current one: the empty callback makes the view hide its button.
    if (!aCancel) {
        progress->OfferCancel("", nullptr);
        return;
    }
    // The name and body are copied into the callback, so it sends what was offered even if the
    // shared object changes before the user cancels.
    NotificationParams cancel = *aCancel;
    // The view keeps the callback, which captures this and could outlast the mediator; once the
    // token has expired, cancelling sends nothing.
    std::weak_ptr<bool> alive = _alive;
    progress->OfferCancel(TextFor("MESSAGEBOX_CANCEL", "Cancel"), [this, alive, cancel] {
        if (alive.lock()) {
            SendNotification(cancel.Name, cancel.Body);
        }
    });
}

std::string LoaderIndicatorMediator::GetMessage(const LoadingProgressVO& aInfo) const
{
    const LoaderMessage* message = &PLEASE_WAIT;
    for (const LoaderMessage& candidate : MESSAGES) {
        if (aInfo.Type == candidate.type) {
            message = &candidate;
        }
    }
    // A negative count means that there is no progress yet; without this case -1 would read as
    // "-1% done".
    if (aInfo.Type == LoadingProgressVO::GARAGE && aInfo.Progress < 0) {
        return GARAGE_WITHOUT_PROGRESS;
    }
    std::string text = TextFor(message->key, message->fallback);
    // A FEED note with Progress 42 turns the fallback's second line into "42% done...". The number
    // is inserted as it comes, without being limited to 0 to 100.
    if (message->progress) {
        ReplaceAll(text, "{0}", std::to_string(aInfo.Progress));
    }
    return text;
}

void LoaderIndicatorMediator::HandleCloseView()
{
    CoreViewMediator::HandleCloseView();
    if (LoadProgressBehavior* progress = _view.Get()) {
        Engine::Destroy(progress);
    }
    // Emptied so that a later note does not reach the closed view through the old reference.
    _view.Reset();
}
