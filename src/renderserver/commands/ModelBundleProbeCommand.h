#pragma once

#include "platform/mvc/Command.h"
#include "platform/mvc/Note.h"

#include <memory>
#include <set>
#include <string>

class AssetManagerRequestResult;

namespace Mvc {
class Facade;
}

namespace Server {

// When the preload of every model bundle at once fails (one bad bundle fails
// the whole request, and a failed download leaves the later ones out), each
// bundle is downloaded when missing and loaded on its own: those that load are
// cached, the models that need one that does not are marked unavailable with
// the reason, and the readiness check runs again without them.
class ModelBundleProbeCommand : public Mvc::Command<std::shared_ptr<AssetManagerRequestResult>> {
public:
    // The completions of one bundle's download and of its load; the type is the bundle name.
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> PROBE_DOWNLOADED{
        "BikeloftServer.ModelBundleProbeDownloaded"};
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> PROBE_RESULT{
        "BikeloftServer.ModelBundleProbeResult"};

    void Execute(const std::shared_ptr<AssetManagerRequestResult>& aResult) override;

    // Starts the probe once per process, unless the server is ready already.
    static void Start(Mvc::Facade& aFacade);
    static bool IsProbing() { return pending > 0; }
    static void ResetProcessState();

    // "2024-VN700" for a model of 2024, the bare code without a year.
    static std::string BikeIdOf(const std::string& aCode, int aYear);

private:
    static void Request(Mvc::Facade& aFacade, const std::string& aBundle, bool aDownload);
    static void Finish(Mvc::Facade& aFacade);

    static inline bool started = false;
    static inline int pending = 0;
    static inline std::set<std::string> failedBundles;
};

} // namespace Server
