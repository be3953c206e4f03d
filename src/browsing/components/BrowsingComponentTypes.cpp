#include "src/browsing/components/BrowsingComponentTypes.h"

#include "src/browsing/components/BikeOverviewBehavior.h"
#include "src/browsing/components/BikeSelectViewBehavior.h"
#include "src/browsing/components/BikesCarousel.h"

#include "platform/engine/ComponentRegistry.h"

void BrowsingComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<BikesCarousel>("BikesCarousel");
    Engine::ComponentRegistry::Register<BikeSelectViewBehavior>("BikeSelectViewBehavior");
    Engine::ComponentRegistry::Register<BikeOverviewBehavior>("BikeOverviewBehavior");
}
