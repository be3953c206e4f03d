#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/render/Color.h"
#include "platform/ui/VertexHelper.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>

namespace Render {
class Texture;
}

namespace UI {

class Canvas;
class RectTransform;

// Base of everything drawn on a canvas: a colour, whether it takes pointer
// hits, and the mesh it fills in its rect transform's local units.
class Graphic : public Engine::MonoBehaviour {
public:
    static void DescribeProperties(Engine::PropertyTable<Graphic> aTable);
    ~Graphic() override = default;

    void Awake() override;

    const Render::Color& GetColor() const { return _color; }
    void SetColor(const Render::Color& aColor);
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool aTarget) { _raycastTarget = aTarget; }
    // An overlay hides what was drawn under it and takes its taps wherever it
    // is drawn (an open list over the panel it belongs to), as a full-screen
    // backing does over the whole screen; the UI dump names it a blocker.
    bool IsOverlay() const { return _overlay; }
    void SetOverlay(bool aOverlay) { _overlay = aOverlay; }

    // Multiplies the colour when drawn (selectables tint their target with it).
    const Render::Color& GetTintColor() const { return _tintColor; }
    void SetTintColor(const Render::Color& aColor) { _tintColor = aColor; }
    // Extra alpha of the drawn graphic (a toggle's check mark fades with it).
    float GetRendererAlpha() const { return _rendererAlpha; }
    void SetRendererAlpha(float aAlpha) { _rendererAlpha = aAlpha; }
    // Tint and renderer alpha: what the mesh colours are multiplied by when drawn.
    Render::Color GetDrawColor() const;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // The texture sampled; null draws untextured.
    virtual Render::Texture* GetMainTexture() const { return nullptr; }
    // Whether a screen point on this graphic's rectangle counts as a hit.
    virtual bool Raycast(glm::vec2 aLocalPoint) const;

    // Fills the mesh; pixels per unit lets texts rasterise at device density.
    void BuildMesh(VertexHelper& aHelper, float aPixelsPerUnit);
    void SetVerticesDirty() { ++_dirtyVersion; }
    std::uint64_t GetDirtyVersion() const { return _dirtyVersion; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    virtual void OnPopulateMesh(VertexHelper& aHelper, float aPixelsPerUnit);

private:
    Render::Color _color{1.0f};
    Render::Color _tintColor{1.0f};
    float _rendererAlpha = 1.0f;
    bool _raycastTarget = true;
    bool _overlay = false;
    std::uint64_t _dirtyVersion = 1;
};

} // namespace UI
