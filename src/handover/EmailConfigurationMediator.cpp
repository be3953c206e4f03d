/*
 * Runs the form that e-mails a bike configuration, from opening and checking it to handing on the
 * outcome. A click on send is validated and passed to SendEmailConfiguration; the send-back note
 * enters the same method without form data. The request's callbacks only build a Reply, which is
 * handed to the main thread, where OnEmailConfigurationReply records it. EmailConfigurationSuccess
 * ends both good and failed sends, and queues the failed ones for storage. The names, the model
 * and _lastAPIParams are shared between these steps and are set anew for each send.
 */
#include "src/handover/EmailConfigurationMediator.h"

#include "src/toolkit/views/ButtonRoutes.h"

#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/LoadingProgressVO.h"
#include "src/handover/EmailConfigurationSuccessParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/StoreFailedApiParams.h"
#include "src/services/WebApiProxy.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/validation/DataValidationUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/mvc/Facade.h"

#include <charconv>

namespace Bikeloft {

namespace {

using Error = APIService::DOWNLOAD_ERROR_TYPE;

// Accepts the status as an integer, a floating-point number or a string, so 200, 200.0 and "200"
// all pass. A string has to be a number from its first character to its last: "200 OK" stops at
// the blank and fails, as do " 200" and a number too large for an int.
bool IsStatus200(const nlohmann::json& aValue)
{
    if (aValue.is_number_integer()) {
        return aValue.get<std::int64_t>() == 200;
    }
    if (aValue.is_number()) {
        return aValue.get<double>() == 200.0;
    }
    if (aValue.is_string()) {
        const std::string& text = aValue.get_ref<const std::string&>();
        int status = 0;
        const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), status);
        return error == std::errc() && at == text.data() + text.size() && status == 200;
    }
    return false;
}

} // namespace

EmailConfigurationMediator::EmailConfigurationMediator() : HandoverPopupMediator(NAME, VIEW_NAME)
{}

void EmailConfigurationMediator::RegisterHandlers(Handlers& aHandlers)
{
    // The base class adds its own handlers first, and the two notes for this popup are added to
    // them.
    HandoverPopupMediator::RegisterHandlers(aHandlers);
    aHandlers.On(ViewNotes::SHOW_EMAIL_CONFIGURATION_POPUP, [this] { ShowEmailConfigurationPopup(); })
        .On(ViewNotes::SEND_EMAIL_CONFIGURATION_BACK, [this] { SendConfigurationBack(); });
}

EmailConfigurationMediator::Results EmailConfigurationMediator::ValidateData(const std::string& aFirstName,
                                                                             const std::string& aLastName,
                                                                             const std::string& aEmailAddress,
                                                                             bool aAcceptedTerms)
{
    // Each place stands for one field, in the order first name, last name, address, terms; the
    // view's error texts and flags use the same order. 0 means accepted, 1 empty, 2 a malformed
    // address and 3 terms not accepted. With only the first name filled in and the terms not
    // accepted the result is {0, 1, 1, 3}.
    Results results{};
    results[0] = aFirstName.empty() ? 1 : 0;
    results[1] = aLastName.empty() ? 1 : 0;
    // An empty address is reported as empty and not as malformed, so the format check runs only on
    // text that is there.
    results[2] = aEmailAddress.empty() ? 1 : (DataValidationUtility::IsValidEmailAddress(aEmailAddress) ? 0 : 2);
    results[3] = aAcceptedTerms ? 0 : 3;
    return results;
}

// Turns the reply text into a Reply without using the mediator's state, which lets the request
// thread call it.
EmailConfigurationMediator::Reply EmailConfigurationMediator::ReadReply(const std::string& aReply)
{
    Reply reply;
    const nlohmann::json document =
        Engine::ReadJsonLimited(aReply, Engine::JsonKind::Document, "configuration e-mail reply");
    // The message is read before the status is judged, so a refused request still carries the
    // service's explanation. A message that is not a string counts as empty.
    if (document.is_object()) {
        const auto message = document.find("message");
        reply.Message = message != document.end() && message->is_string() ? message->get<std::string>() : "";
    }
    const auto status = document.is_object() ? document.find("request") : document.end();
    // Anything but an object whose "request" is status 200 is a server error, including a reply
    // that holds no object at all.
    if (!document.is_object() || status == document.end() || !IsStatus200(*status)) {
        reply.ErrorType = Error::SERVER_ERROR;
        return reply;
    }
    // The account flag stays unset when it is missing or not a boolean, so the receiver can tell
    // "not stated" from false.
    if (const auto temporary = document.find("isTemporary"); temporary != document.end() && temporary->is_boolean()) {
        reply.IsTemporaryAccount = temporary->get<bool>();
    }
    return reply;
}

void EmailConfigurationMediator::ShowEmailConfigurationPopup()
{
    // The component has to exist before _View can be used. Error marks left from an earlier
    // attempt are hidden before the form appears.
    InstantiateComponent();
    if (EmailConfigurationBehavior* view = _View.Get()) {
        view->SetShowErrorMessages({false, false, false, false});
    }
    ShowView(true);
}

void EmailConfigurationMediator::HandleLocaleUpdated()
{
    EmailConfigurationBehavior* view = _View.Get();
    const auto* texts = Retrieve<LocalizationProxy>();
    if (!view || !texts) {
        return;
    }
    // The table is built afresh from the current texts and handed over whole. The ids "close" and
    // "send" must match the routes in OnClickHandler, or the buttons lose their action.
    nlohmann::json table = nlohmann::json::object();
    table["title"] = Label("IN_STORE_EMAIL_CONFIGURATION_VIEW_TITLE");
    table["subTitle"] = Label("IN_STORE_EMAIL_CONFIGURATION_VIEW_SUBTITLE");
    table["closeButton"] = {{"id", "close"}, {"buttonIcon", "close"}};
    table["firstNameLabel"] = Label("IN_STORE_EMAIL_CONFIGURATION_VIEW_FIRST_NAME");
    table["lastNameLabel"] = Label("IN_STORE_EMAIL_CONFIGURATION_VIEW_LAST_NAME");
    table["emailAddressLabel"] = Label("IN_STORE_EMAIL_CONFIGURATION_VIEW_EMAILADDRESS");
    table["termsAndConditionsLabel"] = Label("IN_STORE_EMAIL_CONFIGURATION_VIEW_READ_ACCEPT");
    table["sendButton"] = {{"id", "send"}, {"label", TextFor("VIEW_CONTACT_DEALER_SUBMIT_BUTTON")}};
    view->SetUIData(table);
}

void EmailConfigurationMediator::HandleKeyboardReturnPressed()
{
    // Return acts like a click on send, with the same validation, but only while this popup is
    // active.
    if (IsActive) {
        OnClickHandler("send");
    }
}

void EmailConfigurationMediator::OnClickHandler(const std::string& aId)
{
    static constexpr ButtonRoute<EmailConfigurationMediator> kRoutes[] = {
        {"close", &EmailConfigurationMediator::OnCloseClick}, {"send", &EmailConfigurationMediator::OnSendClick}};
    RouteButton(*this, kRoutes, aId);
}

void EmailConfigurationMediator::OnCloseClick()
{
    PlayGenericButtonSound(false);
    ShowView(false);
}

void EmailConfigurationMediator::OnSendClick()
{
    PlayGenericButtonSound(false);
    EmailConfigurationBehavior* view = _View.Get();
    if (!view) {
        return;
    }
    // One copy of the form is both checked and sent, so what goes out is exactly what was
    // validated.
    const EmailConfigurationBehavior::FormData data = view->GetData();
    const Results results = ValidateData(data.FirstName, data.LastName, data.EmailAddress, data.AcceptedTerms);
    // A default Results is all zeros, so any other value means that at least one field failed. The
    // form then stays open and nothing is sent.
    if (results != Results{}) {
        const auto* texts = Retrieve<LocalizationProxy>();
        if (!texts) {
            return;
        }
        EmailConfigurationBehavior::ErrorTexts errors;
        EmailConfigurationBehavior::ErrorFlags shown{};
        for (std::size_t i = 0; i < results.size(); ++i) {
            shown[i] = results[i] != 0;
            // The result number is the end of the text key. For {0, 0, 2, 0} only the third
            // message is shown, with the text for number 2, and the other three are emptied.
            errors[i] = shown[i] ? TextFor(ERROR_KEY + std::to_string(results[i])) : "";
        }
        view->SetErrorMessages(errors);
        view->SetShowErrorMessages(shown);
        return;
    }
    // Marks from a previous failed attempt are cleared before sending.
    view->SetErrorMessages({"", "", "", ""});
    view->SetShowErrorMessages({false, false, false, false});
    SendEmailConfiguration(data);
}

void EmailConfigurationMediator::SendConfigurationBack()
{
    // No form data means that the address must come from the configuration itself.
    SendEmailConfiguration(std::nullopt);
}

void EmailConfigurationMediator::SendEmailConfiguration(
    const std::optional<EmailConfigurationBehavior::FormData>& aCustomer)
{
    auto* configurator = Retrieve<ConfiguratorProxy>();
    auto* web = Retrieve<WebApiProxy>();
    // The configurator may be absent, and the current configuration or its model data may be null.
    // In each case the method returns without a note, so no loading display is started that nobody
    // would end.
    const std::shared_ptr<ModelConfigVO> config = configurator ? configurator->GetCurrentConfig() : nullptr;
    if (!web || !Retrieve<LocalizationProxy>() || !config || !config->ModelData) {
        return;
    }
    const bool fromCustomer = config->IsUserConfig && !config->UserInfo.EmailAddress.empty();
    // A send-back needs the customer's address; without one the dealer types it.
    if (!aCustomer && !fromCustomer) {
        AppLogger::LogWarning("E-mail configuration {0}: no customer to send it back to, the form opens", config->Id);
        ShowEmailConfigurationPopup();
        return;
    }
    // The parameters are prepared before the outcome is known, with SUCCESS standing for "no
    // failure so far". They hold all that is needed to store the request should it fail.
    auto params = std::make_shared<StoreFailedApiParams>();
    params->Type = OfflineStorageProxy::OfflineStorageType::EMAIL_CONFIGURATION;
    params->ErrorType = Error::SUCCESS;
    std::string firstName = aCustomer ? aCustomer->FirstName : "";
    std::string lastName = aCustomer ? aCustomer->LastName : "";
    std::string address = aCustomer ? aCustomer->EmailAddress : "";
    // A customer stored with the configuration takes precedence over the values from the form, and
    // the request is then filed as a send-back. The form's values are used only when no such
    // customer exists.
    if (fromCustomer) {
        firstName = config->UserInfo.FirstName;
        lastName = config->UserInfo.LastName;
        address = config->UserInfo.EmailAddress;
        params->Type = OfflineStorageProxy::OfflineStorageType::EMAIL_CONFIGURATION_BACK;
    }
    const auto& details = config->ModelData->ModelDetails;
    // These fields outlast the call because the reply arrives later and the result popup is filled
    // from them. The account flag is reset so that an earlier customer's answer does not carry
    // over.
    _bikeModel = details ? details->ProductName : "";
    _firstName = firstName;
    _lastName = lastName;
    _isTemporaryAccount = false;
    params->Config = config;
    params->UserInfo = ModelConfigVO::TransferUserInfo{};
    params->UserInfo.FirstName = firstName;
    params->UserInfo.LastName = lastName;
    params->UserInfo.EmailAddress = address;
    // _lastAPIParams and params point to the same object, so an error written through either is
    // seen through both.
    _lastAPIParams = params;
    // The customer stays out of the log.
    AppLogger::Log("E-mail configuration {0} ({1})", config->Id, config->ModelId);

    // The service would mail whatever it holds under this id, if anything:
    // an unsaved configuration goes to the offline queue, which saves it first.
    if (!config->IsSaved) {
        // Marking the error first is what makes EmailConfigurationSuccess queue the request. This
        // path comes before the loading notes, so there is no loading display to finish.
        params->ErrorType = Error::UNKNOWN_ERROR;
        params->ErrorMessage = "Configuration not saved: " + std::to_string(config->Id);
        EmailConfigurationSuccess();
        return;
    }

    // The matching finish note is sent by OnEmailConfigurationReply with the same tag; both
    // callbacks below lead there.
    SendNotification(CoreNotes::LOADING_START, std::optional<std::string>(LOADING_TAG));
    SendNotification(CoreNotes::LOADING_PROGRESS_INFO,
                     std::make_shared<LoadingProgressVO>(true, LoadingProgressVO::EMAIL_CONFIGURATION, 0, false));
    // The request thread reads the reply; the mediator changes on the main thread.
    const auto handOver = OnMainThread(weak_from_this(), &EmailConfigurationMediator::OnEmailConfigurationReply);
    web->EmailConfiguration(
        firstName, lastName, address, config->Id, "",
        [handOver](const std::string& aReply) {
            // A request that went through can still hold a refusal, so the body is judged here,
            // and success and failure both go on as one Reply.
            Reply reply = ReadReply(aReply);
            if (reply.ErrorType != Error::SUCCESS) {
                AppLogger::Log("Error in request to email configuration: {0} {1}", reply.Message,
                               APIService::ErrorTypeName(reply.ErrorType));
            }
            handOver(std::move(reply));
        },
        [handOver](const std::string& aError, Error aType) {
            AppLogger::Log("Error in request to email configuration: {0} {1}", aError,
                           APIService::ErrorTypeName(aType));
            // An error callback that brings SUCCESS as its type is changed to UNKNOWN_ERROR;
            // otherwise the failed send would be treated as delivered and not be queued.
            handOver(Reply{aType == Error::SUCCESS ? Error::UNKNOWN_ERROR : aType, aError, std::nullopt});
        });
}

void EmailConfigurationMediator::OnEmailConfigurationReply(const Reply& aReply)
{
    if (aReply.ErrorType == Error::SUCCESS) {
        // When the reply does not state the flag, the false set at the start of the send remains.
        if (aReply.IsTemporaryAccount) {
            _isTemporaryAccount = *aReply.IsTemporaryAccount;
        }
    } else if (_lastAPIParams && _lastAPIParams->ErrorType == Error::SUCCESS) {
        // Written only while no error is recorded, so the first failure keeps its type and
        // message.
        _lastAPIParams->ErrorType = aReply.ErrorType;
        _lastAPIParams->ErrorMessage = aReply.Message;
    }
    // The loading display ends on success and on failure alike, before the result popup is
    // requested.
    SendNotification(CoreNotes::LOADING_FINISH, std::optional<std::string>(LOADING_TAG));
    EmailConfigurationSuccess();
}

void EmailConfigurationMediator::EmailConfigurationSuccess()
{
    // Closes the form whatever the outcome; the result's error type tells the next popup which
    // case it is.
    ShowView(false);
    auto result = std::make_shared<EmailConfigurationSuccessParams>();
    result->BikeModel = _bikeModel;
    result->FirstName = _firstName;
    result->LastName = _lastName;
    result->IsTemporaryAccount = _isTemporaryAccount;
    if (_lastAPIParams && _lastAPIParams->ErrorType != Error::SUCCESS) {
        result->ErrorType = _lastAPIParams->ErrorType;
        SendNotification(ServiceNotes::STORE_FAILED_API_REQUEST, _lastAPIParams);
        // Dropping the parameters after queuing keeps the same failed request from being stored a
        // second time. After a successful send they stay until the next send replaces them.
        _lastAPIParams.reset();
    }
    SendNotification(ViewNotes::SHOW_EMAIL_CONFIGURATION_SUCCESS_POPUP, result);
}

} // namespace Bikeloft
