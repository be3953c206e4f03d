// The dealer mail of WebApiProxy.
#include "src/services/WebApiProxy.h"

#include "src/services/auth/AccountSession.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

#include <regex>

// Sends a bike configuration to a dealer as a form POST and reports the outcome through one of two
// optional callbacks. bikeConfigurationsEmailDealer() checks the login and both ids, takes the
// address from DealerMailUrl() and hands the form to a WebDownload, which _uploads owns while it
// runs. Its completion handler lets IsDealerMailAccepted() judge the reply body, then drops the
// download from _uploads. DealerMailUrl() turns "h/api/Bikes/5" into "h/api/DealerMails" and
// returns text without "/api", including empty text, unchanged.
std::string WebApiProxy::DealerMailUrl(const std::string& aConfigurationUrl)
{
    // Greedy: everything from the last "/api" on is replaced.
    static const std::regex kApi("(.*)?/api.*");
    return std::regex_replace(aConfigurationUrl, kApi, "$1/api/DealerMails");
}

// A successful HTTP exchange is not enough: the body must be a JSON object whose "request" is 200,
// as a string or an integer. An empty body stays a null value and is refused, as is 200.0, which
// is no integer.
bool WebApiProxy::IsDealerMailAccepted(const std::string& aReply)
{
    std::string error;
    const nlohmann::json reply =
        aReply.empty() ? nlohmann::json()
                       : Engine::ReadJsonLimited(aReply, Engine::JsonKind::Document, "dealer mail reply", &error);
    if (!reply.is_object() || !reply.contains("request"))
        return false;
    const nlohmann::json& request = reply["request"];
    return (request.is_string() && request.get<std::string>() == "200") ||
           (request.is_number_integer() && request.get<std::int64_t>() == 200);
}

// aOnFailed gets a null pointer when no request was started, so it must test the pointer before
// reading it. Otherwise the completion is valid just for the duration of the callback.
void WebApiProxy::bikeConfigurationsEmailDealer(const std::optional<std::string>& aId,
                                                const std::optional<std::string>& aVicinityId,
                                                const std::optional<std::string>& aMessage, MailCallback aOnSent,
                                                MailCallback aOnFailed)
{
    // Captures by reference because it runs only inside this call; the completion handler below
    // outlives the call and copies both callbacks.
    auto fail = [&aOnFailed](const WebDownload::Completion* aCompletion) {
        if (aOnFailed)
            aOnFailed(aCompletion);
    };
    if (!isLoggedIn(true)) {
        AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() Bike configuration emaildealer can't be used "
                       "because you are not logged in ->{0} {1}",
                       aId.value_or(""), aVicinityId.value_or(""));
        fail(nullptr);
        return;
    }
    if (!aId) {
        AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() id parameter cannot be null");
        fail(nullptr);
        return;
    }
    if (!aVicinityId) {
        AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() vicinityId parameter cannot be null");
        fail(nullptr);
        return;
    }
    AppLogger::Log("WebApiProxy.bikeConfigurationsEmailDealer() Bike configuration {0} {1}", *aId, *aVicinityId);
    Net::WebForm form;
    form.AddField("configurationId", *aId);
    form.AddField("vicinityId", *aVicinityId);
    if (aMessage)
        form.AddField("message", *aMessage);
    // Without a configuration address this stays empty, which the check before the upload turns
    // into a failure.
    const std::string address = DealerMailUrl(bikeConfigurationUrl.value_or(""));
    AppLogger::Log("bikeConfigurationsEmailDealerUrl -->{0}", address);
    auto upload = std::make_shared<WebDownload>(
        static_cast<float>(DEFAULT_TIMEOUT),
        WebDownload::Options{{"ContentType", "application/x-www-form-urlencoded"},
                             {"Authorization", "Bearer " + _account->GetIdToken()}});
    // A raw pointer identifies the download. Capturing the shared_ptr in the download's own
    // handler would form a cycle that keeps it alive.
    WebDownload* key = upload.get();
    upload->SetCompletionHandler([this, key, aOnSent, aOnFailed](const WebDownload::Completion& aCompletion) {
        if (aCompletion.Failed) {
            AppLogger::LogError("WebApiProxy.bikeConfigurationsEmailDealer() error ={0}", aCompletion.Error);
            if (aOnFailed)
                aOnFailed(&aCompletion);
        } else if (IsDealerMailAccepted(aCompletion.Result)) {
            if (aOnSent)
                aOnSent(&aCompletion);
        } else if (aOnFailed) {
            // The transport succeeded but the reply was refused, so Failed is false in the
            // completion passed here.
            aOnFailed(&aCompletion);
        }
        // Comes last because it can destroy the download that is reporting.
        std::erase_if(_uploads, [key](const std::shared_ptr<WebDownload>& aUpload) { return aUpload.get() == key; });
    });
    if (address.empty() || !upload->UploadValuesAsync(address, "POST", form)) {
        AppLogger::LogError("WebApiProxy.bikeConfigurationsEmailDealer() error {0}",
                            address.empty() ? "no configuration address" : "the upload could not start");
        fail(nullptr);
        return;
    }
    // Keeps the download alive after this method returns; its destructor would cancel the request.
    // Inserting after the start relies on the completion arriving in a later frame.
    _uploads.insert(std::move(upload));
}
