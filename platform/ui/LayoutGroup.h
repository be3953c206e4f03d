/*
 * Declares the common base of layout groups, which is both a layout element with sizes of its own
 * and a controller of its children. A derived group reports its totals through
 * SetLayoutInputForAxis, and the public size getters then return them to whatever lays out the
 * group itself.
 */
#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextGenerator.h"

#include <glm/vec2.hpp>

#include <vector>

namespace UI {

class RectTransform;

// Padding in whole units for each side. Negative values aren't rejected and would widen the space
// instead.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int GetHorizontal() const { return left + right; }
    int GetVertical() const { return top + bottom; }
};

// Base of the layout groups: padding, where the children sit when they do not
// fill the group, and the children that take part (active, not ignoring layout).
class LayoutGroup : public Engine::MonoBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    ~LayoutGroup() override = default;

    const RectOffset& GetPadding() const { return _padding; }
    void SetPadding(const RectOffset& aPadding) { _padding = aPadding; }
    TextAnchor GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor aAlignment) { _childAlignment = aAlignment; }

    // Rebuilds the child list but leaves the totals alone; a derived group sets those afterwards.
    void CalculateLayoutInputHorizontal() override;
    float GetMinWidth() const override { return _totalMin.x; }
    float GetPreferredWidth() const override { return _totalPreferred.x; }
    float GetFlexibleWidth() const override { return _totalFlexible.x; }
    float GetMinHeight() const override { return _totalMin.y; }
    float GetPreferredHeight() const override { return _totalPreferred.y; }
    float GetFlexibleHeight() const override { return _totalFlexible.y; }

    void Awake() override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectTransform* GetRectTransform() const;
    // Shows the children as of the last horizontal pass; ones added or switched off since then
    // aren't reflected.
    const std::vector<RectTransform*>& GetRectChildren() const { return _rectChildren; }
    float GetStartOffset(int aAxis, float aRequiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int aAxis) const;
    void SetLayoutInputForAxis(float aMin, float aPreferred, float aFlexible, int aAxis);
    float GetTotalMinSize(int aAxis) const { return _totalMin[aAxis]; }
    float GetTotalPreferredSize(int aAxis) const { return _totalPreferred[aAxis]; }
    float GetTotalFlexibleSize(int aAxis) const { return _totalFlexible[aAxis]; }
    // Anchors the child to the top-left corner and places it along one axis.
    static void SetChildAlongAxis(RectTransform& aChild, int aAxis, float aPos, float aSize);
    // Leaves the child's size as it is and uses it to find the position.
    static void SetChildAlongAxis(RectTransform& aChild, int aAxis, float aPos);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    // Pointers to children that the group doesn't own, in hierarchy order.
    std::vector<RectTransform*> _rectChildren;
    // In the three totals x belongs to axis 0 and y to axis 1, which lets the helpers index them
    // by axis. They are zero until SetLayoutInputForAxis is called.
    glm::vec2 _totalMin{0.0f};
    glm::vec2 _totalPreferred{0.0f};
    glm::vec2 _totalFlexible{0.0f};
};

} // namespace UI
