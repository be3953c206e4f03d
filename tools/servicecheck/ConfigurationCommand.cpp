#include "tools/servicecheck/ConfigurationCommand.h"

#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/Segments.h"
#include "src/core/ApplicationFacade.h"
#include "src/services/SaveConfigurationParams.h"
#include "src/services/ServiceNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"

#include "platform/mvc/Notification.h"
#include "platform/os/CommandLine.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <ostream>

namespace {

using Json = nlohmann::json;

struct Values {
    std::string Segment;
    int Slot = 0;
    std::string Url;
    std::string ClientId = "bikeloft-local";
    bool Dealer = false;
};

void AddSessionOptions(CLI::App& aCommand, Values& aValues)
{
    aCommand.add_option("--url", aValues.Url, "base address of appsettings/index.json (the service stand-in)")
        ->required();
    aCommand.add_option("--client-id", aValues.ClientId, "the OAuth client id (default bikeloft-local)");
}

void AddSlotOptions(CLI::App& aCommand, Values& aValues)
{
    aCommand.add_option("segment", aValues.Segment, "the segment (VINTARO or Vintaro)")->required();
    aCommand.add_option("slot", aValues.Slot, "the slot")->required()->check(CLI::Range(0, 511));
    AddSessionOptions(aCommand, aValues);
}

// The end points of the document and the stored session, as at a start.
bool StartSession(const Values& aValues, ServiceCheck::Context& aContext)
{
    return ServiceCheck::StartStoredSession(aValues.Url, aValues.ClientId, aContext);
}

// Waits for the completion note of aParams.
bool WaitForCompletion(const std::shared_ptr<SaveConfigurationParams>& aParams, bool& aSent)
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    const int listener = facade->AddSendListener([&aSent](const Mvc::Notification& aNote) {
        if (aNote.GetName() == ServiceNotes::SAVE_STATUS_COMPLETE.GetName()) {
            aSent = true;
        }
    });
    ServiceCheck::StepUntil([&aSent] { return aSent; }, std::chrono::seconds(70));
    facade->RemoveSendListener(listener);
    return aSent && aParams->SaveSuccessful;
}

Json SlotSummary(UserProfileProxy& aProfile, int aSlot, Segments aSegment)
{
    auto config = aProfile.LoadConfigurationFromFile(aSlot, aSegment);
    if (!config) {
        return nullptr;
    }
    return {{"id", config->Id}, {"lastModDate", config->LastModDate}, {"isSaved", config->IsSaved}};
}

// The segment of a slot command and its session; the exit status when either fails.
std::optional<int> StartSlotCommand(const Values& aValues, ServiceCheck::Context& aContext, Segments& aSegment)
{
    const std::optional<Segments> segment = ServiceCheck::SegmentOf(aValues.Segment);
    if (!segment || *segment == Segments::NONE) {
        aContext.Err << "bikeloft-services: unknown segment \"" << aValues.Segment << "\"\n";
        return 2;
    }
    aSegment = *segment;
    if (!StartSession(aValues, aContext)) {
        return 1;
    }
    return std::nullopt;
}

} // namespace

ServiceCheck::Subcommand SaveCommand()
{
    auto values = std::make_shared<Values>();
    return {"save", "upload a slot's configuration to the configuration service as the garage save does",
            [values](CLI::App& aCommand) { AddSlotOptions(aCommand, *values); },
            [values](ServiceCheck::Context& aContext) {
                Segments segment = Segments::NONE;
                if (const std::optional<int> status = StartSlotCommand(*values, aContext, segment)) {
                    return *status;
                }
                auto* profile = ApplicationFacade::GetInstance()->Retrieve<UserProfileProxy>();
                auto config = profile->LoadConfigurationFromFile(values->Slot, segment);
                if (!config) {
                    aContext.Err << "bikeloft-services: slot " << values->Slot << " holds no configuration\n";
                    return 1;
                }
                config->index = values->Slot;
                const auto action = SaveConfigurationParams::SAVE_ACTION::SAVE_CONFIG_FOR_GARAGE;
                auto params = std::make_shared<SaveConfigurationParams>(config, segment, nullptr, nullptr, action);
                bool sent = false;
                WebApiProxy::Instance()->saveBikeConfiguration(UserProfileProxy::ModelConfigToJSON(config, false),
                                                               static_cast<std::int32_t>(action), params, values->Slot,
                                                               segment);
                const bool saved = WaitForCompletion(params, sent);
                Json result = {{"signedIn", WebApiProxy::isLoggedIn(false)},
                               {"saveSuccessful", saved},
                               {"slot", SlotSummary(*profile, values->Slot, segment)}};
                aContext.Out << result.dump(2) << "\n";
                return saved ? 0 : 1;
            }};
}

ServiceCheck::Subcommand DeleteCommand()
{
    auto values = std::make_shared<Values>();
    return {"delete", "delete a slot's configuration on the configuration service, then locally",
            [values](CLI::App& aCommand) { AddSlotOptions(aCommand, *values); },
            [values](ServiceCheck::Context& aContext) {
                Segments segment = Segments::NONE;
                if (const std::optional<int> status = StartSlotCommand(*values, aContext, segment)) {
                    return *status;
                }
                const auto action = SaveConfigurationParams::SAVE_ACTION::DELETE_CONFIG_FROM_GARAGE;
                auto params = std::make_shared<SaveConfigurationParams>(nullptr, segment, nullptr, nullptr, action);
                params->DeleteConfig = true;
                bool sent = false;
                WebApiProxy::Instance()->deleteBikeConfiguration(values->Slot, segment, params);
                const bool deleted = WaitForCompletion(params, sent);
                auto* profile = ApplicationFacade::GetInstance()->Retrieve<UserProfileProxy>();
                Json result = {{"saveSuccessful", deleted}, {"slot", SlotSummary(*profile, values->Slot, segment)}};
                aContext.Out << result.dump(2) << "\n";
                return deleted ? 0 : 1;
            }};
}

ServiceCheck::Subcommand ListCommand()
{
    auto values = std::make_shared<Values>();
    return {"list", "print the configurations the configuration service holds for the signed-in account",
            [values](CLI::App& aCommand) {
                AddSessionOptions(aCommand, *values);
                aCommand.add_flag("--dealer", values->Dealer, "the dealer list instead");
            },
            [values](ServiceCheck::Context& aContext) {
                if (!StartSession(*values, aContext)) {
                    return 1;
                }
                struct Outcome {
                    std::mutex Mutex;
                    std::optional<std::string> Reply;
                    std::optional<std::string> Error;
                    std::string Type;
                };
                auto outcome = std::make_shared<Outcome>();
                WebApiProxy::Instance()->GetBikeConfigurations(
                    [outcome](const std::string& aData) {
                        std::lock_guard lock(outcome->Mutex);
                        outcome->Reply = aData;
                    },
                    [outcome](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE aType) {
                        std::lock_guard lock(outcome->Mutex);
                        outcome->Error = aError;
                        outcome->Type = APIService::ErrorTypeName(aType);
                    },
                    values->Dealer);
                APIService::DownloadThread::WaitForAll(std::chrono::seconds(70));
                std::lock_guard lock(outcome->Mutex);
                Json result = {{"signedIn", WebApiProxy::isLoggedIn(false)}};
                if (outcome->Reply) {
                    const Json reply = Json::parse(*outcome->Reply, nullptr, false);
                    result["configurations"] = reply.is_discarded() ? Json(*outcome->Reply) : reply;
                }
                if (outcome->Error) {
                    result["error"] = *outcome->Error;
                    result["errorType"] = outcome->Type;
                }
                aContext.Out << result.dump(2) << "\n";
                return outcome->Reply ? 0 : 1;
            }};
}
