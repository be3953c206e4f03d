#include "src/utilities/UtilitiesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/utilities/CameraMotionBehavior.h"
#include "src/utilities/DynamicEventSystemThreshold.h"
#include "src/utilities/EngineMessageReceiver.h"
#include "src/utilities/InputBlocker.h"
#include "src/utilities/InputController.h"
#include "src/utilities/ViewNavigation.h"
#include "src/utilities/VirtualKeyboardLauncher.h"

void UtilitiesComponents::Register()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<InputBlocker>("InputBlocker");
    ComponentRegistry::Register<DynamicEventSystemThreshold>("DynamicEventSystemThreshold");
    ComponentRegistry::Register<EngineMessageReceiver>("EngineMessageReceiver");
    ComponentRegistry::Register<CameraMotionBehavior>("CameraMotionBehavior");
    ComponentRegistry::Register<ViewNavigation>("ViewNavigation");
    ComponentRegistry::Register<VirtualKeyboardLauncher>("VirtualKeyboardLauncher");
}
