/*
 * Makes sprites from a texture and a pixel rectangle, and converts that rectangle to texture
 * coordinates. Both ways of creating one end in the same checks, so a sprite starts out with a
 * texture and a rectangle of positive size inside it.
 */
#include "platform/render/Sprite.h"

#include "platform/render/RenderLog.h"
#include "platform/render/Texture2D.h"

namespace Render {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> aTexture, const Engine::Rect& aRect,
                                       const glm::vec2& aPivot, float aPixelsPerUnit, const glm::vec4& aBorder)
{
    if (!aTexture) {
        LogError("Render: a sprite needs a texture");
        return nullptr;
    }
    const auto width = static_cast<float>(aTexture->GetWidth());
    const auto height = static_cast<float>(aTexture->GetHeight());
    // Touching the edge is allowed: in a texture 64 pixels wide, x 48 with width 16 ends at 64 and
    // passes, while width 17 is refused.
    if (aRect.width <= 0.0f || aRect.height <= 0.0f || aRect.x < 0.0f || aRect.y < 0.0f || aRect.GetXMax() > width ||
        aRect.GetYMax() > height) {
        LogError("Render: sprite rectangle lies outside its texture " + aTexture->GetName());
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = aTexture->GetName();
    sprite->_texture = std::move(aTexture);
    sprite->_rect = aRect;
    sprite->_pivot = aPivot;
    // Zero, negative and NaN all fail the comparison and fall back to 100.
    sprite->_pixelsPerUnit = aPixelsPerUnit > 0.0f ? aPixelsPerUnit : 100.0f;
    sprite->_border = aBorder;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> aTexture)
{
    if (!aTexture) {
        LogError("Render: a sprite needs a texture");
        return nullptr;
    }
    // The size is read before the pointer is moved into the call below.
    const Engine::Rect rect{0.0f, 0.0f, static_cast<float>(aTexture->GetWidth()),
                            static_cast<float>(aTexture->GetHeight())};
    return Create(std::move(aTexture), rect);
}

// In a 64 by 64 texture, a 16 by 16 rectangle at (32, 0) gives x 0.5, y 0 and a width and height
// of 0.25.
Engine::Rect Sprite::GetUVRect() const
{
    const auto width = static_cast<float>(_texture->GetWidth());
    const auto height = static_cast<float>(_texture->GetHeight());
    return {_rect.x / width, _rect.y / height, _rect.width / width, _rect.height / height};
}

} // namespace Render
