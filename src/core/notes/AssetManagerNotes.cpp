/*
 * Binds three notes to one command, so a request, its result and its error all reach
 * AssetBundleCommand, as does the bodiless result of an emptied queue.
 */
#include "src/core/notes/AssetManagerNotes.h"

#include "src/assets/commands/AssetBundleCommand.h"

#include "platform/mvc/Facade.h"

void AssetManagerNotes::Register(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand<AssetBundleCommand>(ADD_REQUEST);
    aFacade.RegisterCommand<AssetBundleCommand>(ASSET_REQUEST_RESULT);
    aFacade.RegisterCommand<AssetBundleCommand>(ASSET_REQUEST_ERROR);
}
