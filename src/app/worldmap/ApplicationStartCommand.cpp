/*
 * Registers the offline queue proxy and the world map mediator before announcing readiness, so
 * listeners find both; without a facade it does nothing.
 */
#include "src/app/worldmap/ApplicationStartCommand.h"

#include "src/app/worldmap/OfflineStorageProxy.h"
#include "src/app/worldmap/WorldMapStandInMediator.h"

#include "platform/mvc/Facade.h"

void ApplicationStartCommand::Execute(const Mvc::Notification&)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    facade->RegisterProxy(std::make_shared<OfflineStorageProxy>());
    facade->RegisterMediator(std::make_shared<WorldMapStandInMediator>());
    SendNotification(APPLICATION_READY);
}
