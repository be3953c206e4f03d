/*
 * Fills the component registry with the toolkit's input and camera components, pairing each class
 * with a name.
 */
#include "src/toolkit/UtilitiesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "src/toolkit/camera/CameraMotionBehavior.h"
#include "src/toolkit/input/DynamicEventSystemThreshold.h"
#include "src/toolkit/input/EngineMessageReceiver.h"
#include "src/toolkit/input/GoogleAuthComponent.h"
#include "src/toolkit/input/InputBlocker.h"
#include "src/toolkit/input/InputController.h"
#include "src/toolkit/input/ViewNavigation.h"
#include "src/toolkit/input/VirtualKeyboardLauncher.h"

void UtilitiesComponents::Register()
{
    using Engine::ComponentRegistry;
    // The string is the name a scene knows the component by, so it has to stay the same when the
    // C++ class is renamed. A component added to the toolkit needs a line here before it can be
    // found by name.
    ComponentRegistry::Register<InputController>("InputController");
    ComponentRegistry::Register<InputBlocker>("InputBlocker");
    ComponentRegistry::Register<DynamicEventSystemThreshold>("DynamicEventSystemThreshold");
    ComponentRegistry::Register<EngineMessageReceiver>("EngineMessageReceiver");
    ComponentRegistry::Register<GoogleAuthComponent>("GoogleAuthComponent");
    ComponentRegistry::Register<CameraMotionBehavior>("CameraMotionBehavior");
    ComponentRegistry::Register<ViewNavigation>("ViewNavigation");
    ComponentRegistry::Register<VirtualKeyboardLauncher>("VirtualKeyboardLauncher");
}
