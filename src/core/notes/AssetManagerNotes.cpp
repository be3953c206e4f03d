#include "src/core/notes/AssetManagerNotes.h"

#include "platform/mvc/Facade.h"

void AssetManagerNotes::Register(Mvc::Facade& aFacade)
{
    (void)aFacade;

    // AssetBundleCommand (asset commands) is mapped here:
    //   ADD_REQUEST, ASSET_REQUEST_RESULT, ASSET_REQUEST_ERROR
}
