/*
 * Routes the asset manager's three notes, a request to add, a result and an error, to the matching
 * handlers of AssetBundleCommand.
 */
#include "src/core/notes/AssetManagerNotes.h"

#include "src/assets/commands/AssetBundleCommand.h"

#include "platform/mvc/Facade.h"

void AssetManagerNotes::Register(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand(ADD_REQUEST, &AssetBundleCommand::HandleAddRequest);
    aFacade.RegisterCommand(ASSET_REQUEST_RESULT, &AssetBundleCommand::HandleAssetRequestResult);
    aFacade.RegisterCommand(ASSET_REQUEST_ERROR, &AssetBundleCommand::HandleAssetRequestError);
}
