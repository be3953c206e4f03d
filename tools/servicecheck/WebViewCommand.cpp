/*
 * Runs one page state of the embedded web app without a window and prints, as JSON, what crossed
 * the bridge between app and page. The command handler fixes the location, registers a
 * WebViewMediator fed by DemoServices, and steps the player until the page has loaded.
 * TrafficWebView sits between the behaviour and the real view, writes a line per open, call,
 * message and load into a shared vector, and passes the traffic on unchanged. The handler also
 * reads that vector to learn when the dealer search has finished, so the wording of the lines is
 * part of the control flow. The vector must outlive the view, which is why the view is destroyed
 * before the handler returns.
 */
#include "tools/servicecheck/WebViewCommand.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/input/LocationService.h"
#include "platform/os/Files.h"
#include "platform/render/Texture2D.h"
#include "platform/web/ForwardingWebView.h"
#include "platform/web/WpeWebView.h"
#include "platform/content/Resources.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/ApplicationNotes.h"
#include "src/services/web/WebAppRecords.h"
#include "src/services/web/WebAppServicesStandIn.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/services/web/WebViewMediator.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

using Bikeloft::AppStateVO;

// The services the web app asks for, answered in the process without a
// network: the demo dealers near the fixed location, and a dealer mail that is
// always sent.
class DemoServices : public WebAppServicesStandIn {
public:
    // Null until Record is set, so the command fills Record before it hands the services to the
    // mediator.
    std::shared_ptr<AppStateVO> GetCurrentStateRecord() const override { return Record; }
    bool IsLoggedIn() const override { return false; }
    nlohmann::json GetLoginRecord() const override { return nullptr; }
    // The reply is called before this returns, so the caller must be ready for its answer at the
    // time of the call.
    void EmailDealer(const std::string&, const std::string&, const std::string&, Reply aReply) override
    {
        aReply(true, "");
    }
    // The position is ignored: the same three dealers come back for any coordinates, and the
    // country code asked for is copied into each of them.
    void GetDealers(const std::string& aCountryCode, double, double, Reply aReply) override
    {
        Json results = Json::array();
        const char* const names[][4] = {
            {"D-100", "Vintaro Amsterdam Centraal", "Damrak 12", "Amsterdam"},
            {"D-101", "Korvani Motors Haarlem", "Grote Markt 3", "Haarlem"},
            {"D-102", "Utrecht Scooter Loft", "Oudegracht 210", "Utrecht"},
        };
        // Multiplying by 9.5 per dealer gives 1.2, 11.4 and 108.3, so the list is already sorted
        // by distance.
        double distance = 1.2;
        for (const auto& dealer : names) {
            results.push_back({{"VicinityId", dealer[0]},
                               {"Name", dealer[1]},
                               {"Address", dealer[2]},
                               {"City", dealer[3]},
                               {"Distance", distance},
                               {"Country", aCountryCode}});
            distance *= 9.5;
        }
        // The reply takes JSON text and not a Json value, hence the dump.
        aReply(true, Json({{"Results", results}}).dump());
    }
    void GetDealersLastUpdateDate(const std::string&, Reply aReply) override
    {
        aReply(true, R"({"LastUpdateDate":"2026-12-01"})");
    }
    bool OpenUrl(const std::string&) override { return false; }

    // Set from outside by the command, and shared with whoever calls GetCurrentStateRecord.
    std::shared_ptr<AppStateVO> Record;
};

// The real view, with the traffic across the bridge written down.
class TrafficWebView : public Web::ForwardingWebView {
public:
    // Keeps a reference to aTraffic, not a copy, so the vector must live at least as long as this
    // view.
    TrafficWebView(std::unique_ptr<Web::WebView> aInner, std::vector<std::string>& aTraffic)
        : ForwardingWebView(std::move(aInner)), _traffic(aTraffic)
    {}
    bool Load(const std::string& aUrl) override
    {
        // Written before the call is forwarded, so that this line stands ahead of any load or
        // message line the call brings about.
        _traffic.push_back("open " + aUrl);
        return ForwardingWebView::Load(aUrl);
    }
    // Logs calls to the page's data service and to getData; any other script runs without a line.
    // Whatever is logged, the script itself goes on unchanged.
    void EvaluateJavaScript(const std::string& aScript) override
    {
        const std::string service = WebViewBehavior::VIEW_DATA_SERVICE;
        // A match at position 0 is the only one rfind can find here, which makes this a prefix
        // test.
        if (aScript.rfind(service + "onDataDownload(", 0) == 0) {
            // A chunk is shown by its type and position, not its text.
            const std::size_t start = service.size() + std::string("onDataDownload(").size();
            // For the arguments ("dealers","abc",3); the first quote followed by a comma ends the
            // type and the last comma precedes the position. The line becomes: call
            // onDataDownload("dealers", ..., 3); with the text left out. The length check keeps
            // the unsigned subtraction, which cuts off the closing bracket and semicolon, from
            // wrapping around.
            const std::size_t typeEnd = aScript.find("\",", start);
            const std::size_t indexAt = aScript.rfind(',');
            if (typeEnd != std::string::npos && indexAt != std::string::npos && aScript.size() >= indexAt + 3)
                _traffic.push_back("call onDataDownload(" + aScript.substr(start, typeEnd + 1 - start) + ", ..., " +
                                   aScript.substr(indexAt + 1, aScript.size() - indexAt - 3) + ");");
        } else if (aScript.rfind(service, 0) == 0 || aScript.rfind("getData(", 0) == 0) {
            // The service prefix is cut off, while a getData call is kept whole. The wait for the
            // dealers compares against this exact form.
            _traffic.push_back("call " + (aScript.rfind(service, 0) == 0 ? aScript.substr(service.size()) : aScript));
        }
        ForwardingWebView::EvaluateJavaScript(aScript);
    }

protected:
    void OnInnerMessage(const Web::WebViewMessage& aMessage) override
    {
        _traffic.push_back("message " + aMessage.RawMessage);
        ForwardingWebView::OnInnerMessage(aMessage);
    }
    void OnInnerLoadComplete(bool aSuccess, const std::string& aError) override
    {
        _traffic.push_back(std::string("load ") + (aSuccess ? "ok" : "failed: " + aError));
        ForwardingWebView::OnInnerLoadComplete(aSuccess, aError);
    }
    // Only the position and the dealers' last update date are logged; other script results are
    // just forwarded.
    void OnInnerJavaScriptFinished(const std::string& aResult) override
    {
        if (aResult.rfind("position:", 0) == 0 || aResult.rfind("dealersLastUpdateDate:", 0) == 0)
            _traffic.push_back("result " + aResult);
        ForwardingWebView::OnInnerJavaScriptFinished(aResult);
    }

private:
    std::vector<std::string>& _traffic;
};

// The defaults of a run. Width and Height have no command line option, so they change only here.
struct WebViewOptions {
    std::string State = "FindDealers";
    std::string Screenshot;
    double Latitude = 52.37;
    double Longitude = 4.9;
    std::string Country = "NL";
    int Width = 800;
    int Height = 600;
};

} // namespace

// The two lambdas share one WebViewOptions through a shared_ptr: the first binds the command line
// to its fields, the second reads them when the command runs. Both outlive this function, so a
// local object would not do.
ServiceCheck::Subcommand WebViewCommand()
{
    auto options = std::make_shared<WebViewOptions>();
    return {
        "webview",
        "open a page state of the embedded web app headless (fixed location, demo dealers) and print the bridge "
        "traffic",
        [options](CLI::App& aCommand) {
            // A name without dashes makes this a positional argument; left out, it stays
            // FindDealers.
            aCommand.add_option("state", options->State, "the page state (FindDealers, Impressions, Register, ...)")
                ->check(CLI::IsMember({"Impressions", "FindDealers", "Register", "EditProfilePicture", "EditProfile",
                                       "AccessoriesGallery", "Shopcraft", "ForgotPassword"}));
            aCommand.add_option("--screenshot", options->Screenshot, "write the page as a PNG");
            aCommand.add_option("--latitude", options->Latitude, "the fixed location")->check(CLI::Range(-90.0, 90.0));
            aCommand.add_option("--longitude", options->Longitude, "the fixed location")
                ->check(CLI::Range(-180.0, 180.0));
            aCommand.add_option("--country", options->Country, "the country the user searches in");
        },
        [options](ServiceCheck::Context& aContext) {
            Engine::Screen::SetSize(options->Width, options->Height);
            Input::LocationInfo place;
            place.latitude = options->Latitude;
            place.longitude = options->Longitude;
            Input::LocationService::SetProvider(std::make_unique<Input::FixedLocation>(place));
            // Moves the location service on in the input phase of the player's steps. The id is
            // kept so that the hook can be removed at the end.
            const int hook =
                Engine::Player::AddHook(Engine::Player::Phase::Input, [] { Input::LocationService::Advance(); });

            std::vector<std::string> traffic;
            // Not owned, and null until CreateWebView has succeeded; the uses below check it for
            // that reason.
            TrafficWebView* view = nullptr;
            auto* behaviour = Engine::GameObject::Create("WebView")->AddComponent<WebViewBehavior>();
            // Captures this handler's locals by reference, so it may run only while the handler
            // does.
            behaviour->CreateWebView = [&]() -> std::unique_ptr<Web::WebView> {
                Web::WpeWebView::Options webOptions;
                webOptions.Width = options->Width;
                webOptions.Height = options->Height;
                webOptions.AppFolder = Engine::Resources::GetRoot() / "WebApp";
                if (const auto generated = Engine::Resources::GetGeneratedRoot(); !generated.empty())
                    webOptions.GeneratedAppFolder = generated / "WebApp";
                auto inner = Web::WpeWebView::Create(webOptions);
                // With no inner view, view stays null, the wait for the page runs into its limit,
                // and the command ends with status 1 after printing its result.
                if (!inner)
                    return nullptr;
                auto wrapped = std::make_unique<TrafficWebView>(std::move(inner), traffic);
                view = wrapped.get();
                return wrapped;
            };
            auto services = std::make_shared<DemoServices>();
            services->Record = std::make_shared<AppStateVO>(options->State, "default");
            services->Record->PreviousState = std::make_shared<AppStateVO>("Home", "default");
            ApplicationFacade* facade = ApplicationFacade::GetInstance();
            // The Shopcraft list comes from the built-in feed.
            if (!facade->Retrieve<CachingLoaderProxy>()) {
                // The facade is shared, so the loader is registered only if none is there yet.
                auto loader = std::make_shared<CachingLoaderProxy>();
                facade->RegisterProxy(loader);
                loader->SetForceFallback(true);
            }
            auto mediator = std::make_shared<WebViewMediator>(services);
            facade->RegisterMediator(mediator);
            mediator->InstantiateComponent();
            // Sent after the mediator is registered and its component made, so that both exist
            // when the state change arrives.
            facade->SendNotification(ApplicationNotes::APPLICATION_STATE_UPDATED,
                                     std::make_shared<AppStateVO>(options->State, "default"));

            // Goes to the inner view directly, so the scripts that play the user do not show up in
            // the traffic.
            auto run = [&](const std::string& aScript) {
                if (view)
                    view->GetInner().EvaluateJavaScript(aScript);
            };
            bool ok =
                ServiceCheck::StepUntil([&] { return view && behaviour->LoadCompleted(); }, std::chrono::seconds(60));
            if (ok && options->State == "FindDealers") {
                // The user types the country and presses the search button.
                ServiceCheck::StepUntil([] { return false; }, std::chrono::milliseconds(300));
                // Literal turns the country into a JavaScript literal, and the closing 1; gives
                // the script a plain number as its value.
                run("document.getElementById('country').value = " + WebViewBehavior::Literal(options->Country) +
                    "; document.getElementById('search').click(); 1;");
                // The search counts as finished once the app has told the page that the dealer
                // data is complete. Without that line within 60 seconds, the status becomes 1.
                ok = ServiceCheck::StepUntil(
                    [&] {
                        return std::any_of(traffic.begin(), traffic.end(), [](const std::string& aLine) {
                            return aLine == "call endData(\"dealers\");";
                        });
                    },
                    std::chrono::seconds(60));
            }
            // Let the page draw what it has.
            ServiceCheck::StepUntil([] { return false; }, std::chrono::milliseconds(700));

            // Copies the traffic as it stands now; lines added later, such as during the teardown,
            // are not printed.
            Json result = {{"state", options->State}, {"loaded", behaviour->LoadCompleted()}, {"traffic", traffic}};
            int status = ok ? 0 : 1;
            if (!options->Screenshot.empty()) {
                std::shared_ptr<Render::Texture2D> texture = view ? view->GetTexture() : nullptr;
                std::string error;
                // Also reached when no view was made. The JSON is still printed, so a failed run
                // shows how far it came.
                if (!texture) {
                    aContext.Err << "bikeloft-services: the page drew no frame\n";
                    status = 1;
                } else {
                    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
                    if (!Os::WriteFileAtomic(options->Screenshot, std::string(png.begin(), png.end()), &error)) {
                        aContext.Err << "bikeloft-services: " << error << "\n";
                        status = 1;
                    } else {
                        // Added only after the file is written, so the key's presence means that
                        // the picture exists.
                        result["screenshot"] = options->Screenshot;
                    }
                }
            }
            aContext.Out << result.dump(2) << "\n";
            facade->RemoveMediator(WebViewMediator::NAME);
            Engine::Player::RemoveHook(hook);
            Engine::Destroy(behaviour->GetGameObject());
            // One more step after Destroy, while the vector and the other locals that the view
            // refers to are still alive.
            Engine::Player::Step();
            return status;
        }};
}
