#pragma once

#include "tools/democontent/Canvas.h"
#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/SegmentTheme.h"

#include <memory>
#include <string>

namespace Render {
class Texture2D;
}

namespace DemoContent {

// The fonts the drawn pictures use.
struct Fonts {
    TextPainter& Bold;
    TextPainter& Regular;
};

// A model's name as a word mark: "left" aligns it to the left edge, the
// others centre it; "share" is drawn in white for dark pictures.
Canvas DrawLogo(Fonts& aFonts, const CatalogueModel& aModel, const SegmentTheme& aTheme, const std::string& aStyle);

// The specifications screen of a sports showroom: the bike, its name and figures.
Canvas DrawSpecsScreen(Fonts& aFonts, const CatalogueModel& aModel, const SegmentTheme& aTheme,
                       const std::shared_ptr<Render::Texture2D>& aBikeImage);

// A framed photo of the bike in a landscape, for the paintings of the
// touring and leisure showrooms (aNumber 1 to 3 picks the scenery).
Canvas DrawPainting(const SegmentTheme& aTheme, int aNumber, const std::shared_ptr<Render::Texture2D>& aBikeImage);

// The picture of a part that has no 3D object: its title on a tile.
Canvas DrawPartTile(Fonts& aFonts, const std::string& aTitle, const std::string& aCode, const SegmentTheme& aTheme);

// The showroom's own default pictures: the screen before a model is shown,
// and the paintings' placeholder.
Canvas DrawShowroomScreen(Fonts& aFonts, const std::string& aSegmentTitle, const SegmentTheme& aTheme);
Canvas DrawShowroomPainting(const SegmentTheme& aTheme, int aNumber);

} // namespace DemoContent
