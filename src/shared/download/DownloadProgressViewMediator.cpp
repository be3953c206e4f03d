/*
 * Opens, updates and closes the download popup in answer to three notes. Show finds the view,
 * fills it and keeps the parameters, because later steps need their auto-close flag and cancel
 * callback. Updates are dropped while there is no view. A tap goes from the view's OnClick to
 * OnButtonClick and on to CancelDownload. That callback captures this mediator, so removal,
 * closing and destruction detach it.
 */
#include "src/shared/download/DownloadProgressViewMediator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/SharedViewNotes.h"
#include "src/core/notes/SoundPlayParams.h"
#include "src/shared/DownloadProgressShowParams.h"
#include "src/shared/DownloadProgressUpdateParams.h"
#include "src/shared/SharedComponentTypes.h"
#include "src/shared/download/DownloadProgressViewBehavior.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"

DownloadProgressViewMediator::DownloadProgressViewMediator() : CoreViewMediator(NAME, VIEW_NAME)
{
    SharedComponentTypes::Register();
    SiblingIndex = OVERLAY_SIBLING_INDEX;
}

DownloadProgressViewMediator::~DownloadProgressViewMediator()
{
    // Covers a mediator destroyed without OnRemove; a second Unwire merely assigns null again.
    Unwire();
}

void DownloadProgressViewMediator::OnRemove()
{
    Unwire();
    CoreViewMediator::OnRemove();
}

void DownloadProgressViewMediator::Unwire()
{
    if (DownloadProgressViewBehavior* view = _view.Get()) {
        view->OnClick = nullptr;
    }
}

void DownloadProgressViewMediator::RegisterHandlers(Handlers& aHandlers)
{
    CoreViewMediator::RegisterHandlers(aHandlers);
    aHandlers.On(SharedViewNotes::SHOW_DOWNLOAD_PROGRESS_POPUP, &DownloadProgressViewMediator::Show)
        .On(SharedViewNotes::UPDATE_DOWNLOAD_PROGRESS_POPUP, &DownloadProgressViewMediator::UpdateDownloadProgress)
        .On(SharedViewNotes::CLOSE_DOWNLOAD_PROGRESS_POPUP, &DownloadProgressViewMediator::HandleCloseView);
}

void DownloadProgressViewMediator::InstantiateComponent()
{
    if (IsInstantiated) {
        return;
    }
    _view = FindView<DownloadProgressViewBehavior>();
    BringViewToFront();
    if (DownloadProgressViewBehavior* popup = _view.Get()) {
        // Captures this directly, so Unwire has to run before the mediator goes away, or a later
        // tap would call into a dead object.
        popup->OnClick = [this](const std::string& aId) { OnButtonClick(aId); };
    }
}

void DownloadProgressViewMediator::Show(const std::shared_ptr<DownloadProgressShowParams>& aParams)
{
    if (!aParams) {
        return;
    }
    InstantiateComponent();
    DownloadProgressViewBehavior* popup = _view.Get();
    if (!popup) {
        return;
    }
    // Kept only once a view exists; a Show that finds none leaves the previous parameters in
    // place.
    _showParams = aParams;
    popup->Init(*aParams);
    // The template's label is English; the button reads in the app's language.
    Mvc::Facade* facade = GetFacade();
    if (auto* localization = facade ? facade->Retrieve<LocalizationProxy>() : nullptr) {
        if (BigIconButtonBehavior* cancel = popup->CancelButton.Get()) {
            cancel->UpdateLabel(localization->GetText("MESSAGE_BOX_CANCEL", "Cancel"));
        }
    }
    if (Engine::GameObject* ui = GetUI()) {
        popup->GetTransform()->SetParent(ui->GetTransform(), false);
    }
    // Set after the reparenting, so the popup ends at local scale 1 whatever scale it had before.
    popup->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    ShowView(true);
}

void DownloadProgressViewMediator::UpdateDownloadProgress(const std::shared_ptr<DownloadProgressUpdateParams>& aUpdate)
{
    DownloadProgressViewBehavior* popup = _view.Get();
    if (!popup || !aUpdate) {
        return;
    }
    popup->SetStatusLabel(aUpdate->StatusLabel);
    // Compared before SetProgress below overwrites the shown value. Going from 40 to 41 plays the
    // sound, and a repeated 41 stays silent.
    if (aUpdate->Percent != popup->GetProgress()) {
        SendNotification(CoreNotes::PLAY_SOUND,
                         std::make_shared<SoundPlayParams>("PROGRESS_INDICATOR", false, "", "Music", -1.0f));
    }
    popup->SetProgress(aUpdate->Percent);
    // Hiding needs exactly 100 and the flag from the last Show; without the flag the finished
    // popup stays until it is closed or cancelled.
    if (aUpdate->Percent == 100 && _showParams && _showParams->AutoCloseOnComplete) {
        ShowView(false);
    }
}

void DownloadProgressViewMediator::OnButtonClick(const std::string& aId)
{
    if (aId == CANCEL_DOWNLOAD) {
        CancelDownload();
    }
}

void DownloadProgressViewMediator::CancelDownload()
{
    // A copy: the callback may close or reopen the popup.
    const std::shared_ptr<DownloadProgressShowParams> params = _showParams;
    if (params && params->OnCancelDownload) {
        params->OnCancelDownload();
    }
    // Runs with or without a callback, and after it, so the popup is hidden last.
    ShowView(false);
}

void DownloadProgressViewMediator::HandleCloseView()
{
    // Has to come first, while _view still leads to the popup; after the Reset below there would
    // be nothing to detach from.
    Unwire();
    CoreViewMediator::HandleCloseView();
    // Looked up again after the base call, so a popup that is already gone by then is not
    // destroyed here.
    if (DownloadProgressViewBehavior* popup = _view.Get()) {
        Engine::Destroy(popup);
    }
    _view.Reset();
}
