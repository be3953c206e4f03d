#include "tools/servicecheck/ServiceCheck.h"
#include "tools/servicecheck/ConfigurationCommand.h"
#include "tools/servicecheck/DealersCommand.h"
#include "tools/servicecheck/HashSecretCommand.h"
#include "tools/servicecheck/QueueCommand.h"
#include "tools/servicecheck/SignInCommand.h"
#include "tools/servicecheck/WebViewCommand.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/Segments.h"
#include "src/core/ApplicationFacade.h"
#include "src/startup/OfflineToolBehaviour.h"
#include "src/core/ToolLogCapture.h"
#include "src/services/APIService.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/services/auth/AccountSession.h"
#include "src/utilities/ApplicationOptions.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/net/WebClient.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <thread>

namespace {

using Json = nlohmann::json;

// The proxies in the order of the consumer app's model preparation.
void RegisterServiceProxies(ApplicationFacade& aFacade)
{
    aFacade.RegisterProxy(WebApiProxy::Instance());
    aFacade.RegisterProxy(std::make_shared<UserProfileProxy>());
    aFacade.RegisterProxy(std::make_shared<AnalyticsTrackerProxy>());
}

Json OptionalText(const std::optional<std::string>& aText)
{
    return aText ? Json(*aText) : Json(nullptr);
}

Json ConfigSummary(ModelConfigVO& aConfig)
{
    return {
        {"slot", aConfig.index},
        {"id", aConfig.Id},
        {"model", aConfig.ModelId},
        {"modelName", aConfig.ModelName},
        {"lastModDate", aConfig.LastModDate},
        {"isChanged", aConfig.IsChanged},
        {"parts", aConfig.Parts.size()},
    };
}

ServiceCheck::Subcommand SettingsCommand()
{
    return {"settings", "print the user settings in force (a missing settings.json is written with the defaults)",
            [](CLI::App&) {},
            [](ServiceCheck::Context& aContext) {
                auto* profile = ApplicationFacade::GetInstance()->Retrieve<UserProfileProxy>();
                const std::filesystem::path file =
                    std::filesystem::path(profile->GetUserProfileFolder()) / UserProfileProxy::SETTINGS_FILE;
                const std::optional<std::string> text = Os::ReadFile(file);
                if (!text || !Engine::ReadJsonLimited(*text, Engine::JsonKind::Document, "settings.json").is_object()) {
                    aContext.Err << "bikeloft-services: " << file.string()
                                 << " is no settings document; the defaults are in force\n";
                }
                aContext.Out << profile->UserSettings->ToJson().dump(2) << "\n";
                return 0;
            }};
}

ServiceCheck::Subcommand SlotsCommand()
{
    auto segmentName = std::make_shared<std::string>();
    return {"slots", "print the stored configurations of a segment (garage and more list)",
            [segmentName](CLI::App& aCommand) {
                aCommand.add_option("SEGMENT", *segmentName, "segment, as VINTARO or Vintaro")->required();
            },
            [segmentName](ServiceCheck::Context& aContext) {
                const std::optional<Segments> segment = ServiceCheck::SegmentOf(*segmentName);
                if (!segment || *segment == Segments::NONE) {
                    aContext.Err << "bikeloft-services: unknown segment \"" << *segmentName << "\"\n";
                    return 2;
                }
                auto* profile = ApplicationFacade::GetInstance()->Retrieve<UserProfileProxy>();
                UserProfileProxy::ConfigList garage;
                UserProfileProxy::ConfigList more;
                profile->SplitConfigurations(*segment, garage, more);
                Json garageList = Json::array();
                Json moreList = Json::array();
                for (const auto& config : garage) {
                    garageList.push_back(ConfigSummary(*config));
                }
                for (const auto& config : more) {
                    moreList.push_back(ConfigSummary(*config));
                }
                const Json result = {
                    {"segment", SegmentTables::EnumName(*segment)},
                    {"folder", profile->GetConfigurationFolder(0, *segment).empty()
                                   ? ""
                                   : ProductDataProxy::GetSegmentNameByEnum(*segment)},
                    {"garageSize", UserProfileProxy::GetMaxGarageConfigs(*segment)},
                    {"stored", profile->GetStoredConfigurationCount(*segment)},
                    {"nextFreeSlot", profile->GetNextAvailableConfigurationSlot(*segment, true)},
                    {"oldestInGarage", profile->GetOldestConfigurationInGarage(*segment, true)},
                    {"garage", garageList},
                    {"more", moreList},
                };
                aContext.Out << result.dump(2) << "\n";
                return 0;
            }};
}

ServiceCheck::Subcommand CheckInternetCommand()
{
    struct Values {
        std::string Url;
        std::string Environment = "PRODUCTION";
    };
    auto values = std::make_shared<Values>();
    return {"check-internet",
            "fetch the app-settings document under --url as the app's internet check; print the end points",
            [values](CLI::App& aCommand) {
                aCommand.add_option("--url", values->Url, "base address of appsettings/index.json")->required();
                aCommand.add_option("--environment", values->Environment, "PRODUCTION, STAGING or TEST")
                    ->check(CLI::IsMember({"PRODUCTION", "STAGING", "TEST"}));
            },
            [values](ServiceCheck::Context& aContext) {
                auto proxy = WebApiProxy::Instance();
                proxy->SetEnvironment(values->Environment == "STAGING" ? WebApiProxy::API_ENVIRONMENT::STAGING
                                      : values->Environment == "TEST"  ? WebApiProxy::API_ENVIRONMENT::TEST
                                                                       : WebApiProxy::API_ENVIRONMENT::PRODUCTION);
                proxy->SetAppSettingsUrl(values->Url.ends_with('/') ? values->Url : values->Url + "/");
                std::optional<bool> internet;
                std::string error;
                proxy->checkInternetConnection([&internet](const WebDownload::Completion*) { internet = true; },
                                               [&internet, &error](const WebDownload::Completion* aCompletion) {
                                                   internet = false;
                                                   error =
                                                       aCompletion ? aCompletion->Error : "the check could not start";
                                               });
                // Four attempts of at most 5, 8, 11 and 14 s.
                ServiceCheck::StepUntil([&internet] { return internet.has_value(); }, std::chrono::seconds(60));
                if (!internet) {
                    aContext.Err << "bikeloft-services: the check did not end\n";
                    return 1;
                }
                const auto& migration = proxy->MigrationData;
                Json result = {
                    {"internet", *internet},
                    {"environment", values->Environment},
                    {"settingsDataBytes", proxy->GetSettingsData() ? proxy->GetSettingsData()->size() : 0},
                    {"endPoints",
                     {
                         {"salesforceAPIURL", OptionalText(proxy->salesforceAPIURL)},
                         {"salesforceProfileURL", OptionalText(proxy->salesforceProfileURL)},
                         {"salesforceDeleteProfileURL", OptionalText(proxy->salesforceDeleteProfileURL)},
                         {"apifailureServiceURL", OptionalText(proxy->apifailureServiceURL)},
                         {"bikeConfigurationUrl", OptionalText(proxy->bikeConfigurationUrl)},
                         {"dealerBikeConfigurationUrl", OptionalText(proxy->dealerBikeConfigurationUrl)},
                         {"apiServiceUrl", APIService::GetApiUrl()},
                         {"transferURL", OptionalText(proxy->transferURL)},
                         {"shopcrafturl", OptionalText(proxy->shopcrafturl)},
                         {"feedendpoint", OptionalText(proxy->feedendpoint)},
                         {"assetcdnurl", OptionalText(proxy->assetcdnurl)},
                         {"assetsEndPoint", proxy->GetAssetsEndPoint()},
                     }},
                    {"migration",
                     {
                         {"online", migration.online},
                         {"enabled", migration.enabled},
                         {"id", migration.id},
                         {"blocking", migration.blocking},
                         {"titleLabel", migration.titleLabel},
                         {"subtitleLabel", migration.subtitleLabel},
                         {"googleplayurl", migration.googleplayurl},
                         {"appstoreurl", migration.appstoreurl},
                     }},
                };
                if (!*internet) {
                    result["error"] = error;
                }
                aContext.Out << result.dump(2) << "\n";
                return *internet ? 0 : 1;
            }};
}

} // namespace

std::vector<ServiceCheck::Subcommand> ServiceCheck::Subcommands()
{
    return {SettingsCommand(), SlotsCommand(),   CheckInternetCommand(), WebViewCommand(),
            SignInCommand(),   RestoreCommand(), SaveCommand(),          DeleteCommand(),
            ListCommand(),     QueueCommand(),   DealersCommand(),       HashSecretCommand()};
}

std::optional<Segments> ServiceCheck::SegmentOf(const std::string& aText)
{
    for (int value = 0; value <= static_cast<int>(Segments::NONE); ++value) {
        const auto segment = static_cast<Segments>(value);
        if (SegmentTables::EnumName(segment) == aText || SegmentTables::NameByEnum(segment) == aText) {
            return segment;
        }
    }
    return std::nullopt;
}

bool ServiceCheck::StartStoredSession(const std::string& aUrl, const std::string& aClientId, Context& aContext)
{
    auto proxy = WebApiProxy::Instance();
    proxy->GetAccount().SetClientId(aClientId);
    if (!aUrl.empty()) {
        proxy->SetAppSettingsUrl(aUrl.ends_with('/') ? aUrl : aUrl + "/");
        std::optional<bool> internet;
        proxy->checkInternetConnection([&internet](const WebDownload::Completion*) { internet = true; },
                                       [&internet](const WebDownload::Completion*) { internet = false; });
        StepUntil([&internet] { return internet.has_value(); }, std::chrono::seconds(60));
        if (!internet.value_or(false)) {
            aContext.Err << "bikeloft-services: no app-settings document under " << aUrl << "\n";
            return false;
        }
    }
    proxy->restoreLogin();
    return true;
}

bool ServiceCheck::StepUntil(const std::function<bool()>& aDone, std::chrono::milliseconds aLimit)
{
    const auto end = std::chrono::steady_clock::now() + aLimit;
    while (!aDone() && std::chrono::steady_clock::now() < end) {
        Engine::Player::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return aDone();
}

int ServiceCheck::Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErr)
{
    ApplicationOptions options;
    bool verbose = false;
    Os::CommandLine commandLine("bikeloft-services",
                                "Runs the consumer app's service proxies headless (built-in catalogue, no\n"
                                "content download) and prints what one subcommand finds, as JSON.");
    CLI::App& app = commandLine.Options();
    options.AddTo(commandLine);
    app.add_flag("--log", verbose, "also print the log of the run on the error output");
    app.require_subcommand(1);
    std::vector<Subcommand> subcommands = Subcommands();
    std::vector<CLI::App*> parsers;
    for (Subcommand& subcommand : subcommands) {
        CLI::App* parser = app.add_subcommand(subcommand.Name, subcommand.Description);
        parser->fallthrough();
        subcommand.Options(*parser);
        parsers.push_back(parser);
    }
    if (const std::optional<int> status = commandLine.Parse(aArguments, aOut, aErr)) {
        return *status;
    }
    options.Apply();

    ToolLogCapture log(true);

    Engine::GameObject* root = Engine::GameObject::Create("Application");
    root->AddComponent<OfflineToolBehaviour>();
    Engine::Player::Step();
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    auto* catalogue = facade->Retrieve<ProductDataProxy>();
    StepUntil([catalogue] { return !catalogue || catalogue->isProductDataComplete; }, std::chrono::seconds(30));
    RegisterServiceProxies(*facade);

    int status = 1;
    Context context{aOut, aErr};
    for (std::size_t i = 0; i < subcommands.size(); ++i) {
        if (parsers[i]->parsed()) {
            status = subcommands[i].Run(context);
        }
    }
    if (verbose) {
        for (const auto& line : log.Lines) {
            aErr << line << "\n";
        }
    }
    Net::WebClient::Shutdown();
    Engine::Destroy(root);
    Engine::Player::Step();
    return status;
}
