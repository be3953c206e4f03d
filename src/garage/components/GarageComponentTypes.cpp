#include "src/garage/components/GarageComponentTypes.h"

#include "src/garage/capture/CameraScreenShotController.h"
#include "src/garage/components/CameraStudioController.h"

#include "platform/engine/ComponentRegistry.h"

void GarageComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<CameraScreenShotController>("CameraScreenShotController");
    Engine::ComponentRegistry::Register<CameraStudioController>("CameraStudioController");
}
