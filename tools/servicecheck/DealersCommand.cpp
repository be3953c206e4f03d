#include "tools/servicecheck/DealersCommand.h"

#include "src/services/APIService.h"

#include "platform/os/CommandLine.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <ostream>

namespace {

using Json = nlohmann::json;

struct Outcome {
    std::mutex Mutex;
    std::optional<std::string> Reply;
    std::optional<std::string> Error;
    APIService::DOWNLOAD_ERROR_TYPE Type = APIService::DOWNLOAD_ERROR_TYPE::SUCCESS;
    int Calls = 0;
};

} // namespace

ServiceCheck::Subcommand DealersCommand()
{
    struct Values {
        std::string Country;
        double Latitude = 0;
        double Longitude = 0;
        std::string Services = "MC";
        std::string Publication = "214";
        std::string ApiUrl;
    };
    auto values = std::make_shared<Values>();
    return {"dealers", "search the dealer locator for the dealers near a position",
            [values](CLI::App& aCommand) {
                aCommand.add_option("country", values->Country, "the country code, e.g. NL")->required();
                aCommand.add_option("lat", values->Latitude, "latitude in degrees")
                    ->required()
                    ->check(CLI::Range(-90.0, 90.0));
                aCommand.add_option("long", values->Longitude, "longitude in degrees")
                    ->required()
                    ->check(CLI::Range(-180.0, 180.0));
                aCommand.add_option("--api-url", values->ApiUrl, "root of the dealer locator, ending in /")->required();
                aCommand.add_option("--services", values->Services, "dealer service code (default MC)");
                aCommand.add_option("--publication", values->Publication, "publication id of the path (default 214)");
            },
            [values](ServiceCheck::Context& aContext) {
                APIService::SetApiUrl(values->ApiUrl.ends_with('/') ? values->ApiUrl : values->ApiUrl + "/");
                APIService service;
                service.CountryID = values->Publication;
                auto outcome = std::make_shared<Outcome>();
                service.GetDealers(
                    values->Country, values->Services, values->Latitude, values->Longitude,
                    [outcome](const std::string& aData) {
                        std::lock_guard lock(outcome->Mutex);
                        outcome->Reply = aData;
                        ++outcome->Calls;
                    },
                    [outcome](const std::string& aError, APIService::DOWNLOAD_ERROR_TYPE aType) {
                        std::lock_guard lock(outcome->Mutex);
                        outcome->Error = aError;
                        outcome->Type = aType;
                        ++outcome->Calls;
                    });
                APIService::DownloadThread::WaitForAll(std::chrono::seconds(60));
                std::lock_guard lock(outcome->Mutex);
                Json result = {{"calls", outcome->Calls}};
                if (outcome->Reply) {
                    const Json reply = Json::parse(*outcome->Reply, nullptr, false);
                    result["reply"] = reply.is_discarded() ? Json(*outcome->Reply) : reply;
                }
                if (outcome->Error) {
                    result["error"] = *outcome->Error;
                    result["errorType"] = APIService::ErrorTypeName(outcome->Type);
                }
                aContext.Out << result.dump(2) << "\n";
                return outcome->Reply ? 0 : 1;
            }};
}
