/*
 * Registers the application and asset manager proxies, both built with the behaviour from the
 * note's body. They receive it as a plain pointer, not as the Ref.
 */
#include "src/startup/commands/PrepareModelCommand.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/CoreBehaviour.h"

#include "platform/engine/Ref.h"
#include "platform/mvc/Facade.h"

#include <memory>

namespace Core {

void PrepareModelCommand::Execute(const Engine::Ref<CoreBehaviour>& aBehaviour)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    CoreBehaviour* host = aBehaviour.Get();
    facade->RegisterProxy(std::make_shared<ApplicationProxy>(host));
    facade->RegisterProxy(std::make_shared<AssetManagerProxy>(host));
}

} // namespace Core
