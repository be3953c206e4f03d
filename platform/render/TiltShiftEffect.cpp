/*
 * Blurs an image towards its top and bottom edges and leaves a horizontal band in the middle
 * sharp. OnRenderImage gets a material for the shader, passes it the two settings and blits the
 * source through it into the destination. The shader turns each pixel's vertical distance from the
 * centre into a blur radius and averages the pixel with sixteen taps around it.
 */
#include "platform/render/TiltShiftEffect.h"

#include "platform/engine/PropertyTable.h"
#include "platform/render/BuiltinShaders.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRecord.h"
#include "platform/render/ShaderLibrary.h"

#include <algorithm>

namespace Render {

namespace {

// Sixteen taps on a golden-angle spiral fill a disc evenly; the disc's
// radius is zero inside the band, so the middle passes untouched.
const char* const kTiltShiftFragment = R"(
in vec2 v_UV;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform float _BlurArea;
uniform float _BlurSize;
void main()
{
    vec4 centre = texture(_MainTex, v_UV);
    float away = abs(v_UV.y - 0.5) * 2.0;
    float amount = clamp((away - _BlurArea) / max(1.0 - _BlurArea, 0.001), 0.0, 1.0);
    amount = amount * amount * (3.0 - 2.0 * amount);
    float radius = amount * _BlurSize;
    if (radius < 0.25) {
        o_Color = centre;
        return;
    }
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec3 sum = centre.rgb;
    for (int i = 0; i < 16; ++i) {
        float r = sqrt((float(i) + 0.5) / 16.0) * radius;
        float angle = float(i) * 2.39996323;
        sum += texture(_MainTex, v_UV + vec2(cos(angle), sin(angle)) * r * texel).rgb;
    }
    o_Color = vec4(sum / 17.0, centre.a);
}
)";

} // namespace

void TiltShiftEffect::DescribeProperties(Engine::PropertyTable<TiltShiftEffect> aTable)
{
    aTable.Field("blurArea", &TiltShiftEffect::blurArea).Field("maxBlurSize", &TiltShiftEffect::maxBlurSize);
}

void TiltShiftEffect::RegisterShader()
{
    // The defaults for the two floats matter only until OnRenderImage sets them, which it does
    // before each draw with the material.
    RegisterOnce(SHADER_NAME, ShaderDefinition{Shader::kQueueOverlay,
                                               {BuiltinShaders::TextureProperty("_MainTex"),
                                                BuiltinShaders::FloatProperty("_BlurArea", 0.35f),
                                                BuiltinShaders::FloatProperty("_BlurSize", 6.0f)},
                                               {BuiltinShaders::BlitVariant(kTiltShiftFragment)}});
}

// Records both settings that shape the blur; a new setting that changes the picture belongs here
// too.
void TiltShiftEffect::AppendSceneState(SceneRecord& aRecord) const
{
    aRecord.Add(blurArea);
    aRecord.Add(maxBlurSize);
}

void TiltShiftEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                                    const std::shared_ptr<RenderTexture>& aDestination)
{
    const std::shared_ptr<Material>& material = EffectMaterial(_material, SHADER_NAME, &RegisterShader);
    if (!material) {
        // Without a material the image is still copied, so the destination receives the frame
        // unblurred.
        Graphics::Blit(aSource, aDestination);
        return;
    }
    // Limits only what the shader sees; the fields keep their values. With 0.35 the band spans v
    // 0.325 to 0.675. At v = 0.9 the distance is 0.8, the ramp 0.69, smoothed 0.77, so a size of 6
    // gives a radius of about 4.6 texels.
    material->SetFloat("_BlurArea", std::clamp(blurArea, 0.0f, 1.0f));
    // A negative size becomes 0, which takes the shader's early exit and returns the pixel as it
    // is.
    material->SetFloat("_BlurSize", std::max(maxBlurSize, 0.0f));
    Graphics::Blit(aSource, aDestination, *material);
}

} // namespace Render
