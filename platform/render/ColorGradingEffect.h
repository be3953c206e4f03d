#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/render/ImageEffect.h"

#include <memory>

namespace Render {

class Material;
class Texture2D;

// Colour grading of a camera's image through a look-up table texture (a
// strip of N slices of N × N, see "Hidden/ColorLookup"). Without a table the
// image passes unchanged.
class ColorGradingEffect : public Engine::ComponentT<ColorGradingEffect, ImageEffect> {
public:
    ColorGradingEffect() = default;
    // Copied by its property table (Instantiate).
    ColorGradingEffect(const ColorGradingEffect&) = delete;

    const std::shared_ptr<Texture2D>& GetLookupTexture() const { return _lookupTexture; }
    void SetLookupTexture(std::shared_ptr<Texture2D> aTexture) { _lookupTexture = std::move(aTexture); }
    float GetAmount() const { return _amount; }
    void SetAmount(float aAmount) { _amount = aAmount; }

    void OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                       const std::shared_ptr<RenderTexture>& aDestination) override;

    void AppendSceneState(SceneRecord& aRecord) const override;

private:
    std::shared_ptr<Texture2D> _lookupTexture;
    float _amount = 1.0f;
    std::shared_ptr<Material> _material;

protected:
    // A copy keeps its look-up texture and amount (it has no properties).
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &ColorGradingEffect::_lookupTexture, &ColorGradingEffect::_amount);
    }
};

} // namespace Render
