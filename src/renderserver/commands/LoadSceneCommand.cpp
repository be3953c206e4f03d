/*
 * Supplies the render server's settings for the shared segment scene preload and adds one reaction
 * to it. The settings name the notifications to use and the segments that need special treatment;
 * the base class does the loading. A failed bundle request is turned into a readiness failure here
 * before the base handles the result.
 */
#include "src/renderserver/commands/LoadSceneCommand.h"

#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/proxies/ServerProxy.h"

#include "src/assets/AssetManagerProxy.h"

#include "platform/mvc/Facade.h"

#include <string>

namespace Server {

SegmentScenePreloadConfig LoadSceneCommand::GetPreloadConfig()
{
    SegmentScenePreloadConfig config;
    config.SceneBundleLoadResult = BikeloftServerNotes::SCENE_BUNDLE_LOAD_RESULT;
    config.SegmentSceneLoaded = BikeloftServerNotes::SEGMENT_SCENE_LOADED;
    config.SegmentSceneChanged = BikeloftServerNotes::SEGMENT_SCENE_CHANGED;
    config.CountLoads = false;
    config.AlwaysAddScene = true;
    config.PaintingSegments = {Segments::LONGHAUL, Segments::DUNERIG};
    // Pairs a segment with the path of an object inside its scene, so renaming that object in the
    // scene means changing the path here.
    config.MaterialObjects = {{Segments::CIRCUITA, "Environment/CR_Environment/Environment_CR/HologramScreen"},
                              {Segments::DUNERIG, "Environment/SbS_Accessories"},
                              {Segments::LONGHAUL, "Environment/LH_Accessories"}};
    // Product images should show the model's own pictures in the scene.
    config.CaptureMaterialsOnSwitch = true;
    return config;
}

void LoadSceneCommand::OnSceneBundleResult(const std::shared_ptr<AssetManagerRequestResult>& aResult)
{
    Mvc::Facade* facade = GetFacade();
    auto* server = facade ? facade->Retrieve<ServerProxy>() : nullptr;
    // Only a missing result counts as failure, and only before readiness: a server that is already
    // ready is not marked as failed.
    if (!aResult && server && !server->IsReady()) {
        const auto* assets = facade->Retrieve<AssetManagerProxy>();
        // Without the asset proxy or a recorded error the reason stays empty, and the message ends
        // with the general wording.
        const std::string why = assets ? assets->GetLastLoadError() : std::string();
        server->SetReadinessFailure("a segment scene's bundles could not be loaded" +
                                    (why.empty() ? std::string(" (downloaded or stored)") : ": " + why));
    }
    // Runs for every result, failed ones too, so the base's own handling is never skipped.
    SegmentSceneCommand<LoadSceneCommand>::OnSceneBundleResult(aResult);
}

} // namespace Server
