#include "src/toolkit/effects/ProductShaders.h"

#include "platform/render/BuiltinShaders.h"
#include "platform/render/ShaderLibrary.h"

#include <glm/vec4.hpp>

#include <utility>

namespace {

using Render::BuiltinShaders;

// The ghosted look; with the ghosting values at rest it changes nothing, and
// then the keyword GHOSTING is off and none of it is computed (the cube
// lookup, the rim and the tints). GHOST (the "Bikeloft/Ghost" shader) also
// fades the surface out.
const char* const kGhostSurface = R"(
#ifdef GHOSTING
uniform float _GhostingAmount;
uniform float _GhostingMetallicMultiplier;
uniform float _GhostingGreyScaleAmount;
uniform vec4 _GhostingAlbedoTint;
uniform vec4 _GhostingLightingTint;
uniform vec4 _GhostingRimTint;
uniform vec4 _GhostingRimParams;
uniform samplerCube _GhostingLightingCube;
#ifdef GHOST
uniform float _GhostAlpha;
#endif

vec3 SurfaceAlbedo(vec3 albedo)
{
    float grey = dot(albedo, vec3(0.299, 0.587, 0.114));
    return mix(albedo, vec3(grey), clamp(_GhostingGreyScaleAmount, 0.0, 1.0)) * _GhostingAlbedoTint.rgb;
}

vec3 SurfaceLighting(vec3 lighting, vec3 normal)
{
    vec3 cube = texture(_GhostingLightingCube, normal).rgb;
    return mix(lighting, lighting + cube, clamp(_GhostingAmount, 0.0, 1.0)) * _GhostingLightingTint.rgb;
}

float SurfaceMetallic()
{
    return _GhostingMetallicMultiplier;
}

// Rim light: strongest at grazing angles, x of the parameters in shadow and y
// where light falls, z the exponent, w a counter exponent that softens the edge.
vec3 SurfaceRim(vec3 normal, vec3 toEye, float direct)
{
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float strength = mix(_GhostingRimParams.x, _GhostingRimParams.y, clamp(direct, 0.0, 1.0));
    float rim = pow(edge, max(_GhostingRimParams.z, 0.01)) / (1.0 + pow(edge, max(_GhostingRimParams.w, 0.01)));
    return _GhostingRimTint.rgb * rim * strength;
}

float SurfaceAlpha(float alpha, vec3 rim)
{
#ifdef GHOST
    return clamp(alpha * mix(1.0, _GhostAlpha, clamp(_GhostingAmount, 0.0, 1.0)) + dot(rim, vec3(0.3333)), 0.0, 1.0);
#else
    return alpha;
#endif
}
#else
#include "NeutralSurface"
#endif
)";

// Difference matting of two renders of one frame: where black and white
// backgrounds agree the pixel is opaque; the black render un-premultiplied by
// that alpha is the colour.
const char* const kProductImageFragment = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform sampler2D _WhiteTex;
void main()
{
    vec3 black = texture(_MainTex, v_UV).rgb;
    vec3 white = texture(_WhiteTex, v_UV).rgb;
    float alpha = clamp(1.0 - dot(white - black, vec3(1.0 / 3.0)), 0.0, 1.0);
    vec3 color = alpha > 0.0001 ? clamp(black / alpha, 0.0, 1.0) : vec3(0.0);
    o_Color = vec4(color, alpha);
}
)";

} // namespace

void ProductShaders::Register()
{
    using Render::ShaderLibrary;
    ShaderLibrary::SetInclude("Surface", kGhostSurface);
    // The ghosting globals' neutral look for whoever never set them.
    for (const Render::ShaderProperty& property :
         {BuiltinShaders::FloatProperty("_GhostingAmount", 0.0f),
          BuiltinShaders::FloatProperty("_GhostingMetallicMultiplier", 1.0f),
          BuiltinShaders::FloatProperty("_GhostingGreyScaleAmount", 0.0f),
          BuiltinShaders::ColorProperty("_GhostingAlbedoTint", glm::vec4(1.0f)),
          BuiltinShaders::ColorProperty("_GhostingLightingTint", glm::vec4(1.0f)),
          BuiltinShaders::ColorProperty("_GhostingRimTint", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)),
          BuiltinShaders::ColorProperty("_GhostingRimParams", glm::vec4(1.5f, 1.5f, 2.5f, 3.0f)),
          BuiltinShaders::CubeProperty("_GhostingLightingCube")}) {
        ShaderLibrary::RegisterGlobalDefault(property);
    }

    // Ghosting is at rest while every value above is at its neutral one.
    using When = Render::ShaderKeyword::When;
    for (const Render::ShaderKeyword& keyword :
         {Render::ShaderKeyword{"GHOSTING", "_GhostingAmount", When::FloatNotAtRest, glm::vec4(0.0f)},
          Render::ShaderKeyword{"GHOSTING", "_GhostingMetallicMultiplier", When::FloatNotAtRest, glm::vec4(1.0f)},
          Render::ShaderKeyword{"GHOSTING", "_GhostingGreyScaleAmount", When::FloatNotAtRest, glm::vec4(0.0f)},
          Render::ShaderKeyword{"GHOSTING", "_GhostingAlbedoTint", When::VectorNotAtRest, glm::vec4(1.0f)},
          Render::ShaderKeyword{"GHOSTING", "_GhostingLightingTint", When::VectorNotAtRest, glm::vec4(1.0f)},
          Render::ShaderKeyword{"GHOSTING", "_GhostingRimTint", When::VectorNotAtRest,
                                glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)}}) {
        ShaderLibrary::RegisterKeyword(keyword);
    }

    // The product is drawn metallic-roughness; its content keeps the lit
    // shader's properties.
    ShaderLibrary::Register("Standard", BuiltinShaders::PbrLitDefinition(Render::Shader::kQueueGeometry, {}));
    Render::ShaderDefinition ghost = BuiltinShaders::PbrLitDefinition(
        Render::Shader::kQueueTransparent, BuiltinShaders::TransparentState(), "#define GHOST\n");
    ghost.properties.push_back(BuiltinShaders::FloatProperty("_GhostAlpha", 0.35f));
    ShaderLibrary::Register("Bikeloft/Ghost", std::move(ghost));

    ShaderLibrary::Register("ProductImageBlit", {Render::Shader::kQueueOverlay,
                                                 {BuiltinShaders::TextureProperty("_MainTex", "black"),
                                                  BuiltinShaders::TextureProperty("_WhiteTex")},
                                                 {BuiltinShaders::BlitVariant(kProductImageFragment)}});
}
