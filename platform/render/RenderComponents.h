#pragma once

namespace Render {

// Registers the renderer's component types with the engine's component
// registry under their names ("Camera", "Light", "Skybox", "FlareLayer",
// "ColorGradingEffect"), so templates and scenes can name them; each class
// describes its properties (DescribeProperties). "MeshFilter" and "MeshRenderer" bind meshes and materials, which are
// assets, so the content loader registers them. Calling it again is harmless.
class RenderComponents {
public:
    static void Register();
};

} // namespace Render
