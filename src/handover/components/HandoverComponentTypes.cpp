/*
 * Ties each handover component type to the name under which the component registry knows it.
 */
#include "src/handover/components/HandoverComponentTypes.h"

#include "src/handover/components/EmailConfigurationBehavior.h"
#include "src/handover/components/EmailConfigurationSuccessBehavior.h"
#include "src/handover/components/EnterTransferCodeBehavior.h"
#include "src/handover/components/GenerateTransferCodeBehavior.h"

#include "platform/engine/ComponentRegistry.h"

// Each string is the class's own name spelled out; it is a plain literal, so renaming a class does
// not change the registered name by itself.
void HandoverComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<GenerateTransferCodeBehavior>("GenerateTransferCodeBehavior");
    Engine::ComponentRegistry::Register<EnterTransferCodeBehavior>("EnterTransferCodeBehavior");
    Engine::ComponentRegistry::Register<EmailConfigurationBehavior>("EmailConfigurationBehavior");
    Engine::ComponentRegistry::Register<EmailConfigurationSuccessBehavior>("EmailConfigurationSuccessBehavior");
}
