#pragma once

#include "platform/render/Color.h"

#include <string>

// What the world map's components need of its data proxy (DataProxy, which
// implements this).
class SegmentColourAccess {
public:
    static constexpr const char* PROXY_NAME = "DataProxy";

    // Index 0 the world-map colour, index 1 the segment colour.
    virtual Render::Color GetCurrentSegmentColour(int aColourIndex) const = 0;
    // By the world map's segment name ("Maxiroll", "Quadruns").
    virtual Render::Color GetSegmentColour(const std::string& aWorldMapName, int aColourIndex) const = 0;

protected:
    ~SegmentColourAccess() = default;
};
