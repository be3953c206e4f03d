#pragma once

#include "src/catalogue/Segments.h"

#include <memory>

class LocalizationProxy;
class MultiToggleButtonBehavior;
class ProductDataProxy;
class SegmentVO;
class ThemesProxy;

// The category bar of bike select and of the range overview: "ALL" and the
// categories of the segment's bikes, shown only for the side-by-side
// segments with at least two categories.
class SegmentCategories {
public:
    // Refills the bar; false (bar hidden) when the segment shows none.
    static bool FillBar(MultiToggleButtonBehavior& aBar, const std::shared_ptr<SegmentVO>& aSegment,
                        ProductDataProxy* aCatalogue, ThemesProxy* aThemes, const LocalizationProxy* aTexts);
};
