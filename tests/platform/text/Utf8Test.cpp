/*
 * Checks UTF-8 decoding and encoding with literal bytes and code points. One table feeds the
 * strict decoder, the validity check and the lossy decoder, so the three cannot disagree about
 * which input is well formed. The encoder has its own test, which ends with a round trip.
 */
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    const char* Name;
    std::string Bytes;
    // Holds nullopt where strict decoding must refuse the whole text; IsValid is expected to be
    // true exactly when this has a value.
    std::optional<std::u32string> Strict;
    // A cut-off but so far valid sequence gives one U+FFFD, as E2 82 does. In E0 80 AF the 80 may
    // not follow E0, so each byte gives its own, three in all.
    std::u32string Lossy;
};

TEST(Utf8Test, DecodesOnlyWellFormedText)
{
    const std::vector<Utf8Case> cases = {
        {"ascii", "Az09", U"Az09", U"Az09"},
        {"empty", "", U"", U""},
        {"two bytes", "\xC3\xA9", U"\u00E9", U"\u00E9"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x8F\x8D", U"\U0001F3CD", U"\U0001F3CD"},
        {"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", U"\U0010FFFF"},
        {"overlong NUL",
         "a\xC0\x80"
         "b",
         std::nullopt,
         U"a\uFFFD\uFFFD"
         "b"},
        {"overlong slash", "\xE0\x80\xAF", std::nullopt, U"\uFFFD\uFFFD\uFFFD"},
        {"lone surrogate", "\xED\xA0\x80", std::nullopt, U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut off", "x\xE2\x82", std::nullopt, U"x\uFFFD"},
        {"stray continuation",
         "\x80"
         "a",
         std::nullopt,
         U"\uFFFD"
         "a"},
        {"invalid lead", "\xFF", std::nullopt, U"\uFFFD"},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(Text::Utf8::Decode(c.Bytes), c.Strict) << c.Name;
        EXPECT_EQ(Text::Utf8::IsValid(c.Bytes), c.Strict.has_value()) << c.Name;
        EXPECT_EQ(Text::Utf8::DecodeLossy(c.Bytes), c.Lossy) << c.Name;
    }
}

TEST(Utf8Test, EncodesCodePointsAndReplacesTheImpossible)
{
    EXPECT_EQ(Text::Utf8::Encode(U"a\u00E9\u20AC\U0001F3CD"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8F\x8D");
    // Built from numbers because a U"" literal cannot name a surrogate or a value above U+10FFFF.
    // Each becomes EF BF BD, the encoding of U+FFFD.
    const std::u32string impossible = {char32_t{0xD800}, char32_t{0x110000}};
    EXPECT_EQ(Text::Utf8::Encode(impossible), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Text::Utf8::Encode(*Text::Utf8::Decode("\xF0\x9F\x8F\x8D x")), "\xF0\x9F\x8F\x8D x");
}

} // namespace
