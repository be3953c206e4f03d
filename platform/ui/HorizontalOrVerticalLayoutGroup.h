#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/ui/LayoutGroup.h"

namespace UI {

// Children in a row or a column with spacing. With "control child size" the
// group sets the children's sizes from their layout sizes; with "force
// expand" they share any spare room.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void DescribeProperties(Engine::PropertyTable<HorizontalOrVerticalLayoutGroup> aTable);
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float aSpacing) { _spacing = aSpacing; }
    bool GetChildForceExpandWidth() const { return _forceExpand[0]; }
    void SetChildForceExpandWidth(bool aValue) { _forceExpand[0] = aValue; }
    bool GetChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpandHeight(bool aValue) { _forceExpand[1] = aValue; }
    bool GetChildControlWidth() const { return _controlSize[0]; }
    void SetChildControlWidth(bool aValue) { _controlSize[0] = aValue; }
    bool GetChildControlHeight() const { return _controlSize[1]; }
    void SetChildControlHeight(bool aValue) { _controlSize[1] = aValue; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void CalcAlongAxis(int aAxis, bool aIsVertical);
    void SetChildrenAlongAxis(int aAxis, bool aIsVertical);

private:
    void GetChildSizes(const RectTransform& aChild, int aAxis, float& aMin, float& aPreferred, float& aFlexible) const;

    float _spacing = 0.0f;
    bool _forceExpand[2] = {true, true};
    bool _controlSize[2] = {true, true};
};

} // namespace UI
