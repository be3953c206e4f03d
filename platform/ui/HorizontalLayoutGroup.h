/*
 * Lays children out in a row by giving the shared base axis 0 as the main axis and axis 1 as the
 * cross axis. CalculateLayoutInputHorizontal has to run before SetLayoutHorizontal, which reads
 * the totals it stored.
 */
#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace UI {

// Children in a row from the left.
class HorizontalLayoutGroup : public Engine::ComponentT<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;

    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

} // namespace UI
