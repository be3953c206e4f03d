/*
 * Binds nine component classes to the names under which the engine's registry knows them. The list
 * is fixed, so this call covers a new component type once it has its own line here and the include
 * that declares its class. Templates and scenes refer to these strings, so renaming one breaks
 * data that still uses the old name.
 */
#include "platform/render/RenderComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGradingEffect.h"
#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/FlareLayer.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/TiltShiftEffect.h"

namespace Render {

void RenderComponents::Register()
{
    Engine::ComponentRegistry::Register<Camera>("Camera");
    Engine::ComponentRegistry::Register<Light>("Light");
    Engine::ComponentRegistry::Register<Skybox>("Skybox");
    Engine::ComponentRegistry::Register<FlareLayer>("FlareLayer");
    Engine::ComponentRegistry::Register<ColorGradingEffect>("ColorGradingEffect");
    Engine::ComponentRegistry::Register<EdgeSmoothingEffect>("EdgeSmoothingEffect");
    Engine::ComponentRegistry::Register<TiltShiftEffect>("TiltShiftEffect");
    Engine::ComponentRegistry::Register<MeshFilter>("MeshFilter");
    Engine::ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
}

} // namespace Render
