#pragma once

#include "platform/engine/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Render {

class Texture2D;

// A rectangle of a texture (pixels, origin bottom-left) with a pivot
// (normalised within the rectangle) and a nine-slice border (left, bottom,
// right, top in pixels).
class Sprite {
public:
    // Null (logged) without a texture or for a rectangle outside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> aTexture, const Engine::Rect& aRect,
                                          const glm::vec2& aPivot = glm::vec2(0.5f), float aPixelsPerUnit = 100.0f,
                                          const glm::vec4& aBorder = glm::vec4(0.0f));
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> aTexture);

    const std::string& GetName() const { return _name; }
    void SetName(const std::string& aName) { _name = aName; }
    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    const Engine::Rect& GetRect() const { return _rect; }
    // Normalised.
    const glm::vec2& GetPivot() const { return _pivot; }
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    const glm::vec4& GetBorder() const { return _border; }
    // The rectangle in texture coordinates (0..1).
    Engine::Rect GetUVRect() const;

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Engine::Rect _rect;
    glm::vec2 _pivot{0.5f};
    float _pixelsPerUnit = 100.0f;
    glm::vec4 _border{0.0f};
};

} // namespace Render
