/*
 * Turns a component's rectangle and colour into a mesh and tests pointer hits against the same
 * rectangle. BuildMesh drives the work: it clears the helper, lets the virtual OnPopulateMesh fill
 * it, then passes it through the object's mesh modifiers. A colour change raises the dirty
 * version, while tint and renderer alpha stay out of the vertices and are combined separately for
 * drawing.
 */
#include "platform/ui/Graphic.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/EllipseHitArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void Graphic::Awake()
{
    RectTransform::Ensure(GetGameObject());
}

void Graphic::SetColor(const Render::Color& aColor)
{
    if (_color != aColor) {
        _color = aColor;
        SetVerticesDirty();
    }
}

Render::Color Graphic::GetDrawColor() const
{
    // _color is left out because OnPopulateMesh already writes it into the vertices.
    Render::Color color = _tintColor;
    color.a *= _rendererAlpha;
    return color;
}

RectTransform* Graphic::GetRectTransform() const
{
    return RectTransform::Of(GetGameObject());
}

Canvas* Graphic::GetCanvas() const
{
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::Raycast(glm::vec2 aLocalPoint) const
{
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return false;
    }
    const Engine::Rect r = rect->GetRect();
    const EllipseHitArea* ellipse = GetGameObject() ? GetGameObject()->GetComponent<EllipseHitArea>() : nullptr;
    if (ellipse && ellipse->IsEnabled()) {
        if (r.width <= 0.0f || r.height <= 0.0f) {
            return false;
        }
        // Scales the ellipse to a unit circle: in a 200 by 100 rectangle, a point (90, 40) from
        // the centre becomes (0.9, 0.8), and 0.81 + 0.64 = 1.45 misses, though the plain rectangle
        // test would hit.
        const glm::vec2 offset = (aLocalPoint - r.GetCenter()) / (r.GetSize() * 0.5f);
        return offset.x * offset.x + offset.y * offset.y <= 1.0f;
    }
    return aLocalPoint.x >= r.GetXMin() && aLocalPoint.x <= r.GetXMax() && aLocalPoint.y >= r.GetYMin() &&
           aLocalPoint.y <= r.GetYMax();
}

void Graphic::BuildMesh(VertexHelper& aHelper, float aPixelsPerUnit)
{
    aHelper.Clear();
    OnPopulateMesh(aHelper, aPixelsPerUnit);
    Engine::GameObject* object = GetGameObject();
    // Modifiers run in component order, each on the mesh the one before it left, so component
    // order can change the result.
    for (int i = 0; object && i < object->GetComponentCount(); ++i) {
        Engine::Component* component = object->GetComponentAt(i);
        auto* modifier = dynamic_cast<IMeshModifier*>(component);
        const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(component);
        if (modifier && (!behaviour || behaviour->IsEnabled())) {
            modifier->ModifyMesh(aHelper);
        }
    }
}

void Graphic::OnPopulateMesh(VertexHelper& aHelper, float)
{
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return;
    }
    const Engine::Rect r = rect->GetRect();
    aHelper.AddQuad(r.GetMin(), r.GetMax(), glm::vec2(0.0f), glm::vec2(1.0f), _color);
}

void Graphic::DescribeProperties(Engine::PropertyTable<Graphic> aTable)
{
    aTable.Field("color", &Graphic::GetColor, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget);
}

} // namespace UI
