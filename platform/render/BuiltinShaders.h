#pragma once

#include "platform/render/ShaderLibrary.h"

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Render {

// The renderer's own shaders (lit, unlit, particles, mirror, skies, blits,
// UI) as GLSL ES 3.00 sources, and the parts they are made of, so that a
// product can make more of the same kind and register them in the
// ShaderLibrary.
class BuiltinShaders {
public:
    static std::vector<std::string> GetNames();
    // Empty when there is no built-in shader of that name.
    static std::optional<ShaderDefinition> Find(const std::string& aName);
    // The built-in includes: "Surface", the lit shaders' surface functions
    // (SurfaceAlbedo, SurfaceLighting, SurfaceMetallic, SurfaceRim,
    // SurfaceAlpha) that leave the lit surface as it is, also under the name
    // "NeutralSurface" for a replacement of "Surface" to fall back on. Null
    // for other names.
    static const char* FindInclude(const std::string& aName);
    // The built-in keyword rules: "USE_REFLECTION_CUBE" while "_Cube" is set,
    // "USE_LIGHT_CUBE" while "_LightCube" is (the PBR shaders' cube lookups),
    // "CLEAR_COAT" while "_ClearCoat" is away from 0 (their clear coat),
    // "USE_METALLIC_ROUGHNESS_MAP" while that map is set, "USE_EMISSION"
    // while "_EmissionColor" is away from black.
    static std::vector<ShaderKeyword> Keywords();

    // The properties of the lit shader "Standard".
    static std::vector<ShaderProperty> LitProperties();
    // A variant of the lit mesh shader; "#define REFLECTIVE" adds the
    // reflection cubes. Further defines are for the "Surface" include.
    static ShaderVariant LitVariant(int aLod, const std::string& aDefines, ShaderRenderState aState = {});
    // A full-screen pass; aFragment reads v_UV and writes o_Color.
    // The metallic-roughness shader in a queue with a render state.
    static ShaderDefinition PbrDefinition(int aQueue, ShaderRenderState aState);
    // The metallic-roughness shader with the lit shader's properties, for
    // content made for "Standard": "_Color" is sRGB, "_SpecColor" scales the
    // specular (0.5 neutral) and, without a "_Metallic", a strong one makes
    // the surface metallic; "_LightCube" adds diffuse light. Level 500
    // reflects "_Cube", level 200 does not. aDefines as for LitVariant.
    static ShaderDefinition PbrLitDefinition(int aQueue, ShaderRenderState aState, const std::string& aDefines = "");
    static ShaderVariant BlitVariant(const std::string& aFragment, BlendMode aBlend = BlendMode::Off);
    // Alpha blended, depth tested without writing, back faces culled.
    static ShaderRenderState TransparentState();

    static ShaderProperty ColorProperty(const std::string& aName, glm::vec4 aDefault);
    static ShaderProperty VectorProperty(const std::string& aName, glm::vec4 aDefault);
    static ShaderProperty FloatProperty(const std::string& aName, float aDefault);
    // aDefault names the texture used while none is set: "white", "black", "grey".
    static ShaderProperty TextureProperty(const std::string& aName, const std::string& aDefault = "white");
    static ShaderProperty CubeProperty(const std::string& aName);
};

} // namespace Render
