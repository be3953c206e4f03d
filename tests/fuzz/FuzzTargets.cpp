/*
 * Holds the table that maps target names to entry points, and the helpers that the targets'
 * runners share. A runner looks a name up or walks the whole table, calls Prepare once and then
 * passes bytes to the chosen entry.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "platform/engine/Log.h"
#include "src/utilities/logging/AppLogger.h"

#include <cstdlib>

namespace Fuzz {

// The table is built on the first call and never changed afterwards, so references and pointers
// into it stay valid.
const std::vector<Target>& GetTargets()
{
    // A new reader of outside data adds its line here and a seed folder; a
    // fuzz build with tests reads the names from these lines (one a line).
    static const std::vector<Target> targets{
        {"bundle-manifest", BundleManifest},
        {"asset-table", AssetTable},
        {"bundle-archive", BundleArchive},
        {"template", Template},
        {"scene", Scene},
        {"image", Image},
        {"gltf", Gltf},
        {"audio-clip", AudioClip},
        {"camera-presets", CameraPresets},
        {"locale-feed", LocaleFeed},
        {"bike-mapping", BikeMapping},
        {"audio-mapping", AudioMapping},
        {"superseded-mapping", SupersededMapping},
        {"segments-feed", SegmentsFeed},
        {"asset-file-manifest", AssetFileManifest},
        {"config-document", ConfigDocument},
        {"render-request", RenderRequest},
        {"http-request-head", HttpRequestHeadTarget},
        {"bearer-token", BearerToken},
        {"review-reply", ReviewReply},
        {"app-settings", AppSettings},
        {"configurator-script", ConfiguratorScript},
        {"dealer-info", DealerInfo},
        {"transfer-reply", TransferReply},
        {"account-reply", AccountReply},
        {"user-settings", UserSettings},
        {"consumer-app-settings", ConsumerAppSettings},
        {"publications", Publications},
        {"id-token", IdToken},
        {"sign-in-reply", SignInReply},
        {"auth-reply", AuthReply},
        {"deep-link", DeepLink},
        {"key-set", KeySet},
        {"login-data", LoginData},
        {"offline-storage", OfflineStorage},
        {"configurations-list", ConfigurationsList},
        {"service-configuration-list", ServiceConfigurationList},
        {"discovery-document", DiscoveryDocument},
        {"feed-cache", FeedCache},
        {"hand-over-socket", HandOverSocketTarget},
        {"web-page-messages", WebPageMessages},
    };
    return targets;
}

// Compares whole names, with case, and returns null for an unknown one; the driver then prints the
// list and exits.
const Target* FindTarget(std::string_view aName)
{
    for (const Target& target : GetTargets()) {
        if (aName == target.Name) {
            return &target;
        }
    }
    return nullptr;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/bikeloft-fuzz-XXXXXX";
    if (!::mkdtemp(pattern)) {
        // Stops the process at once, so that no target runs with an empty path.
        __builtin_trap();
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code reports failure without throwing, which would end the
    // process inside a destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

void Prepare()
{
    AppLogger::Reset();
    AppLogger::SetThrowErrors(false);
    AppLogger::SetThrowWarnings(false);
    AppLogger::SetWriteLogFiles(false);
    AppLogger::SetLogCallback([](const std::string&) {});
    AppLogger::SetLogWarningCallback([](const std::string&) {});
    AppLogger::SetLogErrorCallback([](const std::string&) {});
    // The engine's log has sinks of its own beside AppLogger, so each type is silenced separately.
    for (auto type : {Engine::LogType::Log, Engine::LogType::Warning, Engine::LogType::Error}) {
        Engine::Log::SetSink(type, [](const std::string&) {});
    }
}

} // namespace Fuzz
