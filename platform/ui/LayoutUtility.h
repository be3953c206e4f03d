#pragma once

namespace UI {

class RectTransform;

// The layout sizes of an object from all its layout elements: per size, the
// value of the element with the highest priority that sets it (0 when none);
// the preferred size is never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& aRect, int aAxis);
    static float GetPreferredSize(const RectTransform& aRect, int aAxis);
    static float GetFlexibleSize(const RectTransform& aRect, int aAxis);

    static float GetMinWidth(const RectTransform& aRect) { return GetMinSize(aRect, 0); }
    static float GetPreferredWidth(const RectTransform& aRect) { return GetPreferredSize(aRect, 0); }
    static float GetFlexibleWidth(const RectTransform& aRect) { return GetFlexibleSize(aRect, 0); }
    static float GetMinHeight(const RectTransform& aRect) { return GetMinSize(aRect, 1); }
    static float GetPreferredHeight(const RectTransform& aRect) { return GetPreferredSize(aRect, 1); }
    static float GetFlexibleHeight(const RectTransform& aRect) { return GetFlexibleSize(aRect, 1); }
};

} // namespace UI
