/*
 * Binds the core notes for start-up, loaded product data and camera target requests to their
 * command classes.
 */
#include "src/core/notes/CoreNotes.h"

#include "src/catalogue/CameraTargetCommand.h"
#include "src/catalogue/ProductDataLoadedCommand.h"
#include "src/startup/commands/StartUpCommand.h"

#include "platform/mvc/Facade.h"

void CoreNotes::Register(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand<Core::StartUpCommand>(START_CORE_APPLICATION);

    aFacade.RegisterCommand<ProductDataLoadedCommand>(PRODUCT_DATA_LOADED);

    // Six request notes share one command class, so a new kind of camera request needs its name
    // here as well.
    for (const auto& name :
         {REQUEST_CAMERA_TARGET_BY_VIEW, REQUEST_CAMERA_TARGET_BY_PART_TYPE, REQUEST_CAMERA_TARGET_BY_CAT_TYPE,
          REQUEST_CAMERA_TARGET_BY_PRESET_ID, REQUEST_DEFAULT_CAMERA_TARGET, REQUEST_CAMERA_TARGET_BY_ARTIST}) {
        aFacade.RegisterCommand<CameraTargetCommand>(name);
    }
}
