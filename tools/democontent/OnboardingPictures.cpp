/*
 * Paints a fixed set of PNG files from flat shapes and ready-made bike renders. Write takes
 * showrooms in turn for the eight slide pictures, then makes the welcome bike from the first
 * showroom and last the three icons, each drawn by its own function on a 64 by 64 canvas. It stops
 * at the first file that fails, and those already written stay.
 */
#include "tools/democontent/OnboardingPictures.h"

#include "tools/democontent/Canvas.h"

#include "platform/render/Texture2D.h"

#include <cmath>
#include <string_view>

namespace DemoContent {

namespace {

const Render::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Render::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Linear blend: 0 gives aFrom and 1 gives aTo. The alpha of both is ignored and the result is
// opaque.
Render::Color Mix(const Render::Color& aFrom, const Render::Color& aTo, float aAmount)
{
    return {aFrom.r + (aTo.r - aFrom.r) * aAmount, aFrom.g + (aTo.g - aFrom.g) * aAmount,
            aFrom.b + (aTo.b - aFrom.b) * aAmount, 1.0f};
}

// Shapes are painted back to front, so the bike has to come last or the floor and the light would
// cover it.
Canvas DrawShowroom(const OnboardingPictures::Showroom& aRoom)
{
    const float w = OnboardingPictures::WIDTH;
    const float h = OnboardingPictures::HEIGHT;
    const Render::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    Canvas canvas(OnboardingPictures::WIDTH, OnboardingPictures::HEIGHT);
    canvas.VerticalGradient(Mix(aRoom.Theme.Wall, black, 0.55f), aRoom.Theme.Wall);
    // The floor, the trim line where it meets the wall, an accent band on the wall.
    const float horizon = h * 0.62f;
    canvas.FillRect(0.0f, horizon, w, h - horizon, Mix(aRoom.Theme.Floor, black, 0.25f));
    canvas.FillRect(0.0f, horizon - 6.0f, w, 6.0f, aRoom.Theme.Trim);
    canvas.FillRect(0.0f, h * 0.18f, w, 18.0f, aRoom.Theme.Accent);
    // The spotlight's pool on the floor, brightest in the middle.
    for (int ring = 0; ring < 14; ++ring) {
        // The radius shrinks from 280 to 46, so the centre collects all 14 faint layers and the
        // rim just one.
        canvas.FillCircle(w * 0.5f, horizon + 90.0f, 280.0f - 18.0f * static_cast<float>(ring),
                          {1.0f, 1.0f, 1.0f, 0.035f});
    }
    if (aRoom.Bike) {
        // With a height of 720 the horizon is at 446.4, so this box runs from 196.4 to 576.4 and
        // the bike straddles the line between wall and floor.
        canvas.DrawImage(*aRoom.Bike, 20.0f, horizon - 250.0f, w - 40.0f, 380.0f);
    }
    return canvas;
}

void Garage(Canvas& aCanvas)
{
    aCanvas.Line(10, 30, 32, 12, 5, kWhite);
    aCanvas.Line(32, 12, 54, 30, 5, kWhite);
    aCanvas.StrokeRect(16, 30, 32, 24, 5, kWhite);
    aCanvas.FillRect(24, 40, 16, 14, kWhite);
}

// A circular arrow: an open ring of segments with a head at its end.
void Sync(Canvas& aCanvas)
{
    constexpr float kPi = 3.14159265f;
    constexpr int kSegments = 20;
    // Drawing 17 of 20 segments leaves a gap of 54 degrees for the arrow head.
    for (int i = 0; i < kSegments - 3; ++i) {
        // Angles start at the top and run clockwise, hence sine for x and minus cosine for y.
        const float a0 = 2.0f * kPi * static_cast<float>(i) / kSegments;
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / kSegments;
        aCanvas.Line(32 + 20 * std::sin(a0), 32 - 20 * std::cos(a0), 32 + 20 * std::sin(a1), 32 - 20 * std::cos(a1), 5,
                     kWhite);
    }
    const float end = 2.0f * kPi * static_cast<float>(kSegments - 3) / kSegments;
    const float x = 32 + 20 * std::sin(end);
    const float y = 32 - 20 * std::cos(end);
    // The head points along the ring's direction at its end.
    const float dx = std::cos(end);
    // Together with dx this is the derivative of the ring's position, already of length one.
    const float dy = std::sin(end);
    // Each stroke runs back from the tip, turned about 40 degrees to either side.
    for (const float turn : {0.7f, -0.7f}) {
        const float wx = dx * std::cos(turn) - dy * std::sin(turn);
        const float wy = dx * std::sin(turn) + dy * std::cos(turn);
        aCanvas.Line(x, y, x - 11 * wx, y - 11 * wy, 4, kWhite);
    }
}

void Dealer(Canvas& aCanvas)
{
    aCanvas.FillCircle(32, 24, 16, kWhite);
    aCanvas.Line(20, 32, 32, 56, 6, kWhite);
    aCanvas.Line(44, 32, 32, 56, 6, kWhite);
    aCanvas.FillCircle(32, 24, 6, kClear);
}

} // namespace

bool OnboardingPictures::Write(const std::filesystem::path& aResources, const std::vector<Showroom>& aShowrooms,
                               std::string& aError)
{
    // The modulo and the front() calls below need at least one showroom.
    if (aShowrooms.empty()) {
        aError = "no showroom to draw the onboarding pictures from";
        return false;
    }
    const std::filesystem::path folder = aResources / FOLDER;
    // Each slide shows other showrooms: the city's first, then the next ones.
    const std::pair<std::string_view, int> sets[] = {{"city", 3}, {"showroom", 3}, {"configure", 2}};
    // Runs on across the slides and wraps: with five showrooms the city takes 0, 1, 2, the
    // showroom slide 3, 4, 0 and configure 1, 2.
    std::size_t next = 0;
    for (const auto& [name, count] : sets) {
        for (int n = 0; n < count; ++n) {
            const Showroom& room = aShowrooms[next++ % aShowrooms.size()];
            if (!DrawShowroom(room).WritePNG(folder / (std::string(name) + "_" + std::to_string(n) + ".png"), aError)) {
                return false;
            }
        }
    }
    // Without a bike the file is still written, as a blank canvas.
    Canvas bike(WIDTH, 400, kClear);
    if (aShowrooms.front().Bike) {
        bike.DrawImage(*aShowrooms.front().Bike, 0.0f, 0.0f, static_cast<float>(WIDTH), 400.0f);
    }
    if (!bike.WritePNG(folder / "welcome_bike.png", aError)) {
        return false;
    }
    const std::pair<std::string_view, void (*)(Canvas&)> icons[] = {
        {"icon_garage", Garage}, {"icon_sync", Sync}, {"icon_dealer", Dealer}};
    for (const auto& [name, draw] : icons) {
        Canvas canvas(64, 64, kClear);
        draw(canvas);
        if (!canvas.WritePNG(folder / (std::string(name) + ".png"), aError)) {
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
