#include "tools/democontent/DealerBackgrounds.h"

#include "tools/democontent/Canvas.h"
#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/SegmentTheme.h"

namespace DemoContent {

namespace {

Render::Color Darker(const Render::Color& aColour, float aKeep)
{
    return {aColour.r * aKeep, aColour.g * aKeep, aColour.b * aKeep, 1.0f};
}

// The showroom's wall over its floor, dim enough for white text on top,
// with the segment's accent as a thin band along the top.
Canvas Draw(const SegmentTheme& aTheme)
{
    const float w = DealerBackgrounds::WIDTH;
    const float h = DealerBackgrounds::HEIGHT;
    Canvas canvas(DealerBackgrounds::WIDTH, DealerBackgrounds::HEIGHT);
    canvas.VerticalGradient(Darker(aTheme.Wall, 0.25f), Darker(aTheme.Wall, 0.45f));
    const float horizon = h * 0.7f;
    canvas.FillRect(0.0f, horizon, w, h - horizon, Darker(aTheme.Floor, 0.3f));
    canvas.FillRect(0.0f, horizon - 4.0f, w, 4.0f, Darker(aTheme.Trim, 0.6f));
    canvas.FillRect(0.0f, 0.0f, w, 10.0f, aTheme.Accent);
    // Soft light on the wall behind the form.
    for (int ring = 0; ring < 10; ++ring) {
        canvas.FillCircle(w * 0.5f, h * 0.45f, 320.0f - 26.0f * static_cast<float>(ring), {1.0f, 1.0f, 1.0f, 0.02f});
    }
    return canvas;
}

} // namespace

bool DealerBackgrounds::Write(const std::filesystem::path& aResources, const std::vector<CatalogueSegment>& aSegments,
                              std::string& aError)
{
    for (const CatalogueSegment& segment : aSegments) {
        const std::filesystem::path file = aResources / "Segments" / segment.Name / FILE;
        if (!Draw(ThemeOfSegment(segment.Name)).WritePNG(file, aError)) {
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
