#pragma once

#include "src/catalogue/Segments.h"

#include <memory>
#include <string>

namespace Render {
class Sprite;
} // namespace Render

// What the shared widgets need of the segment images, which the asset layer
// (src/assets, built after the widgets) holds in its "SegmentAssetsProxy";
// that proxy derives from both Mvc::Proxy and this class.
class SegmentImageAccess {
public:
    static constexpr const char* PROXY_NAME = "SegmentAssetsProxy";

    virtual ~SegmentImageAccess() = default;

    // A copy of the segment's sprite, the fallback sprite (aShowFallback), or null.
    virtual std::shared_ptr<Render::Sprite> GetImageAsset(const std::string& aName, Segments aSegment,
                                                          bool aShowFallback) = 0;

    // The registered one; null before the asset layer is set up (and without
    // a facade, which asking does not create).
    static SegmentImageAccess* Find();
};
