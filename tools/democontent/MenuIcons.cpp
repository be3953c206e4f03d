/*
 * Draws small menu pictures from lines, rectangles and circles and saves them as PNG files under a
 * resource folder. Each picture is a function that paints onto the Canvas it is given;
 * WriteDrawing supplies a clear canvas, runs the function and saves the result. Write walks tables
 * that pair file names with these functions, while WriteSegmentIcons computes its drawings from
 * list positions. Coordinates are plain canvas units with y growing downwards, so a drawing does
 * not scale when its canvas size changes. Both writers stop at the first file that fails.
 */
#include "tools/democontent/MenuIcons.h"

#include "tools/democontent/AppIcons.h"
#include "tools/democontent/Canvas.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <utility>

namespace DemoContent {

namespace {

const Render::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Render::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
const Render::Color kLine{0.42f, 0.45f, 0.5f, 1.0f};
constexpr float kStroke = 4.0f;
constexpr float kPi = std::numbers::pi_v<float>;

// Approximates the ring with 40 chords of 9 degrees each. The last chord ends at i + 1 = 40, a
// full turn, so the outline closes on its starting point.
void Circle(Canvas& aCanvas, float aX, float aY, float aRadius, float aThickness)
{
    constexpr int kSegments = 40;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kSegments;
        aCanvas.Line(aX + aRadius * std::cos(a0), aY + aRadius * std::sin(a0), aX + aRadius * std::cos(a1),
                     aY + aRadius * std::sin(a1), aThickness, kWhite);
    }
}

// Strokes through the points in turn.
void Path(Canvas& aCanvas, std::initializer_list<std::pair<float, float>> aPoints, float aThickness = kStroke)
{
    // Two iterators walk one step apart, so three points give two strokes and a single point gives
    // none. The list must hold at least one point, because the second iterator starts one past the
    // first.
    for (auto from = aPoints.begin(), to = from + 1; from != aPoints.end() && to != aPoints.end(); ++from, ++to) {
        aCanvas.Line(from->first, from->second, to->first, to->second, aThickness, kWhite);
    }
}

// A stroke along the ray from (aX, aY) at aAngle (radians), from aInner to
// aOuter out.
void Ray(Canvas& aCanvas, float aX, float aY, float aAngle, float aInner, float aOuter, float aThickness)
{
    aCanvas.Line(aX + aInner * std::cos(aAngle), aY + aInner * std::sin(aAngle), aX + aOuter * std::cos(aAngle),
                 aY + aOuter * std::sin(aAngle), aThickness, kWhite);
}

// A fresh aSize x aSize clear canvas, drawn on by aDraw, written to aFile.
bool WriteDrawing(const std::filesystem::path& aFile, int aSize, const std::function<void(Canvas&)>& aDraw,
                  std::string& aError)
{
    Canvas canvas(aSize, aSize, kClear);
    aDraw(canvas);
    return canvas.WritePNG(aFile, aError);
}

void CityMap(Canvas& aCanvas)
{
    aCanvas.FillRect(10, 30, 12, 24, kWhite);
    aCanvas.FillRect(26, 14, 12, 40, kWhite);
    aCanvas.FillRect(42, 24, 12, 30, kWhite);
}

void Garage(Canvas& aCanvas)
{
    Path(aCanvas, {{8, 30}, {32, 10}, {56, 30}});
    aCanvas.StrokeRect(14, 30, 36, 24, kStroke, kWhite);
    for (float y : {38.0f, 46.0f}) {
        aCanvas.Line(20, y, 44, y, 3.0f, kWhite);
    }
}

// The two lines leave the ring's lower sides and meet at (32, 54), which turns the circle into a
// pin.
void FindDealer(Canvas& aCanvas)
{
    Circle(aCanvas, 32, 24, 13, kStroke);
    aCanvas.FillCircle(32, 24, 5, kWhite);
    aCanvas.Line(22, 33, 32, 54, kStroke, kWhite);
    aCanvas.Line(42, 33, 32, 54, kStroke, kWhite);
}

void DownloadHub(Canvas& aCanvas)
{
    aCanvas.Line(32, 10, 32, 40, kStroke, kWhite);
    aCanvas.Line(32, 40, 22, 30, kStroke, kWhite);
    aCanvas.Line(32, 40, 42, 30, kStroke, kWhite);
    Path(aCanvas, {{12, 44}, {12, 52}, {52, 52}, {52, 44}});
}

void Shopcraft(Canvas& aCanvas)
{
    aCanvas.StrokeRect(14, 24, 36, 30, kStroke, kWhite);
    Path(aCanvas, {{24, 24}, {24, 16}, {40, 16}, {40, 24}});
}

void EnterTransferCode(Canvas& aCanvas)
{
    Circle(aCanvas, 20, 32, 9, kStroke);
    aCanvas.Line(29, 32, 54, 32, kStroke, kWhite);
    aCanvas.Line(46, 32, 46, 42, kStroke, kWhite);
    aCanvas.Line(54, 32, 54, 40, kStroke, kWhite);
}

void FeedbackForm(Canvas& aCanvas)
{
    aCanvas.StrokeRect(10, 12, 44, 30, kStroke, kWhite);
    Path(aCanvas, {{20, 42}, {16, 54}, {32, 42}});
    for (float x : {22.0f, 32.0f, 42.0f}) {
        aCanvas.FillCircle(x, 27, 3, kWhite);
    }
}

void Settings(Canvas& aCanvas)
{
    Circle(aCanvas, 32, 32, 12, 5.0f);
    // Eight teeth stand 45 degrees apart and start at 14, close enough to the ring's radius of 12
    // for the thick strokes to merge.
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 8.0f;
        Ray(aCanvas, 32, 32, a, 14, 22, 6.0f);
    }
}

// Entry borders (16 x 16): the last row of a column closes at the bottom;
// the left column's rows keep a line on their right edge.
void Square1(Canvas& aCanvas)
{
    aCanvas.FillRect(0, 14, 16, 2, kLine);
}

void Square3(Canvas& aCanvas)
{
    aCanvas.FillRect(14, 0, 2, 16, kLine);
}

void Square4(Canvas& aCanvas)
{
    aCanvas.FillRect(14, 0, 2, 16, kLine);
    aCanvas.FillRect(0, 14, 16, 2, kLine);
}

} // namespace

bool MenuIcons::Write(const std::filesystem::path& aResources, std::string& aError)
{
    using Draw = std::function<void(Canvas&)>;
    // The first part of each pair goes into the file name, so CityMap ends up in
    // MainMenu_CityMap.png; a new icon needs a function and an entry here.
    const std::pair<std::string_view, Draw> icons[] = {
        {"CityMap", CityMap},           {"Garage", Garage},       {"FindDealer", FindDealer},
        {"DownloadHub", DownloadHub},   {"Shopcraft", Shopcraft}, {"EnterTransferCode", EnterTransferCode},
        {"FeedbackForm", FeedbackForm},
    };
    const std::pair<std::string_view, Draw> borders[] = {
        {"Square_1", Square1}, {"Square_3", Square3}, {"Square_4", Square4}};
    for (const auto& [name, draw] : icons) {
        if (!WriteDrawing(aResources / ICONS / ("MainMenu_" + std::string(name) + ".png"), SIZE, draw, aError)) {
            return false;
        }
    }
    for (const auto& [name, draw] : borders) {
        if (!WriteDrawing(aResources / MISC / (std::string(name) + ".png"), 16, draw, aError)) {
            return false;
        }
    }
    // Reached only after the icons and borders were written, so the result stands for the whole
    // set.
    return WriteDrawing(aResources / AppIcons::FOLDER / "settings.png", AppIcons::SIZE, Settings, aError);
}

bool MenuIcons::WriteSegmentIcons(const std::filesystem::path& aResources, const std::vector<std::string>& aShortNames,
                                  std::string& aError)
{
    const std::filesystem::path folder = aResources / SEGMENT_ICONS;
    constexpr float kCentre = SIZE / 2.0f;
    // An empty list writes nothing and still succeeds. The position alone decides the spoke count,
    // so reordering the names changes which picture each one gets.
    for (std::size_t i = 0; i < aShortNames.size(); ++i) {
        Canvas canvas(SIZE, SIZE, kClear);
        Circle(canvas, kCentre, kCentre, 26.0f, kStroke);
        canvas.FillCircle(kCentre, kCentre, 6.0f, kWhite);
        // One spoke per place, so no two segments look alike.
        const std::size_t spokes = i + 1;
        for (std::size_t k = 0; k < spokes; ++k) {
            // Subtracting a quarter turn makes the first spoke point up. With four spokes the
            // angles are -90, 0, 90 and 180 degrees.
            const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(spokes) - kPi / 2.0f;
            Ray(canvas, kCentre, kCentre, a, 8.0f, 24.0f, 3.0f);
        }
        if (!canvas.WritePNG(folder / ("segmentIcon_" + aShortNames[i] + ".png"), aError)) {
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
