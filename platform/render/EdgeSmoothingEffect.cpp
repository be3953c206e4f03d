/*
 * Softens contrast edges with a full-screen shader pass, and measures on the CPU how hard the
 * edges in a pixel array are. OnRenderImage blits through the material that EffectMaterial returns
 * for this shader; PrepareShader goes through the same registration to have the program ready
 * before the first frame. EdgeContrast needs neither the shader nor a component, so it can compare
 * any two images of equal size.
 */
#include "platform/render/EdgeSmoothingEffect.h"

#include "platform/render/BuiltinShaders.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRecord.h"
#include "platform/render/ShaderLibrary.h"

#include <algorithm>

namespace Render {

namespace {

// Luma of the neighbourhood finds the edges; the blend follows the edge's
// direction with two and four bilinear taps, and the four-tap result is kept
// only when it stays inside the neighbourhood's range (else it crossed a
// second edge). Flat areas and weak contrasts pass unchanged.
const char* const kEdgeSmoothingFragment = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
float Luma(vec3 aColor)
{
    return dot(aColor, vec3(0.299, 0.587, 0.114));
}
void main()
{
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec4 centre = texture(_MainTex, v_UV);
    float lumaM = Luma(centre.rgb);
    float lumaNW = Luma(texture(_MainTex, v_UV + vec2(-1.0, -1.0) * texel).rgb);
    float lumaNE = Luma(texture(_MainTex, v_UV + vec2(1.0, -1.0) * texel).rgb);
    float lumaSW = Luma(texture(_MainTex, v_UV + vec2(-1.0, 1.0) * texel).rgb);
    float lumaSE = Luma(texture(_MainTex, v_UV + vec2(1.0, 1.0) * texel).rgb);
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(0.0312, lumaMax * 0.125)) {
        o_Color = centre;
        return;
    }
    vec2 direction = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-8.0), vec2(8.0)) * texel;
    vec3 near = 0.5 * (texture(_MainTex, v_UV + direction * (1.0 / 3.0 - 0.5)).rgb +
                       texture(_MainTex, v_UV + direction * (2.0 / 3.0 - 0.5)).rgb);
    vec3 far = near * 0.5 + 0.25 * (texture(_MainTex, v_UV - direction * 0.5).rgb +
                                    texture(_MainTex, v_UV + direction * 0.5).rgb);
    float lumaFar = Luma(far);
    o_Color = vec4((lumaFar < lumaMin || lumaFar > lumaMax) ? near : far, centre.a);
}
)";

} // namespace

void EdgeSmoothingEffect::RegisterShader()
{
    RegisterOnce(SHADER_NAME, ShaderDefinition{Shader::kQueueOverlay,
                                               {BuiltinShaders::TextureProperty("_MainTex")},
                                               {BuiltinShaders::BlitVariant(kEdgeSmoothingFragment)}});
}

// The sum is not divided by the pixel count, so results compare only between images of the same
// size. Squaring favours gradual ramps: black to white in four equal steps gives 4 × 0.0625 =
// 0.25. In a 2×2 image with one white pixel, that pixel differs from two neighbours and the result
// is 2.
double EdgeSmoothingEffect::EdgeContrast(const std::vector<Color32>& aPixels, int aWidth, int aHeight)
{
    // The cast comes before the multiplication, so a large image's pixel count does not overflow
    // int. A longer array is accepted and its surplus ignored; a short one gives 0, the same as a
    // flat image.
    if (aWidth <= 0 || aHeight <= 0 || aPixels.size() < static_cast<std::size_t>(aWidth) * aHeight) {
        return 0.0;
    }
    const auto luma = [&](int aX, int aY) {
        const Color32& c = aPixels[static_cast<std::size_t>(aY) * aWidth + aX];
        // The same weights as the shader's Luma. They add up to 1, so white gives 1 after the
        // division by 255.
        return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0;
    };
    double sum = 0.0;
    for (int y = 0; y < aHeight; ++y) {
        for (int x = 0; x < aWidth; ++x) {
            const double here = luma(x, y);
            // Looking only right and down counts each neighbouring pair once; the last column and
            // row have no such neighbour.
            if (x + 1 < aWidth) {
                sum += (here - luma(x + 1, y)) * (here - luma(x + 1, y));
            }
            if (y + 1 < aHeight) {
                sum += (here - luma(x, y + 1)) * (here - luma(x, y + 1));
            }
        }
    }
    return sum;
}

bool EdgeSmoothingEffect::PrepareShader()
{
    RegisterShader();
    const std::shared_ptr<Shader> shader = Shader::Find(SHADER_NAME);
    // A shader that is found may still have no program, so both are tested.
    return shader && shader->GetProgram() != nullptr;
}

void EdgeSmoothingEffect::AppendSceneState(SceneRecord& aRecord) const
{
    // Nothing but its source.
    aRecord.Add(std::uint64_t{0});
}

void EdgeSmoothingEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                                        const std::shared_ptr<RenderTexture>& aDestination)
{
    const std::shared_ptr<Material>& material = EffectMaterial(_material, SHADER_NAME, &RegisterShader);
    // Without a material the image is copied unfiltered, so the destination still receives a
    // picture.
    if (!material) {
        Graphics::Blit(aSource, aDestination);
        return;
    }
    Graphics::Blit(aSource, aDestination, *material);
}

} // namespace Render
