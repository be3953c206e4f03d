#pragma once

#include "platform/engine/ComponentT.h"

namespace Render {

// Marks a camera that renders lens flares. This renderer draws no flares;
// the component exists so scenes and scripts that add it keep working.
class FlareLayer : public Engine::ComponentT<FlareLayer, Engine::Behaviour> {};

} // namespace Render
