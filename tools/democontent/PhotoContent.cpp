/*
 * Bakes the colour filters into PNG files and draws the badges for shared pictures. ApplyFilter is
 * the one definition of each look: WriteTable samples it over a colour grid and Filtered runs a
 * sample picture through it, so look-up strips and thumbnails agree as long as both go through it.
 * Write handles the segments one by one, then the badges, and gives up at the first failure,
 * leaving earlier files in place.
 */
#include "tools/democontent/PhotoContent.h"

#include "tools/democontent/Canvas.h"
#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/SegmentTheme.h"

#include "platform/os/Files.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace DemoContent {

namespace {

namespace fs = std::filesystem;
using Render::Color;

float Clamp(float aValue)
{
    return std::clamp(aValue, 0.0f, 1.0f);
}

// The weights add up to 1, so white stays 1 and a grey keeps its value.
float Luma(const Color& aColour)
{
    return 0.299f * aColour.r + 0.587f * aColour.g + 0.114f * aColour.b;
}

// A gentle S curve around the middle grey.
float Contrast(float aValue, float aAmount)
{
    // A straight line through 0.5, cut off at 0 and 1: with an amount of 1.2, 0.45 becomes 0.44
    // and 0.05 becomes 0.
    return Clamp(0.5f + (aValue - 0.5f) * aAmount);
}

// Called before each file is written; on failure the folder's path is put in front of the reason.
bool EnsureParent(const fs::path& aFile, std::string& aError)
{
    if (!Os::EnsureFolder(aFile.parent_path(), &aError)) {
        aError = aFile.parent_path().string() + ": " + aError;
        return false;
    }
    return true;
}

// Samples one filter at 16 steps per channel, 4096 colours in all, and lays them out as a strip of
// 256 by 16 pixels.
bool WriteTable(const fs::path& aFile, int aFilter, std::string& aError)
{
    constexpr int n = PhotoContent::TABLE_SIZE;
    auto strip = Render::Texture2D::Create(n * n, n, Render::TextureFormat::RGBA32, false);
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(n * n * n));
    // Texture rows count from the bottom: row g holds green g.
    for (int g = 0; g < n; ++g) {
        for (int b = 0; b < n; ++b) {
            for (int r = 0; r < n; ++r) {
                // Dividing by n - 1 rather than n makes the samples reach both ends, 0 and 1.
                const float step = 1.0f / static_cast<float>(n - 1);
                const Color graded =
                    PhotoContent::ApplyFilter(aFilter, Color(static_cast<float>(r) * step, static_cast<float>(g) * step,
                                                             static_cast<float>(b) * step, 1.0f));
                // Blue picks the slice and red the column in it: red 15, green 0, blue 1 lands at
                // index 31, the last pixel of the second slice in the bottom row. The grading
                // reads the strip by this layout, so both have to change together.
                pixels[static_cast<std::size_t>(g * n * n + b * n + r)] =
                    Render::Color32(static_cast<std::uint8_t>(std::lround(graded.r * 255.0f)),
                                    static_cast<std::uint8_t>(std::lround(graded.g * 255.0f)),
                                    static_cast<std::uint8_t>(std::lround(graded.b * 255.0f)), 255);
            }
        }
    }
    strip->SetPixels32(pixels);
    const std::vector<std::uint8_t> png = strip->EncodeToPNG();
    // The file is tried only once its folder exists; either failure gets the file's path in front.
    if (!EnsureParent(aFile, aError) ||
        !Os::WriteFileAtomic(aFile, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &aError)) {
        aError = aFile.string() + ": " + aError;
        return false;
    }
    return true;
}

// A showroom scene in the segment's colours: wall, floor, a light and a
// simple two-wheeler, so that each filter's look reads at thumbnail size.
Canvas SamplePicture(const SegmentTheme& aTheme)
{
    const float s = PhotoContent::THUMBNAIL_SIZE;
    Canvas canvas(PhotoContent::THUMBNAIL_SIZE, PhotoContent::THUMBNAIL_SIZE);
    canvas.VerticalGradient(aTheme.Wall, Color(aTheme.Wall.r * 0.6f, aTheme.Wall.g * 0.6f, aTheme.Wall.b * 0.6f, 1.0f));
    canvas.FillRect(0.0f, s * 0.68f, s, s * 0.32f, aTheme.Floor);
    canvas.FillCircle(s * 0.75f, s * 0.22f, s * 0.12f, Color(1.0f, 0.95f, 0.8f, 0.9f));
    const Color tyre(0.08f, 0.08f, 0.08f, 1.0f);
    // Tyres go first and the lighter hubs over them; the body and the two lines follow and cover
    // what they cross. All sizes are fractions of the side, except the line width.
    canvas.FillCircle(s * 0.3f, s * 0.7f, s * 0.13f, tyre);
    canvas.FillCircle(s * 0.72f, s * 0.7f, s * 0.13f, tyre);
    canvas.FillCircle(s * 0.3f, s * 0.7f, s * 0.06f, Color(0.7f, 0.7f, 0.7f, 1.0f));
    canvas.FillCircle(s * 0.72f, s * 0.7f, s * 0.06f, Color(0.7f, 0.7f, 0.7f, 1.0f));
    canvas.FillRoundRect(s * 0.32f, s * 0.48f, s * 0.36f, s * 0.12f, s * 0.05f, aTheme.Accent);
    canvas.Line(s * 0.3f, s * 0.7f, s * 0.45f, s * 0.52f, 4.0f, Color(0.85f, 0.85f, 0.85f, 1.0f));
    canvas.Line(s * 0.72f, s * 0.7f, s * 0.64f, s * 0.44f, 4.0f, Color(0.85f, 0.85f, 0.85f, 1.0f));
    return canvas;
}

Canvas Filtered(const Canvas& aPicture, int aFilter)
{
    Canvas out(aPicture.GetWidth(), aPicture.GetHeight());
    for (int y = 0; y < aPicture.GetHeight(); ++y) {
        for (int x = 0; x < aPicture.GetWidth(); ++x) {
            const Color source = aPicture.Get(x, y);
            Color graded = PhotoContent::ApplyFilter(aFilter, source);
            // ApplyFilter returns an opaque colour, so the picture's own alpha is put back.
            graded.a = source.a;
            out.Blend(x, y, graded);
        }
    }
    return out;
}

// A word on a rounded badge, dark and light enough to read on any picture.
Canvas Badge(Fonts& aFonts, const std::string& aTop, const std::string& aWord, int aWidth, int aHeight,
             const Color& aFill)
{
    Canvas canvas(aWidth, aHeight);
    const float w = static_cast<float>(aWidth);
    const float h = static_cast<float>(aHeight);
    canvas.FillRoundRect(0.0f, 0.0f, w, h, h * 0.22f, aFill);
    // A lone word may be larger: 55 on a badge 110 high, while below a top line it gets 37 on one
    // 90 high.
    const int wordSize = aTop.empty() ? static_cast<int>(h * 0.5f) : static_cast<int>(h * 0.42f);
    // The measured width centres the word, so it must be taken at the size used for drawing.
    const float wordWidth = aFonts.Bold.Measure(aWord, wordSize);
    if (aTop.empty()) {
        aFonts.Bold.Draw(canvas, aWord, (w - wordWidth) * 0.5f, h * 0.68f, wordSize, Color(1.0f, 1.0f, 1.0f, 1.0f));
        return canvas;
    }
    const int topSize = static_cast<int>(h * 0.22f);
    const float topWidth = aFonts.Regular.Measure(aTop, topSize);
    aFonts.Regular.Draw(canvas, aTop, (w - topWidth) * 0.5f, h * 0.36f, topSize, Color(1.0f, 1.0f, 1.0f, 0.9f));
    aFonts.Bold.Draw(canvas, aWord, (w - wordWidth) * 0.5f, h * 0.8f, wordSize, Color(1.0f, 1.0f, 1.0f, 1.0f));
    return canvas;
}

} // namespace

// Expects channels from 0 to 1 and keeps them there, which the conversion to bytes in WriteTable
// relies on. The incoming alpha is ignored.
Render::Color PhotoContent::ApplyFilter(int aFilter, const Render::Color& aColour)
{
    const Color& c = aColour;
    switch (aFilter) {
    case 1: // warm
        // Black is lifted to 0.05, 0.02, 0 and white drops to 0.82 in blue, which tints both ends.
        return {Clamp(c.r * 1.08f + 0.05f), Clamp(c.g * 1.0f + 0.02f), Clamp(c.b * 0.82f), 1.0f};
    case 2: { // black and white, a little contrast
        const float grey = Contrast(Luma(c), 1.15f);
        return {grey, grey, grey, 1.0f};
    }
    case 3: { // faded sepia
        const float r = c.r * 0.393f + c.g * 0.769f + c.b * 0.189f;
        const float g = c.r * 0.349f + c.g * 0.686f + c.b * 0.168f;
        const float b = c.r * 0.272f + c.g * 0.534f + c.b * 0.131f;
        // The scaling by 0.85 plus an offset lifts black to 0.08, 0.06, 0.05; white would reach
        // about 1.23 in red and is clamped to 1.
        return {Clamp(0.08f + r * 0.85f), Clamp(0.06f + g * 0.85f), Clamp(0.05f + b * 0.85f), 1.0f};
    }
    case 4: // cool and crisp
        // Blue is clamped before the contrast step, so its boost cannot push the input beyond 1.
        return {Contrast(c.r * 0.9f, 1.2f), Contrast(c.g * 0.98f, 1.2f), Contrast(Clamp(c.b * 1.1f + 0.04f), 1.2f),
                1.0f};
    // Filter 0 and any unknown number pass the colour through.
    default:
        return {c.r, c.g, c.b, 1.0f};
    }
}

bool PhotoContent::Write(const fs::path& aResources, const std::vector<CatalogueSegment>& aSegments, Fonts& aFonts,
                         std::string& aError)
{
    for (const CatalogueSegment& segment : aSegments) {
        const fs::path root = aResources / "Segments" / segment.Name / "Resources";
        // One table fewer than there are filters, since the original needs no grading: table 0
        // holds filter 1, the warm one.
        for (int table = 0; table < FILTER_COUNT - 1; ++table) {
            // Filter i + 1 grades through table i.
            if (!WriteTable(root / "PhotoFilterPresets" / ("filter_" + std::to_string(table) + ".png"), table + 1,
                            aError)) {
                return false;
            }
        }
        // Drawn once per segment and filtered five times, so the thumbnails differ in nothing but
        // the filter.
        const Canvas sample = SamplePicture(ThemeOfSegment(segment.Name));
        for (int filter = 0; filter < FILTER_COUNT; ++filter) {
            const fs::path file = root / "UI" / "Filters" / ("filter" + std::to_string(filter) + ".png");
            if (!EnsureParent(file, aError) || !Filtered(sample, filter).WritePNG(file, aError)) {
                return false;
            }
        }
    }
    const fs::path share = aResources / "UI" / "Share";
    // All three badges are drawn while this array is built, before the first is written. An empty
    // top line selects the layout with a single word.
    const struct {
        const char* file;
        Canvas badge;
    } badges[] = {
        {"appLogo.png", Badge(aFonts, "", "BIKELOFT", 360, 110, Color(0.1f, 0.12f, 0.16f, 0.85f))},
        {"appleLogo.png", Badge(aFonts, "GET IT FOR", "iOS", 240, 90, Color(0.05f, 0.05f, 0.05f, 0.85f))},
        {"googleLogo.png", Badge(aFonts, "GET IT FOR", "ANDROID", 240, 90, Color(0.05f, 0.05f, 0.05f, 0.85f))},
    };
    for (const auto& badge : badges) {
        const fs::path file = share / badge.file;
        if (!EnsureParent(file, aError) || !badge.badge.WritePNG(file, aError)) {
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
