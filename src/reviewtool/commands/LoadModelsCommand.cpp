/*
 * Hands itself to ModelBundlePreloader, which does the loading; the notification's content is
 * ignored.
 */
#include "src/reviewtool/commands/LoadModelsCommand.h"

#include "src/assets/preload/ModelBundlePreloader.h"

namespace ReviewTool {

void LoadModelsCommand::Execute(const Mvc::Notification&)
{
    ModelBundlePreloader::LoadAllModels(*this);
}

} // namespace ReviewTool
