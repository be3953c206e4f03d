/*
 * Feeds the shared layout code with the axis to work on, 0 for the horizontal passes and 1 for the
 * vertical ones, while the second argument stays true to mark the stacking direction as vertical.
 */
#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace UI {

// Children stacked from the top.
class VerticalLayoutGroup : public Engine::ComponentT<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;

    void CalculateLayoutInputHorizontal() override
    {
        // The base step runs before the horizontal sizes are calculated; the vertical pass does
        // not repeat it.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

} // namespace UI
