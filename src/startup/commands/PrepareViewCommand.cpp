/*
 * Registers the camera mediator on the facade, and does nothing when there is no facade.
 */
#include "src/startup/commands/PrepareViewCommand.h"

#include "src/toolkit/camera/CameraMediator.h"

#include "platform/mvc/Facade.h"

#include <memory>

namespace Core {

void PrepareViewCommand::Execute()
{
    if (Mvc::Facade* facade = GetFacade()) {
        facade->RegisterMediator(std::make_shared<CameraMediator>());
    }
}

} // namespace Core
