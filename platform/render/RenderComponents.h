#pragma once

namespace Render {

// Registers the renderer's component types with the engine's component
// registry under their names ("Camera", "Light", "MeshFilter",
// "MeshRenderer", "Skybox", "FlareLayer", "ColorGradingEffect"), so templates
// and scenes can name them. Camera and Light read and write their plain
// properties (colours as [r, g, b, a]); meshes, materials and textures are
// assets and are bound by the content loader. Calling it again is harmless.
class RenderComponents {
public:
    static void Register();
};

} // namespace Render
