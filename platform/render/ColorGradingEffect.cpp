/*
 * Draws the camera's image through a look-up table material, or copies it straight across while
 * there is no table or no material to draw with.
 */
#include "platform/render/ColorGradingEffect.h"

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRecord.h"
#include "platform/render/Texture2D.h"

namespace Render {

void ColorGradingEffect::AppendSceneState(SceneRecord& aRecord) const
{
    aRecord.Add(_lookupTexture.get());
    // One texture object can change its contents, which its pointer alone would not show.
    aRecord.Add(_lookupTexture ? _lookupTexture->GetChangeStamp() : 0u);
    aRecord.Add(_amount);
}

void ColorGradingEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                                       const std::shared_ptr<RenderTexture>& aDestination)
{
    if (!_lookupTexture) {
        Graphics::Blit(aSource, aDestination);
        return;
    }
    // Made on the first image that has a table, then kept; a null result is tried again on the
    // next image.
    if (!_material)
        _material = Material::Create("Hidden/ColorLookup");
    if (!_material) {
        Graphics::Blit(aSource, aDestination);
        return;
    }
    _material->SetTexture("_LutTex", _lookupTexture);
    _material->SetFloat("_Amount", _amount);
    Graphics::Blit(aSource, aDestination, *_material);
}

} // namespace Render
