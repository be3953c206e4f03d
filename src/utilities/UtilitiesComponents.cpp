/*
 * Enters the input components and the camera motion component in the engine's ComponentRegistry,
 * each under a string equal to its class name. Register keeps no state of its own; all it does is
 * fill the registry.
 */
#include "src/utilities/UtilitiesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/utilities/camera/CameraMotionBehavior.h"
#include "src/utilities/input/DynamicEventSystemThreshold.h"
#include "src/utilities/input/EngineMessageReceiver.h"
#include "src/utilities/input/GoogleAuthComponent.h"
#include "src/utilities/input/InputBlocker.h"
#include "src/utilities/input/InputController.h"
#include "src/utilities/input/ViewNavigation.h"
#include "src/utilities/input/VirtualKeyboardLauncher.h"

void UtilitiesComponents::Register()
{
    using Engine::ComponentRegistry;
    // The key is a plain string beside the C++ type, so renaming a class leaves its key as it was
    // until the literal is changed too.
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<InputBlocker>("InputBlocker");
    ComponentRegistry::Register<DynamicEventSystemThreshold>("DynamicEventSystemThreshold");
    ComponentRegistry::Register<EngineMessageReceiver>("EngineMessageReceiver");
    ComponentRegistry::Register<GoogleAuthComponent>("GoogleAuthComponent");
    ComponentRegistry::Register<CameraMotionBehavior>("CameraMotionBehavior");
    ComponentRegistry::Register<ViewNavigation>("ViewNavigation");
    ComponentRegistry::Register<VirtualKeyboardLauncher>("VirtualKeyboardLauncher");
}
