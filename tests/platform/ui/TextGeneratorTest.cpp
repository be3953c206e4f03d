#include "platform/ui/Font.h"
#include "platform/ui/TextGenerator.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

TEST(TextGeneratorTest, WrapsAtSpacesBreaksLongWordsAndHonoursLineBreaks)
{
    auto settings = Settings(1000, 1000);
    const float wordWidth = UI::TextGenerator::GetPreferredWidth("word", settings);
    const float twoWords = UI::TextGenerator::GetPreferredWidth("word word", settings);
    ASSERT_GT(wordWidth, 0.0f);

    struct Case {
        const char* text;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"word word word", twoWords + 1, 2},        {"word word word", wordWidth + 1, 3}, {"word word word", 2000, 1},
        {"wordwordwordword", wordWidth * 2 + 1, 2}, {"one\ntwo\n\nfour", 2000, 4},        {"", 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto s = Settings(c.width, 1000);
        const UI::TextLayout layout = UI::TextGenerator::Generate(c.text, s);
        EXPECT_EQ(layout.totalLineCount, c.lines);
        EXPECT_LE(layout.width, c.width + 0.5f);
    }
    // Overflow keeps one line however narrow the box.
    settings = Settings(10, 1000);
    settings.horizontalOverflow = UI::HorizontalWrapMode::Overflow;
    EXPECT_EQ(UI::TextGenerator::Generate("word word word", settings).totalLineCount, 1);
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

} // namespace
} // namespace UiTest
