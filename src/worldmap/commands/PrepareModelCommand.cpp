/*
 * Gives the facade newly created proxies, held through shared pointers. Commands that look up
 * DataProxy need this to have run first; without it they give up or use defaults.
 */
#include "src/worldmap/commands/PrepareModelCommand.h"

#include "src/worldmap/CameraProxy.h"
#include "src/worldmap/DataProxy.h"

#include "src/services/OfflineStorageProxy.h"

#include "platform/mvc/Facade.h"

namespace WorldMapView {

void PrepareModelCommand::Execute(const Mvc::Notification&)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    facade->RegisterProxy(std::make_shared<DataProxy>());
    facade->RegisterProxy(std::make_shared<CameraProxy>());
    facade->RegisterProxy(std::make_shared<OfflineStorageProxy>());
}

} // namespace WorldMapView
