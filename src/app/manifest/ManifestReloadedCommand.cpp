/*
 * Queues the image bundle step ahead of the asset update; the order of the calls sets the
 * sequence.
 */
#include "src/app/manifest/ManifestReloadedCommand.h"

#include "src/app/manifest/ManifestDataLoadedCommand.h"
#include "src/assets/commands/UpdateAssetsCommand.h"

namespace Bikeloft {

void ManifestReloadedCommand::InitializeMacroCommand()
{
    AddSubCommand<ManifestDataLoadedCommand>();
    AddSubCommand<UpdateAssetsCommand>();
}

} // namespace Bikeloft
