/*
 * Runs the bike configurator's core, commands and view mediators under a script and describes the
 * outcome of each step as JSON. Start boots the core, registers what the configurator needs and
 * waits for catalogue, texts, manifests and images in turn; the handlers from AddSteps then send
 * notifications through Execute and let frames pass. A send listener records names, stands in for
 * the state machine and the ghosting mediator and follows the showroom's loading. BeginStep
 * empties the records before a step, EndStep reads them and the live views after it. Stop releases
 * the listener and the objects.
 */
#include "tools/configuratorrun/ConfiguratorRun.h"
#include "tools/configuratorrun/AudioStandIn.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/assets/AssetManagerRequest.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/AnalyticsAccess.h"
#include "src/configurator/ColorChangeParams.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/EditPartsParams.h"
#include "src/toolkit/effects/GhostingParams.h"
#include "src/configurator/PartTypesParam.h"
#include "src/shell/model/AppStateVO.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/CameraTargetVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/shared/messagebox/MessageBoxBehavior.h"
#include "src/shared/messagebox/MessageBoxMediator.h"
#include "src/assets/preload/SegmentScenePreloader.h"
#include "src/assets/preload/SwitchSceneVO.h"
#include "src/app/manifest/ManifestDataLoadedCommand.h"
#include "src/configurator/components/AccessoryBundleBar.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/UserSettingsVO.h"
#include "src/services/APIService.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/configurator/components/ColorWheelBehavior.h"
#include "src/configurator/components/ColorWheelViewBehavior.h"
#include "src/services/ConfiguratorAccountAccess.h"
#include "src/configurator/views/ColorWheelViewMediator.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/configurator/views/AccessoryBundleConfiguratorViewMediator.h"
#include "src/configurator/components/BasicOverviewMenuBehavior.h"
#include "src/configurator/components/ColorSelectBar.h"
#include "src/configurator/components/PriceListMenuBehavior.h"
#include "src/configurator/views/EditWheelMediator.h"
#include "src/configurator/components/AudioButtonBehavior.h"
#include "src/configurator/components/BikePartConfiguratorHeaderUI.h"
#include "src/configurator/components/OptionalPartUI.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"
#include "src/configurator/components/PartsCarousel2DVerticalItem.h"
#include "src/configurator/components/PartsCarousel3D.h"
#include "src/configurator/components/ReplaceablePartUI.h"
#include "src/configurator/views/BikePartConfiguratorViewMediator.h"
#include "src/toolkit/effects/GhostingBehavior.h"
#include "src/toolkit/input/InputController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/input/ScriptedInput.h"
#include "platform/mvc/Notifier.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The names that begin with ConfiguratorRun belong to this run alone: they are handed to the asset
// manager and the scene preloader as the names to answer with, so that the listeners here
// recognise the answers to their own requests.
constexpr const char* kDownloaded = "ConfiguratorRun.Downloaded";
// Path of the button row below the message box's root; Answer looks for buttons there and
// DescribeBox lists them.
constexpr const char* kButtons = "BackPanel/TopSection/ButtonArea";
constexpr const char* kSceneBundleResult = "ConfiguratorRun.SceneBundleLoadResult";
constexpr const char* kSceneLoaded = "ConfiguratorRun.SegmentSceneLoaded";
constexpr const char* kSceneChanged = "ConfiguratorRun.SegmentSceneChanged";
constexpr const char* kMainCamera = "Prefabs/Cameras/MainCamera";
constexpr const char* kAppSettings = "Segments/Global/Resources/Data/fallback/v4.0/appsettings/index";
// A finger of its own, as the runner's steps use one apart from the mouse's.
constexpr int kSwipeFinger = 9;
// Few steps make the stroke quick; a script cannot change this number, unlike that of a pan.
constexpr int kSwipeSteps = 3;
// A pan is slow enough for the pan recogniser to report it frame by frame.
constexpr int kPanSteps = 20;
// Upper bound for the steps a script may ask for: the check in AddSteps accepts 600 and refuses
// 601.
constexpr int kMaxPanSteps = 600;
constexpr std::uint32_t kAllLayers = 0xffffffffu;

// The showroom as the render server loads it: scene and segment bundles, the
// scene added to the application.
SegmentScenePreloadConfig ShowroomConfig()
{
    SegmentScenePreloadConfig config;
    // The listener set at the end of Start tests for the first two names; with others the showroom
    // would load without LoadShowroom noticing, and the load step would run into its timeout.
    config.SceneBundleLoadResult = kSceneBundleResult;
    config.SegmentSceneLoaded = kSceneLoaded;
    config.SegmentSceneChanged = kSceneChanged;
    config.CountLoads = false;
    config.AlwaysAddScene = true;
    return config;
}

// Adds nothing to the core's own start-up; it only gives the run a component type to put on the
// application object.
class RunBehaviour : public CoreBehaviour {};

// Gives the audio stand-in its frames.
class AudioClock : public Engine::MonoBehaviour {
public:
    // Weak, so that the component does not keep the mediator alive; once the mediator is gone,
    // Update does nothing.
    std::weak_ptr<AudioStandIn> Audio;
    void Update() override
    {
        if (const auto audio = Audio.lock()) {
            audio->Tick(Engine::Time::GetDeltaTime());
        }
    }
};

// The analytics events the configurator sends, as "name key=value ...".
class EventRecorder : public Mvc::Proxy, public AnalyticsAccess {
public:
    // Registers under the name of the analytics access, so that code looking the proxy up by that
    // name reaches the recorder. The list is shared with ConfiguratorRun, which clears it before a
    // step and prints it after.
    explicit EventRecorder(std::shared_ptr<std::vector<std::string>> aEvents)
        : Mvc::Proxy(AnalyticsAccess::PROXY_NAME), _events(std::move(aEvents))
    {}
    bool IsReady() const override { return true; }
    void LogEvent(const std::string& aName, const Pairs& aParameters) override
    {
        std::string line = aName;
        for (const auto& [key, value] : aParameters) {
            // An event "select" with the pairs id, 12 and color, red becomes "select id=12
            // color=red"; values are not quoted.
            line += " " + key + "=" + value;
        }
        _events->push_back(line);
    }

private:
    std::shared_ptr<std::vector<std::string>> _events;
};

// The account of the main screen: fixed by the command line, and a real GET
// of the dealer locator's stand-in for the dealer info.
class AccountStandIn : public Mvc::Proxy, public ConfiguratorAccountAccess {
public:
    AccountStandIn(bool aDealer, bool aSignedIn, std::string aDealerUrl)
        : Mvc::Proxy(ConfiguratorAccountAccess::PROXY_NAME), _dealer(aDealer), _signedIn(aSignedIn),
          _dealerUrl(std::move(aDealerUrl))
    {}
    bool IsDealerAccount() const override { return _dealer; }
    bool IsSignedIn() override { return _signedIn; }
    void RequestDealerInfo(const std::string& aVicinityId, const std::string& aPublicationId,
                           DealerInfoComplete aComplete, DealerInfoError aError) override
    {
        // Copies aError, so that the callback stays valid after this call has returned, and passes
        // the error type on as a plain number.
        const auto failed = [aError](const std::string& aMessage, APIService::DOWNLOAD_ERROR_TYPE aType) {
            aError(aMessage, static_cast<std::int32_t>(aType));
        };
        // An empty base address leaves url unset, and download is still called with it. With base
        // B, publication 7 and vicinity 42 the address is B/7/dealer/42.
        std::optional<std::string> url;
        if (!_dealerUrl.empty()) {
            url = _dealerUrl + "/" + aPublicationId + "/dealer/" + aVicinityId;
        }
        std::make_shared<APIService::DownloadThread>(std::move(aComplete), failed)->download(url);
    }

private:
    bool _dealer;
    bool _signedIn;
    std::string _dealerUrl;
};

// An absent object and an object without a text both give an empty string, so callers need no
// check of their own.
std::string LabelOf(Engine::GameObject* aObject)
{
    auto* text = aObject ? aObject->GetComponentInChildren<UI::Text>(true) : nullptr;
    return text ? text->GetText() : std::string();
}

// Where a rectangle is placed: anchor min and max, anchored position, size.
nlohmann::json PlacementOf(const UI::RectTransform* aRect)
{
    if (!aRect) {
        return nullptr;
    }
    // Rounded to thousandths, 0.33333 to 0.333, so that tiny differences in the layout's
    // arithmetic do not show in the output. The eight numbers form one flat array; an absent
    // rectangle is null.
    const auto round = [](float aValue) { return std::round(aValue * 1000.0f) / 1000.0f; };
    return {round(aRect->GetAnchorMin().x),        round(aRect->GetAnchorMin().y),
            round(aRect->GetAnchorMax().x),        round(aRect->GetAnchorMax().y),
            round(aRect->GetAnchoredPosition().x), round(aRect->GetAnchoredPosition().y),
            round(aRect->GetSizeDelta().x),        round(aRect->GetSizeDelta().y)};
}

// Repeated names as one entry with a count, so a download's progress stays one line.
nlohmann::json Collapse(const std::vector<std::string>& aNames)
{
    nlohmann::json notes = nlohmann::json::array();
    // Takes runs of equal neighbours: A, B, B, B, A becomes A, B x3, A. Equal names that are apart
    // stay apart, which keeps the order of the notes readable. j ends at least one past i, so the
    // loop always advances.
    for (std::size_t i = 0; i < aNames.size();) {
        std::size_t j = i;
        while (j < aNames.size() && aNames[j] == aNames[i]) {
            ++j;
        }
        notes.push_back(j - i > 1 ? aNames[i] + " x" + std::to_string(j - i) : aNames[i]);
        i = j;
    }
    return notes;
}

double SumOf(const std::string& aPrice)
{
    std::string digits;
    // Keeps digits and dots and drops the rest, such as currency signs and thousands commas:
    // "$1,234.50" becomes 1234.5. A text with neither gives 0; that test is needed because
    // std::stod throws on an empty string.
    for (char c : aPrice) {
        if ((c >= '0' && c <= '9') || c == '.') {
            digits += c;
        }
    }
    return digits.empty() ? 0.0 : std::stod(digits);
}

} // namespace

ConfiguratorRun::~ConfiguratorRun()
{
    // Covers a run that was never stopped, including one whose Start failed half way; after an
    // explicit Stop there is nothing left to release.
    Stop();
}

bool ConfiguratorRun::StepUntil(const std::function<bool()>& aDone, double aSeconds)
{
    // The steady clock is not moved by changes of the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(aSeconds);
    // The condition is tested before the deadline: one that already holds returns true without a
    // frame, even with zero seconds, and one met by the last frame still counts. The clock is read
    // between frames, so a single slow frame can overrun the limit.
    while (!aDone()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        Engine::Player::Step();
        // Leaves the processor to other threads between frames instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ConfiguratorRun::Settle()
{
    // Long enough for a queued message box, which opens 0.2 s after the last closed.
    for (int i = 0; i < 30; ++i) {
        Engine::Player::Step();
    }
}

bool ConfiguratorRun::Start(const Options& aOptions, std::string& aError)
{
    // Kept because Load and LoadShowroom use the same time limit later.
    _options = aOptions;
    // Taps reach the views through the event system, as in the apps.
    UI::EventSystem::GetOrCreate();
    _ui = Engine::GameObject::Create("UI");
    _ui->AddComponent<UI::RectTransform>();
    _ui->AddComponent<UI::Canvas>();
    // Swipes and the orbit camera's drags come through the main scene's input controller.
    _input = Engine::GameObject::Create(InputController::OBJECT_NAME);
    _input->AddComponent<InputController>();
    // The orbit camera with the ghosting behaviour; the core's camera mediator finds it by name.
    if (Engine::GameObject* camera = Engine::Resources::Load<Engine::GameObject>(kMainCamera)) {
        _camera = Engine::Instantiate(camera);
        _camera->SetName("Main Camera");
        if (auto* view = _camera->GetComponent<Render::Camera>()) {
            // An empty mask draws no layer; BeginStep opens it for a screenshot step.
            view->SetCullingMask(0u);
        }
    } else {
        // Like the other failure returns below, this one leaves what was created so far; Stop, or
        // the destructor, releases it.
        aError = std::string("no camera template \"") + kMainCamera + "\"";
        return false;
    }
    _application = Engine::GameObject::Create("Application");
    auto* behaviour = _application->AddComponent<RunBehaviour>();
    // Set before the first frame, because the start-up runs within that frame.
    behaviour->ForceFallbackFeeds = aOptions.FallbackFeeds;
    Engine::Player::Step();
    _facade = ApplicationFacade::GetInstance();
    if (!_facade) {
        aError = "the core did not start";
        return false;
    }
    // Shared with the listener, which may hear a send after a failed start returned.
    struct Milestones {
        bool prepared = false;
        bool productsComplete = false;
        bool manifests = false;
        bool manifestsFailed = false;
        bool images = false;
    };
    // Each flag only goes from false to true, so a notification that comes before its wait begins
    // is not lost. The references below point into this shared struct, which the local pointer
    // keeps alive for the whole of Start.
    auto seen = std::make_shared<Milestones>();
    bool& prepared = seen->prepared;
    bool& productsComplete = seen->productsComplete;
    bool& manifests = seen->manifests;
    bool& manifestsFailed = seen->manifestsFailed;
    // A start-up that is already over has sent its notification before this listener exists. The
    // wait below therefore accepts a second sign as well, the registered model loader proxy.
    _listener = _facade->AddSendListener([seen, this](const Mvc::Notification& aNote) {
        const std::string& name = aNote.GetName();
        seen->prepared = seen->prepared || name == CoreNotes::CORE_APPLICATION_PREPARED.GetName();
        seen->productsComplete = seen->productsComplete || name == CoreNotes::PRODUCT_DATA_COMPLETE.GetName();
        seen->manifests = seen->manifests || name == AssetManagerNotes::MANIFEST_LOADED.GetName();
        seen->manifestsFailed = seen->manifestsFailed || name == AssetManagerNotes::MANIFEST_LOADING_FAILED.GetName();
        seen->images = seen->images || name == BikeloftNotes::MANIFEST_DATA_LOADED.GetName();
        // Start-up names land in the same list as those of the steps; BeginStep clears it, so they
        // do not show up in the first step's output.
        _sent.push_back(name);
    });
    // The start-up runs within the behaviour's first frame, often before anyone listens.
    if (!StepUntil([&] { return prepared || _facade->HasProxy(ModelLoaderProxy::NAME); }, aOptions.Timeout)) {
        aError = "the core was not prepared";
        return false;
    }
    // The consumer app's model preparation registers the texts; the core does not.
    if (!_facade->HasProxy(LocalizationProxy::NAME)) {
        _facade->RegisterProxy(std::make_shared<LocalizationProxy>());
    }
    // Not tested here but together with the other proxies further down, before its first use.
    auto* products = _facade->Retrieve<ProductDataProxy>();
    ConfiguratorCommands::RegisterProxy(*_facade);
    ConfiguratorCommands::Register(*_facade);
    ConfiguratorCommands::RegisterModelLoadCompletion(*_facade);
    ConfiguratorCommands::RegisterViewNotes(*_facade);
    _facade->RegisterMediator(std::make_shared<MessageBoxMediator>());
    _facade->RegisterMediator(std::make_shared<AccessoryBundleConfiguratorViewMediator>());
    _facade->RegisterMediator(std::make_shared<EditWheelMediator>());
    _facade->RegisterMediator(std::make_shared<ColorWheelViewMediator>());
    _facade->RegisterMediator(std::make_shared<BikePartConfiguratorViewMediator>());
    // Until the audio component runs here: part sounds are answered, nothing is played.
    _audio = std::make_shared<AudioStandIn>(aOptions.Muted);
    _facade->RegisterMediator(_audio);
    // The clock sits on the application object, so destroying that object in Stop also ends the
    // audio frames.
    _application->AddComponent<AudioClock>()->Audio = _audio;
    _facade->RegisterProxy(std::make_shared<EventRecorder>(_events));
    _facade->RegisterProxy(std::make_shared<AccountStandIn>(aOptions.Dealer, aOptions.SignedIn, aOptions.DealerUrl));
    // The user settings (tutorials shown, edit mode) in the run's data folder.
    if (!_facade->HasProxy(UserProfileProxy::NAME)) {
        _facade->RegisterProxy(std::make_shared<UserProfileProxy>());
    }
    // Only a publication given in the options changes the settings; the settings object is created
    // when the profile has none yet.
    if (auto* profile = _facade->Retrieve<UserProfileProxy>(); profile && aOptions.Publication) {
        if (!profile->UserSettings) {
            profile->UserSettings = std::make_shared<UserSettingsVO>();
        }
        profile->UserSettings->PublicationID = *aOptions.Publication;
    }
    // The publications of the built-in app settings: the countries behind the publication ids.
    if (!_facade->HasProxy(Bikeloft::SettingsProxy::NAME)) {
        auto settings = std::make_shared<Bikeloft::SettingsProxy>();
        if (auto text = Engine::Resources::Load<Engine::TextAsset>(kAppSettings)) {
            settings->SetSettingsData(text->GetText());
        }
        _facade->RegisterProxy(settings);
    }
    _scenes = std::make_unique<Mvc::Notifier>();
    // The scene preloaders send through this notifier, so it needs the key of the facade whose
    // listener waits for their names.
    _scenes->InitializeNotifier(_facade->GetMultitonKey());

    auto* loader = _facade->Retrieve<CachingLoaderProxy>();
    auto* assets = _facade->Retrieve<AssetManagerProxy>();
    auto* locale = _facade->Retrieve<LocalizationProxy>();
    if (!products || !loader || !assets || !locale) {
        aError = "the core proxies are missing";
        return false;
    }
    // Server path and flags go in before LoadFeedData, which starts the load. Without a feeds
    // address in the options the path of the production environment is used.
    loader->SetServerPath(
        aOptions.FeedsUrl.value_or(CachingLoaderProxy::GetEnvironmentServerPath(SERVER_ENVIRONMENT::PRODUCTION)));
    loader->SetForceFallback(aOptions.FallbackFeeds);
    loader->SetForceNeedsUpdated(true);
    loader->SetHasInternet(true);
    loader->SetNeedsUpdate(true);
    assets->SetServerPath(aOptions.AssetsUrl);
    products->LoadFeedData();
    if (!StepUntil([&] { return productsComplete; }, aOptions.Timeout)) {
        aError = "the catalogue did not load";
        return false;
    }
    // Started only after the catalogue is complete; IsComplete is polled, as no milestone is kept
    // for the texts.
    locale->LoadNewLocaleData(LocalizationProxy::DEFAULT_CULTURE_NAME);
    if (!StepUntil([&] { return locale->IsComplete(); }, aOptions.Timeout)) {
        aError = "the texts did not load";
        return false;
    }
    // As the consumer app does: after the manifests the "images" bundles (bike logos, part pictures).
    _facade->RegisterCommand<Bikeloft::ManifestDataLoadedCommand>(AssetManagerNotes::MANIFEST_LOADED);
    _facade->RegisterCommand<Bikeloft::ManifestDataLoadedCommand>(BikeloftNotes::MANDATORY_BUNDLES_LOAD_RESULT);
    _facade->RegisterCommand<Bikeloft::ManifestDataLoadedCommand>(BikeloftNotes::MANDATORY_BUNDLES_DOWNLOAD_RESULT);
    // The commands above must be in place first: the arrival of the manifests sets off the image
    // bundles, and the wait for those would run out without them.
    assets->LoadManifests();
    // A reported failure ends the wait at once rather than after the whole timeout, and it counts
    // as a failure even if the manifests were reported as loaded too.
    if (!StepUntil([&] { return manifests || manifestsFailed; }, aOptions.Timeout) || manifestsFailed) {
        aError = "the bundle manifests did not load from " + aOptions.AssetsUrl;
        return false;
    }
    if (!StepUntil([&] { return seen->images; }, aOptions.Timeout)) {
        aError = "the image bundles did not load from " + aOptions.AssetsUrl;
        return false;
    }
    // The start-up listener makes way for the one of the steps, which also keeps names for
    // until-note, records the flow and moves the showroom's loading on. Without the removal each
    // name would be listed twice in _sent.
    _facade->RemoveSendListener(_listener);
    _listener = _facade->AddSendListener([this](const Mvc::Notification& aNote) {
        _sent.push_back(aNote.GetName());
        _recent.push_back(aNote.GetName());
        // RecordFlow may send a granted state from inside this listener, so the listener can be
        // entered again before the first call is done. The names are stored ahead of it, which
        // keeps a request in front of its answer.
        RecordFlow(aNote);
        ApplyGhosting(aNote);
        if (aNote.GetName() == kSceneBundleResult) {
            // Second stage of the showroom load begun in LoadShowroom: the bundles' result is
            // handed on, and the note for the loaded scene then sets the flag below. The run keeps
            // no preloader between stages; each one is built anew from the same names.
            SegmentScenePreloader(*_scenes, ShowroomConfig())
                .HandleAssetBundleResult(aNote.GetBody().Record<AssetManagerRequestResult>());
        } else if (aNote.GetName() == kSceneLoaded) {
            _showroomLoaded = true;
        }
    });
    return true;
}

void ConfiguratorRun::Stop()
{
    // The listener holds a pointer to this object, so it is removed before anything else. 0 stands
    // for no listener.
    if (_facade && _listener) {
        _facade->RemoveSendListener(_listener);
    }
    _listener = 0;
    // With the handles cleared, a second call destroys nothing and just steps one frame. Execute
    // and the Describe methods test the facade pointer, and so answer with an error, null or
    // little content after this.
    _facade = nullptr;
    if (_application) {
        Engine::Destroy(_application);
        _application = nullptr;
    }
    if (_ui) {
        Engine::Destroy(_ui);
        _ui = nullptr;
    }
    for (Engine::GameObject** object : {&_camera, &_input}) {
        if (*object) {
            Engine::Destroy(*object);
            *object = nullptr;
        }
    }
    // A frame after the Destroy calls lets the engine deal with the objects before the caller goes
    // on.
    Engine::Player::Step();
}

const std::vector<ConfiguratorRun::StepSpec>& ConfiguratorRun::Steps()
{
    // Name, least and greatest number of values, and whether the rest of the line is one value.
    // Execute, Answer, Send and SetOwner rely on these bounds, for instance when they read the
    // first value without a test; a smaller minimum would need checks there.
    static const std::vector<StepSpec> steps = {
        {"load", 1, 1, false},          {"start", 0, 0, false},       {"add", 1, 1, false},
        {"remove", 1, 1, false},        {"add-bundle", 1, 1, true},   {"remove-bundle", 1, 1, true},
        {"color", 1, 1, false},         {"part-color", 2, 2, false},  {"answer", 1, 2, false},
        {"send", 1, 5, false},          {"state", 1, 2, false},       {"swipe", 4, 4, false},
        {"dealer-config", 1, 8, false}, {"user-config", 1, 2, false}, {"pan", 4, 5, false},
        {"until-note", 1, 2, false},
    };
    return steps;
}

void ConfiguratorRun::AddSteps(Engine::ScriptRunner& aRunner)
{
    for (const StepSpec& spec : Steps()) {
        // The handler keeps its own copy of the spec but a plain pointer to this object, so the
        // run has to outlive the script runner's use of the step.
        aRunner.AddStep(spec.Name, [this, spec](Engine::ScriptRunner& aScript, const Engine::ScriptRunner::Line& aLine,
                                                std::string& aError) {
            std::vector<std::string> args = aLine.words;
            // Bundle names can contain spaces: "add-bundle Touring Pack" has two words but becomes
            // the single value "Touring Pack" and so passes the limit of one.
            if (spec.WholeRest && !aLine.rest.empty()) {
                args = {aLine.rest};
            }
            const int count = static_cast<int>(args.size());
            if (count < spec.MinArgs || count > spec.MaxArgs) {
                aError = std::string("\"") + spec.Name + "\" takes " + std::to_string(spec.MinArgs) +
                         (spec.MaxArgs != spec.MinArgs ? " to " + std::to_string(spec.MaxArgs) : "") + " values, not " +
                         std::to_string(count);
                return false;
            }
            const std::string name = spec.Name;
            if (name == "swipe" || name == "pan") {
                // Five places hold the most values either gesture takes; the count was checked
                // above.
                float values[5] = {};
                for (int i = 0; i < count; ++i) {
                    const auto value = Engine::ScriptRunner::ParseNumber(args[static_cast<std::size_t>(i)]);
                    if (!value) {
                        aError = "\"" + args[static_cast<std::size_t>(i)] + "\" is not a number";
                        return false;
                    }
                    values[i] = static_cast<float>(*value);
                }
                int steps = kSwipeSteps;
                if (name == "pan") {
                    steps = count > 4 ? static_cast<int>(values[4]) : kPanSteps;
                    // The fifth value must be a whole number: 12.5 is cut to 12, which differs,
                    // and is refused. args[4] in the message exists whenever the test fails, since
                    // the default of 20 steps passes it.
                    const bool whole = count <= 4 || values[4] == static_cast<float>(steps);
                    if (!whole || steps < 1 || steps > kMaxPanSteps) {
                        aError = "a pan takes 1 to " + std::to_string(kMaxPanSteps) + " steps, not \"" + args[4] + "\"";
                        return false;
                    }
                }
                // A swipe is a quick stroke the swipe recogniser takes; a pan
                // moves the finger over many frames, as the carousels follow it.
                aScript.GetInput().Drag(kSwipeFinger, {values[0], values[1]}, {values[2], values[3]}, steps);
                aScript.FlushInput();
                // Frames for the views to react to the stroke before the step's result is
                // described.
                Settle();
                return true;
            }
            if (name == "until-note") {
                // Handled here and not in Execute, because the wait needs the script runner's own
                // StepUntil.
                return UntilNote(aScript, args, aError);
            }
            return Execute(spec.Name, args, aError);
        });
    }
}

void ConfiguratorRun::BeginStep(const Engine::ScriptRunner::Line& aLine)
{
    // The showroom is drawn only for pictures: every other frame skips the
    // scene, which keeps long scripts quick on a software renderer.
    if (Render::Camera* camera = _camera ? _camera->GetComponent<Render::Camera>() : nullptr) {
        // Enabled all the same: the camera mediator finds the main camera among the enabled ones.
        camera->SetCullingMask(aLine.step == "screenshot" ? kAllLayers : 0u);
    }
    // A note sent between the end of the last step and this point is dropped from the step output,
    // though _recent still has it.
    _sent.clear();
    _events->clear();
    _flow = nlohmann::json::object();
    // Only the step before and this one are kept for until-note.
    const std::size_t older = _stepBegin;
    // With 10 names in _recent and _stepBegin at 4, the first 4 go, the 6 of the previous step
    // stay, and this step's names start at 6. The positions in _nextUnseen move down by the same
    // 4: 7 becomes 3, while 2 would fall below zero, which an unsigned number cannot hold, and
    // becomes 0.
    _recent.erase(_recent.begin(), _recent.begin() + static_cast<std::ptrdiff_t>(older));
    for (auto& [name, next] : _nextUnseen) {
        next = next > older ? next - older : 0;
    }
    _stepBegin = _recent.size();
}

nlohmann::json ConfiguratorRun::EndStep(const Engine::ScriptRunner::Line& aLine, bool aOk, const std::string& aError)
{
    // Describes the state after the step's frames, also for a failed step. A screen that is not
    // active gives null rather than no key at all, so the lines have the same keys apart from
    // "error".
    nlohmann::json line;
    line["step"] = aLine.rest.empty() ? aLine.step : aLine.step + " " + aLine.rest;
    line["ok"] = aOk;
    if (!aOk) {
        line["error"] = aError;
    }
    line["notes"] = Collapse(_sent);
    line["box"] = DescribeBox();
    line["config"] = DescribeConfig();
    line["shown"] = DescribeShown();
    line["events"] = *_events;
    line["flow"] = DescribeFlow();
    line["bundles"] = DescribeBundleScreen();
    line["main"] = DescribeMainScreen();
    line["colour-wheel"] = DescribeColorWheel();
    line["parts"] = DescribePartConfigurator();
    return line;
}

std::shared_ptr<ModelVO> ConfiguratorRun::CurrentModel() const
{
    // Null without a facade, without the proxy or without a current model, so callers need a
    // single test.
    auto* proxy = _facade ? _facade->Retrieve<ConfiguratorProxy>() : nullptr;
    return proxy ? proxy->GetCurrentModelData() : nullptr;
}

// Verbs that need no bike return early; the model is looked up only after them, and the bundle and
// part verbs rely on it. For the verbs that change the bike, true means that the request went out
// and frames have passed, not that the configurator accepted it; that shows in the step's
// description.
bool ConfiguratorRun::Execute(const std::string& aVerb, const std::vector<std::string>& aArgs, std::string& aError)
{
    if (!_facade) {
        aError = "the core is not running";
        return false;
    }
    auto* proxy = _facade->Retrieve<ConfiguratorProxy>();
    const std::string& verb = aVerb;
    const std::string arg = aArgs.empty() ? std::string() : aArgs.front();
    if (verb == "load") {
        return Load(arg, aError);
    }
    if (verb == "state") {
        // Through the state machine's stand-in, which grants it at once.
        _facade->SendNotification(
            BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE,
            std::make_shared<Bikeloft::AppStateVO>(arg, aArgs.size() > 1 ? aArgs[1] : std::string("default")));
        Settle();
        return true;
    }
    if (verb == "answer") {
        const bool answered = Answer(aArgs, aError);
        // Settles after a refused answer too, so that the description is taken from a screen at
        // rest either way.
        Settle();
        return answered;
    }
    if (verb == "send") {
        const bool sent = Send(aArgs, aError);
        Settle();
        return sent;
    }
    if (verb == "start") {
        // The start request carries an empty configuration pointer, not a configuration chosen
        // here.
        _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_START_CONFIGURATOR, std::shared_ptr<ModelConfigVO>());
        Settle();
        return true;
    }
    if (verb == "dealer-config" || verb == "user-config") {
        return SetOwner(verb, aArgs, aError);
    }
    if (verb == "color") {
        _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_BIKE_COLOR_CHANGE,
                                  std::make_shared<ColorChangeParams>(arg));
        Settle();
        return true;
    }
    const std::shared_ptr<ModelVO> model = CurrentModel();
    if (!model) {
        aError = "no bike is loaded; start with a load step";
        return false;
    }
    if (verb == "add-bundle" || verb == "remove-bundle") {
        std::shared_ptr<ModelAccessoryBundleVO> bundle;
        // The first match by ID or name wins; the loop goes on, but the test of bundle keeps later
        // ones out.
        for (const auto& candidate : model->Bundles) {
            if (candidate && !bundle && (candidate->ID == arg || candidate->Name == arg)) {
                bundle = candidate;
            }
        }
        if (!bundle) {
            aError = "the bike has no bundle \"" + arg + "\"";
            return false;
        }
        _facade->SendNotification(verb == "add-bundle" ? BikeloftNotes::CONFIG_REQUEST_ADD_ACCESSORY_BUNDLE
                                                       : BikeloftNotes::CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE,
                                  bundle);
        Settle();
        return true;
    }
    // Parts: the configured copy when there is one, else the catalogue's.
    std::shared_ptr<PartVO> part = proxy->getPartConfigured(arg);
    // proxy is not null here, since a model was found through it. For "add" the catalogue's part
    // is taken even if the bike already has a configured copy, while "remove" and "part-color"
    // work on that copy first.
    if (!part || verb == "add") {
        part = model->GetPartOfId(arg);
    }
    if (!part) {
        aError = "the bike has no part \"" + arg + "\"";
        return false;
    }
    if (verb == "add") {
        _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_ADD_PART, part);
    } else if (verb == "remove") {
        _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_REMOVE_PART, part);
    } else if (verb == "part-color") {
        // The second value exists, because the step table demands two for this verb.
        _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_PART_COLOR_CHANGE_OK,
                                  std::make_shared<ColorChangeParams>(aArgs.at(1), part));
    }
    Settle();
    return true;
}

bool ConfiguratorRun::UntilNote(Engine::ScriptRunner& aScript, const std::vector<std::string>& aArgs,
                                std::string& aError)
{
    const std::string& name = aArgs.front();
    double seconds = 60.0;
    if (aArgs.size() == 2) {
        const std::optional<double> value = Engine::ScriptRunner::ParseNumber(aArgs[1]);
        if (!value || *value < 0) {
            aError = "\"" + aArgs[1] + "\" is not a number of seconds";
            return false;
        }
        seconds = *value;
    }
    // One position per name, 0 at first. A wait can be met by a note of the step before, which may
    // have come ahead of this line of the script, but a note once consumed does not count again.
    std::size_t& next = _nextUnseen[name];
    const auto arrived = [this, &name, &next] {
        // With A, B, A in _recent a first wait for A stops at index 0 and stores 1, a second one
        // stops at index 2 and stores 3. Without a match the position moves to the end, so that
        // the next frame searches just the new names.
        for (std::size_t i = next; i < _recent.size(); ++i) {
            if (_recent[i] == name) {
                next = i + 1;
                return true;
            }
        }
        next = _recent.size();
        return false;
    };
    if (!aScript.StepUntil(arrived, seconds)) {
        aError = "no " + name + " after " + (aArgs.size() == 2 ? aArgs[1] : std::string("60")) + " s";
        return false;
    }
    return true;
}

bool ConfiguratorRun::Load(const std::string& aSku, std::string& aError)
{
    auto* products = _facade->Retrieve<ProductDataProxy>();
    auto* mappings = _facade->Retrieve<AssetMappingProxy>();
    auto* assets = _facade->Retrieve<AssetManagerProxy>();
    auto* proxy = _facade->Retrieve<ConfiguratorProxy>();
    // A full SKU, a year and code ("2024-VN900") or a code.
    std::shared_ptr<ModelVO> model;
    // The SKU lookup goes first. The scan below fills in model and segment only while no model is
    // found: it compares the text with the code alone and with year, dash and code, and the first
    // entry that fits is kept. A model without details has year 0 in this comparison.
    std::shared_ptr<SegmentVO> segment = products->GetSegmentByBikeSKU(aSku);
    if (segment) {
        model = products->GetModelVOBySKU(aSku);
    }
    for (const auto& candidate : products->GetSegments()) {
        for (const auto& entry : candidate ? candidate->Models : ProductDataProxy::ModelList{}) {
            const int year = entry->ModelDetails ? entry->ModelDetails->ProductModelYear : 0;
            if (!model && (entry->Code == aSku || std::to_string(year) + "-" + entry->Code == aSku)) {
                model = entry;
                segment = candidate;
            }
        }
    }
    if (!model) {
        aError = "the catalogue has no bike \"" + aSku + "\"";
        return false;
    }
    // Set before the configuration is requested, because ApplyGhosting reads the current segment
    // for ghosting requests that come during the load.
    products->SetCurrentSegment(segment);
    const int year = model->ModelDetails ? model->ModelDetails->ProductModelYear : 0;
    const auto mapping = mappings->GetAssetMapOfBike(model->Code, year);
    if (!mapping) {
        aError = "the bike mapping has no " + model->Code;
        return false;
    }
    std::vector<std::string> missing;
    // Bundles already downloaded are left out; with none to fetch no request is made and nothing
    // is waited for.
    for (const std::string& name : mapping->AssetBundles) {
        if (!assets->IsAssetDownloaded(name)) {
            missing.push_back(name);
        }
    }
    if (!missing.empty()) {
        bool downloaded = false;
        // The lambda refers to a local variable, so the listener has to be removed on both
        // outcomes, before the method returns. It is added before the request goes out, so an
        // immediate answer is seen as well.
        const int listener = _facade->AddSendListener([&downloaded](const Mvc::Notification& aNote) {
            downloaded = downloaded || aNote.GetName() == kDownloaded;
        });
        auto download = std::make_shared<AssetManagerRequest>();
        download->Type = AssetManagerRequest::RequestType::DOWNLOAD;
        download->AssetBundleNames = missing;
        download->CompleteNotification = std::make_shared<Mvc::Notification>(kDownloaded);
        _facade->SendNotification(AssetManagerNotes::ADD_REQUEST, download);
        const bool done = StepUntil([&] { return downloaded; }, _options.Timeout);
        _facade->RemoveSendListener(listener);
        if (!done) {
            aError = "the bundles of " + model->Code + " did not download";
            return false;
        }
    }
    auto config = std::make_shared<ModelConfigVO>();
    config->Segment = segment ? segment->Title : std::string();
    config->ModelData = model;
    config->ModelId = model->Code;
    _facade->SendNotification(BikeloftNotes::CONFIG_REQUEST_LOAD, config);
    bool failed = false;
    const int listener = _facade->AddSendListener([&failed](const Mvc::Notification& aNote) {
        failed = failed || aNote.GetName() == ModelNotes::MODEL_LOAD_FAILED.GetName();
    });
    // Compares pointers: success means that the very configuration made above has become the
    // current one, so an earlier configuration of the same bike does not pass for it.
    const bool loaded = StepUntil([&] { return failed || proxy->GetCurrentConfig() == config; }, _options.Timeout);
    _facade->RemoveSendListener(listener);
    if (!loaded || failed) {
        aError = "the bike " + model->Code + " did not load";
        return false;
    }
    // Comes after the bike, since the switch of scene passes the code of the current model.
    if (!LoadShowroom(segment, aError)) {
        return false;
    }
    // The showroom's opening view of the bike.
    auto* cameras = _facade->Retrieve<CameraDataProxy>();
    // Optional: without a default target no camera request is sent and the step still succeeds.
    if (const auto target = cameras ? cameras->GetDefaultCameraTarget() : nullptr) {
        _facade->SendNotification(CoreNotes::CAMERA_TARGET_CHANGE, target);
    }
    Settle();
    return true;
}

bool ConfiguratorRun::LoadShowroom(const std::shared_ptr<SegmentVO>& aSegment, std::string& aError)
{
    // A bike of the showroom already loaded needs no second load, and without a segment there is
    // none to load; both count as success.
    if (!aSegment || aSegment->Name == _showroom) {
        return true;
    }
    // Cleared before the load begins, because the listener may set it while HandleLoadScene is
    // still running; the flag left by the previous showroom would otherwise end the wait at once.
    _showroomLoaded = false;
    const std::string name = aSegment->Name;
    SegmentScenePreloader(*_scenes, ShowroomConfig()).HandleLoadScene(&name, true);
    if (!StepUntil([this] { return _showroomLoaded; }, _options.Timeout)) {
        aError = "the showroom of " + name + " did not load";
        return false;
    }
    // Last stage, once the scene has loaded: the switch is told the segment and the bike, with an
    // empty code when there is no model.
    auto* proxy = _facade->Retrieve<ConfiguratorProxy>();
    const std::shared_ptr<ModelVO> model = proxy ? proxy->GetCurrentModelData() : nullptr;
    SegmentScenePreloader(*_scenes, ShowroomConfig())
        .HandleSwitchScene(std::make_shared<SwitchSceneVO>(aSegment->SegmentID, name, model ? model->Code : ""));
    // Remembered only after success, so a showroom that failed is tried again with the next load.
    _showroom = name;
    return true;
}

void ConfiguratorRun::ApplyGhosting(const Mvc::Notification& aNote)
{
    // Until the world map's environment mediator does it: every request to the main camera's ghosting.
    if (aNote.GetName() != BikeloftNotes::GHOSTING_EFFECT_CHANGED.GetName()) {
        return;
    }
    // Without the camera or its ghosting component the request is dropped here; the flow record
    // has it all the same, as RecordFlow ran first.
    GhostingBehavior* ghosting = _camera ? _camera->GetComponent<GhostingBehavior>() : nullptr;
    if (!ghosting) {
        return;
    }
    auto* products = _facade ? _facade->Retrieve<ProductDataProxy>() : nullptr;
    if (const auto segment = products ? products->GetCurrentSegment() : nullptr) {
        // The behaviour gets the current segment before the request is applied; when there is
        // none, its last value stays.
        ghosting->CurrentSegment = segment->SegmentID;
    }
    // A body without a list means reset. With a list, the entries are handed over first and the
    // effect is started after the last one, also when the list is empty.
    const auto* list = aNote.GetBody().As<BikeloftNotes::GhostingParamsList>();
    if (!list) {
        ghosting->ResetAllLocals();
        return;
    }
    for (const auto& entry : *list) {
        ghosting->AddGhostingSetting(entry);
    }
    ghosting->StartEffect();
}

bool ConfiguratorRun::Answer(const std::vector<std::string>& aArgs, std::string& aError)
{
    auto* mediator = _facade->RetrieveMediator<MessageBoxMediator>(MessageBoxMediator::NAME);
    MessageBoxBehavior* box = mediator ? mediator->GetBox() : nullptr;
    if (!box || !box->GetGameObject()->IsActiveInHierarchy()) {
        aError = "no message box is open";
        return false;
    }
    const std::string& answer = aArgs.front();
    Engine::Transform* root = box->GetTransform();
    // Choosing an option takes two presses: the option's own button here, then the Yes button,
    // because "option" gets the default name below.
    if (answer == "option") {
        const std::string id = aArgs.size() > 1 ? aArgs[1] : std::string();
        Engine::Transform* row = root->Find(std::string("BackPanel/TopSection/OptionsSection/") + id);
        auto* button = row ? row->GetGameObject()->GetComponentInChildren<UI::Button>(true) : nullptr;
        if (!button) {
            aError = "the box offers no option \"" + id + "\"";
            return false;
        }
        button->Press();
    }
    const char* name = answer == "no" ? "NoButton" : answer == "ok" ? "OKButton" : "YesButton";
    // An unknown word would get the Yes button's name from the line above, so it is refused before
    // a button is looked up.
    if (answer != "yes" && answer != "no" && answer != "ok" && answer != "option") {
        aError = "answer yes, no, ok or option ID";
        return false;
    }
    // A button that exists but is hidden counts as absent: "answer no" on a box that shows OK
    // alone fails with an error instead of pressing something the user could not reach.
    Engine::Transform* found = root->Find(std::string(kButtons) + "/" + name);
    auto* button = found && found->GetGameObject()->IsActiveInHierarchy()
                       ? found->GetGameObject()->GetComponent<UI::Button>()
                       : nullptr;
    if (!button) {
        aError = std::string("the box has no ") + name;
        return false;
    }
    button->Press();
    return true;
}

nlohmann::json ConfiguratorRun::DescribeBox() const
{
    auto* mediator = _facade ? _facade->RetrieveMediator<MessageBoxMediator>(MessageBoxMediator::NAME) : nullptr;
    MessageBoxBehavior* box = mediator ? mediator->GetBox() : nullptr;
    // Null says that no box is open, which differs from an open box with an empty text.
    if (!box || !box->GetGameObject()->IsActiveInHierarchy()) {
        return nullptr;
    }
    const MessageBoxBehavior::ThemeableElements elements = box->GetThemeableElements();
    nlohmann::json described;
    described["text"] = LabelOf(elements.caption);
    nlohmann::json buttons = nlohmann::json::array();
    if (Engine::Transform* area = box->GetTransform()->Find(kButtons)) {
        for (int i = 0; i < area->GetChildCount(); ++i) {
            Engine::GameObject* object = area->GetChild(i)->GetGameObject();
            // The same test as in Answer, so the list holds the buttons a script can press. An
            // entry is the object's name and its label, like "YesButton: Add".
            if (object->IsActiveInHierarchy() && object->GetComponent<UI::Button>()) {
                buttons.push_back(object->GetName() + ": " + LabelOf(object));
            }
        }
    }
    described["buttons"] = buttons;
    nlohmann::json options = nlohmann::json::array();
    for (Engine::GameObject* option : elements.options) {
        options.push_back(option->GetName() + ": " + LabelOf(option));
    }
    described["options"] = options;
    return described;
}

nlohmann::json ConfiguratorRun::DescribeConfig() const
{
    auto* proxy = _facade ? _facade->Retrieve<ConfiguratorProxy>() : nullptr;
    if (!proxy) {
        return nullptr;
    }
    const std::shared_ptr<ModelConfigVO> config = proxy->GetCurrentConfig();
    nlohmann::json described;
    described["sku"] = config->GetModelSKU();
    // Null when no colour is set, so that this differs from a colour with an empty key.
    described["color"] = config->ModelColor ? nlohmann::json(*config->ModelColor) : nlohmann::json(nullptr);
    nlohmann::json parts = nlohmann::json::array();
    for (const auto& part : config->Parts) {
        parts.push_back({{"id", part->ID}, {"name", part->Name}, {"color", part->SelectedColorKey}});
    }
    described["parts"] = parts;
    described["bundle"] = config->Bundle ? nlohmann::json(config->Bundle->ID) : nlohmann::json(nullptr);
    // The price is given twice, as formatted text and as a number taken from that text, which is
    // easier to compare.
    const std::string price = config->GetPrice(true);
    described["price"] = price;
    described["sum"] = SumOf(price);
    described["changed"] = config->IsChanged;
    described["saved"] = config->IsSaved;
    return described;
}

nlohmann::json ConfiguratorRun::DescribeShown() const
{
    auto* loader = _facade ? _facade->Retrieve<ModelLoaderProxy>() : nullptr;
    nlohmann::json shown = nlohmann::json::array();
    // Without a loaded bike the list is empty, not null.
    Engine::GameObject* bike = loader ? loader->GetCurrentBike() : nullptr;
    if (!bike) {
        return shown;
    }
    // Each template with the templates it hangs below, as "holder/bag".
    for (const auto& [name, object] : loader->GetCurrentBikeList()) {
        if (!object) {
            continue;
        }
        std::string path = name;
        // Walks up from the object's parent to the bike, putting each name in front: a bag below a
        // holder starts as "bag" and becomes "holder/bag". The bike itself is not part of the
        // path, and the test for null ends the walk for an object that hangs elsewhere.
        for (Engine::Transform* parent = object->GetTransform()->GetParent(); parent && parent != bike->GetTransform();
             parent = parent->GetParent()) {
            path = parent->GetGameObject()->GetName() + "/" + path;
        }
        shown.push_back(path);
    }
    return shown;
}

nlohmann::json ConfiguratorRun::DescribeMainScreen() const
{
    auto* mediator = _facade ? _facade->RetrieveMediator<EditWheelMediator>(EditWheelMediator::NAME) : nullptr;
    // The mediator is registered once in Start, so its existence says nothing about the screen;
    // IsActive does.
    if (!mediator || !mediator->IsActive) {
        return nullptr;
    }
    nlohmann::json screen;
    screen["category"] = mediator->GetCurrentCategoryIndex();
    screen["key"] = mediator->GetCurrentCategoryKey();
    // The keys of a widget that does not exist are left out of the object rather than set to null;
    // the same holds for the colour bar, price list and overview below.
    if (EditWheelBehavior* wheel = mediator->GetEditWheel()) {
        nlohmann::json titles = nlohmann::json::array();
        for (const auto& category : wheel->GetCategories()) {
            titles.push_back(category.key + " " + category.partCount);
        }
        screen["wheel"] = titles;
        screen["wheel-index"] = wheel->GetSelectedIndex();
    }
    if (ColorSelectBar* bar = mediator->GetColorSelectBar()) {
        nlohmann::json colours = nlohmann::json::array();
        // A bar without data gives an empty list. The conditional makes a copy of the colours,
        // which lives as long as the loop.
        for (const auto& colour :
             bar->GetColorData() ? bar->GetColorData()->colors : std::vector<ColorWheelParams::ColorWheelColor>{}) {
            colours.push_back(colour.colorKey);
        }
        screen["colours"] = colours;
        screen["colour-bar"] = bar->GetGameObject()->IsActiveSelf() ? "shown" : "hidden";
    }
    if (PriceListMenuBehavior* prices = mediator->GetPriceList()) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& item : prices->GetPartItems()) {
            // A row without a part becomes an empty string, so the positions still match the items
            // of the list.
            rows.push_back(item.partVO ? item.partVO->ID : std::string());
        }
        screen["price-rows"] = rows;
    }
    if (BasicOverviewMenuBehavior* overview = mediator->GetOverviewMenu()) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& button : overview->GetButtons()) {
            rows.push_back(button.categoryKey);
        }
        screen["overview"] = rows;
    }
    // The call-to-action slots' ids and labels, and whether the group is open.
    nlohmann::json slots = nlohmann::json::array();
    if (Engine::GameObject* view = mediator->GetViewObject()) {
        // A slot that is not found is skipped, so a reader should tell the entries apart by the ID
        // at their start, not by their position.
        for (const char* path : {"ContactDealerButton", "ShareMyBikeButton", "SaveToGarageButton"}) {
            Engine::Transform* found = view->GetTransform()->Find(std::string(EditWheelMediator::ROOT) +
                                                                  "CTAButtonGroup/" + path + "/InputButton");
            auto* button = found ? found->GetGameObject()->GetComponent<BigIconButtonBehavior>() : nullptr;
            if (button) {
                slots.push_back(button->ID + " " + LabelOf(found->GetGameObject()));
            }
        }
    }
    screen["slots"] = slots;
    // The part previews a tap on the bike can pick: type and the screen point of their bounds' centre.
    auto* loader = _facade->Retrieve<ModelLoaderProxy>();
    Render::Camera* camera = Render::Camera::GetMain();
    nlohmann::json previews = nlohmann::json::array();
    for (const auto& entry :
         loader&& camera ? loader->GetPartRenderers() : std::vector<ModelLoaderProxy::PART_RENDERER>{}) {
        if (const Render::MeshRenderer* renderer = entry.renderer.Get()) {
            // The point is cut to whole pixels, e.g. "Seat 412 305", which a script can use as a
            // place to tap. It comes from the camera's present view, so it holds only until the
            // camera moves.
            const glm::vec3 point = camera->WorldToScreenPoint(renderer->GetBounds().center);
            previews.push_back(entry.partType + " " + std::to_string(static_cast<int>(point.x)) + " " +
                               std::to_string(static_cast<int>(point.y)));
        }
    }
    screen["previews"] = previews;
    screen["group"] = mediator->IsButtonGroupOpen() ? "open" : "closed";
    // The key is left out while the mediator has no dealer data.
    if (const auto& dealer = mediator->GetDealerData()) {
        screen["dealer"] = {{"name", dealer->Name},
                            {"phone", dealer->PhoneNumber},
                            {"address", dealer->Address},
                            {"vicinity", dealer->VicinityId}};
    }
    return screen;
}

// Changes the current configuration in place; it sends no notification and runs no frames, so what
// reads the owner sees it at its next look. The two verbs set separate flags, and neither clears
// the other's.
bool ConfiguratorRun::SetOwner(const std::string& aVerb, const std::vector<std::string>& aArgs, std::string& aError)
{
    auto* proxy = _facade->Retrieve<ConfiguratorProxy>();
    const std::shared_ptr<ModelConfigVO> config = proxy ? proxy->GetCurrentConfig() : nullptr;
    if (!config) {
        aError = "no configuration";
        return false;
    }
    if (aVerb == "dealer-config") {
        // VICINITY [NAME...]: a configuration a dealer made.
        config->IsDealerConfig = true;
        config->DealerInfo.VicinityId = aArgs.front();
        std::string name;
        // The words "V1 Big Bikes" give the vicinity V1 and the name "Big Bikes"; with the
        // vicinity alone the name becomes empty.
        for (std::size_t i = 1; i < aArgs.size(); ++i) {
            name += (i > 1 ? " " : "") + aArgs[i];
        }
        config->DealerInfo.Name = name;
    } else {
        // FIRST [LAST]: a configuration a user sent.
        config->IsUserConfig = true;
        config->UserInfo.FirstName = aArgs.front();
        config->UserInfo.LastName = aArgs.size() > 1 ? aArgs[1] : std::string();
    }
    return true;
}

nlohmann::json ConfiguratorRun::DescribeColorWheel() const
{
    auto* mediator =
        _facade ? _facade->RetrieveMediator<ColorWheelViewMediator>(ColorWheelViewMediator::NAME) : nullptr;
    ColorWheelViewBehavior* view = mediator ? mediator->GetView() : nullptr;
    if (!view || !mediator->IsActive) {
        return nullptr;
    }
    nlohmann::json wheel;
    nlohmann::json colours = nlohmann::json::array();
    // The selection, rotation and placement come from the ring and are absent without it, while
    // the colour list is then empty.
    if (ColorWheelBehavior* ring = view->GetColorWheel()) {
        for (const auto& colour : ring->GetColorData().colors) {
            colours.push_back(colour.colorKey);
        }
        wheel["selected"] = ring->GetSelected();
        wheel["rotating"] = ring->GetState() == ColorWheelBehavior::STATES::ROTATING;
        Engine::GameObject* object = ring->GetGameObject();
        wheel["placement"] = PlacementOf(object->GetComponent<UI::RectTransform>());
    }
    wheel["colours"] = colours;
    wheel["label"] = view->GetColorNameLabel() ? view->GetColorNameLabel()->GetText() : std::string();
    const auto& params = mediator->GetCurrentParams();
    // Null without parameters and also when the parameters name no part.
    wheel["part"] = params && params->part ? nlohmann::json(params->part->ID) : nlohmann::json(nullptr);
    return wheel;
}

nlohmann::json ConfiguratorRun::DescribeBundleScreen() const
{
    auto* mediator = _facade ? _facade->RetrieveMediator<AccessoryBundleConfiguratorViewMediator>(
                                   AccessoryBundleConfiguratorViewMediator::NAME)
                             : nullptr;
    AccessoryBundleBar* bar = mediator ? mediator->GetBar() : nullptr;
    if (!bar || !mediator->IsActive) {
        return nullptr;
    }
    Engine::GameObject* root = bar->GetGameObject();
    // Finds a text by its path below the bar. A path that leads nowhere gives an empty string, so
    // a renamed object shows up as an empty value in the output, not as an error.
    const auto textAt = [root](const std::string& aPath) {
        Engine::Transform* found = root->GetTransform()->Find(aPath);
        auto* text = found ? found->GetGameObject()->GetComponentInChildren<UI::Text>(true) : nullptr;
        return text ? text->GetText() : std::string();
    };
    nlohmann::json screen;
    // Anything but a visible explore container counts as the details panel.
    const bool explore = bar->exploreContainer && bar->exploreContainer->IsActiveInHierarchy();
    screen["panel"] = explore ? "explore" : "details";
    screen["bundle"] = bar->currentBundle ? nlohmann::json(bar->currentBundle->Name) : nlohmann::json(nullptr);
    screen["price"] = textAt("DetailsPanel/Price");
    screen["original"] = textAt("DetailsPanel/OriginalPrice");
    screen["buy"] = textAt("DetailsPanel/Buy Button");
    nlohmann::json buttons = nlohmann::json::array();
    for (Engine::GameObject* button : bar->GetBundleButtons()) {
        Engine::Transform* added = button->GetTransform()->Find("Added");
        // The child named Added carries the mark; its own flag is read, not that of its parents. A
        // button without such a child counts as not added.
        buttons.push_back(button->GetName() + (added && added->GetGameObject()->IsActiveSelf() ? " (added)" : ""));
    }
    screen["buttons"] = buttons;
    if (explore) {
        // The current and total texts are joined as they are; only the space before the item's
        // name is added here.
        screen["item"] = textAt("ExplorePanel/CurrentItem") + textAt("ExplorePanel/TotalItems") + " " +
                         textAt("ExplorePanel/Item/ItemName");
    }
    return screen;
}

bool ConfiguratorRun::Send(const std::vector<std::string>& aArgs, std::string& aError)
{
    const std::string& name = aArgs.front();
    // rfind from position 0 can match only at the start, so this is a prefix test. It limits the
    // step to names of view notifications; others are refused unsent.
    if (name.rfind("ViewNotes.", 0) != 0) {
        aError = "send takes a view notification, not \"" + name + "\"";
        return false;
    }
    if (aArgs.size() == 1) {
        _facade->SendNotification(name);
        return true;
    }
    // NAME CATEGORY TYPE[,TYPE...] [SELECTED-TYPE] [SELECTED-PART]
    std::vector<std::string> types;
    const std::string list = aArgs.size() > 2 ? aArgs[2] : "";
    // For "a,b" the first pass takes a and sets start to 2; the second finds no further comma,
    // takes b up to the size 3 and ends the loop with start at 4. A doubled comma gives an empty
    // type, a trailing one does not.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        types.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    // Values left out become empty texts, and a category alone goes out with an empty list of
    // types.
    auto params = std::make_shared<PartTypesParam>(aArgs[1], types, aArgs.size() > 3 ? aArgs[3] : "",
                                                   aArgs.size() > 4 ? aArgs[4] : "", true);
    _facade->SendNotification(name, Mvc::Body(params));
    return true;
}

// Called by the listener for the notifications sent after Start. BeginStep empties _flow, so a key
// appears only when something of its kind was sent during the step; the first push_back turns the
// absent "order" or "ghosting" into an array.
void ConfiguratorRun::RecordFlow(const Mvc::Notification& aNote)
{
    const std::string& name = aNote.GetName();
    if (name == BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()) {
        // The state machine's stand-in: every request is granted at once.
        if (auto state = aNote.GetBody().Record<Bikeloft::AppStateVO>()) {
            const std::string next = state->State + "/" + state->SubState;
            _flow["state"] = next;
            auto answer = std::make_shared<Bikeloft::AppStateVO>(state->State, state->SubState);
            if (!_lastState.empty()) {
                // The first slash splits the text: "Garage/default" gives Garage and default. The
                // first grant of a run has no previous state to pass on.
                const std::size_t slash = _lastState.find('/');
                answer->PreviousState =
                    std::make_shared<Bikeloft::AppStateVO>(_lastState.substr(0, slash), _lastState.substr(slash + 1));
            }
            // Stored before the answer is sent: a command that reacts by requesting another state
            // comes back into this method and has to find this state as the previous one.
            _lastState = next;
            _facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED, answer);
        }
    } else if (name == BikeloftNotes::CONFIG_EDIT_PARTS.GetName()) {
        if (auto edit = aNote.GetBody().Record<EditPartsParams>()) {
            nlohmann::json ids = nlohmann::json::array();
            for (const auto& part : edit->parts) {
                ids.push_back(part ? part->ID : "");
            }
            _flow["edit"] = {{"mode", edit->isReplacement ? "3D" : "2D"}, {"parts", ids}, {"index", edit->index}};
            if (edit->isReplacement && !edit->parts.empty() && edit->parts.front()) {
                _flow["edit"]["first"] = edit->parts.front()->Name;
            }
        }
    } else if (name == CoreNotes::CAMERA_TARGET_CHANGE.GetName()) {
        _flow["order"].push_back("camera");
    } else if (name == BikeloftNotes::GHOSTING_EFFECT_CHANGED.GetName()) {
        const auto* list = aNote.GetBody().As<BikeloftNotes::GhostingParamsList>();
        nlohmann::json request = nlohmann::json::array();
        if (list) {
            for (const auto& entry : *list) {
                char text[96];
                // A local entry on 3 renderers going from 0 to 0.5 at speed 2 reads "local ghost
                // 0>0.5 @2 x3"; a global one has no count. snprintf cuts the text at the buffer's
                // size, and the temporary string behind c_str lives until the call is done.
                std::snprintf(text, sizeof text, "%s %s %g>%g @%g%s", entry->IsGlobal() ? "global" : "local",
                              entry->effectType == GhostingParams::EFFECT_TYPE::PART_SELECT ? "part-select" : "ghost",
                              entry->startAmount, entry->targetAmount, entry->effectSpeed,
                              entry->IsGlobal() ? "" : (" x" + std::to_string(entry->meshRenderers->size())).c_str());
                request.push_back(text);
            }
        } else {
            // Replaces the array with a single word for the case in which ApplyGhosting resets the
            // local effects.
            request = "reset";
        }
        _flow["ghosting"].push_back(request);
        _flow["order"].push_back("ghosting");
    }
    // Listed after the handling above, so what is sent while a state is being granted, such as a
    // camera move, stands before "state" in the order.
    if (name == BikeloftNotes::REQUEST_APPLICATION_STATE_CHANGE.GetName()) {
        _flow["order"].push_back("state");
    } else if (name == BikeloftNotes::CONFIG_EDIT_PARTS.GetName()) {
        _flow["order"].push_back("edit");
    }
}

nlohmann::json ConfiguratorRun::DescribeFlow() const
{
    // A copy, so that the entries added here do not get into the record that RecordFlow fills.
    nlohmann::json flow = _flow;
    auto* proxy = _facade ? _facade->Retrieve<ConfiguratorProxy>() : nullptr;
    nlohmann::json steps = nlohmann::json::array();
    if (proxy) {
        for (const auto& step : proxy->GetSteps()) {
            steps.push_back(step->Type == ConfigStepVO::STEP_TYPE::PARTS ? "PARTS" : "PART_TYPES");
        }
    }
    flow["stack"] = steps;
    // Survives from step to step, whereas the "state" key is there only for a step in which a
    // state was requested.
    flow["last-state"] = _lastState;
    // What the stand-in's ghosting has applied so far.
    if (GhostingBehavior* ghosting = _camera ? _camera->GetComponent<GhostingBehavior>() : nullptr) {
        nlohmann::json locals = nlohmann::json::array();
        // These are the amounts at this moment, which may still be on the way to their targets
        // when the step ends.
        for (const auto& local : ghosting->GetLocalEffects()) {
            locals.push_back(local.currentAmount);
        }
        flow["applied"] = {{"global", ghosting->GetLastGlobalValue()}, {"locals", locals}};
    }
    return flow;
}

nlohmann::json ConfiguratorRun::DescribePartConfigurator() const
{
    auto* mediator =
        _facade ? _facade->RetrieveMediator<BikePartConfiguratorViewMediator>(BikePartConfiguratorViewMediator::NAME)
                : nullptr;
    BikePartConfiguratorBehavior* view = mediator ? mediator->GetView() : nullptr;
    if (!view || !mediator->IsActive) {
        return nullptr;
    }
    nlohmann::json screen;
    const auto mode = view->GetEditMode();
    // Anything that is neither of the two carousels counts as idle. The mode also decides below
    // whether "entries" or "rows" are given.
    screen["mode"] = mode == BikePartConfiguratorBehavior::EDIT_MODE::EDIT_MODE_3D_CAROUSEL   ? "3D"
                     : mode == BikePartConfiguratorBehavior::EDIT_MODE::EDIT_MODE_2D_CAROUSEL ? "2D"
                                                                                              : "idle";
    screen["selected"] = view->GetSelectedIndex();
    // Where the colour wheel is to open.
    screen["wheel-anchor"] = PlacementOf(view->GetColorWheelTransform());
    const std::shared_ptr<PartVO> part = view->GetSelectedPart();
    screen["part"] = part ? nlohmann::json(part->ID + " " + part->Name) : nlohmann::json(nullptr);
    // The selected part's preview sound and what the sound button last showed of it.
    screen["sound"] = part ? nlohmann::json(part->AudioFile) : nlohmann::json(nullptr);
    // With several sound buttons the last one wins, because each pass overwrites the key; with
    // none the key is absent.
    for (AudioButtonBehavior* button : view->GetGameObject()->GetComponentsInChildren<AudioButtonBehavior>()) {
        const UI::Image* ring = button->BackgroundImage.Get();
        screen["sound-button"] = {{"state", AudioFileStateName(button->CurrentState)},
                                  {"ring", ring ? std::round(ring->GetFillAmount() * 100.0f) / 100.0f : 0.0f}};
    }
    if (BikePartConfiguratorHeaderUI* header = view->GetHeader()) {
        // Category, index and total as shown, e.g. "Seats|3 |/ 7".
        std::string texts;
        for (UI::Text* text : header->GetGameObject()->GetComponentsInChildren<UI::Text>()) {
            texts += (texts.empty() ? "" : "|") + text->GetText();
        }
        screen["header"] = texts;
    }
    PartsCarousel3D* carousel = view->GetReplaceablePartUI() ? view->GetReplaceablePartUI()->GetCarousel() : nullptr;
    // Tested along with the mode, so that a carousel which exists but is not the one in use is
    // left out.
    if (carousel && mode == BikePartConfiguratorBehavior::EDIT_MODE::EDIT_MODE_3D_CAROUSEL) {
        // Each entry with its place along the row: where it stands now, in world units.
        nlohmann::json entries = nlohmann::json::array();
        for (int i = 0; i < carousel->GetPartCount(); ++i) {
            Engine::GameObject* object = carousel->GetBikePart(i);
            if (!object) {
                // The null keeps the positions: the list's entry 4 is still the carousel's part 4.
                entries.push_back(nullptr);
                continue;
            }
            const glm::vec3 at = object->GetTransform()->GetPosition();
            char text[160];
            // World position to three decimals; snprintf cuts a text that is longer than the
            // buffer.
            std::snprintf(text, sizeof text, "%s %.3f %.3f %.3f", object->GetName().c_str(), at.x, at.y, at.z);
            entries.push_back(text);
        }
        screen["entries"] = entries;
        const glm::vec2 anchor = carousel->GetPositionForUI();
        screen["anchor"] = {anchor.x, anchor.y};
    }
    PartsCarousel2DVertical* list = view->GetOptionalPartUI() ? view->GetOptionalPartUI()->GetCarousel() : nullptr;
    if (list && mode == BikePartConfiguratorBehavior::EDIT_MODE::EDIT_MODE_2D_CAROUSEL) {
        // The rows by part ID, "*" on the highlighted one and "(added)" on the configured ones.
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < list->GetPartCount(); ++i) {
            PartsCarousel2DVerticalItem* item = list->GetItem(i);
            if (!item) {
                // Unlike an absent entry of the 3D carousel, an absent row is skipped, so
                // positions in this list can differ from the carousel's indices.
                continue;
            }
            // A highlighted row that is also configured reads "*ID (added)".
            rows.push_back((item->GetSelected() ? "*" : "") + item->GetGameObject()->GetName() +
                           (item->GetAdded() ? " (added)" : ""));
        }
        screen["rows"] = rows;
    }
    return screen;
}
