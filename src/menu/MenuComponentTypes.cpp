#include "src/menu/MenuComponentTypes.h"

#include "src/menu/audio/AudioContainerBehavior.h"

#include "platform/engine/ComponentRegistry.h"

void MenuComponentTypes::Register()
{
    Engine::ComponentRegistry::Register<AudioContainerBehavior>("AudioContainerBehavior");
}
