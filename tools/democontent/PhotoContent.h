#pragma once

#include "tools/democontent/ImageContent.h"

#include "platform/render/Color.h"

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

struct CatalogueSegment;

// The photo mode's pictures. Per segment, below <resources>/Segments/<name>/
// Resources/: the four colour filters as look-up strips for the main
// camera's grading ("PhotoFilterPresets/filter_0" .. "_3": 16 slices of
// 16 × 16, red across a slice, green up, blue from slice to slice) and the
// five filter buttons' thumbnails ("UI/Filters/filter0" .. "4", a sample
// picture through each filter; 0 is the original). Built in: the share
// image's badges "UI/Share/appLogo", "appleLogo" and "googleLogo", plain
// word badges sized for a 2048-pixel-wide picture.
class PhotoContent {
public:
    static constexpr int TABLE_SIZE = 16;
    static constexpr int FILTER_COUNT = 5;
    static constexpr int THUMBNAIL_SIZE = 160;

    // Filter 0 leaves the colour; 1 warm, 2 black and white, 3 faded sepia, 4 cool and crisp.
    static Render::Color ApplyFilter(int aFilter, const Render::Color& aColour);

    static bool Write(const std::filesystem::path& aResources, const std::vector<CatalogueSegment>& aSegments,
                      Fonts& aFonts, std::string& aError);
};

} // namespace DemoContent
