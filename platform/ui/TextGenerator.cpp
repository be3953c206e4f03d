/*
 * Turns UTF-8 text and settings into positioned glyph quads, or into a preferred size. Generate
 * decodes the text, picks a font size by search when best fit is on, breaks it into lines with
 * BreakLines, and then places the shown lines in the rectangle. Line breaking and placement work
 * in device pixels with y pointing up; results are divided by pixelsPerUnit on the way out. The
 * font's glyph atlas is shared state that can change during shaping, so Generate checks its
 * generation and may lay the text out a second time.
 */
#include "platform/ui/TextGenerator.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace UI {

namespace {

// Character positions index the whole decoded text. The glyph range covers the full paragraph, so
// wrapped lines of one paragraph share it and the reader must pick its own glyphs by cluster.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;        // one past the last character drawn
    float width = 0.0f;         // pixels, trailing spaces left out
    std::size_t glyphBegin = 0; // the paragraph's shaped glyphs
    std::size_t glyphEnd = 0;
};

// The outcome of breaking the text at one font size, with all lengths in device pixels.
struct Pass {
    std::vector<Line> lines;
    std::vector<ShapedGlyph> glyphs;
    FontMetrics metrics;
    int pixelSize = 1;
    float widest = 0.0f;
};

// No-break and zero-width spaces are left out on purpose of the break rules: what counts here is
// trimmed at line ends and allows a break after it.
bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Characters that keep their neighbours on the same line.
bool IsNoBreak(char32_t c)
{
    return c == U'\u00A0' || c == U'\u2011' || c == U'\u202F' || c == U'\u2060' || c == U'\uFEFF';
}

// A line may end after these when a word follows (a compound word's hyphen,
// a zero-width space, a dash or a slash).
bool BreaksAfter(char32_t c)
{
    return c == U'-' || c == U'\u2010' || c == U'\u2012' || c == U'\u2013' || c == U'\u2014' || c == U'\u200B' ||
           c == U'/';
}

// Ideographic scripts break between any two characters.
bool IsIdeographic(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that closes what stands before it: never the first of a line.
bool IsClosing(char32_t c)
{
    switch (c) {
    case U'.':
    case U',':
    case U';':
    case U':':
    case U'!':
    case U'?':
    case U')':
    case U']':
    case U'}':
    case U'\u3001':
    case U'\u3002':
    case U'\uFF0C':
    case U'\uFF0E':
    case U'\uFF09':
    case U'\uFF01':
    case U'\uFF1F':
    case U'\u300D':
    case U'\u300F':
    case U'\u30FC':
        return true;
    default:
        return false;
    }
}

// Whether a line may start at aText[aAt] (the character before it in the
// same paragraph, from aParagraph on): after spaces, after a hyphen or dash
// inside a word, and around ideographs; never inside a word otherwise.
bool CanBreakBefore(const std::u32string& aText, std::size_t aParagraph, std::size_t aAt)
{
    // Needs aAt to be at least 1; the wrapping loop asks only once the line already holds a
    // character.
    const char32_t before = aText[aAt - 1];
    const char32_t at = aText[aAt];
    // Tested first so that it overrides the rules below: a full stop after an ideograph stays on
    // the ideograph's line.
    if (IsNoBreak(before) || IsNoBreak(at) || IsClosing(at)) {
        return false;
    }
    if (IsSpace(before)) {
        return true;
    }
    // In "well-known" a line may start at 'k', because 'l' precedes the hyphen. In "a -5" it may
    // not start at '5', because a space does. The distance test also keeps the look two characters
    // back inside the paragraph.
    if (BreaksAfter(before)) {
        // "-5" or " - " keep to what follows: the hyphen must end a word.
        return before == U'\u200B' || (aAt >= aParagraph + 2 && !IsSpace(aText[aAt - 2]));
    }
    return IsIdeographic(before) || IsIdeographic(at);
}

int PixelSize(int aFontSize, float aPixelsPerUnit)
{
    // Rounds to whole pixels, halves upwards: size 15 at 1.5 pixels per unit gives 23. Size 0
    // still gives 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(aFontSize) * aPixelsPerUnit)));
}

// Shapes the text paragraph by paragraph and cuts it into lines, greedily when aWrap is set. The
// caller must supply a font and a positive pixelsPerUnit. The rectangle's height and the first
// line play no part here.
Pass BreakLines(const std::u32string& aText, const TextGenerationSettings& aSettings, int aFontSize, bool aWrap)
{
    Pass pass;
    Font& font = *aSettings.font;
    const FontStyle style = aSettings.fontStyle;
    pass.pixelSize = PixelSize(aFontSize, aSettings.pixelsPerUnit);
    pass.metrics = font.GetMetrics(pass.pixelSize, style);
    const float maxWidth = aSettings.rect.width * aSettings.pixelsPerUnit;

    // Each character's share of the shaped width: a cluster's advance goes to
    // its first character; the others of the cluster are not break points.
    std::vector<float> advances(aText.size(), 0.0f);
    // Marks where a cluster begins, so that a ligature or a letter with its combining marks is not
    // torn across two lines.
    std::vector<bool> clusterStart(aText.size(), false);
    std::size_t glyphBegin = 0;

    // Trailing spaces are not counted, so they neither widen the block nor shift centred and
    // right-aligned lines.
    auto measure = [&](std::size_t aBegin, std::size_t aEnd) {
        while (aEnd > aBegin && IsSpace(aText[aEnd - 1])) {
            --aEnd;
        }
        float width = 0.0f;
        for (std::size_t i = aBegin; i < aEnd; ++i) {
            width += advances[i];
        }
        return width;
    };
    // Reads glyphBegin by reference and takes the current glyph count as the end, so a paragraph
    // must be shaped completely before its first line is pushed.
    auto push = [&](std::size_t aBegin, std::size_t aEnd) {
        const float width = measure(aBegin, aEnd);
        while (aEnd > aBegin && IsSpace(aText[aEnd - 1])) {
            --aEnd;
        }
        Line line{aBegin, aEnd, width, glyphBegin, pass.glyphs.size()};
        pass.widest = std::max(pass.widest, line.width);
        pass.lines.push_back(line);
    };

    std::size_t paragraph = 0;
    // The "<=" gives a final '\n' an empty line after it: "a\n" yields two lines. An empty text
    // yields one, which Generate counts as none.
    while (paragraph <= aText.size()) {
        std::size_t paragraphEnd = aText.find(U'\n', paragraph);
        if (paragraphEnd == std::u32string::npos) {
            paragraphEnd = aText.size();
        }
        glyphBegin = pass.glyphs.size();
        for (ShapedGlyph& glyph : font.Shape(aText, paragraph, paragraphEnd, pass.pixelSize, style)) {
            // Added up because several glyphs can belong to one cluster, such as a base letter and
            // a separate mark.
            advances[glyph.cluster] += glyph.advance;
            clusterStart[glyph.cluster] = true;
            pass.glyphs.push_back(glyph);
        }
        if (!aWrap) {
            push(paragraph, paragraphEnd);
        } else {
            // A line ends at the last break opportunity that fits; a word
            // wider than the box has none and runs on whole.
            std::size_t lineBegin = paragraph;
            std::size_t lastBreak = std::u32string::npos;
            // It also guarantees progress. After a wrap the scan restarts at the break itself;
            // were that position accepted again, a character wider than the box would push empty
            // lines forever.
            bool lineHasWord = false; // leading spaces give no line of their own
            float width = 0.0f;
            std::size_t i = paragraph;
            while (i < paragraphEnd) {
                const float advance = advances[i];
                // Spaces never cause a wrap, so they may hang past the edge, but their width
                // counts once a word follows.
                if (IsSpace(aText[i])) {
                    width += advance;
                    ++i;
                    continue;
                }
                if (lineHasWord && clusterStart[i] && CanBreakBefore(aText, paragraph, i)) {
                    lastBreak = i;
                }
                // With characters 10 wide and a box of 50, "aaa bbb" records a break at index 4
                // and reaches 50 after the first 'b'. The second would make 60, so "aaa" is pushed
                // with width 30 and the scan goes back to index 4. The small tolerance absorbs
                // rounding in the summed advances.
                if (width + advance > maxWidth + 0.01f && lastBreak != std::u32string::npos) {
                    push(lineBegin, lastBreak);
                    lineBegin = lastBreak;
                    lastBreak = std::u32string::npos;
                    lineHasWord = false;
                    width = 0.0f;
                    i = lineBegin;
                    continue;
                }
                lineHasWord = true;
                width += advance;
                ++i;
            }
            // Pushes the rest of the paragraph, which is also how an empty paragraph gets its
            // line.
            push(lineBegin, paragraphEnd);
        }
        paragraph = paragraphEnd + 1;
    }
    return pass;
}

// The first line takes ascender to descender, the latter negative below the baseline; each further
// line adds one line step. With 12, -4, a line height of 18 and spacing 1, three lines take 16 +
// 36 = 52.
float BlockHeight(const Pass& aPass, int aLines, float aLineSpacing)
{
    if (aLines <= 0) {
        return 0.0f;
    }
    return (aPass.metrics.ascender - aPass.metrics.descender) +
           static_cast<float>(aLines - 1) * aPass.metrics.lineHeight * aLineSpacing;
}

// Counts whole lines from the top, with half a pixel of slack: with line heights as above, a
// height of 40 holds two lines (34) but not three (52). The result can be 0, and then a truncated
// text shows nothing.
int LinesThatFit(const Pass& aPass, float aHeightPixels, float aLineSpacing)
{
    int count = 0;
    while (count < static_cast<int>(aPass.lines.size()) &&
           BlockHeight(aPass, count + 1, aLineSpacing) <= aHeightPixels + 0.5f) {
        ++count;
    }
    return count;
}

// Tests the whole text, including lines scrolled off above, so scrolling does not change the
// best-fit size.
bool Fits(const Pass& aPass, const TextGenerationSettings& aSettings)
{
    const float ppu = aSettings.pixelsPerUnit;
    if (BlockHeight(aPass, static_cast<int>(aPass.lines.size()), aSettings.lineSpacing) >
        aSettings.rect.height * ppu + 0.5f) {
        return false;
    }
    // Wrapped lines are as wide as their longest word: a word wider than the
    // box does not fit either.
    return aPass.widest <= aSettings.rect.width * ppu + 0.5f;
}

} // namespace

std::u32string TextGenerator::DecodeUtf8(const std::string& aText)
{
    // The leading "::" reaches the global Text namespace and not the class UI::Text.
    std::u32string result = ::Text::Utf8::DecodeLossy(aText);
    // Makes "\r\n" a single line break. Cluster and line indices count characters after this
    // removal.
    std::erase(result, U'\r');
    return result;
}

TextLayout TextGenerator::Generate(const std::string& aText, const TextGenerationSettings& aSettings)
{
    TextLayout layout;
    if (!aSettings.font) {
        return layout;
    }
    const std::u32string text = DecodeUtf8(aText);
    const bool wrap = aSettings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Later steps divide by this value, so zero or less is replaced by 1.
    const float ppu = aSettings.pixelsPerUnit > 0.0f ? aSettings.pixelsPerUnit : 1.0f;
    TextGenerationSettings settings = aSettings;
    settings.pixelsPerUnit = ppu;

    int fontSize = settings.fontSize;
    // Binary search for the largest size that fits; the set fontSize is ignored. For 10 to 40 it
    // tries 25 first, then 33 if that fits or 17 if not, and needs at most five layouts. The
    // search starts from the minimum as its answer, so that size is used even when nothing fits.
    if (settings.resizeTextForBestFit) {
        int low = std::max(1, settings.resizeTextMinSize);
        int high = std::max(low, settings.resizeTextMaxSize);
        fontSize = low;
        while (low <= high) {
            const int mid = (low + high) / 2;
            if (Fits(BreakLines(text, settings, mid, wrap), settings)) {
                fontSize = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
    }

    // Rasterising can refill a full atlas; one more pass then sees stable positions.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Font& font = *settings.font;
        // Read before shaping, so that any atlas change caused by this pass shows up in the
        // comparison at the end.
        const std::uint64_t generation = font.GetAtlasGeneration();
        const Pass pass = BreakLines(text, settings, fontSize, wrap);
        // Discards the quads of a first attempt, whose atlas positions may be stale.
        layout = TextLayout{};
        layout.fontSizeUsed = fontSize;
        layout.totalLineCount = static_cast<int>(text.empty() ? 0 : pass.lines.size());
        // Keeps at least one line in view: a first line of 9 in a text of 5 lines becomes 4. The
        // inner max keeps the range valid when there are no lines.
        const int first = std::clamp(settings.firstLine, 0, std::max(0, layout.totalLineCount - 1));
        int shown = layout.totalLineCount - first;
        if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
            shown = std::min(shown, LinesThatFit(pass, settings.rect.height * ppu, settings.lineSpacing));
        }
        layout.firstLine = first;
        layout.lineCount = shown;
        const float blockHeight = BlockHeight(pass, shown, settings.lineSpacing);
        layout.height = blockHeight / ppu;

        const Engine::Rect& rect = settings.rect;
        // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving
        // column 2 and row 1.
        const int anchor = static_cast<int>(settings.alignment);
        const int column = anchor % 3;
        const int row = anchor / 3;
        const float rectTop = (rect.y + rect.height) * ppu;
        float blockTop = rectTop;
        // A block taller than the rectangle sticks out evenly at both ends when centred, and above
        // the top when aligned to the bottom.
        if (row == 1) {
            blockTop = (rect.y + rect.height * 0.5f) * ppu + blockHeight * 0.5f;
        } else if (row == 2) {
            blockTop = rect.y * ppu + blockHeight;
        }
        // Covers the hidden lines too, so a caller can map a character to its line even when that
        // line is scrolled off or truncated.
        for (int i = 0; i < layout.totalLineCount; ++i) {
            layout.lineStarts.push_back(static_cast<int>(pass.lines[static_cast<std::size_t>(i)].begin));
        }
        for (int i = 0; i < shown; ++i) {
            const Line& line = pass.lines[static_cast<std::size_t>(first + i)];
            layout.width = std::max(layout.width, line.width / ppu);
            // Whole-pixel baselines keep the glyph bitmaps from being blurred vertically.
            const float baseline = std::round(blockTop - pass.metrics.ascender -
                                              static_cast<float>(i) * pass.metrics.lineHeight * settings.lineSpacing);
            float pen = rect.x * ppu;
            if (column == 1) {
                pen = (rect.x + rect.width * 0.5f) * ppu - line.width * 0.5f;
            } else if (column == 2) {
                pen = (rect.x + rect.width) * ppu - line.width;
            }
            pen = std::round(pen);
            for (std::size_t k = line.glyphBegin; k < line.glyphEnd; ++k) {
                const ShapedGlyph& shaped = pass.glyphs[k];
                // Skips glyphs of the paragraph's other lines and of trimmed trailing spaces
                // before the pen moves, so they leave no gap.
                if (shaped.cluster < line.begin || shaped.cluster >= line.end) {
                    continue;
                }
                const GlyphInfo& glyph = shaped.glyph;
                // A glyph without a bitmap, such as a space, gives no quad but still advances the
                // pen below.
                if (glyph.width > 0 && glyph.height > 0) {
                    GlyphQuad quad;
                    const float left = pen + shaped.offsetX + static_cast<float>(glyph.bearingX);
                    // The vertical bearing runs from the baseline up to the bitmap's top edge, so
                    // the bottom edge lies one glyph height lower.
                    const float top = baseline + shaped.offsetY + static_cast<float>(glyph.bearingY);
                    quad.min = glm::vec2(left, top - static_cast<float>(glyph.height)) / ppu;
                    quad.max = glm::vec2(left + static_cast<float>(glyph.width), top) / ppu;
                    quad.atlasMin = glm::vec2(static_cast<float>(glyph.atlasX), static_cast<float>(glyph.atlasY));
                    quad.atlasMax =
                        quad.atlasMin + glm::vec2(static_cast<float>(glyph.width), static_cast<float>(glyph.height));
                    quad.cluster = static_cast<int>(shaped.cluster);
                    quad.colour = glyph.colour;
                    quad.missing = glyph.missing;
                    layout.quads.push_back(quad);
                }
                pen += shaped.advance;
            }
        }
        layout.atlasGeneration = font.GetAtlasGeneration();
        // An unchanged generation means the stored atlas positions still hold. After the second
        // attempt the layout is returned either way, with its generation for the caller to
        // compare.
        if (layout.atlasGeneration == generation) {
            break;
        }
    }
    return layout;
}

float TextGenerator::GetPreferredWidth(const std::string& aText, const TextGenerationSettings& aSettings)
{
    if (!aSettings.font || aText.empty()) {
        return 0.0f;
    }
    TextGenerationSettings settings = aSettings;
    if (settings.pixelsPerUnit <= 0.0f) {
        settings.pixelsPerUnit = 1.0f;
    }
    // Without wrapping the rectangle's width has no influence, so a layout can ask for this before
    // it has given the text a size.
    const Pass pass = BreakLines(DecodeUtf8(aText), settings, settings.fontSize, false);
    return pass.widest / settings.pixelsPerUnit;
}

float TextGenerator::GetPreferredHeight(const std::string& aText, const TextGenerationSettings& aSettings)
{
    if (!aSettings.font || aText.empty()) {
        return 0.0f;
    }
    TextGenerationSettings settings = aSettings;
    if (settings.pixelsPerUnit <= 0.0f) {
        settings.pixelsPerUnit = 1.0f;
    }
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const Pass pass = BreakLines(DecodeUtf8(aText), settings, settings.fontSize, wrap);
    // Counts every line, whatever the truncation mode or first line, and uses the set size even
    // when best fit is on.
    return BlockHeight(pass, static_cast<int>(pass.lines.size()), settings.lineSpacing) / settings.pixelsPerUnit;
}

} // namespace UI
