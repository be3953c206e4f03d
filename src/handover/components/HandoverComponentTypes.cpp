#include "src/handover/components/HandoverComponentTypes.h"

#include "src/handover/components/GenerateTransferCodeBehavior.h"

#include "platform/engine/ComponentRegistry.h"

void HandoverComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<GenerateTransferCodeBehavior>("GenerateTransferCodeBehavior");
}
