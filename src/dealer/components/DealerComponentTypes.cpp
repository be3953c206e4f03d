/*
 * Registers the date input and the two dealer form behaviours with the engine's component
 * registry, each under a string that repeats its class name exactly.
 */
#include "src/dealer/components/DealerComponentTypes.h"

#include "src/dealer/components/ContactADealerBehavior.h"
#include "src/dealer/components/ContactYourDealerBehavior.h"
#include "src/dealer/components/DateInput.h"

#include "platform/engine/ComponentRegistry.h"

void DealerComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<DateInput>("DateInput");
    Engine::ComponentRegistry::Register<ContactADealerBehavior>("ContactADealerBehavior");
    Engine::ComponentRegistry::Register<ContactYourDealerBehavior>("ContactYourDealerBehavior");
}
