/*
 * Holds the GLSL ES 3.00 text of the built-in shaders and turns it into definitions: a queue, a
 * property list and one or more variants by level of detail. Find looks a name up in the Factories
 * table and runs its entry, which joins source pieces through Source or the variant helpers built
 * on it. Mesh sources leave here with the "Surface" include still a directive; FindInclude gives
 * its default text, and Keywords lists the defines that depend on a material's values. The public
 * helpers build the same pieces for shaders that have no entry in the table.
 */
#include "platform/render/BuiltinShaders.h"

#include <functional>
#include <map>
#include <utility>

namespace Render {

namespace {

// GLSL ES accepts the version directive only at the very start of a source, so this text opens
// without a line break and Source puts it before everything else. The fragment stage has no
// default precision for floats, which the second line supplies. Samplers are not covered: a
// sampler2D has low precision unless it says otherwise, which is why kSceneCommon declares the
// shadow and contact maps highp.
const char* const kHeader = R"(#version 300 es
precision highp float;
precision highp int;
)";

// Mesh vertex stage shared by the scene shaders.
const char* const kMeshVertex = R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_UV;
in vec4 a_Color;
in vec2 a_UV2;
in vec4 a_Tangent;
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform mat3 u_NormalMatrix;
uniform vec4 _MainTex_ST;
out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_UV;
out vec2 v_UV0;
out vec2 v_UV2;
out vec4 v_Color;
out vec4 v_ClipPos;
out float v_ViewDepth;
out vec3 v_Tangent;
out vec3 v_Bitangent;
void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec4 view = u_View * world;
    v_WorldPos = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_UV0 = a_UV;
    v_UV2 = a_UV2;
    v_Color = a_Color;
    // Directions in the surface move with the model matrix, mirrored nodes
    // included; a zero tangent (none) stays zero.
    v_Tangent = mat3(u_Model) * a_Tangent.xyz;
    v_Bitangent = mat3(u_Model) * (cross(a_Normal, a_Tangent.xyz) * a_Tangent.w);
    v_ViewDepth = -view.z;
    gl_Position = u_Projection * view;
    v_ClipPos = gl_Position;
}
)";

// The receiving side of kMeshVertex: names and types have to match the outs there, or the program
// does not link. v_UV already has the scale and offset of "_MainTex_ST" applied, while v_UV0 and
// v_UV2 are the mesh's two sets as they came, for maps with coordinates of their own. v_ViewDepth
// is positive in front of the camera, and the fog formulas count on that. v_Normal can lose its
// unit length in the interpolation between vertices, so the fragments normalise it before use.
const char* const kMeshInputs = R"(
in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_UV;
in vec2 v_UV0;
in vec2 v_UV2;
in vec4 v_Color;
in vec4 v_ClipPos;
in float v_ViewDepth;
in vec3 v_Tangent;
in vec3 v_Bitangent;
out vec4 o_Color;
)";

// Scene lighting and fog, set by the renderer for every camera.
const char* const kSceneCommon = R"(
uniform vec3 u_CameraPosition;
uniform vec4 u_Ambient;
uniform int u_LightCount;
uniform vec4 u_LightPosition[4];
uniform vec4 u_LightColor[4];
uniform vec4 u_LightSpot[4];
uniform float u_LightRange[4];
uniform int u_FogMode;
uniform vec4 u_FogColor;
uniform vec3 u_FogParams;

vec3 ApplyFog(vec3 color, float depth)
{
    if (u_FogMode == 0)
        return color;
    float f;
    if (u_FogMode == 1) {
        f = (u_FogParams.z - depth) / max(u_FogParams.z - u_FogParams.y, 0.0001);
    } else if (u_FogMode == 2) {
        f = exp(-u_FogParams.x * depth);
    } else {
        float d = u_FogParams.x * depth;
        f = exp(-d * d);
    }
    return mix(u_FogColor.rgb, color, clamp(f, 0.0, 1.0));
}

// Direction to light i and how much of it reaches a surface point: range
// fall-off for point and spot lights, the cone for spots.
float LightAt(int i, vec3 position, out vec3 toLight)
{
    if (u_LightPosition[i].w == 0.0) {
        toLight = normalize(u_LightPosition[i].xyz);
        return 1.0;
    }
    vec3 offset = u_LightPosition[i].xyz - position;
    float distance = length(offset);
    toLight = offset / max(distance, 0.0001);
    float r = distance / max(u_LightRange[i], 0.0001);
    float attenuation = clamp(1.0 - r * r, 0.0, 1.0);
    attenuation *= attenuation;
    if (u_LightSpot[i].w > -1.5) {
        float cosine = dot(-toLight, u_LightSpot[i].xyz);
        attenuation *= smoothstep(u_LightSpot[i].w, mix(u_LightSpot[i].w, 1.0, 0.2), cosine);
    }
    return attenuation;
}

// The main light's shadow map: world to map (xy) and depth (z); x of the
// parameters 0 without shadows, 1 hard, 2 soft; y one texel in map units; z
// how far a point moves along its normal before the test (world units).
uniform highp sampler2D u_ShadowMap;
uniform mat4 u_ShadowMatrix;
uniform vec4 u_ShadowParams;
// The contact map: the lowest caster surfaces seen from below; x of the
// parameters 0 when off, 1 for a surface that casts no shadow itself (a
// floor: casters resting on it darken it), 2 for a caster (its own surface
// lies at no height above it and is passed over); y the map's depth range
// and z the gap that still darkens (world units), w the radius searched
// around a point (map units).
uniform highp sampler2D u_ContactMap;
uniform mat4 u_ContactMatrix;
uniform vec4 u_ContactParams;

// How much of the main light (light 0) reaches a point.
float MainLightShadow(vec3 position, vec3 normal)
{
#ifndef NO_SHADOWS
    if (u_ShadowParams.x < 0.5)
        return 1.0;
    float nl = clamp(dot(normal, normalize(u_LightPosition[0].xyz)), 0.0, 1.0);
    // Grazing light needs the larger offset to keep a surface off itself.
    vec4 p = u_ShadowMatrix * vec4(position + normal * u_ShadowParams.z * (2.0 - nl), 1.0);
    vec3 c = p.xyz / p.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0)
        return 1.0;
    float depth = min(c.z, 1.0) - 0.0005;
    if (u_ShadowParams.x < 1.5)
        return texture(u_ShadowMap, c.xy).r < depth ? 0.0 : 1.0;
    // Soft: a 4 x 4 grid of tests over six texels, a penumbra wide enough
    // for a large soft key light.
    float lit = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            vec2 offset = (vec2(float(x), float(y)) - 1.5) * u_ShadowParams.y * 2.0;
            lit += texture(u_ShadowMap, c.xy + offset).r < depth ? 0.0 : 1.0;
        }
    }
    return lit / 16.0;
#else
    return 1.0;
#endif
}

// Darkening of upward surfaces close under a caster (the floor under the
// model): caster surfaces a little above the point, found in a disc around
// it, darken the more the nearer they are. On a floor a caster that sinks a
// little into it (a tyre's flattened footprint) still touches it, and a
// wider, fainter term under everything up to three reaches above (the
// underside of the body) grounds the model as a soft blob.
float ContactShadow(vec3 position, vec3 normal)
{
#ifndef NO_SHADOWS
    float up = clamp(normal.y, 0.0, 1.0);
    if (u_ContactParams.x < 0.5 || up <= 0.0)
        return 1.0;
    vec4 p = u_ContactMatrix * vec4(position, 1.0);
    vec3 c = p.xyz / p.w;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0)
        return 1.0;
    bool floorSurface = u_ContactParams.x < 1.5;
    float reach = u_ContactParams.z;
    float least = floorSurface ? -0.1 * reach : 0.03 * reach;
    float occlusion = 0.0;
    float under = 0.0;
    // On a floor the spiral of samples turns from pixel to pixel
    // (interleaved gradient noise), so its few directions show as fine grain
    // in the wide term, not as streaks; a caster's own paint keeps it still.
    float spin = floorSurface
                     ? 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))))
                     : 0.0;
    for (int i = 0; i < 16; ++i) {
        float angle = float(i) * 2.39996 + spin;
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / 16.0) * u_ContactParams.w;
        float gap = (texture(u_ContactMap, c.xy + offset).r - c.z) * u_ContactParams.y;
        if (gap > least)
            occlusion += clamp(1.0 - max(gap, 0.0) / reach, 0.0, 1.0);
        if (floorSurface) {
            float wide = (texture(u_ContactMap, c.xy + offset * 3.0).r - c.z) * u_ContactParams.y;
            if (wide > least)
                under += clamp(1.0 - max(wide, 0.0) / (3.0 * reach), 0.0, 1.0);
        }
    }
    float shade = max(min(occlusion / 5.0, 1.0), 0.6 * min(under / 8.0, 1.0));
    return 1.0 - 0.85 * up * shade;
#else
    return 1.0;
#endif
}

// Blinn-Phong sum of the camera's lights at a surface point.
void DirectLight(vec3 position, vec3 normal, vec3 toEye, float power, out vec3 diffuse, out vec3 specular)
{
    diffuse = vec3(0.0);
    specular = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_LightCount)
            break;
        vec3 toLight;
        float attenuation = LightAt(i, position, toLight);
        if (i == 0)
            attenuation *= MainLightShadow(position, normal);
        float lambert = max(dot(normal, toLight), 0.0);
        diffuse += u_LightColor[i].rgb * lambert * attenuation;
        if (lambert > 0.0) {
            vec3 halfway = normalize(toLight + toEye);
            specular += u_LightColor[i].rgb * pow(max(dot(normal, halfway), 0.0), power) * attenuation;
        }
    }
}
)";

// What a product's look does to a lit surface; here the surface as lit. A
// product replaces the "Surface" include (ShaderLibrary::SetInclude) with its
// own functions of the same signatures.
const char* const kNeutralSurface = R"(
vec3 SurfaceAlbedo(vec3 albedo)
{
    return albedo;
}

vec3 SurfaceLighting(vec3 lighting, vec3 normal)
{
    return lighting;
}

// Scales the specular and reflected light.
float SurfaceMetallic()
{
    return 1.0;
}

// Light added at the rim; direct is how much light falls on the point.
vec3 SurfaceRim(vec3 normal, vec3 toEye, float direct)
{
    return vec3(0.0);
}

float SurfaceAlpha(float alpha, vec3 rim)
{
    return alpha;
}
)";

// Blinn-Phong shading on colours as they are stored, with no sRGB decoding and no tone mapping.
// "_Shininess" is the specular power over 128: the default 0.078125 gives a power of 10, and the
// floor of 0.01 keeps it at 1.28 or more. The normal is turned on back faces, so both sides of an
// unculled surface are lit. ContactShadow darkens the ambient and diffuse light but not the
// specular, and SurfaceRim receives the diffuse light from before that darkening.
const char* const kLitFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _SpecColor;
uniform float _Shininess;
#ifdef REFLECTIVE
uniform samplerCube _Cube;
uniform vec4 _ReflectColor;
uniform samplerCube _LightCube;
#endif
void main()
{
    vec4 albedo = texture(_MainTex, v_UV) * _Color * v_Color;
    vec3 normal = normalize(v_Normal);
    if (!gl_FrontFacing)
        normal = -normal;
    vec3 toEye = normalize(u_CameraPosition - v_WorldPos);
    vec3 diffuse;
    vec3 specular;
    DirectLight(v_WorldPos, normal, toEye, max(_Shininess, 0.01) * 128.0, diffuse, specular);
    vec3 lighting = u_Ambient.rgb + diffuse;
#ifdef REFLECTIVE
    lighting += texture(_LightCube, normal).rgb;
#endif
    lighting = SurfaceLighting(lighting * ContactShadow(v_WorldPos, normal), normal);
    vec3 color = SurfaceAlbedo(albedo.rgb) * lighting + specular * _SpecColor.rgb * SurfaceMetallic();
#ifdef REFLECTIVE
    color += texture(_Cube, reflect(-toEye, normal)).rgb * _ReflectColor.rgb * SurfaceMetallic();
#endif
    vec3 rim = SurfaceRim(normal, toEye, dot(diffuse, vec3(0.3333)));
    color += rim;
    float alpha = SurfaceAlpha(albedo.a, rim);
    o_Color = vec4(ApplyFog(color, v_ViewDepth), alpha);
}
)";

// Metallic-roughness shading in linear light: GGX specular with Smith
// visibility, diffuse scaled by what the specular leaves, colour textures
// and light colours decoded from sRGB, the result exposed, tone mapped
// (linear below a knee, a shoulder above) and encoded to sRGB. Normal maps
// use the mesh's tangents (handedness in w) or, without them, a frame made
// from the screen-space derivatives of position and uv. The cube map (best one from CubemapFilter) lights by reflection
// at the level of the roughness and, at its coarsest level, diffusely.
// "_Color" is linear like glTF's factor; "_Roughness" below 0 takes the
// roughness from the legacy "_Shininess"; the "Surface" include applies as
// in the lit shader. An unset cube map (black) is not looked up at all: the
// keywords USE_REFLECTION_CUBE and USE_LIGHT_CUBE compile the lookups in
// only for materials that have one; so do USE_METALLIC_ROUGHNESS_MAP for
// that map (unset, it is white) and USE_EMISSION for the emission (black at
// rest, it adds nothing). Every map has its own coordinates: "<map>_ST" scales
// and offsets them, "<map>_UV" holds the cosine and sine of their rotation
// (after the scale, before the offset) and the set (0 or 1) they come from.
const char* const kPbrFragment = R"(
#if defined(USE_REFLECTION_CUBE) && !defined(NO_REFLECTIONS)
#define REFLECTS
#endif
uniform vec4 _MainTex_ST;
uniform vec4 _MainTex_UV;
uniform vec4 _MetallicRoughnessTex_ST;
uniform vec4 _MetallicRoughnessTex_UV;
uniform vec4 _BumpMap_ST;
uniform vec4 _BumpMap_UV;
uniform vec4 _OcclusionTex_ST;
uniform vec4 _OcclusionTex_UV;
uniform vec4 _EmissionTex_ST;
uniform vec4 _EmissionTex_UV;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Metallic;
uniform float _Roughness;
uniform float _Shininess;
uniform sampler2D _MetallicRoughnessTex;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform sampler2D _OcclusionTex;
uniform float _OcclusionStrength;
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionTex;
uniform float _AlphaCutoff;
uniform float _Exposure;
uniform float _ClearCoat;
uniform float _ClearCoatRoughness;
uniform samplerCube _Cube;
uniform vec4 _ReflectColor;
#ifdef LEGACY
uniform vec4 _SpecColor;
uniform samplerCube _LightCube;
#endif

const float PI = 3.14159265;

vec2 MapUV(vec4 st, vec4 mapping)
{
    vec2 uv = (mapping.z > 0.5 ? v_UV2 : v_UV0) * st.xy;
    return vec2(mapping.x * uv.x - mapping.y * uv.y, mapping.y * uv.x + mapping.x * uv.y) + st.zw;
}

vec3 ToLinear(vec3 c)
{
    return pow(max(c, vec3(0.0)), vec3(2.2));
}

float DistributionGgx(float nh, float a)
{
    float a2 = a * a;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    return a2 / (PI * d * d);
}

float VisibilitySmith(float nv, float nl, float a)
{
    float a2 = a * a;
    float v = nl * sqrt(nv * nv * (1.0 - a2) + a2);
    float l = nv * sqrt(nl * nl * (1.0 - a2) + a2);
    return 0.5 / max(v + l, 1e-5);
}

vec3 FresnelSchlick(vec3 f0, float cosine)
{
    return f0 + (1.0 - f0) * pow(1.0 - cosine, 5.0);
}

// Split-sum environment term, analytic fit.
vec3 EnvironmentBrdf(vec3 f0, float roughness, float nv)
{
    const vec4 c0 = vec4(-1.0, -0.0275, -0.572, 0.022);
    const vec4 c1 = vec4(1.0, 0.0425, 1.04, -0.04);
    vec4 r = roughness * c0 + c1;
    float a004 = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
    vec2 ab = vec2(-1.04, 1.04) * a004 + r.zw;
    return f0 * ab.x + ab.y;
}

// The normal map's x runs along the tangent (increasing u), y along the
// bitangent (increasing v, up the texture), z along the normal. "normal" is
// already turned towards the viewer; on a back face the whole frame turns
// with it, so a bump seen from behind is a dent.
vec3 MappedNormal(vec3 normal, vec3 position, vec2 uv)
{
    vec3 mapped = texture(_BumpMap, uv).xyz * 2.0 - 1.0;
    mapped.xy *= _BumpScale;
    float facing = gl_FrontFacing ? 1.0 : -1.0;
    vec3 t;
    vec3 b;
    if (dot(v_Tangent, v_Tangent) > 1e-12) {
        // The mesh's tangents: made perpendicular to the interpolated normal,
        // the bitangent's side (the handedness) kept.
        t = v_Tangent * facing;
        t = t - normal * dot(normal, t);
        if (dot(t, t) < 1e-12)
            return normal;
        t = normalize(t);
        vec3 side = cross(normal, t);
        b = dot(side, v_Bitangent * facing) < 0.0 ? -side : side;
    } else {
        // No tangents: the gradients of u and v across the surface from the
        // screen-space derivatives. The products below are those gradients
        // times the signed screen area of the surface, whose sign flips with
        // the winding on screen; taking it out keeps the handedness.
        vec3 dp1 = dFdx(position);
        vec3 dp2 = dFdy(position);
        vec2 duv1 = dFdx(uv);
        vec2 duv2 = dFdy(uv);
        vec3 dp2perp = cross(dp2, normal);
        vec3 dp1perp = cross(normal, dp1);
        t = dp2perp * duv1.x + dp1perp * duv2.x;
        b = dp2perp * duv1.y + dp1perp * duv2.y;
        float size = max(dot(t, t), dot(b, b));
        if (size < 1e-20)
            return normal;
        float orientation = dot(dp1perp, dp2) < 0.0 ? -facing : facing;
        float scale = inversesqrt(size) * orientation;
        t *= scale;
        b *= scale;
    }
    return normalize(mat3(t, b, normal) * mapped);
}

// Linear light to the picture: straight through up to a knee (so dark and
// mid tones keep their steps and colours), then a shoulder that meets white
// smoothly; a colour is scaled as a whole, so it keeps its hue.
vec3 ToneMap(vec3 c)
{
    c = max(c * _Exposure, vec3(0.0));
    const float knee = 0.8;
    float peak = max(c.r, max(c.g, c.b));
    if (peak > knee) {
        const float rest = 1.0 - knee;
        c *= (1.0 - rest * rest / (peak + rest - knee)) / peak;
    }
    return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2));
}

void main()
{
    vec4 baseSample = texture(_MainTex, MapUV(_MainTex_ST, _MainTex_UV));
#ifdef LEGACY
    vec4 factor = vec4(ToLinear(_Color.rgb), _Color.a);
    // Specular strength of 0.5 is the neutral one; a stronger one without a
    // metallic value turns the surface metallic, as chrome was authored.
    vec3 specularTint = min(_SpecColor.rgb * 2.0, vec3(1.0));
    float specularLevel = dot(_SpecColor.rgb, vec3(0.3333));
#else
    vec4 factor = _Color;
    vec3 specularTint = vec3(1.0);
    float specularLevel = 0.0;
#endif
    vec4 base = vec4(ToLinear(baseSample.rgb), baseSample.a) * factor * v_Color;
    base.rgb = SurfaceAlbedo(base.rgb);
    if (base.a < _AlphaCutoff)
        discard;
#ifdef USE_METALLIC_ROUGHNESS_MAP
    vec4 mr = texture(_MetallicRoughnessTex, MapUV(_MetallicRoughnessTex_ST, _MetallicRoughnessTex_UV));
#else
    vec4 mr = vec4(1.0);
#endif
    float metallic = clamp((_Metallic < 0.0 ? smoothstep(0.6, 1.0, specularLevel) : _Metallic) * mr.b, 0.0, 1.0);
    // Without a roughness, the legacy shininess (a Blinn-Phong power over
    // 128) gives it: the GGX width of the same highlight.
    float legacy = sqrt(sqrt(2.0 / (max(_Shininess, 0.001) * 128.0 + 2.0)));
    float roughness = clamp((_Roughness < 0.0 ? legacy : _Roughness) * mr.g, 0.03, 1.0);
    float a = roughness * roughness;

    vec3 normal = normalize(v_Normal);
    if (!gl_FrontFacing)
        normal = -normal;
    normal = MappedNormal(normal, v_WorldPos, MapUV(_BumpMap_ST, _BumpMap_UV));
    vec3 toEye = normalize(u_CameraPosition - v_WorldPos);
    float nv = max(dot(normal, toEye), 1e-4);
    vec3 f0 = mix(vec3(0.04) * specularTint, base.rgb, metallic);
    vec3 specularScale = mix(specularTint, vec3(1.0), metallic);
    vec3 diffuseColor = base.rgb * (1.0 - metallic);

    // Clear coat: a dielectric layer (f0 0.04) of its own roughness over the
    // base, which gets the light the layer lets through. Compiled in
    // (CLEAR_COAT) only where "_ClearCoat" is set: its terms add nothing at 0
    // but would be computed for every pixel all the same.
    float coat = clamp(_ClearCoat, 0.0, 1.0);
    float coatRoughness = clamp(_ClearCoatRoughness, 0.03, 1.0);
    float coatA = coatRoughness * coatRoughness;
    vec3 coatLight = vec3(0.0);

    vec3 diffuseLight = vec3(0.0);
    vec3 specularLight = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= u_LightCount)
            break;
        vec3 toLight;
        float attenuation = LightAt(i, v_WorldPos, toLight);
        float nl = max(dot(normal, toLight), 0.0);
        if (nl <= 0.0)
            continue;
        if (i == 0)
            attenuation *= MainLightShadow(v_WorldPos, normal);
        vec3 halfway = normalize(toLight + toEye);
        float nh = max(dot(normal, halfway), 0.0);
        vec3 fresnel = FresnelSchlick(f0, max(dot(toEye, halfway), 0.0));
        vec3 specular = fresnel * DistributionGgx(nh, a) * VisibilitySmith(nv, nl, a);
        // Light colours are given as the light on a white surface facing them.
        vec3 light = ToLinear(u_LightColor[i].rgb) * attenuation * nl;
#ifdef CLEAR_COAT
        if (coat > 0.0) {
            float coatFresnel = FresnelSchlick(vec3(0.04), max(dot(toEye, halfway), 0.0)).x * coat;
            coatLight += PI * coatFresnel * DistributionGgx(nh, coatA) * VisibilitySmith(nv, nl, coatA) * light;
            light *= 1.0 - coatFresnel;
        }
#endif
        diffuseLight += (1.0 - fresnel) * light;
        specularLight += PI * specular * light * specularScale;
    }

    // The ambient light comes from every direction alike: lit by it, a
    // mirror reflects it as much as a diffuse surface scatters it.
    vec3 irradiance = ToLinear(u_Ambient.rgb);
    vec3 reflected = irradiance;
#ifdef REFLECTS
    float levels = log2(float(textureSize(_Cube, 0).x));
    vec3 environment = ToLinear(_ReflectColor.rgb) * _ReflectColor.a * 2.0;
    irradiance += ToLinear(textureLod(_Cube, normal, levels).rgb) * environment;
    reflected += ToLinear(textureLod(_Cube, reflect(-toEye, normal), roughness * levels).rgb) * environment;
#endif
#if defined(LEGACY) && defined(USE_LIGHT_CUBE)
    irradiance += ToLinear(texture(_LightCube, normal).rgb);
#endif
    float occlusion = mix(1.0, texture(_OcclusionTex, MapUV(_OcclusionTex_ST, _OcclusionTex_UV)).r, _OcclusionStrength);
    // Near a contact the lights' highlights are shut out as their diffuse
    // light is, or a glossy floor would shine through its contact shadow.
    float contact = ContactShadow(v_WorldPos, normal);
    diffuseLight *= contact;
    specularLight *= contact;
    occlusion *= contact;
    // The product's look (the "Surface" include) tints the diffuse light,
    // scales the specular and adds its rim.
    vec3 lighting = SurfaceLighting(diffuseLight + irradiance * occlusion, normal);
    vec3 specularAll = specularLight + EnvironmentBrdf(f0, roughness, nv) * specularScale * reflected * occlusion;
    vec3 color = diffuseColor * lighting + specularAll * SurfaceMetallic();
#ifdef CLEAR_COAT
    if (coat > 0.0) {
        vec3 coatReflected = reflected;
#ifdef REFLECTS
        coatReflected = ToLinear(u_Ambient.rgb) + ToLinear(textureLod(_Cube, reflect(-toEye, normal), coatRoughness * levels).rgb) * environment;
#endif
        float coatView = FresnelSchlick(vec3(0.04), nv).x * coat;
        color = color * (1.0 - coatView) + coatLight +
                EnvironmentBrdf(vec3(0.04), coatRoughness, nv) * coat * coatReflected * occlusion;
    }
#endif
#ifdef USE_EMISSION
    color += _EmissionColor.rgb * ToLinear(texture(_EmissionTex, MapUV(_EmissionTex_ST, _EmissionTex_UV)).rgb);
#endif
    vec3 rim = SurfaceRim(normal, toEye, dot(diffuseLight, vec3(0.3333)));
    color += ToLinear(rim);
    float alpha = SurfaceAlpha(base.a, rim);
#ifdef OPAQUE_OUTPUT
    // Opaque and alpha-tested surfaces cover what is behind them: their
    // alpha (after the cutoff) is not written into the picture.
    alpha = 1.0;
#endif
    o_Color = vec4(ApplyFog(ToneMap(color), v_ViewDepth), alpha);
}
)";

// Built without kSceneCommon, so it declares the fog uniforms itself and repeats the formulas of
// ApplyFog; a change to the fog has to be made in both places. In mode 1 with a start of 10 and an
// end of 50, a fragment at depth 20 keeps (50 - 20) / 40 = 0.75 of its colour. Additive surfaces
// fade towards black instead of the fog colour, since their output is added to what lies behind
// and the fog colour would brighten the picture. The vertex colour counts only under USE_TINT.
const char* const kUnlitFragment = R"(
#ifdef USE_TEXTURE
uniform sampler2D _MainTex;
#endif
#ifdef USE_COLOR
uniform vec4 _Color;
#endif
#ifdef USE_TINT
uniform vec4 _TintColor;
#endif
uniform int u_FogMode;
uniform vec4 u_FogColor;
uniform vec3 u_FogParams;
void main()
{
    vec4 color = vec4(1.0);
#ifdef USE_TEXTURE
    color *= texture(_MainTex, v_UV);
#endif
#ifdef USE_COLOR
    color *= _Color;
#endif
#ifdef USE_TINT
    color *= 2.0 * _TintColor * v_Color;
#endif
    if (u_FogMode != 0) {
        float f;
        if (u_FogMode == 1) {
            f = (u_FogParams.z - v_ViewDepth) / max(u_FogParams.z - u_FogParams.y, 0.0001);
        } else if (u_FogMode == 2) {
            f = exp(-u_FogParams.x * v_ViewDepth);
        } else {
            float d = u_FogParams.x * v_ViewDepth;
            f = exp(-d * d);
        }
#ifdef ADDITIVE
        color.rgb *= clamp(f, 0.0, 1.0);
#else
        color.rgb = mix(u_FogColor.rgb, color.rgb, clamp(f, 0.0, 1.0));
#endif
    }
    o_Color = color;
}
)";

// Planar mirror: the reflection texture is sampled where this fragment lies
// on screen, since the reflection camera rendered with the same projection.
const char* const kMirrorFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _ReflectionTex;
uniform float _ReflectionStrength;
void main()
{
    vec4 albedo = texture(_MainTex, v_UV) * _Color;
    vec3 normal = normalize(v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPos);
    vec3 diffuse;
    vec3 specular;
    DirectLight(v_WorldPos, normal, toEye, 32.0, diffuse, specular);
    vec3 lighting = (u_Ambient.rgb + diffuse) * ContactShadow(v_WorldPos, normal);
    vec3 base = SurfaceAlbedo(albedo.rgb) * SurfaceLighting(lighting, normal);
    vec2 screen = v_ClipPos.xy / v_ClipPos.w * 0.5 + 0.5;
    vec3 reflection = texture(_ReflectionTex, screen).rgb;
    vec3 color = mix(base, reflection, clamp(_ReflectionStrength, 0.0, 1.0));
    o_Color = vec4(ApplyFog(color, v_ViewDepth), albedo.a);
}
)";

// Depth only, for the shadow maps.
const char* const kDepthFragment = R"(
void main()
{
    o_Color = vec4(1.0);
}
)";

// Only the rotation of the view is kept, so the sky stays centred on the camera however far it
// travels. Writing w into z as well makes the depth after the divide exactly 1, the far plane,
// whatever the size of the mesh. The untransformed position serves as the look-up direction, so
// the mesh has to surround the origin.
const char* const kSkyboxVertex = R"(
in vec3 a_Position;
uniform mat4 u_View;
uniform mat4 u_Projection;
out vec3 v_Direction;
void main()
{
    v_Direction = a_Position;
    vec4 position = u_Projection * mat4(mat3(u_View)) * vec4(a_Position, 1.0);
    gl_Position = position.xyww;
}
)";

// "_Tint" counts double, so the default grey of 0.5 with an exposure of 1 shows the cube map
// unchanged: 0.5 * 2.0 * 1.0 is 1. The direction need not be normalised, because a cube look-up
// depends only on where it points. The alpha of the tint is not read; the sky is written opaque.
const char* const kSkyboxCubeFragment = R"(
in vec3 v_Direction;
out vec4 o_Color;
uniform samplerCube _Tex;
uniform vec4 _Tint;
uniform float _Exposure;
void main()
{
    o_Color = vec4(texture(_Tex, v_Direction).rgb * _Tint.rgb * 2.0 * _Exposure, 1.0);
}
)";

// The blend follows the height of the unit direction, which is normalised per fragment because its
// length varies between the vertices. Both branches give the horizon colour at y = 0, so no seam
// shows there. At y = 0.5 the default colours put red halfway between 0.8 and 0.35, which is
// 0.575; straight down, -y is 1 and the bottom colour stands alone.
const char* const kSkyboxGradientFragment = R"(
in vec3 v_Direction;
out vec4 o_Color;
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
void main()
{
    float y = normalize(v_Direction).y;
    vec3 color = y >= 0.0 ? mix(_HorizonColor.rgb, _TopColor.rgb, y) : mix(_HorizonColor.rgb, _BottomColor.rgb, -y);
    o_Color = vec4(color, 1.0);
}
)";

// Full-screen passes draw a quad given in clip space.
const char* const kBlitVertex = R"(
in vec3 a_Position;
in vec2 a_UV;
out vec2 v_UV;
void main()
{
    v_UV = a_UV;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
)";

// Copies the texture with its alpha. Fragments for full-screen passes declare their own input and
// output, as they are built without kMeshInputs.
const char* const kBlitFragment = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
void main()
{
    o_Color = texture(_MainTex, v_UV);
}
)";

// Four taps at offsets (in texture coordinates) set by the multi-tap blit.
const char* const kBlurFragment = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform vec4 u_TapOffsets[4];
void main()
{
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 4; ++i)
        sum += texture(_MainTex, v_UV + u_TapOffsets[i].xy);
    o_Color = sum * 0.25;
}
)";

// Colour look-up strip of N slices of N × N (width N², height N): red runs
// along each slice, green up the rows, blue from slice to slice.
const char* const kLookupFragment = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform sampler2D _LutTex;
uniform vec4 _LutTex_TexelSize;
uniform float _Amount;
vec3 Lookup(vec3 color, float size)
{
    float blue = color.b * (size - 1.0);
    float slice0 = floor(blue);
    float slice1 = min(slice0 + 1.0, size - 1.0);
    float x = 0.5 + color.r * (size - 1.0);
    float y = (0.5 + color.g * (size - 1.0)) / size;
    vec3 low = texture(_LutTex, vec2((slice0 * size + x) / (size * size), y)).rgb;
    vec3 high = texture(_LutTex, vec2((slice1 * size + x) / (size * size), y)).rgb;
    return mix(low, high, blue - slice0);
}
void main()
{
    vec4 source = texture(_MainTex, v_UV);
    float size = _LutTex_TexelSize.w;
    vec3 graded = size >= 2.0 ? Lookup(clamp(source.rgb, 0.0, 1.0), size) : source.rgb;
    o_Color = vec4(mix(source.rgb, graded, clamp(_Amount, 0.0, 1.0)), source.a);
}
)";

// There is no model or view matrix: the vertices have to arrive already placed in the space that
// u_Projection maps to the screen. The uv passes through untouched, so "_MainTex_ST" has no effect
// here.
const char* const kUiVertex = R"(
in vec3 a_Position;
in vec2 a_UV;
in vec4 a_Color;
uniform mat4 u_Projection;
out vec2 v_UV;
out vec4 v_Color;
void main()
{
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_Projection * vec4(a_Position, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 v_UV;
in vec4 v_Color;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main()
{
    o_Color = texture(_MainTex, v_UV) * v_Color * _Color;
}
)";

// Joins the text of one stage in a fixed order: header, defines, then the parts as listed. The
// defines have to follow the version directive and stand before the parts, since a preprocessor
// test sees only what is above it. Each define must end with its own line break, or the next piece
// could run into its line. The parts are copied into the result, so their pointers need to last
// only for the call, and none may be null.
std::string Source(std::initializer_list<const char*> aParts, const std::string& aDefines = "")
{
    std::string source = kHeader;
    source += aDefines;
    for (const char* part : aParts)
        source += part;
    return source;
}

// The lit shaders take the surface functions from the "Surface" include.
// Without blending, OPAQUE_OUTPUT is defined.
ShaderVariant MeshVariant(int aLod, const std::string& aDefines, const char* aFragment, ShaderRenderState aState = {})
{
    // The extra define is appended, so aDefines must close its last line. kPbrFragment answers to
    // it by writing an alpha of 1, after the cutoff test has used the real one. With another blend
    // mode the computed alpha goes out for the blend.
    const std::string defines = aState.blend == BlendMode::Off ? aDefines + "#define OPAQUE_OUTPUT\n" : aDefines;
    // The order of the pieces matters, because GLSL needs a function declared before it is called:
    // kMeshInputs brings the inputs, kSceneCommon the light, fog and shadow functions, the include
    // the surface functions, and aFragment the main that uses them. GLSL ES itself has no include
    // directive, so that line has to be replaced by its text before compiling. The defines reach
    // the fragment stage alone. NO_SHADOWS among them makes MainLightShadow and ContactShadow
    // return 1 without reading their maps.
    return {aLod, Source({kMeshVertex}),
            Source({kMeshInputs, kSceneCommon, "#include \"Surface\"\n", aFragment}, defines), aState};
}

// Leaves out kSceneCommon and the "Surface" include, so these shaders know fog but no lights,
// shadows or product look. aDefines selects the factors of the colour; with none of USE_TEXTURE,
// USE_COLOR and USE_TINT the surface is white before fog.
ShaderVariant UnlitVariant(const std::string& aDefines, ShaderRenderState aState = {})
{
    return {100, Source({kMeshVertex}), Source({kMeshInputs, kUnlitFragment}, aDefines), aState};
}

// Back faces are dropped, so the far side of a closed see-through object does not blend in with
// its near side.
const ShaderRenderState kTransparent{BlendMode::Alpha, false, true, CullMode::Back};
// As kTransparent but seen from both sides, for particles and for double-sided materials.
const ShaderRenderState kTransparentUnculled{BlendMode::Alpha, false, true, CullMode::Off};
// Goes with the ADDITIVE define of kUnlitFragment, which fades fogged colours to black, the value
// that adds nothing.
const ShaderRenderState kAdditive{BlendMode::Additive, false, true, CullMode::Off};
// The camera is inside the sky mesh and sees its inner faces, so culling stays off whichever way
// they are wound.
const ShaderRenderState kSky{BlendMode::Off, false, false, CullMode::Off};

using Factory = std::function<ShaderDefinition()>;

// Maps each shader name to a function that builds its definition, so the long sources are joined
// only for shaders that are asked for, and anew on each request. As a static inside a function the
// table is made on the first call, by one thread even if several arrive together. That also lets
// the initialisers of other files' globals call in here without depending on the order of
// start-up.
const std::map<std::string, Factory>& Factories()
{
    using B = BuiltinShaders;
    // A new shader needs only an entry here to be found by Find and listed by GetNames. Names must
    // be unique: a map keeps one entry per key and drops a repeated one silently. The entries
    // capture nothing and reach the public helpers through the alias B.
    static const std::map<std::string, Factory> factories = {
        {"Standard",
         [] {
             // Two levels of detail share one property list: 500 compiles in the cube map look-ups
             // through REFLECTIVE, 200 goes without them. The lower one does not read "_Cube",
             // "_ReflectColor" or "_LightCube", so a material keeps the same values at either
             // level.
             return ShaderDefinition{Shader::kQueueGeometry,
                                     B::LitProperties(),
                                     {B::LitVariant(500, "#define REFLECTIVE\n"), B::LitVariant(200, "")}};
         }},
        {"PBR/Standard", [] { return B::PbrDefinition(Shader::kQueueGeometry, {}); }},
        {"PBR/Standard Double Sided",
         [] {
             // With culling off, kPbrFragment also runs for back faces and turns their normal,
             // tangent frame included, so the inside is shaded as a surface of its own. Blending
             // is off, which brings in OPAQUE_OUTPUT.
             return B::PbrDefinition(Shader::kQueueGeometry, {BlendMode::Off, true, true, CullMode::Off});
         }},
        {"PBR/Transparent", [] { return B::PbrDefinition(Shader::kQueueTransparent, kTransparent); }},
        {"PBR/Transparent Double Sided",
         [] { return B::PbrDefinition(Shader::kQueueTransparent, kTransparentUnculled); }},
        {"Unlit/Texture",
         [] {
             // Shows the texture with no other factor. The scale and offset in "_MainTex_ST" still
             // apply, since kMeshVertex works them into v_UV.
             return ShaderDefinition{
                 Shader::kQueueGeometry, {B::TextureProperty("_MainTex")}, {UnlitVariant("#define USE_TEXTURE\n")}};
         }},
        {"Unlit/Color",
         [] {
             return ShaderDefinition{Shader::kQueueGeometry,
                                     {B::ColorProperty("_Color", glm::vec4(1.0f))},
                                     {UnlitVariant("#define USE_COLOR\n")}};
         }},
        {"Unlit/Transparent",
         [] {
             // The texture's alpha alone decides the transparency; there is no "_Color" here to
             // fade the surface as a whole.
             return ShaderDefinition{Shader::kQueueTransparent,
                                     {B::TextureProperty("_MainTex")},
                                     {UnlitVariant("#define USE_TEXTURE\n", kTransparent)}};
         }},
        {"Particles/Alpha Blended",
         [] {
             // The tint counts double, so the default of 0.5 in all four channels is neutral: 2.0
             // * 0.5 * the vertex colour is the vertex colour. A tint of 1 doubles it.
             return ShaderDefinition{Shader::kQueueTransparent,
                                     {B::ColorProperty("_TintColor", glm::vec4(0.5f)), B::TextureProperty("_MainTex")},
                                     {UnlitVariant("#define USE_TEXTURE\n#define USE_TINT\n", kTransparentUnculled)}};
         }},
        {"Particles/Additive",
         [] {
             // The define and the state have to change together: kAdditive adds the colour to the
             // picture, and ADDITIVE makes sure that a particle lost in fog adds black. With the
             // ordinary fog mix, a distant particle would add the fog colour instead.
             return ShaderDefinition{
                 Shader::kQueueTransparent,
                 {B::ColorProperty("_TintColor", glm::vec4(0.5f)), B::TextureProperty("_MainTex")},
                 {UnlitVariant("#define USE_TEXTURE\n#define USE_TINT\n#define ADDITIVE\n", kAdditive)}};
         }},
        {"FX/MirrorReflection",
         [] {
             // The reflection is a picture rendered beforehand and read at the fragment's own
             // place on screen: a clip position of 0 in the middle becomes 0 * 0.5 + 0.5 = 0.5.
             // While no reflection is set, black is mixed in at the default strength of 0.5, so
             // the surface shows at half its brightness; a strength of 0 gives the lit surface
             // alone.
             return ShaderDefinition{Shader::kQueueGeometry,
                                     {B::ColorProperty("_Color", glm::vec4(1.0f)), B::TextureProperty("_MainTex"),
                                      B::TextureProperty("_ReflectionTex", "black"),
                                      B::FloatProperty("_ReflectionStrength", 0.5f)},
                                     {MeshVariant(100, "", kMirrorFragment)}};
         }},
        {"Skybox/Cubemap",
         [] {
             return ShaderDefinition{Shader::kQueueBackground,
                                     {B::CubeProperty("_Tex"),
                                      B::ColorProperty("_Tint", glm::vec4(0.5f, 0.5f, 0.5f, 0.5f)),
                                      B::FloatProperty("_Exposure", 1.0f)},
                                     {{100, Source({kSkyboxVertex}), Source({kSkyboxCubeFragment}), kSky}}};
         }},
        {"Skybox/Gradient",
         [] {
             return ShaderDefinition{Shader::kQueueBackground,
                                     {B::ColorProperty("_TopColor", glm::vec4(0.35f, 0.55f, 0.85f, 1.0f)),
                                      B::ColorProperty("_HorizonColor", glm::vec4(0.8f, 0.85f, 0.9f, 1.0f)),
                                      B::ColorProperty("_BottomColor", glm::vec4(0.3f, 0.3f, 0.3f, 1.0f))},
                                     {{100, Source({kSkyboxVertex}), Source({kSkyboxGradientFragment}), kSky}}};
         }},
        {"Hidden/ShadowDepth",
         [] {
             // Culling is off so that open meshes cast a shadow whichever side faces the light.
             // Sharing kMeshVertex places casters with the same model matrix and arithmetic as in
             // the visible picture; u_View and u_Projection have to be those of the map being
             // drawn. No texture is read and nothing is discarded, so a cut-out surface drawn with
             // this shader casts a solid shadow.
             return ShaderDefinition{Shader::kQueueOverlay,
                                     {},
                                     {{100,
                                       Source({kMeshVertex}),
                                       Source({kMeshInputs, kDepthFragment}),
                                       {BlendMode::Off, true, true, CullMode::Off}}}};
         }},
        {"Hidden/BlitCopy",
         [] {
             return ShaderDefinition{
                 Shader::kQueueOverlay, {B::TextureProperty("_MainTex")}, {B::BlitVariant(kBlitFragment)}};
         }},
        {"Hidden/FourTapBlur",
         [] {
             // The tap offsets are a uniform and not a property, so a material does not carry
             // them. Four taps at a weight of 0.25 keep the overall brightness, and with all
             // offsets at zero the pass is a plain copy.
             return ShaderDefinition{
                 Shader::kQueueOverlay, {B::TextureProperty("_MainTex")}, {B::BlitVariant(kBlurFragment)}};
         }},
        {"Hidden/ColorLookup",
         [] {
             // The slice size N comes from the strip's height; below 2 the picture passes
             // ungraded. With N = 16, a blue of 0.5 gives 7.5, so slices 7 and 8 are mixed half
             // and half. A red of 1 lands at (7 * 16 + 15.5) / 256 in slice 7, the centre of its
             // last texel: the half texel keeps linear filtering from reaching into the next
             // slice. "_Amount" fades between the source at 0 and the full grade at 1.
             return ShaderDefinition{
                 Shader::kQueueOverlay,
                 {B::TextureProperty("_MainTex"), B::TextureProperty("_LutTex"), B::FloatProperty("_Amount", 1.0f)},
                 {B::BlitVariant(kLookupFragment)}};
         }},
        {"UI/Default",
         [] {
             // Flipping an element reverses its winding, so culling is off to keep it visible. The
             // white default of "_Color" leaves texture and vertex colour as they are.
             return ShaderDefinition{
                 Shader::kQueueTransparent,
                 {B::TextureProperty("_MainTex"), B::ColorProperty("_Color", glm::vec4(1.0f))},
                 {{100, Source({kUiVertex}), Source({kUiFragment}), {BlendMode::Alpha, false, false, CullMode::Off}}}};
         }},
    };
    return factories;
}

} // namespace

// The names come out in the map's order, sorted by character code, from "FX/MirrorReflection" to
// "Unlit/Transparent", not in the order of the table's text. The "Hidden/" shaders are included,
// and Find knows every name returned.
std::vector<std::string> BuiltinShaders::GetNames()
{
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories())
        names.push_back(name);
    return names;
}

// The match is exact, upper and lower case included. An unknown name gives nullopt and not a
// fallback shader, so the caller has to check. The definition is the caller's own: it is built on
// each call, and changing it does not affect the next one. Repeated calls join the sources again,
// so a result that is needed often is worth keeping.
std::optional<ShaderDefinition> BuiltinShaders::Find(const std::string& aName)
{
    auto it = Factories().find(aName);
    if (it == Factories().end())
        return std::nullopt;
    return it->second();
}

// Ties defines to material values, so that a variant computes a feature only where it can show.
// Each entry gives the define, the property it depends on, the kind of condition and the value at
// rest. kPbrFragment is written so that leaving a define out gives the same picture as the resting
// value: without USE_METALLIC_ROUGHNESS_MAP it uses white, and without USE_EMISSION it adds
// nothing.
std::vector<ShaderKeyword> BuiltinShaders::Keywords()
{
    // The resting values of "_ClearCoat" and "_EmissionColor" repeat the defaults in
    // PbrMapProperties and have to change with them. If the emission's alpha were 0 here and 1
    // there, an untouched material would already count as not at rest and pay for the look-up.
    // USE_LIGHT_CUBE has an effect only together with LEGACY, and USE_REFLECTION_CUBE only without
    // NO_REFLECTIONS.
    return {
        {"USE_REFLECTION_CUBE", "_Cube", ShaderKeyword::When::TextureSet, glm::vec4(0.0f)},
        {"USE_LIGHT_CUBE", "_LightCube", ShaderKeyword::When::TextureSet, glm::vec4(0.0f)},
        {"CLEAR_COAT", "_ClearCoat", ShaderKeyword::When::FloatNotAtRest, glm::vec4(0.0f)},
        {"USE_METALLIC_ROUGHNESS_MAP", "_MetallicRoughnessTex", ShaderKeyword::When::TextureSet, glm::vec4(0.0f)},
        {"USE_EMISSION", "_EmissionColor", ShaderKeyword::When::VectorNotAtRest, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)}};
}

// Both names give the neutral surface functions, so the neutral text can still be fetched as
// "NeutralSurface" where a product has its own under "Surface". A source must take in only one
// such text, since defining the functions twice does not compile. Other names give null, which the
// caller has to check. The text is a constant of the program and is not to be freed.
const char* BuiltinShaders::FindInclude(const std::string& aName)
{
    return aName == "Surface" || aName == "NeutralSurface" ? kNeutralSurface : nullptr;
}

// Shared by the "Standard" shader and PbrLitDefinition, so the defaults have to suit both
// kLitFragment and the LEGACY path of kPbrFragment. There a "_SpecColor" of 0.5 is neutral:
// doubled it gives a tint of 1, and its strength of about 0.5 lies under the 0.6 at which a
// surface begins to turn metallic. The alpha of 0.5 in "_ReflectColor" is doubled as well, to a
// reflection at full weight; kLitFragment reads only its rgb.
std::vector<ShaderProperty> BuiltinShaders::LitProperties()
{
    return {ColorProperty("_Color", glm::vec4(1.0f)),
            TextureProperty("_MainTex"),
            ColorProperty("_SpecColor", glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)),
            FloatProperty("_Shininess", 0.078125f),
            CubeProperty("_Cube"),
            ColorProperty("_ReflectColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.5f)),
            CubeProperty("_LightCube")};
}

// The variant reads the properties listed by LitProperties, so a definition using it should carry
// that list. Adding REFLECTIVE to aDefines, closed by a line break, compiles in both cube maps.
// aState decides through its blend mode whether MeshVariant adds OPAQUE_OUTPUT.
ShaderVariant BuiltinShaders::LitVariant(int aLod, const std::string& aDefines, ShaderRenderState aState)
{
    return MeshVariant(aLod, aDefines, kLitFragment, aState);
}

namespace {

// The metallic-roughness maps and factors beyond the lit shader's properties;
// every map's "<map>_UV" reads the first set unturned unless a material says.
std::vector<ShaderProperty> PbrMapProperties(float aMetallic)
{
    using B = BuiltinShaders;
    // Cosine 1, sine 0 and set 0, as MapUV reads them: (0.25, 0.5) stays (0.25, 0.5), while a
    // quarter turn of (0, 1) would give (-0.5, 0.25). All zeros would not mean "no rotation" but
    // would collapse every coordinate onto the map's offset. A z above 0.5 selects the second set.
    const glm::vec4 unturned(1.0f, 0.0f, 0.0f, 0.0f);
    // The roughness of -1 asks for the value from "_Shininess": 0.078125 * 128 is 10, and the
    // fourth root of 2 / 12 is about 0.64. A cutoff of 0 discards nothing, as an alpha of 0 is not
    // below it. With the exposure of 1.2, a linear 0.5 becomes 0.6 and stays under the knee of
    // 0.8, while a linear 1 becomes 1.2 and is rolled off to 1 - 0.04 / 0.6, about 0.93, before
    // the sRGB encoding.
    return {B::VectorProperty("_MainTex_UV", unturned), B::VectorProperty("_MetallicRoughnessTex_UV", unturned),
            B::VectorProperty("_BumpMap_UV", unturned), B::VectorProperty("_OcclusionTex_UV", unturned),
            B::VectorProperty("_EmissionTex_UV", unturned), B::FloatProperty("_Metallic", aMetallic),
            B::FloatProperty("_Roughness", -1.0f), B::TextureProperty("_MetallicRoughnessTex"),
            B::TextureProperty("_BumpMap", "bump"), B::FloatProperty("_BumpScale", 1.0f),
            B::TextureProperty("_OcclusionTex"), B::FloatProperty("_OcclusionStrength", 1.0f),
            B::ColorProperty("_EmissionColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)), B::TextureProperty("_EmissionTex"),
            B::FloatProperty("_AlphaCutoff", 0.0f),
            // The tone curve is linear below its knee: a little more than
            // unit exposure lifts the mid tones, and the darks with them.
            B::FloatProperty("_Exposure", 1.2f), B::FloatProperty("_ClearCoat", 0.0f),
            B::FloatProperty("_ClearCoatRoughness", 0.03f)};
}

} // namespace

// Builds the metallic-roughness shader without LEGACY: "_Color" is taken as linear and the
// metallic value stands by itself. There is one variant, so the level of detail does not switch
// reflections off; they depend on whether the material has a cube map. aQueue and aState are not
// checked against each other, so a blending state has to come with the transparent queue, as the
// table's entries do.
ShaderDefinition BuiltinShaders::PbrDefinition(int aQueue, ShaderRenderState aState)
{
    // "_SpecColor" and "_LightCube" from LitProperties are left out, because kPbrFragment declares
    // them only under LEGACY. The defaults repeated here are the same as in that list.
    std::vector<ShaderProperty> properties = {ColorProperty("_Color", glm::vec4(1.0f)), TextureProperty("_MainTex"),
                                              FloatProperty("_Shininess", 0.078125f), CubeProperty("_Cube"),
                                              ColorProperty("_ReflectColor", glm::vec4(1.0f, 1.0f, 1.0f, 0.5f))};
    // The loop keeps the temporary list alive until it ends, so its elements can be moved out
    // instead of copied. The 0.0 makes the surface non-metallic by default; a negative value would
    // ask for the specular strength, which is 0 without LEGACY.
    for (ShaderProperty& property : PbrMapProperties(0.0f))
        properties.push_back(std::move(property));
    return ShaderDefinition{aQueue, std::move(properties), {MeshVariant(100, "", kPbrFragment, aState)}};
}

// Lets materials made for the lit shader draw with metallic-roughness shading: it takes the whole
// list of LitProperties, adds the map properties and reads the old values through LEGACY. "_Color"
// is then decoded from sRGB, unlike in PbrDefinition. No entry of the table uses it; callers
// supply queue, state and defines themselves, and aDefines must be empty or end with a line break.
ShaderDefinition BuiltinShaders::PbrLitDefinition(int aQueue, ShaderRenderState aState, const std::string& aDefines)
{
    std::vector<ShaderProperty> properties = LitProperties();
    // A metallic value of -1 derives it from the strength of "_SpecColor": up to 0.6 the surface
    // is not metallic, 0.8 gives about half, and 1 a full metal. A material that sets "_Metallic"
    // to 0 or more overrides this.
    for (ShaderProperty& property : PbrMapProperties(-1.0f))
        properties.push_back(std::move(property));
    const std::string defines = "#define LEGACY\n" + aDefines;
    // Both variants keep LEGACY and the caller's defines. NO_REFLECTIONS stops REFLECTS from being
    // defined at level 200, so "_Cube" is not read even when the material has one, and ambient
    // light alone is reflected. The diffuse "_LightCube" is a separate switch and stays in at both
    // levels.
    return ShaderDefinition{aQueue,
                            std::move(properties),
                            {MeshVariant(500, defines, kPbrFragment, aState),
                             MeshVariant(200, defines + "#define NO_REFLECTIONS\n", kPbrFragment, aState)}};
}

// aFragment has to be a complete fragment stage apart from the header: it declares v_UV as input
// and its own output, and gets neither scene uniforms nor surface functions. kBlitVertex takes the
// quad in clip space, so no matrices are needed, and with culling off its winding does not matter.
// aBlend lets a pass be laid over the target instead of replacing it.
ShaderVariant BuiltinShaders::BlitVariant(const std::string& aFragment, BlendMode aBlend)
{
    // The pointer from c_str is good for this use, because Source copies the text before aFragment
    // can go away.
    return {100, Source({kBlitVertex}), Source({aFragment.c_str()}), {aBlend, false, false, CullMode::Off}};
}

// Gives a copy of the state that the table's own transparent shaders use, so that definitions
// built elsewhere with LitVariant or PbrLitDefinition blend and cull in the same way.
ShaderRenderState BuiltinShaders::TransparentState()
{
    return kTransparent;
}

// The property helpers fill the same four fields: name, type, a vector default and the name of a
// default texture. Here the texture name stays empty, as a colour has none.
ShaderProperty BuiltinShaders::ColorProperty(const std::string& aName, glm::vec4 aDefault)
{
    return {aName, ShaderPropertyType::Color, aDefault, ""};
}

// For four numbers that are not a colour, such as the rotation and set in "_MainTex_UV"; only the
// type differs from ColorProperty.
ShaderProperty BuiltinShaders::VectorProperty(const std::string& aName, glm::vec4 aDefault)
{
    return {aName, ShaderPropertyType::Vector, aDefault, ""};
}

// The number sits in x and the rest is zero, so 0.5 is kept as (0.5, 0, 0, 0). A comparison with a
// float's resting value in Keywords has to use the same layout.
ShaderProperty BuiltinShaders::FloatProperty(const std::string& aName, float aDefault)
{
    return {aName, ShaderPropertyType::Float, glm::vec4(aDefault, 0.0f, 0.0f, 0.0f), ""};
}

// aDefault names the texture that stands in while a material sets none, such as "bump" for the
// normal map or "black" for a reflection that is not there yet. It should be neutral for the
// shader, because look-ups without a keyword, like those of "_BumpMap" and "_OcclusionTex", are
// made for every material.
ShaderProperty BuiltinShaders::TextureProperty(const std::string& aName, const std::string& aDefault)
{
    return {aName, ShaderPropertyType::Texture, glm::vec4(0.0f), aDefault};
}

// The default is fixed to black, so an unset cube map adds no light. The REFLECTIVE variant of the
// lit shader relies on that, as it reads both cube maps whether they are set or not.
ShaderProperty BuiltinShaders::CubeProperty(const std::string& aName)
{
    return {aName, ShaderPropertyType::Cube, glm::vec4(0.0f), "black"};
}

} // namespace Render
