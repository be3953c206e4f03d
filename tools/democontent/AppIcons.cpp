/*
 * Draws the app's small button icons as white shapes on clear ground and saves each as a PNG. Each
 * icon has one drawing function, and Write pairs it with a file name and hands it a fresh canvas.
 * The functions use fixed pixel positions for a 64 by 64 picture, with y growing downwards, so a
 * change of SIZE does not scale them.
 */
#include "tools/democontent/AppIcons.h"

#include "tools/democontent/Canvas.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <utility>

namespace DemoContent {

namespace {

const Render::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Canvas weights the ground's colour by its alpha, so this black never darkens an edge: a half
// covered pixel becomes pure white with alpha 0.5.
const Render::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kStroke = 5.0f;

void Back(Canvas& aCanvas)
{
    aCanvas.Line(44, 32, 20, 32, kStroke, kWhite);
    aCanvas.Line(20, 32, 32, 18, kStroke, kWhite);
    aCanvas.Line(20, 32, 32, 46, kStroke, kWhite);
}

void Menu(Canvas& aCanvas)
{
    for (float y : {20.0f, 32.0f, 44.0f}) {
        aCanvas.Line(16, y, 48, y, kStroke, kWhite);
    }
}

void Login(Canvas& aCanvas)
{
    aCanvas.FillCircle(32, 22, 9, kWhite);
    aCanvas.FillRoundRect(16, 36, 32, 16, 7, kWhite);
}

void Overview(Canvas& aCanvas)
{
    // Tiles of 13 cover 16 to 29 and 35 to 48, which leaves a gap of 6 and a margin of 16 on each
    // side.
    for (float x : {16.0f, 35.0f}) {
        for (float y : {16.0f, 35.0f}) {
            aCanvas.FillRoundRect(x, y, 13, 13, 2, kWhite);
        }
    }
}

void Compare(Canvas& aCanvas)
{
    // Both bars end at y 50 (28 + 22 and 16 + 34), so they stand on one line.
    aCanvas.FillRect(18, 28, 8, 22, kWhite);
    aCanvas.FillRect(38, 16, 8, 34, kWhite);
}

void Logout(Canvas& aCanvas)
{
    aCanvas.StrokeRect(14, 16, 20, 32, 4, kWhite);
    aCanvas.Line(28, 32, 50, 32, kStroke, kWhite);
    aCanvas.Line(50, 32, 42, 24, kStroke, kWhite);
    aCanvas.Line(50, 32, 42, 40, kStroke, kWhite);
}

void Language(Canvas& aCanvas)
{
    // A globe: the outline, the equator and a meridian.
    constexpr int kSegments = 48;
    // Each step is 7.5 degrees; the last one ends at i + 1 = 48, a full turn, which closes the
    // curve.
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSegments;
        aCanvas.Line(32 + 18 * std::cos(a0), 32 + 18 * std::sin(a0), 32 + 18 * std::cos(a1), 32 + 18 * std::sin(a1),
                     3.5f, kWhite);
        aCanvas.Line(32 + 8 * std::cos(a0), 32 + 18 * std::sin(a0), 32 + 8 * std::cos(a1), 32 + 18 * std::sin(a1), 3.0f,
                     kWhite);
    }
    aCanvas.Line(14, 32, 50, 32, 3.0f, kWhite);
}

void Close(Canvas& aCanvas)
{
    aCanvas.Line(18, 18, 46, 46, kStroke, kWhite);
    aCanvas.Line(46, 18, 18, 46, kStroke, kWhite);
}

} // namespace

// Stops at the first icon that fails, with aError filled by WritePNG; icons saved before it stay
// on disk.
bool AppIcons::Write(const std::filesystem::path& aResources, std::string& aError)
{
    const std::pair<std::string_view, std::function<void(Canvas&)>> icons[] = {
        {"back", Back},       {"menu", Menu},     {"login", Login},       {"overview", Overview},
        {"compare", Compare}, {"logout", Logout}, {"language", Language}, {"close", Close},
    };
    const std::filesystem::path folder = aResources / FOLDER;
    for (const auto& [name, draw] : icons) {
        Canvas canvas(SIZE, SIZE, kClear);
        draw(canvas);
        if (!canvas.WritePNG(folder / (std::string(name) + ".png"), aError)) {
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
