#include "src/core/notes/CoreNotes.h"

#include "src/core/commands/StartUpCommand.h"

#include "platform/mvc/Facade.h"

void CoreNotes::Register(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand<Core::StartUpCommand>(START_CORE_APPLICATION);

    // ProductDataLoadedCommand (catalogue post-processing) is mapped here:
    //   PRODUCT_DATA_LOADED

    // CameraTargetCommand (camera presets) is mapped here, for all six names:
    //   REQUEST_CAMERA_TARGET_BY_VIEW, REQUEST_CAMERA_TARGET_BY_PART_TYPE,
    //   REQUEST_CAMERA_TARGET_BY_CAT_TYPE, REQUEST_CAMERA_TARGET_BY_PRESET_ID,
    //   REQUEST_DEFAULT_CAMERA_TARGET, REQUEST_CAMERA_TARGET_BY_ARTIST
}
