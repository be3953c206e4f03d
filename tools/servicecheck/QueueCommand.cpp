#include "tools/servicecheck/QueueCommand.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/OfflineStorageProxy.h"
#include "src/services/OfflineStorageStatusParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/StoreFailedApiParams.h"
#include "src/services/StoreFailedApiRequestCommand.h"
#include "src/services/UpdateOfflineStorageQueueCommand.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"

#include "platform/mvc/Notification.h"
#include "platform/os/CommandLine.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <ostream>

namespace {

using Json = nlohmann::json;
using Type = OfflineStorageProxy::OfflineStorageType;

struct Values {
    std::string Action;
    std::string Segment;
    int Slot = -1;
    std::string Url;
    std::string ClientId = "bikeloft-local";
    std::string Type = "save";
    std::string FirstName;
    std::string LastName;
    std::string Email;
    int Timeout = 120;
};

Json StatusJson(const OfflineStorageStatusParams& aStatus)
{
    return {{"count", aStatus.Count},
            {"isRunning", aStatus.IsRunning},
            {"isDelayed", aStatus.IsDelayed},
            {"isConnected", aStatus.IsConnected}};
}

Json QueueJson(OfflineStorageProxy& aQueue)
{
    Json requests = Json::array();
    for (const auto& request : aQueue.GetQueue()) {
        requests.push_back({{"id", request->Id},
                            {"type", OfflineStorageProxy::TypeName(request->Type)},
                            {"retries", request->Retries},
                            {"errorType", request->ErrorType},
                            {"isConfigSaved", request->IsConfigSaved},
                            {"slot", request->Config ? request->Config->index : -1},
                            {"configurationId", request->Config ? request->Config->Id : 0}});
    }
    int others = 0;
    for (const auto& [user, list] : aQueue.GetAllQueues()) {
        others += static_cast<int>(!list.empty() && &list != &aQueue.GetQueue());
    }
    return {{"signedIn", WebApiProxy::isLoggedIn(false)},
            {"count", aQueue.GetOfflineRequestCount()},
            {"isRunning", aQueue.IsRunning()},
            {"isWaiting", aQueue.IsWaiting()},
            {"isConnected", aQueue.IsConnected()},
            {"requests", requests},
            {"otherAccountsWithRequests", others},
            {"file", aQueue.GetStoragePath() + OfflineStorageProxy::GetStorageFileName()}};
}

// The document's end points (when --url is given) and the stored session.
bool StartSession(const Values& aValues, ServiceCheck::Context& aContext)
{
    if (!ServiceCheck::StartStoredSession(aValues.Url, aValues.ClientId, aContext)) {
        return false;
    }
    if (WebApiProxy::Instance()->GetAccount().getUserId().empty()) {
        aContext.Err << "bikeloft-services: no stored session: the queue is kept per account (sign in first)\n";
        return false;
    }
    return true;
}

int Add(const Values& aValues, OfflineStorageProxy& aQueue, ServiceCheck::Context& aContext)
{
    const std::optional<Segments> segment = ServiceCheck::SegmentOf(aValues.Segment);
    if (!segment || *segment == Segments::NONE || aValues.Slot < 0) {
        aContext.Err << "bikeloft-services: queue add needs SEGMENT and SLOT (as VINTARO 3)\n";
        return 2;
    }
    auto* profile = ApplicationFacade::GetInstance()->Retrieve<UserProfileProxy>();
    auto config = profile->LoadConfigurationFromFile(aValues.Slot, *segment);
    if (!config) {
        aContext.Err << "bikeloft-services: slot " << aValues.Slot << " holds no configuration\n";
        return 1;
    }
    config->index = aValues.Slot;
    auto params = std::make_shared<StoreFailedApiParams>();
    params->Config = config;
    params->Type = aValues.Type == "email"        ? Type::EMAIL_CONFIGURATION
                   : aValues.Type == "email-back" ? Type::EMAIL_CONFIGURATION_BACK
                                                  : Type::SAVE_CONFIGURATION;
    params->UserInfo.FirstName = aValues.FirstName;
    params->UserInfo.LastName = aValues.LastName;
    params->UserInfo.EmailAddress = aValues.Email;
    if (params->Type != Type::SAVE_CONFIGURATION && aValues.Email.empty()) {
        aContext.Err << "bikeloft-services: an e-mail request needs --email\n";
        return 2;
    }
    // As the save router and the e-mail screen hand it over.
    ApplicationFacade::GetInstance()->SendNotification(ServiceNotes::STORE_FAILED_API_REQUEST, params);
    aContext.Out << QueueJson(aQueue).dump(2) << "\n";
    return 0;
}

int Start(const Values& aValues, OfflineStorageProxy& aQueue, ServiceCheck::Context& aContext)
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    auto statuses = std::make_shared<Json>(Json::array());
    const int listener = facade->AddSendListener([statuses](const Mvc::Notification& aNote) {
        if (aNote.GetName() == ServiceNotes::OFFLINE_QUEUE_CHANGED.GetName()) {
            if (auto status = aNote.GetBody().Record<OfflineStorageStatusParams>()) {
                statuses->push_back(StatusJson(*status));
            }
        } else if (aNote.GetName() == ServiceNotes::API_FORCE_CONFIGS_UPDATE.GetName()) {
            statuses->push_back(std::string(ServiceNotes::API_FORCE_CONFIGS_UPDATE));
        }
    });
    // The main menu's send button: a forced start.
    facade->SendNotification(ServiceNotes::REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE, true);
    // Failed tries wait 20 s each; the run ends when the list is empty or the account is gone.
    const bool ended = ServiceCheck::StepUntil([&aQueue] { return !aQueue.IsRunning() && !aQueue.IsSending(); },
                                               std::chrono::seconds(aValues.Timeout));
    facade->RemoveSendListener(listener);
    Json result = QueueJson(aQueue);
    result["runEnded"] = ended;
    result["announced"] = *statuses;
    aContext.Out << result.dump(2) << "\n";
    return ended && aQueue.GetOfflineRequestCount() == 0 ? 0 : 1;
}

} // namespace

ServiceCheck::Subcommand QueueCommand()
{
    auto values = std::make_shared<Values>();
    return {"queue", "the offline request queue of the stored session: add a slot, start sending, or print it",
            [values](CLI::App& aCommand) {
                aCommand.add_option("action", values->Action, "add, start or status")
                    ->required()
                    ->check(CLI::IsMember({"add", "start", "status"}));
                aCommand.add_option("segment", values->Segment, "add: the segment (VINTARO or Vintaro)");
                aCommand.add_option("slot", values->Slot, "add: the slot")->check(CLI::Range(0, 511));
                aCommand.add_option("--url", values->Url,
                                    "base address of appsettings/index.json (the service stand-in); start needs it");
                aCommand.add_option("--client-id", values->ClientId, "the OAuth client id (default bikeloft-local)");
                aCommand.add_option("--type", values->Type, "add: save (default), email or email-back")
                    ->check(CLI::IsMember({"save", "email", "email-back"}));
                aCommand.add_option("--first-name", values->FirstName, "add: the customer of an e-mail");
                aCommand.add_option("--last-name", values->LastName, "add: the customer of an e-mail");
                aCommand.add_option("--email", values->Email, "add: the customer's e-mail address");
                aCommand.add_option("--timeout", values->Timeout, "start: seconds to wait for the run to end")
                    ->check(CLI::Range(1, 3600));
            },
            [values](ServiceCheck::Context& aContext) {
                if (values->Action == "start" && values->Url.empty()) {
                    aContext.Err << "bikeloft-services: queue start needs --url\n";
                    return 2;
                }
                if (!StartSession(*values, aContext)) {
                    return 1;
                }
                ApplicationFacade* facade = ApplicationFacade::GetInstance();
                facade->RegisterCommand<StoreFailedApiRequestCommand>(ServiceNotes::STORE_FAILED_API_REQUEST);
                facade->RegisterCommand<UpdateOfflineStorageQueueCommand>(
                    ServiceNotes::REQUEST_UPDATE_OFFLINE_STORAGE_QUEUE);
                auto queue = std::make_shared<OfflineStorageProxy>();
                facade->RegisterProxy(queue);
                queue->LoadStorage();
                if (values->Action == "add") {
                    return Add(*values, *queue, aContext);
                }
                if (values->Action == "start") {
                    return Start(*values, *queue, aContext);
                }
                aContext.Out << QueueJson(*queue).dump(2) << "\n";
                return 0;
            }};
}
