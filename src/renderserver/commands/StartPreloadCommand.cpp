/*
 * Holds the preload back until two independent events have happened, in whichever order they come.
 * Execute records the end of the asset update and SetCatalogueComplete the finished catalogue, and
 * each then calls TryStart, which acts only on the later one. The flags are static, so they are
 * shared by every instance of the command and last until ResetProcessState.
 */
#include "src/renderserver/commands/StartPreloadCommand.h"

#include "src/core/notes/ModelNotes.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/commands/PreloadScope.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

namespace Server {

void StartPreloadCommand::Execute()
{
    if (!assetsUpdated) {
        AppLogger::Log("StartPreloadCommand -> asset update ended with {0}", GetNotification().GetName());
    }
    assetsUpdated = true;
    if (Mvc::Facade* facade = GetFacade()) {
        TryStart(*facade);
    }
}

void StartPreloadCommand::SetCatalogueComplete(Mvc::Facade& aFacade)
{
    catalogueComplete = true;
    TryStart(aFacade);
}

void StartPreloadCommand::ResetProcessState()
{
    catalogueComplete = false;
    assetsUpdated = false;
    started = false;
}

void StartPreloadCommand::TryStart(Mvc::Facade& aFacade)
{
    if (started || !catalogueComplete || !assetsUpdated) {
        return;
    }
    // Set before the notes go out, so that one leading back here finds the preload already
    // started.
    started = true;
    if (const std::optional<PreloadScope> scope = PreloadScope::Of(aFacade)) {
        AppLogger::Log("StartPreloadCommand -> preloading only {0} ({1} bundles) and the scene {2}", scope->Model->Code,
                       static_cast<int>(scope->Bundles.size()),
                       scope->Segment ? scope->Segment->Name : std::string("(none)"));
        // Without a scene only the bundles are requested, and the ready check then waits for no
        // scene either.
        if (scope->Segment) {
            aFacade.SendNotification(BikeloftServerNotes::LOAD_SEGMENT_SCENE, scope->Segment->Name);
        }
        aFacade.SendNotification(ModelNotes::REQUEST_CACHE_ASSET_BUNDLES, scope->Bundles);
        return;
    }
    aFacade.SendNotification(BikeloftServerNotes::LOAD_ALL_SEGMENT_SCENES);
    aFacade.SendNotification(BikeloftServerNotes::LOAD_ALL_MODELS);
}

} // namespace Server
