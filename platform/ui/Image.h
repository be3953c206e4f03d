#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

#include <memory>

namespace Render {
class Sprite;
}

namespace UI {

// A sprite drawn in the rectangle: whole (optionally keeping its aspect),
// nine-sliced by its border, or filled to a fraction along a direction or
// around a centre. Without a sprite it is a plain rectangle of its colour.
class Image : public Engine::ComponentT<Image, Graphic>, public ILayoutElement {
public:
    static void DescribeProperties(Engine::PropertyTable<Image> aTable);
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Render::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Render::Sprite> aSprite);
    // Shown instead of the sprite while set (a selectable's state sprites).
    const std::shared_ptr<Render::Sprite>& GetOverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Render::Sprite> aSprite);
    const std::shared_ptr<Render::Sprite>& GetActiveSprite() const
    {
        return _overrideSprite ? _overrideSprite : _sprite;
    }

    Type GetType() const { return _type; }
    void SetType(Type aType);
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool aPreserve);
    bool GetFillCenter() const { return _fillCenter; }
    void SetFillCenter(bool aFill);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod aMethod);
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float aAmount);
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool aClockwise);
    // Horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90 the corner
    // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 the edge
    // 0 bottom, 1 left, 2 top, 3 right; radial 360 the start 0 bottom, 1 right, 2 top, 3 left.
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int aOrigin);
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float aValue);

    // The sprite's size in canvas units (its pixels / its pixels per unit).
    void SetNativeSize();

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;
    float GetMinWidth() const override { return 0.0f; }
    float GetMinHeight() const override { return 0.0f; }

    Render::Texture* GetMainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& aHelper, float aPixelsPerUnit) override;

private:
    // The preferred width (0) or height (1): the sprite's size, or a sliced
    // sprite's borders, in canvas units.
    float PreferredExtent(int aAxis) const;
    void PopulateSimple(VertexHelper& aHelper) const;
    void PopulateSliced(VertexHelper& aHelper) const;
    void PopulateFilled(VertexHelper& aHelper) const;

    std::shared_ptr<Render::Sprite> _sprite;
    std::shared_ptr<Render::Sprite> _overrideSprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace UI
