/*
 * Turns the outcome of mailing a configuration into a popup with a title, a caption and two
 * buttons that both dismiss it. A notification brings the outcome in, _ViewData keeps it, TextsFor
 * picks the wording and HandleLocaleUpdated hands that to the view as a JSON table. Since the
 * outcome is kept rather than the finished text, a language change can rebuild the wording while
 * the popup is open.
 */
#include "src/handover/EmailConfigurationSuccessMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/utilities/logging/AppLoggerFormat.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace Bikeloft {

EmailConfigurationSuccessMediator::EmailConfigurationSuccessMediator() : HandoverPopupMediator(NAME, VIEW_NAME)
{}

void EmailConfigurationSuccessMediator::RegisterHandlers(Handlers& aHandlers)
{
    HandoverPopupMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_EMAIL_CONFIGURATION_SUCCESS_POPUP,
                 [this](const std::shared_ptr<EmailConfigurationSuccessParams>& aResult) {
                     ShowEmailConfigurationSuccessPopup(aResult);
                 });
}

EmailConfigurationSuccessMediator::Texts
EmailConfigurationSuccessMediator::TextsFor(const EmailConfigurationSuccessParams* aResult,
                                            const LocalizationProxy& aTexts)
{
    using Error = APIService::DOWNLOAD_ERROR_TYPE;
    Texts texts;
    if (!aResult) {
        texts.Title = aTexts.GetText("IN_STORE_EMAIL_CONFIGURATION_SUCCESS_TITLE", "NA");
        return texts;
    }
    if (aResult->ErrorType == Error::SUCCESS) {
        texts.Title = aTexts.GetText("IN_STORE_EMAIL_CONFIGURATION_SUCCESS_TITLE", "NA");
        // The two captions take different arguments: this one gets first name, last name and model
        // in that order, the other the model alone. The placeholders in each translation have to
        // fit its own list.
        if (aResult->IsTemporaryAccount) {
            texts.Caption = AppLoggerFormat::Format(
                aTexts.GetText("IN_STORE_EMAIL_CONFIGURATION_SUCCESS_CAPTION", "NA"),
                {AppLoggerFormat::Argument(aResult->FirstName), AppLoggerFormat::Argument(aResult->LastName),
                 AppLoggerFormat::Argument(aResult->BikeModel)});
        } else {
            texts.Caption =
                AppLoggerFormat::Format(aTexts.GetText("IN_STORE_EMAIL_CONFIGURATION_SUCCESS_CAPTION_2", "NA"),
                                        {AppLoggerFormat::Argument(aResult->BikeModel)});
        }
        return texts;
    }
    texts.Title = aTexts.GetText("IN_STORE_EMAIL_CONFIGURATION_ERROR_TITLE", "Configuration stored");
    // Only NO_CONNECTION gets the internet text; any other failure class falls through to the
    // server text.
    texts.Caption =
        aResult->ErrorType == Error::NO_CONNECTION
            ? aTexts.GetText("IN_STORE_EMAIL_CONFIGURATION_INTERNET_ERROR",
                             "Currently there is no internet connection available we will retry in a minute.")
            : aTexts.GetText("IN_STORE_EMAIL_CONFIGURATION_SERVER_ERROR",
                             "Currently the server is not responding we will retry in a minute.");
    return texts;
}

void EmailConfigurationSuccessMediator::ShowEmailConfigurationSuccessPopup(
    const std::shared_ptr<EmailConfigurationSuccessParams>& aResult)
{
    // Stored first, because InstantiateComponent already fills the texts of a new view from
    // _ViewData.
    _ViewData = aResult;
    InstantiateComponent();
    // InstantiateComponent returns early when a view exists, without refilling it. This call puts
    // the new outcome's texts into a popup that is still open.
    HandleLocaleUpdated();
    ShowView(true);
}

void EmailConfigurationSuccessMediator::HandleLocaleUpdated()
{
    EmailConfigurationSuccessBehavior* view = _View.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    // Closing resets _View, so a language change while the popup is closed ends here.
    if (!view || !texts) {
        return;
    }
    const Texts shown = TextsFor(_ViewData.get(), *texts);
    nlohmann::json table = nlohmann::json::object();
    table["title"] = {{"label", shown.Title}};
    table["caption"] = {{"label", shown.Caption}};
    table["closeButton"] = {{"id", "close"}, {"buttonIcon", "close"}};
    table["okButton"] = {{"id", "ok"}, {"label", TextFor("MESSAGE_BOX_OK")}};
    view->SetUIData(table);
}

void EmailConfigurationSuccessMediator::OnClickHandler(const std::string& aId)
{
    // The ids have to match those HandleLocaleUpdated writes into the table.
    static constexpr ButtonRoute<EmailConfigurationSuccessMediator> kRoutes[] = {
        {"close", &EmailConfigurationSuccessMediator::OnCloseClick},
        {"ok", &EmailConfigurationSuccessMediator::OnCloseClick}};
    RouteButton(*this, kRoutes, aId);
}

void EmailConfigurationSuccessMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    ShowView(false);
}

} // namespace Bikeloft
