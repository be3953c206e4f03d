/*
 * Paints the demo content's flat pictures in code, from a model or segment theme to a finished
 * Canvas returned by value. Each public function creates a canvas of fixed size and paints it back
 * to front, so the order of the draw calls decides what covers what. Names pass through SplitName,
 * and FitSize settles a font size before the text is measured again for centring. DrawScenery is
 * shared by both painting functions and works in fractions of the canvas, while the other
 * coordinates are pixels tied to the sizes given here. No state is kept between calls.
 */
#include "tools/democontent/ImageContent.h"

#include "platform/render/Texture2D.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace DemoContent {

namespace {

// "Vintaro 700 Heritage" -> ("VINTARO 700", "HERITAGE").
std::pair<std::string, std::string> SplitName(const std::string& aName)
{
    // Reading with >> drops leading, trailing and repeated spaces. The first two words form the
    // main part and all later ones the rest, so a name of one or two words leaves the rest empty.
    std::istringstream words(aName);
    std::vector<std::string> parts;
    for (std::string word; words >> word;)
        parts.push_back(word);
    std::string main;
    std::string rest;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string& target = i < 2 ? main : rest;
        if (!target.empty())
            target += ' ';
        target += parts[i];
    }
    return {Text::ToUpperAscii(main), Text::ToUpperAscii(rest)};
}

// The largest size up to aSize at which the text fits aWidth.
int FitSize(TextPainter& aPainter, const std::string& aText, float aWidth, int aSize)
{
    // Steps down one size at a time and stops at 8 even if the text is still too wide, so the
    // width is a target and not a guarantee. A start size of 8 or less comes back unchanged.
    int size = aSize;
    while (size > 8 && aPainter.Measure(aText, size) > aWidth)
        --size;
    return size;
}

// Linear blend of two colours: 0 gives aA, 1 gives aB. aT is not clamped.
Render::Color Mix(const Render::Color& aA, const Render::Color& aB, float aT)
{
    return aA + (aB - aA) * aT;
}

// Layers sky, far hills, near hills and road, in that order. Nothing here is random: the same
// Props, number and canvas size give the same picture.
void DrawScenery(Canvas& aCanvas, const SegmentTheme& aTheme, int aNumber)
{
    const int w = aCanvas.GetWidth();
    const int h = aCanvas.GetHeight();
    const bool desert = aTheme.Props == ShowroomProps::Dunes;
    const Render::Color sky = desert ? Render::Color(0.95f, 0.7f, 0.42f, 1) : Render::Color(0.45f, 0.65f, 0.9f, 1);
    const Render::Color haze = desert ? Render::Color(1.0f, 0.88f, 0.66f, 1) : Render::Color(0.85f, 0.9f, 0.95f, 1);
    aCanvas.VerticalGradient(sky, haze);
    // Hills or dunes along the horizon, a different skyline per picture.
    const Render::Color far = desert ? Render::Color(0.85f, 0.62f, 0.38f, 1) : Render::Color(0.42f, 0.5f, 0.62f, 1);
    const Render::Color near = desert ? Render::Color(0.8f, 0.6f, 0.36f, 1) : Render::Color(0.32f, 0.48f, 0.3f, 1);
    for (int layer = 0; layer < 2; ++layer) {
        const Render::Color colour = layer == 0 ? far : near;
        const float base = static_cast<float>(h) * (layer == 0 ? 0.58f : 0.7f);
        for (int x = 0; x < w; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(w);
            // The number shifts both sine waves, and the layer adds its own shift so the two
            // ridges don't run parallel. Picture 1 has phases 1.7 and 4.0, picture 2 has 3.4 and
            // 5.7.
            const float phase = static_cast<float>(aNumber) * 1.7f + static_cast<float>(layer) * 2.3f;
            const float height =
                (desert ? 0.06f : 0.14f) * static_cast<float>(h) *
                (0.6f + 0.4f * std::sin(u * 6.0f + phase) + 0.25f * std::sin(u * 17.0f + phase * 2.0f));
            // Fills the column from the skyline to the bottom edge, so the near layer hides the
            // far one's lower part. The factor in brackets above stays between -0.05 and 1.25: at
            // a height of 240 a green hill rises at most 42 pixels, and the near skyline sinks no
            // lower than about 170, above the road's edge at 192, so no sky shows between them.
            for (int y = static_cast<int>(base - height); y < h; ++y)
                aCanvas.Blend(x, y, colour);
        }
    }
    // The road or track the bike stands on.
    aCanvas.FillRect(0.0f, static_cast<float>(h) * 0.8f, static_cast<float>(w), static_cast<float>(h) * 0.2f,
                     desert ? Render::Color(0.9f, 0.75f, 0.5f, 1) : Render::Color(0.3f, 0.3f, 0.32f, 1));
    // Six lane dashes near the road's middle. The last starts at 0.90 of the width and ends at
    // 0.98, so none is cut off at the edge.
    if (!desert) {
        for (int i = 0; i < 6; ++i)
            aCanvas.FillRect(static_cast<float>(w) * (0.05f + 0.17f * static_cast<float>(i)),
                             static_cast<float>(h) * 0.895f, static_cast<float>(w) * 0.08f, 3.0f,
                             Render::Color(0.95f, 0.95f, 0.9f, 1));
    }
    (void)aTheme;
}

} // namespace

Canvas DrawLogo(Fonts& aFonts, const CatalogueModel& aModel, const SegmentTheme& aTheme, const std::string& aStyle)
{
    Canvas canvas(512, 128);
    const auto [main, rest] = SplitName(aModel.Name.empty() ? aModel.Code : aModel.Name);
    const bool share = aStyle == "share";
    const Render::Color ink = share ? Render::Color(1, 1, 1, 1) : Render::Color(0.1f, 0.1f, 0.12f, 1);
    const Render::Color outline = share ? Render::Color(0, 0, 0, 0.5f) : Render::Color(1, 1, 1, 0.85f);
    // A fitted name of 480 pixels leaves 16 on both sides when centred, or ends at 492 when it
    // starts at 12.
    const int size = FitSize(aFonts.Bold, main, 480.0f, 60);
    const float width = aFonts.Bold.Measure(main, size);
    const float x = aStyle == "left" ? 12.0f : (512.0f - width) * 0.5f;
    // With a second line the name moves up to make room: baseline 70, bar at 78 to 84, model line
    // at 110 of 128. Without one, the name sits lower, at 84.
    const float baseline = rest.empty() ? 84.0f : 70.0f;
    // An outline keeps the mark and its model line readable on light and
    // dark pictures alike.
    const auto outlined = [&](TextPainter& aFont, const std::string& aText, float aX, float aY, int aSize,
                              float aSlant) {
        // Eight copies shifted by two pixels form the rim. The ink copy has to come last or they
        // would cover it.
        for (int dx = -2; dx <= 2; dx += 2) {
            for (int dy = -2; dy <= 2; dy += 2) {
                if (dx != 0 || dy != 0)
                    aFont.Draw(canvas, aText, aX + static_cast<float>(dx), aY + static_cast<float>(dy), aSize, outline,
                               aSlant);
            }
        }
        aFont.Draw(canvas, aText, aX, aY, aSize, ink, aSlant);
    };
    outlined(aFonts.Bold, main, x, baseline, size, 0.18f);
    // The bar is as wide as a short name but stops at 200 pixels under a long one.
    const float barWidth = std::min(width, 200.0f);
    const float barX = aStyle == "left" ? x : (512.0f - barWidth) * 0.5f;
    canvas.FillRect(barX, baseline + 8.0f, barWidth, 6.0f, aTheme.Accent);
    if (!rest.empty()) {
        const int small = FitSize(aFonts.Regular, rest, 480.0f, 24);
        const float restWidth = aFonts.Regular.Measure(rest, small);
        const float restX = aStyle == "left" ? x : (512.0f - restWidth) * 0.5f;
        outlined(aFonts.Regular, rest, restX, baseline + 40.0f, small, 0.0f);
    }
    return canvas;
}

Canvas DrawSpecsScreen(Fonts& aFonts, const CatalogueModel& aModel, const SegmentTheme& aTheme,
                       const std::shared_ptr<Render::Texture2D>& aBikeImage)
{
    Canvas canvas(512, 288);
    canvas.VerticalGradient({0.02f, 0.04f, 0.1f, 1}, {0.05f, 0.1f, 0.2f, 1});
    const Render::Color grid(aTheme.Accent.r, aTheme.Accent.g, aTheme.Accent.b, 0.18f);
    for (int x = 0; x < 512; x += 32)
        canvas.FillRect(static_cast<float>(x), 0.0f, 1.0f, 288.0f, grid);
    for (int y = 0; y < 288; y += 32)
        canvas.FillRect(0.0f, static_cast<float>(y), 512.0f, 1.0f, grid);
    // Drawn after the grid so that the bike covers the lines. Without an image the left side shows
    // just the grid.
    if (aBikeImage)
        canvas.DrawImage(*aBikeImage, 8.0f, 40.0f, 300.0f, 220.0f);
    const auto [main, rest] = SplitName(aModel.Name.empty() ? aModel.Code : aModel.Name);
    // The text column starts at 312, so 190 pixels end at 502, inside the 512-pixel screen.
    const int size = FitSize(aFonts.Bold, main, 190.0f, 30);
    aFonts.Bold.Draw(canvas, main, 312.0f, 60.0f, size, {1, 1, 1, 1}, 0.15f);
    aFonts.Regular.Draw(canvas, rest, 312.0f, 88.0f, 18, {0.8f, 0.85f, 0.95f, 1});
    canvas.FillRect(312.0f, 100.0f, 170.0f, 4.0f, aTheme.Accent);
    const auto figure = [&](float aY, const std::string& aLabel, const std::string& aValue) {
        aFonts.Regular.Draw(canvas, aLabel, 312.0f, aY, 16, {0.65f, 0.72f, 0.85f, 1});
        aFonts.Bold.Draw(canvas, aValue, 312.0f, aY + 26.0f, 24, {1, 1, 1, 1});
    };
    // Power is rounded to whole kilowatts: 51.6 reads "52 kW".
    figure(140.0f, "POWER", std::to_string(static_cast<int>(std::lround(aModel.Power))) + " kW");
    // An engine size of zero or less marks an electric model, so label and value switch together;
    // both conditions must stay the same.
    figure(200.0f, aModel.EngineSize > 0 ? "ENGINE" : "DRIVE",
           aModel.EngineSize > 0 ? std::to_string(aModel.EngineSize) + " cc" : std::string("electric"));
    return canvas;
}

Canvas DrawPainting(const SegmentTheme& aTheme, int aNumber, const std::shared_ptr<Render::Texture2D>& aBikeImage)
{
    Canvas canvas(320, 240);
    DrawScenery(canvas, aTheme, aNumber);
    // The bike's box ends at 220, below the road's upper edge at 192, so it stands on the road and
    // not on the hills.
    if (aBikeImage)
        canvas.DrawImage(*aBikeImage, 20.0f, 70.0f, 280.0f, 150.0f);
    canvas.StrokeRect(0.0f, 0.0f, 320.0f, 240.0f, 8.0f, {0.96f, 0.95f, 0.92f, 1});
    return canvas;
}

Canvas DrawPartTile(Fonts& aFonts, const std::string& aTitle, const std::string& aCode, const SegmentTheme& aTheme)
{
    Canvas canvas(256, 256);
    const Render::Color light(0.93f, 0.94f, 0.95f, 1);
    canvas.FillRoundRect(16.0f, 16.0f, 224.0f, 224.0f, 28.0f, aTheme.Accent);
    canvas.FillRoundRect(16.0f, 16.0f, 224.0f, 180.0f, 28.0f, light);
    // Squares off the light panel's lower rounded corners, so the accent colour shows as a
    // straight-topped strip from 196 to 240, where the code is written.
    canvas.FillRect(16.0f, 150.0f, 224.0f, 46.0f, light);
    // Title words, up to three lines.
    std::istringstream words(aTitle);
    std::vector<std::string> lines;
    std::string line;
    for (std::string word; words >> word;) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        // A line breaks before the word that would push it past 200 pixels. A single word that is
        // too wide still gets its own line, and FitSize shrinks it below.
        if (!line.empty() && aFonts.Bold.Measure(candidate, 26) > 200.0f) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    if (lines.size() > 3)
        lines.resize(3);
    // Centres the block around 120 with 34 pixels between baselines: one line sits at 120, two at
    // 103 and 137, three at 86, 120 and 154.
    float y = 120.0f - 17.0f * static_cast<float>(lines.size() - 1);
    for (const std::string& text : lines) {
        const int size = FitSize(aFonts.Bold, text, 200.0f, 26);
        aFonts.Bold.Draw(canvas, text, 128.0f - aFonts.Bold.Measure(text, size) * 0.5f, y, size,
                         {0.12f, 0.12f, 0.14f, 1});
        y += 34.0f;
    }
    const int codeSize = FitSize(aFonts.Regular, aCode, 200.0f, 18);
    aFonts.Regular.Draw(canvas, aCode, 128.0f - aFonts.Regular.Measure(aCode, codeSize) * 0.5f, 226.0f, codeSize,
                        {1, 1, 1, 1});
    return canvas;
}

Canvas DrawShowroomScreen(Fonts& aFonts, const std::string& aSegmentTitle, const SegmentTheme& aTheme)
{
    Canvas canvas(512, 288);
    canvas.VerticalGradient({0.02f, 0.04f, 0.1f, 1}, {0.05f, 0.1f, 0.2f, 1});
    // Five parallel stripes, each leaning 160 pixels to the right from bottom to top. Odd ones are
    // mixed with 20 percent white to set them apart.
    for (int i = 0; i < 5; ++i)
        canvas.Line(-40.0f + 70.0f * static_cast<float>(i), 288.0f, 120.0f + 70.0f * static_cast<float>(i), 0.0f, 14.0f,
                    Mix(aTheme.Accent, {1, 1, 1, 1}, 0.2f * static_cast<float>(i % 2)));
    const std::string title = Text::ToUpperAscii(aSegmentTitle);
    const int size = FitSize(aFonts.Bold, title, 420.0f, 64);
    aFonts.Bold.Draw(canvas, title, 256.0f - aFonts.Bold.Measure(title, size) * 0.5f, 170.0f, size, {1, 1, 1, 1}, 0.2f);
    return canvas;
}

// Gives the same picture as DrawPainting without a bike image, for the same theme and number. A
// change to size or frame has to be made in both.
Canvas DrawShowroomPainting(const SegmentTheme& aTheme, int aNumber)
{
    Canvas canvas(320, 240);
    DrawScenery(canvas, aTheme, aNumber);
    canvas.StrokeRect(0.0f, 0.0f, 320.0f, 240.0f, 8.0f, {0.96f, 0.95f, 0.92f, 1});
    return canvas;
}

} // namespace DemoContent
