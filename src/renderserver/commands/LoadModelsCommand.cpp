/*
 * Leaves the whole preload to ModelBundlePreloader, passing itself as the command.
 */
#include "src/renderserver/commands/LoadModelsCommand.h"

#include "src/assets/preload/ModelBundlePreloader.h"

namespace Server {

void LoadModelsCommand::Execute()
{
    ModelBundlePreloader::LoadAllModels(*this);
}

} // namespace Server
