#pragma once

namespace Render {

// Registers the renderer's component types with the engine's component
// registry under their names ("Camera", "Light", "Skybox", "FlareLayer",
// "ColorGradingEffect", "MeshFilter", "MeshRenderer"...), so templates and
// scenes can name them and copies take their properties; each class
// describes its properties (DescribeProperties). The content loader registers
// "MeshFilter" and "MeshRenderer" as well, since it binds their meshes and
// materials. Calling it again is harmless.
class RenderComponents {
public:
    static void Register();
};

} // namespace Render
