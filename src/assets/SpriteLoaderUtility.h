#pragma once

#include "src/catalogue/Segments.h"

#include <memory>
#include <string>

namespace Render {
class Sprite;
class Texture2D;
} // namespace Render

// How views load segment images without holding the segment-assets proxy.
// Null, silently, while that proxy is not registered (early in start-up).
class SpriteLoaderUtility {
public:
    static std::shared_ptr<Render::Sprite> LoadSegmentSprite(const std::string& assetPath, Segments segmentId,
                                                             bool aShowFallbackImage = true);
    static std::shared_ptr<Render::Texture2D> LoadSegmentTexture(const std::string& assetPath, Segments segmentId);
};
