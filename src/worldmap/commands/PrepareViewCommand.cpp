#include "src/worldmap/commands/PrepareViewCommand.h"

#include "src/worldmap/views/CameraStandInMediator.h"
#include "src/worldmap/views/PendingMediator.h"
#include "src/worldmap/views/WorldMapViewMediator.h"

#include "src/core/CoreBehaviour.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace WorldMapView {

void PrepareViewCommand::Execute(const Mvc::Notification& aNotification)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    // The overlay and gesture mediators keep their places until their views
    // are built; the camera rig's place holds its stand-in.
    for (const char* name : {PLAYER, SEGMENT_BUTTONS, MENU_BUTTONS, CAROUSEL, INFO, ICON, TITLE}) {
        facade->RegisterMediator(std::make_shared<PendingMediator>(name));
    }
    CoreBehaviour* const* behaviour = aNotification.GetBody().As<CoreBehaviour*>();
    facade->RegisterMediator(std::make_shared<WorldMapViewMediator>(behaviour ? *behaviour : nullptr));
    facade->RegisterMediator(std::make_shared<CameraStandInMediator>());
}

} // namespace WorldMapView
