#include "UiFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextGenerator.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace UiTest {
namespace {

UI::TextGenerationSettings Settings(float aWidth, float aHeight, int aSize = 20)
{
    UI::TextGenerationSettings settings;
    settings.font = UI::Font::GetDefault();
    settings.fontSize = aSize;
    settings.rect = Engine::Rect{0, 0, aWidth, aHeight};
    return settings;
}

float Right(const UI::TextLayout& aLayout)
{
    float right = -1e9f;
    for (const auto& quad : aLayout.quads) {
        right = std::max(right, quad.max.x);
    }
    return right;
}

float Left(const UI::TextLayout& aLayout)
{
    float left = 1e9f;
    for (const auto& quad : aLayout.quads) {
        left = std::min(left, quad.min.x);
    }
    return left;
}

float Bottom(const UI::TextLayout& aLayout)
{
    float bottom = 1e9f;
    for (const auto& quad : aLayout.quads) {
        bottom = std::min(bottom, quad.min.y);
    }
    return bottom;
}

// How many pixels of a quad's atlas box are drawn (alpha above zero).
int InkedPixels(const UI::Font& aFont, const UI::GlyphQuad& aQuad)
{
    const auto& atlas = aFont.GetAtlasPixels();
    int inked = 0;
    for (int y = static_cast<int>(aQuad.atlasMin.y); y < static_cast<int>(aQuad.atlasMax.y); ++y) {
        for (int x = static_cast<int>(aQuad.atlasMin.x); x < static_cast<int>(aQuad.atlasMax.x); ++x) {
            inked +=
                atlas[(static_cast<std::size_t>(y) * UI::Font::kAtlasSize + static_cast<std::size_t>(x)) * 4 + 3] > 0;
        }
    }
    return inked;
}

TEST(TextGeneratorTest, TheDejaVuFontsStandInForEveryName)
{
    ASSERT_TRUE(UI::Font::GetDefault());
    auto regular = UI::Font::Load("Fonts/ProximaNova-Regular");
    auto bold = UI::Font::Load("Fonts/ProximaNova-Bold");
    ASSERT_TRUE(regular);
    ASSERT_TRUE(bold);
    EXPECT_EQ(UI::Font::Load("Fonts/ProximaNova-Regular"), regular);
    // The bold name draws wider glyphs than the regular one.
    const UI::GlyphInfo* regularM = regular->GetGlyph(U'M', 40, UI::FontStyle::Normal);
    const UI::GlyphInfo* boldM = bold->GetGlyph(U'M', 40, UI::FontStyle::Normal);
    ASSERT_TRUE(regularM && boldM);
    EXPECT_GT(boldM->advance, regularM->advance);
    const UI::FontMetrics metrics = regular->GetMetrics(20, UI::FontStyle::Normal);
    EXPECT_GT(metrics.ascender, 10.0f);
    EXPECT_LT(metrics.descender, 0.0f);
    EXPECT_GT(metrics.lineHeight, 20.0f);
}

// The shown lines of a layout of an ASCII text, trailing spaces left out.
std::vector<std::string> LinesOf(const std::string& aText, const UI::TextLayout& aLayout)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < aLayout.lineStarts.size(); ++i) {
        const auto begin = static_cast<std::size_t>(aLayout.lineStarts[i]);
        const std::size_t end =
            i + 1 < aLayout.lineStarts.size() ? static_cast<std::size_t>(aLayout.lineStarts[i + 1]) : aText.size();
        std::string line = aText.substr(begin, end - begin);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(TextGeneratorTest, WrapsAtWordBoundariesAndHonoursLineBreaks)
{
    auto settings = Settings(1000, 1000);
    const auto widthOf = [&](const char* aText) { return UI::TextGenerator::GetPreferredWidth(aText, settings); };
    const float word = widthOf("word");
    ASSERT_GT(word, 0.0f);

    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"word word word", widthOf("word word") + 1, {"word word", "word"}},
        {"word word word", word + 1, {"word", "word", "word"}},
        {"word word word", 2000, {"word word word"}},
        {"one\ntwo\n\nfour", 2000, {"one", "two", "", "four"}},
        {"", 2000, {}},
        // A compound breaks after its hyphen, or at the slash between two words.
        {"Rahmen-Set Gabel", widthOf("Rahmen-") + 1, {"Rahmen-", "Set", "Gabel"}},
        {"Stadt/Trekking", widthOf("Trekking") + 1, {"Stadt/", "Trekking"}},
        // A minus sign keeps to its number, closing punctuation to its word.
        {"Temp -5", widthOf("Temp -") + 1, {"Temp", "-5"}},
        {"word word.", widthOf("word word") + 1, {"word", "word."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = Settings(c.width, 1000);
        const UI::TextLayout layout = UI::TextGenerator::Generate(c.text, s);
        EXPECT_EQ(LinesOf(c.text, layout), c.lines);
        EXPECT_EQ(layout.totalLineCount, static_cast<int>(c.lines.size()));
        EXPECT_LE(layout.width, c.width + 0.5f);
    }
    // Overflow keeps one line however narrow the box.
    settings = Settings(10, 1000);
    settings.horizontalOverflow = UI::HorizontalWrapMode::Overflow;
    EXPECT_EQ(UI::TextGenerator::Generate("word word word", settings).totalLineCount, 1);
}

TEST(TextGeneratorTest, AWordWiderThanTheBoxIsNeverSplit)
{
    auto settings = Settings(1000, 1000);
    const float word = UI::TextGenerator::GetPreferredWidth("Bearbeiten", settings);
    const float half = UI::TextGenerator::GetPreferredWidth("Bearbeit", settings);

    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // In a box narrower than "Bearbeiten" the word runs on whole, on its own line.
    const Case cases[] = {
        {"Bearbeiten", {"Bearbeiten"}},
        {"a Bearbeiten b", {"a", "Bearbeiten", "b"}},
        {"Bearbeiten\u00a0X", {"Bearbeiten\u00a0X"}}, // a no-break space joins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = Settings(half, 1000);
        const UI::TextLayout layout = UI::TextGenerator::Generate(c.text, s);
        EXPECT_EQ(LinesOf(c.text, layout), c.lines);
        EXPECT_GE(layout.width, word - 0.5f);
        // Every glyph is drawn, none cut away.
        EXPECT_EQ(layout.quads.size(), UI::TextGenerator::Generate(c.text, Settings(2000, 1000)).quads.size());
    }

    // Best fit shrinks the text until the word fits whole, on one line.
    auto fit = Settings(half, 1000, 20);
    fit.resizeTextForBestFit = true;
    fit.resizeTextMinSize = 4;
    fit.resizeTextMaxSize = 20;
    UI::TextLayout layout = UI::TextGenerator::Generate("Bearbeiten", fit);
    EXPECT_LT(layout.fontSizeUsed, 20);
    EXPECT_EQ(layout.totalLineCount, 1);
    EXPECT_LE(layout.width, half + 0.5f);
    // Even where more lines would fit in height, the word is not split.
    layout = UI::TextGenerator::Generate("Vergleichen Bearbeiten", fit);
    EXPECT_EQ(LinesOf("Vergleichen Bearbeiten", layout).size(), 2u);
    EXPECT_LE(layout.width, half + 0.5f);
    // Where even the smallest size is too wide it stays whole at that size,
    // wider than its box.
    fit.resizeTextMinSize = 18;
    layout = UI::TextGenerator::Generate("Bearbeiten", fit);
    EXPECT_EQ(layout.fontSizeUsed, 18);
    EXPECT_EQ(layout.totalLineCount, 1);
    EXPECT_GT(layout.width, half + 0.5f);
}

TEST(TextGeneratorTest, TruncatesLinesThatDoNotFitUnlessOverflowing)
{
    auto settings = Settings(50, 1000);
    const float oneLine = UI::TextGenerator::GetPreferredHeight("a", settings);
    const float twoLines = UI::TextGenerator::GetPreferredHeight("a\nb", settings);
    settings.rect.height = twoLines + 1;
    UI::TextLayout layout = UI::TextGenerator::Generate("a\nb\nc\nd", settings);
    EXPECT_EQ(layout.totalLineCount, 4);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_NEAR(layout.height, twoLines, 0.01f);
    settings.verticalOverflow = UI::VerticalWrapMode::Overflow;
    layout = UI::TextGenerator::Generate("a\nb\nc\nd", settings);
    EXPECT_EQ(layout.lineCount, 4);
    // A box lower than one line shows nothing when truncating.
    settings.verticalOverflow = UI::VerticalWrapMode::Truncate;
    settings.rect.height = oneLine * 0.5f;
    EXPECT_EQ(UI::TextGenerator::Generate("a", settings).lineCount, 0);
}

TEST(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits)
{
    auto settings = Settings(300, 30);
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 10;
    settings.resizeTextMaxSize = 60;
    const UI::TextLayout layout = UI::TextGenerator::Generate("Hello world", settings);
    ASSERT_GT(layout.fontSizeUsed, 10);
    ASSERT_LT(layout.fontSizeUsed, 60);
    EXPECT_EQ(layout.lineCount, 1);
    // One size more would not fit any more.
    auto bigger = Settings(300, 30, layout.fontSizeUsed + 1);
    EXPECT_GT(UI::TextGenerator::GetPreferredHeight("Hello world", bigger), 30.5f);
    // A text that cannot fit stays at the minimum size.
    settings.rect.height = 2;
    EXPECT_EQ(UI::TextGenerator::Generate("Hello world", settings).fontSizeUsed, 10);
}

TEST(TextGeneratorTest, AlignsLinesAndBlocksInTheRectangle)
{
    auto settings = Settings(400, 200);
    settings.alignment = UI::TextAnchor::UpperLeft;
    const UI::TextLayout left = UI::TextGenerator::Generate("Mi", settings);
    settings.alignment = UI::TextAnchor::UpperRight;
    const UI::TextLayout right = UI::TextGenerator::Generate("Mi", settings);
    settings.alignment = UI::TextAnchor::LowerCenter;
    const UI::TextLayout lower = UI::TextGenerator::Generate("Mi", settings);
    EXPECT_LT(Left(left), 5.0f);
    EXPECT_GT(Right(right), 390.0f);
    EXPECT_LE(Right(right), 401.0f);
    const float centre = (Left(lower) + Right(lower)) * 0.5f;
    EXPECT_NEAR(centre, 200.0f, 3.0f);
    // The block sits on the bottom: glyphs start just above it.
    EXPECT_GE(Bottom(lower), -0.5f);
    EXPECT_LT(Bottom(lower), 10.0f);
}

TEST(TextGeneratorTest, DensityChangesPixelsNotUnits)
{
    auto settings = Settings(1000, 100);
    const float width1 = UI::TextGenerator::GetPreferredWidth("Configure your bike", settings);
    settings.pixelsPerUnit = 2.0f;
    const float width2 = UI::TextGenerator::GetPreferredWidth("Configure your bike", settings);
    EXPECT_NEAR(width1, width2, width1 * 0.03f);
}

TEST(TextGeneratorTest, Utf8RoundTripsAndReplacesBrokenBytes)
{
    const std::string text = "K\xC3\xA4se \xE2\x82\xAC 5";
    const std::u32string decoded = UI::TextGenerator::DecodeUtf8(text);
    EXPECT_EQ(decoded, U"K\u00e4se \u20ac 5");
    EXPECT_EQ(Text::Utf8::Encode(decoded), text);
    EXPECT_EQ(UI::TextGenerator::DecodeUtf8("a\xC3"), U"a\uFFFD");
    EXPECT_EQ(UI::TextGenerator::DecodeUtf8("a\xE2\x28\xA1"), U"a\uFFFD(\uFFFD");
}

TEST(TextGeneratorTest, AMissingFontFolderGivesNoFont)
{
    setenv("BIKELOFT_FONT_DIR", "/nonexistent/fonts", 1);
    auto font = UI::Font::Load("Fonts/NeverLoadedBefore");
    unsetenv("BIKELOFT_FONT_DIR");
    EXPECT_EQ(font, nullptr);
}

TEST(TextGeneratorTest, EveryScriptAndEmojiDrawsFromTheFallbackFaces)
{
    if (!HaveFallbackFonts()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    // A reviewer's comment, then a decomposed letter, Cyrillic, a Devanagari conjunct and Hebrew.
    const std::string comment = "Gr\u00f6\u00dfe \u00ab\u00f1\u00bb \u65e5\u672c\u8a9e \U0001F3CD "
                                "n\u0303 \u0417\u0434\u0440\u0430 \u0938\u094D\u0924 \u05E9\u05DC\u05D5\u05DD";
    auto settings = Settings(2000, 100, 24);
    const UI::TextLayout layout = UI::TextGenerator::Generate(comment, settings);
    const std::u32string text = UI::TextGenerator::DecodeUtf8(comment);
    auto& font = *settings.font;

    // Every character that is not a space starts a drawn glyph (or belongs to
    // one: the combining tilde, the Devanagari conjunct), none of them the box.
    std::set<int> drawn;
    for (const UI::GlyphQuad& quad : layout.quads) {
        SCOPED_TRACE(quad.cluster);
        EXPECT_FALSE(quad.missing);
        EXPECT_GT(quad.max.x - quad.min.x, 0.5f);
        EXPECT_GT(quad.max.y - quad.min.y, 0.5f);
        EXPECT_GT(InkedPixels(font, quad), 4);
        drawn.insert(quad.cluster);
    }
    const std::set<char32_t> joined = {U'\u0303', U'\u094D', U'\u0924'};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U' ' && !joined.count(text[i])) {
            EXPECT_TRUE(drawn.count(static_cast<int>(i)))
                << "character " << i << " U+" << std::hex << static_cast<unsigned>(text[i]) << " draws nothing";
        }
    }
    // The emoji is a colour bitmap about the line's height; letters are not.
    const std::size_t emoji = text.find(U'\U0001F3CD');
    int colourQuads = 0;
    for (const UI::GlyphQuad& quad : layout.quads) {
        if (quad.colour) {
            ++colourQuads;
            EXPECT_EQ(quad.cluster, static_cast<int>(emoji));
            const UI::FontMetrics metrics = font.GetMetrics(24, UI::FontStyle::Normal);
            EXPECT_NEAR(quad.max.y - quad.min.y, metrics.ascender - metrics.descender, 4.0f);
        }
    }
    EXPECT_EQ(colourQuads, 1);
    // Glyphs advance left to right through the line, nothing drawn twice in one place.
    float previousLeft = -1.0f;
    for (const UI::GlyphQuad& quad : layout.quads) {
        if (quad.cluster < static_cast<int>(text.find(U'\u05E9'))) { // Hebrew runs right to left
            EXPECT_GT(quad.min.x, previousLeft);
            previousLeft = quad.min.x;
        }
    }
}

TEST(TextGeneratorTest, ACharacterNoFaceHasDrawsABox)
{
    // A private-use character of plane 16: no font has it.
    const std::string text = "a\U0010FFFDb";
    auto settings = Settings(2000, 100, 20);
    const UI::TextLayout layout = UI::TextGenerator::Generate(text, settings);
    ASSERT_EQ(layout.quads.size(), 3u);
    EXPECT_FALSE(layout.quads[0].missing);
    EXPECT_TRUE(layout.quads[1].missing);
    EXPECT_FALSE(layout.quads[2].missing);
    EXPECT_GT(InkedPixels(*settings.font, layout.quads[1]), 10);
    // The box takes room: the b sits right of it.
    EXPECT_GT(layout.quads[2].min.x, layout.quads[1].max.x);
    // Control and format characters draw nothing rather than a box.
    const UI::TextLayout invisible = UI::TextGenerator::Generate("a\x01\u200B\u00ADb", settings);
    ASSERT_EQ(invisible.quads.size(), 2u);
    EXPECT_FALSE(invisible.quads[0].missing);
    EXPECT_FALSE(invisible.quads[1].missing);
}

TEST(TextGeneratorTest, WithoutTheFallbackFontsOtherScriptsDrawAsBoxes)
{
    setenv("BIKELOFT_FALLBACK_FONT_DIRS", "/nonexistent/fonts", 1);
    auto font = UI::Font::Load("Fonts/WithoutFallbacks");
    ASSERT_TRUE(font);
    auto settings = Settings(2000, 100, 20);
    settings.font = font;
    const UI::TextLayout layout = UI::TextGenerator::Generate("A\u65e5\u672c\U0001F3CD", settings);
    unsetenv("BIKELOFT_FALLBACK_FONT_DIRS");
    ASSERT_EQ(layout.quads.size(), 4u);
    EXPECT_FALSE(layout.quads[0].missing);
    for (std::size_t i = 1; i < layout.quads.size(); ++i) {
        EXPECT_TRUE(layout.quads[i].missing) << i;
        EXPECT_GT(InkedPixels(*font, layout.quads[i]), 10) << i;
    }
}

TEST(TextGeneratorTest, LatinLooksTheSameBesideOtherScripts)
{
    if (!HaveFallbackFonts()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    // Plain Latin is set glyph by glyph; beside CJK it is shaped, without
    // kerning or ligatures, so the same letters land on the same pixels.
    auto settings = Settings(2000, 100, 20);
    const UI::TextLayout plain = UI::TextGenerator::Generate("AVATAR To fly Wa", settings);
    const UI::TextLayout mixed = UI::TextGenerator::Generate("AVATAR To fly Wa\u65e5", settings);
    ASSERT_EQ(mixed.quads.size(), plain.quads.size() + 1);
    for (std::size_t i = 0; i < plain.quads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plain.quads[i].min, mixed.quads[i].min);
        EXPECT_EQ(plain.quads[i].max, mixed.quads[i].max);
    }
}

TEST(TextGeneratorTest, JoiningScriptsAreShaped)
{
    // Arabic letters take their joined forms inside a word: the middle beh is
    // a narrow connecting form, the isolated one is wider.
    auto settings = Settings(2000, 100, 30);
    const UI::TextLayout word = UI::TextGenerator::Generate("\u0628\u0628\u0628", settings);
    const UI::TextLayout alone = UI::TextGenerator::Generate("\u0628", settings);
    ASSERT_EQ(word.quads.size(), 3u);
    ASSERT_EQ(alone.quads.size(), 1u);
    for (const auto& quad : word.quads) {
        EXPECT_FALSE(quad.missing);
    }
    auto width = [](const UI::GlyphQuad& aQuad) { return aQuad.max.x - aQuad.min.x; };
    EXPECT_LT(width(word.quads[1]), width(alone.quads[0]));
}

TEST(TextGeneratorTest, TextWithoutSpacesWrapsBetweenCharacters)
{
    if (!HaveFallbackFonts()) {
        GTEST_SKIP() << "the Noto fonts are not installed";
    }
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "\u65e5\u672c";
    }
    auto settings = Settings(200, 1000, 20);
    const UI::TextLayout layout = UI::TextGenerator::Generate(text, settings);
    EXPECT_GT(layout.totalLineCount, 3);
    EXPECT_LE(layout.width, 200.5f);
    EXPECT_EQ(layout.quads.size(), 60u);
    EXPECT_LE(Right(layout), 200.5f);
}

TEST(TextGeneratorTest, TheFirstLineScrollsEarlierLinesAway)
{
    auto settings = Settings(200, 1000, 20);
    const float twoLines = UI::TextGenerator::GetPreferredHeight("a\nb", settings);
    settings.rect.height = twoLines + 1;
    settings.firstLine = 2;
    const UI::TextLayout layout = UI::TextGenerator::Generate("a\nb\nc\nd", settings);
    EXPECT_EQ(layout.totalLineCount, 4);
    EXPECT_EQ(layout.firstLine, 2);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.lineStarts, (std::vector<int>{0, 2, 4, 6}));
    ASSERT_EQ(layout.quads.size(), 2u);
    EXPECT_EQ(layout.quads[0].cluster, 4);
    EXPECT_EQ(layout.quads[1].cluster, 6);
    // c takes the top line's place.
    settings.firstLine = 0;
    const UI::TextLayout top = UI::TextGenerator::Generate("a\nb\nc\nd", settings);
    EXPECT_NEAR(layout.quads[0].max.y, top.quads[0].max.y, 3.0f);
    // Past the end it keeps the last line.
    settings.firstLine = 99;
    EXPECT_EQ(UI::TextGenerator::Generate("a\nb\nc\nd", settings).firstLine, 3);
}

} // namespace
} // namespace UiTest
