#pragma once

#include "platform/ui/Font.h"
#include "platform/engine/Rect.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The names templates give the anchors.
inline constexpr std::pair<const char*, TextAnchor> kTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Device pixels per canvas unit; glyphs are rasterised at that density.
    float pixelsPerUnit = 1.0f;
    Engine::Rect rect; // the text's own rectangle, in its local units
    // Lines scrolled off above the rectangle (a field following its caret).
    int firstLine = 0;
};

// One glyph quad in the rectangle's units; uv in atlas pixels (row 0 at the top).
struct GlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 atlasMin{0.0f};
    glm::vec2 atlasMax{0.0f};
    int cluster = 0;      // the index of its first character in the decoded text
    bool colour = false;  // a colour glyph: drawn untinted
    bool missing = false; // the box of a character no face has
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    int lineCount = 0;           // lines shown
    int totalLineCount = 0;      // lines before truncation
    int firstLine = 0;           // the first line shown
    std::vector<int> lineStarts; // each line's first character in the decoded text
    float width = 0.0f;          // widest shown line, units
    float height = 0.0f;         // height of the shown block, units
    int fontSizeUsed = 0;
    std::uint64_t atlasGeneration = 0;
};

// Lays a text out in a rectangle: each paragraph shaped by the font (with
// its fallback faces), lines broken at '\n' and, when wrapping, at word
// boundaries (spaces, a hyphen or dash inside a compound, a zero-width
// space, between ideographs; never at a no-break space), aligned, optionally
// truncated to the lines that fit and optionally shrunk to fit (best fit).
// A word wider than the box is never split: it runs on whole past the box
// (the layout's width says so), and best fit shrinks the text until every
// word fits.
class TextGenerator {
public:
    static TextLayout Generate(const std::string& aText, const TextGenerationSettings& aSettings);
    // Width of the text on one line per explicit break, at the set size.
    static float GetPreferredWidth(const std::string& aText, const TextGenerationSettings& aSettings);
    // Height of the wrapped text at the rectangle's width, at the set size.
    static float GetPreferredHeight(const std::string& aText, const TextGenerationSettings& aSettings);

    // Code points to lay out: broken bytes show as U+FFFD, '\r' is dropped.
    static std::u32string DecodeUtf8(const std::string& aText);
};

} // namespace UI
