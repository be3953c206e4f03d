/*
 * Fixes the list's axis to y: lengths are read from y or from a rect's height, and shifts are
 * built with x at zero.
 */
#pragma once

#include "src/worldmap/components/InfiniteScroll.h"

#include "platform/engine/ComponentT.h"

namespace WorldMapView {

// The carousel's list: top to bottom.
class InfiniteVerticalScroll : public Engine::ComponentT<InfiniteVerticalScroll, InfiniteScroll> {
public:
    static void DescribeProperties(Engine::PropertyTable<InfiniteVerticalScroll> aTable);

    InfiniteVerticalScroll() = default;
    // Copied by its property table (Instantiate).
    InfiniteVerticalScroll(const InfiniteVerticalScroll&) = delete;

    float GetDimension(glm::vec2 aVector) const override { return aVector.y; }
    float GetDimension(const UI::RectTransform& aRect) const override;
    glm::vec2 GetVector(float aLength) const override { return {0.0f, aLength}; }
    float GetPos(const UI::RectTransform& aCard) const override;
    // With 1, Update takes the content's y as the scroll offset unchanged, so the offset grows as
    // the content moves up.
    int OneOrMinusOne() const override { return 1; }
};

} // namespace WorldMapView
