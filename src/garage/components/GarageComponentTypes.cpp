/*
 * Registers the garage's five component types with the engine's registry, each under a string
 * spelled exactly like its class. Register takes the class as a template argument, so a type added
 * here also needs its header among the includes above.
 */
#include "src/garage/components/GarageComponentTypes.h"

#include "src/garage/capture/CameraScreenShotController.h"
#include "src/garage/components/CameraStudioController.h"
#include "src/garage/components/DealerGarageViewBehavior.h"
#include "src/garage/components/GarageViewBehavior.h"
#include "src/garage/components/UserConfigListBehavior.h"

#include "platform/engine/ComponentRegistry.h"

void GarageComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<CameraScreenShotController>("CameraScreenShotController");
    Engine::ComponentRegistry::Register<CameraStudioController>("CameraStudioController");
    Engine::ComponentRegistry::Register<DealerGarageViewBehavior>("DealerGarageViewBehavior");
    Engine::ComponentRegistry::Register<GarageViewBehavior>("GarageViewBehavior");
    Engine::ComponentRegistry::Register<UserConfigListBehavior>("UserConfigListBehavior");
}
