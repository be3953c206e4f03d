/*
 * Measures and places the children of a row or column with one algorithm for both directions.
 * CalcAlongAxis combines the children's sizes into the group's own minimum, preferred and flexible
 * totals. SetChildrenAlongAxis later reads those totals to share out the real size, so an axis
 * must be measured before it is placed, and again after a child, the padding or the spacing
 * changes. Both passes get child sizes from GetChildSizes, which keeps them consistent. The rest
 * connects the settings to the property table.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/PropertyTable.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& aChild, int aAxis, float& aMin,
                                                    float& aPreferred, float& aFlexible) const
{
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so it can neither shrink nor grow.
    if (!_controlSize[aAxis]) {
        aMin = aChild.GetSizeDelta()[aAxis];
        aPreferred = aMin;
        aFlexible = 0.0f;
    } else {
        aMin = LayoutUtility::GetMinSize(aChild, aAxis);
        aPreferred = LayoutUtility::GetPreferredSize(aChild, aAxis);
        aFlexible = LayoutUtility::GetFlexibleSize(aChild, aAxis);
    }
    // Applies to uncontrolled children too: their cell grows while they keep their own size and
    // are aligned inside it.
    if (_forceExpand[aAxis]) {
        aFlexible = std::max(aFlexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int aAxis, bool aIsVertical)
{
    const float padding = static_cast<float>(aAxis == 0 ? GetPadding().GetHorizontal() : GetPadding().GetVertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    // True on the cross axis: for a row (aIsVertical false) that is axis 1, for a column axis 0.
    // There the largest child decides the size; on the main axis the sizes add up.
    const bool alongOtherAxis = aIsVertical != (aAxis == 1);
    const auto& children = GetRectChildren();
    for (const RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, aAxis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, including the last. Three children of 50 with
    // spacing 10 and padding 20 give 20 + 180 - 10 = 190. Without children only the padding
    // remains.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation in SetChildrenAlongAxis
    // relies on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, aAxis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int aAxis, bool aIsVertical)
{
    const RectTransform* rect = GetRectTransform();
    if (!rect) {
        return;
    }
    const float size = rect->GetRect().GetSize()[aAxis];
    const float padding = static_cast<float>(aAxis == 0 ? GetPadding().GetHorizontal() : GetPadding().GetVertical());
    const bool alongOtherAxis = aIsVertical != (aAxis == 1);
    const float alignment = GetAlignmentOnAxis(aAxis);
    const auto& children = GetRectChildren();
    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (RectTransform* child : children) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, aAxis, min, preferred, flexible);
            // With size 100 and padding 20 the inner size is 80: a child with minimum 10 and
            // preferred 50 gets 50, or 80 if it is flexible. A minimum of 120 wins and overflows.
            // The inner max keeps the upper bound from dropping below the lower one, which
            // std::clamp requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(aAxis, required);
            if (_controlSize[aAxis]) {
                SetChildAlongAxis(*child, aAxis, start, required);
            } else {
                // The child keeps its size and is aligned in its cell: a child of 50 in a cell of
                // 80 moves by 15 at alignment 0.5.
                const float offsetInCell = (required - child->GetSizeDelta()[aAxis]) * alignment;
                SetChildAlongAxis(*child, aAxis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(aAxis == 0 ? GetPadding().left : GetPadding().top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(aAxis);
    // Room beyond the preferred total goes to flexible children by weight: 300 available against
    // 200 preferred, with a flexible total of 2, gives 50 per unit. If nothing is flexible, the
    // whole block is shifted by the alignment instead.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(aAxis) == 0.0f) {
            pos = GetStartOffset(aAxis, GetTotalPreferredSize(aAxis) - padding);
        } else if (GetTotalFlexibleSize(aAxis) > 0.0f) {
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(aAxis);
        }
    }
    // Between the minimum and preferred totals all children grow by the same fraction: size 150
    // between 100 and 200 gives 0.5, so a child of 20 to 60 gets 40. Below the minimum total it
    // stays 0 and the children overflow. Equal totals skip the division by zero.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(aAxis) != GetTotalPreferredSize(aAxis)) {
        minMaxLerp = std::clamp(
            (size - GetTotalMinSize(aAxis)) / (GetTotalPreferredSize(aAxis) - GetTotalMinSize(aAxis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, aAxis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (_controlSize[aAxis]) {
            SetChildAlongAxis(*child, aAxis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->GetSizeDelta()[aAxis]) * alignment;
            SetChildAlongAxis(*child, aAxis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child does not
        // pull the next one closer.
        pos += childSize + _spacing;
    }
}

namespace {

// [left, right, top, bottom] or an object of them.
bool ReadPadding(HorizontalOrVerticalLayoutGroup& aGroup, const nlohmann::json& aJson, std::string& aProblem)
{
    // Works on a copy that starts from the current padding: an object naming only "left" keeps the
    // other three sides, and a bad value leaves the group untouched.
    RectOffset offset = aGroup.GetPadding();
    int* sides[] = {&offset.left, &offset.right, &offset.top, &offset.bottom};
    const char* names[] = {"left", "right", "top", "bottom"};
    bool valid = true;
    if (aJson.is_array() && aJson.size() == 4) {
        for (std::size_t i = 0; i < 4 && valid; ++i) {
            valid = Engine::PropertyValue<int>::Read(aJson[i], *sides[i], aProblem);
        }
    } else if (aJson.is_object()) {
        for (std::size_t i = 0; i < 4 && valid; ++i) {
            valid = !aJson.contains(names[i]) || Engine::PropertyValue<int>::Read(aJson[names[i]], *sides[i], aProblem);
        }
    } else {
        valid = false;
    }
    if (!valid) {
        // Replaces the message from the single value with one that describes the whole expected
        // form.
        aProblem = "is not [left, right, top, bottom] or an object of them";
        return false;
    }
    aGroup.SetPadding(offset);
    return true;
}

void WritePadding(const HorizontalOrVerticalLayoutGroup& aGroup, nlohmann::json& aJson)
{
    const RectOffset& p = aGroup.GetPadding();
    // The order must match the sides array in ReadPadding for a written value to read back
    // unchanged.
    aJson["padding"] = nlohmann::json::array({p.left, p.right, p.top, p.bottom});
}

} // namespace

void HorizontalOrVerticalLayoutGroup::DescribeProperties(Engine::PropertyTable<HorizontalOrVerticalLayoutGroup> aTable)
{
    aTable.Custom("padding", &ReadPadding, &WritePadding)
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::GetSpacing, &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Enum("childAlignment", &HorizontalOrVerticalLayoutGroup::GetChildAlignment,
              &HorizontalOrVerticalLayoutGroup::SetChildAlignment, kTextAnchorNames)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::GetChildControlWidth,
               &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::GetChildControlHeight,
               &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::GetChildForceExpandWidth,
               &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::GetChildForceExpandHeight,
               &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
}

} // namespace UI
