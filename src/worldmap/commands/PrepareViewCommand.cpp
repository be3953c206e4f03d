/*
 * Creates the world map's mediators and hands them to the facade when the command runs. The
 * notification contributes only its body, from which WorldMapViewMediator gets the behaviour it is
 * built with.
 */
#include "src/worldmap/commands/PrepareViewCommand.h"

#include "src/worldmap/views/CarouselUIMediator.h"
#include "src/worldmap/views/IconUIMediator.h"
#include "src/worldmap/views/InfoUIMediator.h"
#include "src/worldmap/views/MenuButtonsUIMediator.h"
#include "src/worldmap/views/PlayerMediator.h"
#include "src/worldmap/views/SegmentButtonsUIMediator.h"
#include "src/worldmap/views/TitleUIMediator.h"
#include "src/worldmap/views/WorldMapViewCameraMediator.h"
#include "src/worldmap/views/WorldMapViewMediator.h"

#include "src/core/CoreBehaviour.h"

#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"

namespace WorldMapView {

void PrepareViewCommand::Execute(const Mvc::Notification& aNotification)
{
    Mvc::Facade* facade = GetFacade();
    // Without a facade the command ends quietly and registers nothing.
    if (!facade) {
        return;
    }
    facade->RegisterMediator(std::make_shared<PlayerMediator>());
    facade->RegisterMediator(std::make_shared<SegmentButtonsUIMediator>());
    facade->RegisterMediator(std::make_shared<MenuButtonsUIMediator>());
    facade->RegisterMediator(std::make_shared<CarouselUIMediator>());
    facade->RegisterMediator(std::make_shared<InfoUIMediator>());
    facade->RegisterMediator(std::make_shared<IconUIMediator>());
    facade->RegisterMediator(std::make_shared<TitleUIMediator>());
    // As gives a pointer to the stored pointer, or null if the body holds something else, hence
    // the double indirection. WorldMapViewMediator is registered either way, with a null behaviour
    // in the second case.
    CoreBehaviour* const* behaviour = aNotification.GetBody().As<CoreBehaviour*>();
    facade->RegisterMediator(std::make_shared<WorldMapViewMediator>(behaviour ? *behaviour : nullptr));
    facade->RegisterMediator(std::make_shared<WorldMapViewCameraMediator>());
}

} // namespace WorldMapView
