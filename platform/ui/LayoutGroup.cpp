/*
 * Shared groundwork for layout groups: it gathers the children that take part, stores the group's
 * own totals and places children along an axis. CalculateLayoutInputHorizontal has to run before a
 * derived group uses the child list, since it alone fills it. Axis 0 is horizontal and axis 1
 * vertical throughout.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace UI {

void LayoutGroup::Awake()
{
    RectTransform::Ensure(GetGameObject());
}

RectTransform* LayoutGroup::GetRectTransform() const
{
    return RectTransform::Of(GetGameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Cleared before the early return, so a group without a RectTransform ends up with no children
    // rather than old ones.
    _rectChildren.clear();
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return;
    }
    for (int i = 0; i < rect->GetChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rect->GetChild(i));
        if (!child || !child->GetGameObject()->IsActiveInHierarchy()) {
            continue;
        }
        bool ignore = false;
        const Engine::GameObject* object = child->GetGameObject();
        for (int c = 0; c < object->GetComponentCount(); ++c) {
            Engine::Component* component = object->GetComponentAt(c);
            const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component);
            const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(component);
            // One enabled component asking to be ignored is enough. An ignorer that isn't a
            // Behaviour has no enabled state and always counts.
            if (ignorer && (!behaviour || behaviour->IsEnabled()) && ignorer->GetIgnoreLayout()) {
                ignore = true;
            }
        }
        if (!ignore) {
            _rectChildren.push_back(child);
        }
    }
}

// Reads the anchor as a cell in a 3 by 3 grid, row by row: value 5 is column 2 and row 1, giving
// 1.0 horizontally and 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int aAxis) const
{
    const int alignment = static_cast<int>(_childAlignment);
    return aAxis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int aAxis, float aRequiredSpaceWithoutPadding) const
{
    const float required = aRequiredSpaceWithoutPadding +
                           static_cast<float>(aAxis == 0 ? _padding.GetHorizontal() : _padding.GetVertical());
    const RectTransform* rect = GetRectTransform();
    const float available = rect ? rect->GetRect().GetSize()[aAxis] : 0.0f;
    // With 200 available, 100 required, padding of 10 on both sides and alignment 0.5, the surplus
    // is 80 and the start 10 + 40 = 50. If the content doesn't fit, the surplus is negative and
    // the start moves back.
    const float surplus = available - required;
    return static_cast<float>(aAxis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(aAxis);
}

void LayoutGroup::SetLayoutInputForAxis(float aMin, float aPreferred, float aFlexible, int aAxis)
{
    _totalMin[aAxis] = aMin;
    _totalPreferred[aAxis] = aPreferred;
    _totalFlexible[aAxis] = aFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& aChild, int aAxis, float aPos, float aSize)
{
    aChild.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    glm::vec2 sizeDelta = aChild.GetSizeDelta();
    sizeDelta[aAxis] = aSize;
    // The size must be stored before the call below, which reads it back to work out the position.
    aChild.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(aChild, aAxis, aPos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& aChild, int aAxis, float aPos)
{
    aChild.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    const float size = aChild.GetSizeDelta()[aAxis];
    const float pivot = aChild.GetPivot()[aAxis];
    glm::vec2 position = aChild.GetAnchoredPosition();
    // Positions refer to the pivot and y points up, so downward distances are negated. With aPos
    // 20, size 40 and pivot 0.5, x becomes 40 and y becomes -40.
    position[aAxis] = aAxis == 0 ? aPos + size * pivot : -aPos - size * (1.0f - pivot);
    aChild.SetAnchoredPosition(position);
}

} // namespace UI
