/*
 * Declares a graphic that shares ownership of one texture and hands it to drawing code through
 * GetMainTexture, while the quad itself comes from OnPopulateMesh.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Rect.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace UI {

// A texture drawn over the whole rectangle, optionally a part of it (uvRect).
class RawImage : public Engine::ComponentT<RawImage, Graphic> {
public:
    static void DescribeProperties(Engine::PropertyTable<RawImage> aTable);
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Render::Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Render::Texture> aTexture);
    const Engine::Rect& GetUvRect() const { return _uvRect; }
    void SetUvRect(const Engine::Rect& aRect);

    // Gives a pointer without ownership, null while no texture is set; it may dangle once
    // SetTexture replaces the texture.
    Render::Texture* GetMainTexture() const override { return _texture.get(); }

protected:
    void OnPopulateMesh(VertexHelper& aHelper, float aPixelsPerUnit) override;

private:
    std::shared_ptr<Render::Texture> _texture;
    // The default covers the whole texture, from 0 to 1 on both axes.
    Engine::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace UI
