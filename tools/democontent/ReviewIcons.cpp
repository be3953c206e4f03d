/*
 * Draws a fixed set of white icons on transparent squares and saves each as a PNG. A table pairs
 * every icon's file name with a function that paints it, and ReviewIcons::Write runs through that
 * table, giving each function a fresh canvas. Adding an icon takes one new entry there.
 */
#include "tools/democontent/ReviewIcons.h"

#include "tools/democontent/Canvas.h"

#include "platform/os/Files.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace DemoContent {

namespace {

const Render::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Render::Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

// Drawn on a 96 px square; strokes are 8 px so they survive scaling down.
void Arrow(Canvas& aCanvas, float aFromX, float aToX, float aY)
{
    // The head's strokes run back from the tip, against the direction of the arrow. From 8 to 60
    // the head is -18, so they end at x 42; an arrow pointing left gets +18.
    const float head = aToX > aFromX ? -18.0f : 18.0f;
    aCanvas.Line(aFromX, aY, aToX, aY, 8, kWhite);
    aCanvas.Line(aToX, aY, aToX + head, aY - 18, 8, kWhite);
    aCanvas.Line(aToX, aY, aToX + head, aY + 18, 8, kWhite);
}

void Door(Canvas& aCanvas, float aX)
{
    aCanvas.StrokeRect(aX, 14, 34, 68, 7, kWhite);
}

// Built on the first call and kept, so the returned reference stays valid. Names must be unique,
// since a repeated one would overwrite the earlier file.
const std::vector<std::pair<const char*, std::function<void(Canvas&)>>>& Icons()
{
    static const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> icons = {
        {"ReviewLogo",
         [](Canvas& c) {
             // A ring with a tick: blending is "over", so the ring is drawn as segments.
             constexpr int kSegments = 72;
             // A clear disc painted over a white one would leave it white, hence the short
             // strokes. Each spans 5 degrees, and the last ends at the full circle, which closes
             // the ring.
             for (int i = 0; i < kSegments; ++i) {
                 const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
                 const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
                 c.Line(48 + 40 * std::cos(a0), 48 + 40 * std::sin(a0), 48 + 40 * std::cos(a1), 48 + 40 * std::sin(a1),
                        7, kWhite);
             }
             c.Line(30, 50, 43, 63, 9, kWhite);
             c.Line(43, 63, 68, 34, 9, kWhite);
         }},
        {"Login",
         [](Canvas& c) {
             Door(c, 52);
             Arrow(c, 8, 60, 48);
         }},
        {"Logout",
         [](Canvas& c) {
             // The shaft starts at 36, inside the door that spans 10 to 44, and leaves it; for
             // Login the tip at 60 ends inside the door.
             Door(c, 10);
             Arrow(c, 36, 88, 48);
         }},
        {"Profile",
         [](Canvas& c) {
             c.FillCircle(48, 32, 20, kWhite);
             c.FillRoundRect(16, 58, 64, 34, 16, kWhite);
         }},
        {"Sessions",
         [](Canvas& c) {
             for (int row = 0; row < 3; ++row) {
                 const float y = 20.0f + static_cast<float>(row) * 26.0f;
                 c.FillCircle(18, y + 4, 6, kWhite);
                 c.FillRoundRect(32, y, 54, 9, 4, kWhite);
             }
         }},
        {"Menu",
         [](Canvas& c) {
             for (int row = 0; row < 3; ++row)
                 c.FillRoundRect(14, 20.0f + static_cast<float>(row) * 24.0f, 68, 10, 5, kWhite);
         }},
        {"Quit",
         [](Canvas& c) {
             c.Line(22, 22, 74, 74, 10, kWhite);
             c.Line(74, 22, 22, 74, 10, kWhite);
         }},
        {"StatusDot", [](Canvas& c) { c.FillCircle(48, 48, 40, kWhite); }},
        {"Comments",
         [](Canvas& c) {
             c.FillRoundRect(10, 14, 76, 52, 12, kWhite);
             // The tail starts at y 62, above the bubble's lower edge at 66, so that no gap shows.
             c.Line(28, 62, 22, 84, 9, kWhite);
             c.Line(22, 84, 46, 62, 9, kWhite);
         }},
        {"SingleItem",
         [](Canvas& c) {
             c.StrokeRect(14, 14, 68, 68, 7, kWhite);
             c.FillRect(28, 28, 40, 14, kWhite);
         }},
        {"PanelsShown",
         [](Canvas& c) {
             c.StrokeRect(10, 16, 76, 64, 7, kWhite);
             c.FillRect(10, 16, 26, 64, kWhite);
             c.FillRect(10, 62, 76, 18, kWhite);
         }},
        {"PanelsHidden",
         [](Canvas& c) {
             c.StrokeRect(10, 16, 76, 64, 7, kWhite);
             c.Line(14, 84, 82, 12, 8, kWhite);
         }},
    };
    return icons;
}

} // namespace

bool ReviewIcons::Write(const std::filesystem::path& aResources, std::string& aError)
{
    const std::filesystem::path folder = aResources / FOLDER;
    std::error_code ec;
    // The error code keeps this from throwing; without the folder, the file write below is what
    // fails.
    std::filesystem::create_directories(folder, ec);
    for (const auto& [name, draw] : Icons()) {
        Canvas canvas(SIZE, SIZE, kClear);
        draw(canvas);
        const std::vector<std::uint8_t> png = canvas.ToPNG();
        // Built from a range, so zero bytes in the PNG do not cut it short.
        const std::string bytes(png.begin(), png.end());
        if (!Os::WriteFileAtomic(folder / (std::string(name) + ".png"), bytes, &aError))
            return false;
    }
    return true;
}

} // namespace DemoContent
