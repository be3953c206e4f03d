/*
 * Paints white shapes on transparent canvases and saves them as PNG files. Write walks one table
 * whose rows hold a name, a pixel size and a drawing function; a fresh canvas of that size goes to
 * the function and then to disk. Apart from CornerBrackets, which asks the canvas for its size,
 * the drawing code uses fixed coordinates, so a row's size and its drawing must change together.
 */
#include "tools/democontent/WorldMapSprites.h"

#include "tools/democontent/Canvas.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

namespace DemoContent {

namespace {

const Render::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Render::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Drawn at the size they are shown at: the images stretch them.
struct Picture {
    std::string_view name;
    int width;
    int height;
    std::function<void(Canvas&)> draw;
};

// An L at each corner, aLength long on both edges.
void CornerBrackets(Canvas& aCanvas, float aLength, float aThickness)
{
    const float w = static_cast<float>(aCanvas.GetWidth());
    const float h = static_cast<float>(aCanvas.GetHeight());
    aCanvas.FillRect(0, 0, aLength, aThickness, kWhite);
    aCanvas.FillRect(0, 0, aThickness, aLength, kWhite);
    aCanvas.FillRect(w - aLength, 0, aLength, aThickness, kWhite);
    aCanvas.FillRect(w - aThickness, 0, aThickness, aLength, kWhite);
    aCanvas.FillRect(0, h - aThickness, aLength, aThickness, kWhite);
    aCanvas.FillRect(0, h - aLength, aThickness, aLength, kWhite);
    aCanvas.FillRect(w - aLength, h - aThickness, aLength, aThickness, kWhite);
    aCanvas.FillRect(w - aThickness, h - aLength, aThickness, aLength, kWhite);
}

// A ring round a dot.
void Marker(Canvas& aCanvas)
{
    // Each chord spans 7.5 degrees and strays from the true circle by about 0.04 pixels at radius
    // 19; the last one ends at a full turn, which closes the ring.
    constexpr int kSegments = 48;
    constexpr float kPi = std::numbers::pi_v<float>;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kSegments;
        aCanvas.Line(24 + 19 * std::cos(a0), 24 + 19 * std::sin(a0), 24 + 19 * std::cos(a1), 24 + 19 * std::sin(a1),
                     5.0f, kWhite);
    }
    aCanvas.FillCircle(24, 24, 8, kWhite);
}

void Pencil(Canvas& aCanvas)
{
    aCanvas.Line(9, 27, 25, 11, 6.0f, kWhite);
    aCanvas.Line(6, 30, 9, 27, 3.0f, kWhite);
    aCanvas.FillRect(6, 31, 24, 2, kWhite);
}

} // namespace

bool WorldMapSprites::Write(const std::filesystem::path& aResources, std::string& aError)
{
    const std::filesystem::path folder = aResources / FOLDER;
    // The plate's corner radius is half its height, which gives it round ends. The card sizes
    // relate to the 420 by 260 background: centred on it, the outline reaches 4 pixels past each
    // edge, the outer corners 10, and the inner corners lie 6 inside.
    const Picture pictures[] = {
        {"SegmentButtonPlate", 280, 56, [](Canvas& c) { c.FillRoundRect(0, 0, 280, 56, 28, kWhite); }},
        {"SegmentMarker", 48, 48, Marker},
        {"CounterBadge", 40, 40, [](Canvas& c) { c.FillCircle(20, 20, 19.5f, kWhite); }},
        {"CardBackground", 420, 260, [](Canvas& c) { c.FillRoundRect(0, 0, 420, 260, 18, kWhite); }},
        {"CardOutline", 428, 268, [](Canvas& c) { c.StrokeRect(1, 1, 426, 266, 3.0f, kWhite); }},
        {"CardOuterCorners", 440, 280, [](Canvas& c) { CornerBrackets(c, 40, 4); }},
        {"CardInnerCorners", 408, 248, [](Canvas& c) { CornerBrackets(c, 24, 3); }},
        {"CardEditIcon", 36, 36, Pencil},
    };
    for (const Picture& picture : pictures) {
        Canvas canvas(picture.width, picture.height, kClear);
        picture.draw(canvas);
        // The first failure ends the run; pictures written before it stay on disk.
        if (!canvas.WritePNG(folder / (std::string(picture.name) + ".png"), aError)) {
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
