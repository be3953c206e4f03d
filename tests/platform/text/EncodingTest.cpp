/*
 * Checks the text helpers for hex, Base64, percent escapes and ASCII case, mostly with tables of
 * input and expected output. Encoders and decoders are tested against fixed texts, and Base64 is
 * also taken there and back. The tables lean on the edges: NUL bytes, bytes beyond ASCII, the
 * characters next to each range, and malformed input, which Base64 refuses as a whole while
 * percent decoding passes it through.
 */
#include "platform/text/Ascii.h"
#include "platform/text/Base64.h"
#include "platform/text/Hex.h"
#include "platform/text/Percent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(EncodingTest, HexEncodesEveryByteHighNibbleFirst)
{
    // The length is given because the first byte is NUL; without it the string would be empty.
    const std::string bytes("\x00\x0F\xA5\xFF", 4);
    EXPECT_EQ(Text::HexEncode(bytes), "000fa5ff");
    EXPECT_EQ(Text::HexEncode(bytes, Text::HexCase::Upper), "000FA5FF");
    EXPECT_EQ(Text::HexEncode(""), "");
    EXPECT_TRUE(Text::IsHex("09afAF"));
    EXPECT_TRUE(Text::IsHex("abc")) << "digits, not bytes: an odd count is hex too";
    EXPECT_FALSE(Text::IsHex(""));
    EXPECT_FALSE(Text::IsHex("0g"));
    EXPECT_FALSE(Text::IsHex("12 34"));
}

TEST(EncodingTest, HexValueKnowsTheDigitsAndNothingNextToThem)
{
    const std::string digits = "0123456789abcdefABCDEF";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The capitals sit at index 16 to 21 and repeat the values 10 to 15, hence the 6 taken
        // off: "A" at 16 gives 10.
        EXPECT_EQ(Text::HexValue(digits[i]), static_cast<int>(i < 16 ? i : i - 6)) << digits[i];
    }
    // The neighbours of each range in ASCII, NUL and a byte of UTF-8.
    const std::string others("/:`g@G \0\xC3", 9);
    for (const char other : others) {
        // Cast to unsigned char first, so a failure reports the byte C3 as 195 and not as a
        // negative number.
        EXPECT_EQ(Text::HexValue(other), -1) << static_cast<int>(static_cast<unsigned char>(other));
    }
}

// The vectors of RFC 4648, section 10, both ways.
TEST(EncodingTest, Base64OfTheStandardsVectorsBothWays)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Text::Base64Encode(bytes), text);
        EXPECT_EQ(Text::Base64Decode(text), std::optional<std::string>(bytes)) << text;
    }
}

TEST(EncodingTest, Base64OfEveryByteInBothAlphabets)
{
    std::string all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<char>(i));
    }
    // 256 bytes are 85 groups of three and one byte over, so the standard text ends in two padding
    // characters. That makes the check for "=" in the URL text below a real one.
    const std::string standard = Text::Base64Encode(all);
    const std::string url = Text::Base64Encode(all, Text::Base64Alphabet::Url);
    EXPECT_NE(standard.find('+'), std::string::npos);
    EXPECT_NE(standard.find('/'), std::string::npos);
    EXPECT_EQ(url.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(url,
              "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0-P0BBQkNERUZHSElK"
              "S0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn-AgYKDhIWGh4iJiouMjY6PkJGSk5SV"
              "lpeYmZqbnJ2en6ChoqOkpaanqKmqq6ytrq-wsbKztLW2t7i5uru8vb6_wMHCw8TFxsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t_g"
              "4eLj5OXm5-jp6uvs7e7v8PHy8_T19vf4-fr7_P3-_w");
    EXPECT_EQ(Text::Base64Decode(standard), std::optional<std::string>(all));
    EXPECT_EQ(Text::Base64Decode(url, Text::Base64Alphabet::Url), std::optional<std::string>(all));
    // Without padding a URL text ends where its bytes do.
    EXPECT_EQ(Text::Base64Encode("\xfb\xff", Text::Base64Alphabet::Url), "-_8");
    // The bits of FB FF split into 111110, 111111 and 1111, the last filled up with zeros: 62, 63
    // and 60, which are "-", "_" and "8" in the URL alphabet.
    EXPECT_EQ(Text::Base64Decode("-_8", Text::Base64Alphabet::Url), std::optional<std::string>("\xfb\xff"));
}

TEST(EncodingTest, WhatIsNoBase64OfTheAlphabetDecodesToNothing)
{
    struct Case {
        const char* Input;
        Text::Base64Alphabet Alphabet;
        const char* Why;
    };
    // The standard alphabet insists on full padding and the URL alphabet on none. A single digit
    // carries 6 bits, too few for a byte, so "A" fails, and so does "Zm9vY" with one digit after a
    // full group. Nothing is returned for the good part of a bad text.
    const Case cases[] = {
        {"Zg=", Text::Base64Alphabet::Standard, "short of its padding"},
        {"Zg", Text::Base64Alphabet::Standard, "no padding"},
        {"Z===", Text::Base64Alphabet::Standard, "three padding characters"},
        {"====", Text::Base64Alphabet::Standard, "padding alone"},
        {"Zm9v====", Text::Base64Alphabet::Standard, "a group of padding"},
        {"Zg==Zg==", Text::Base64Alphabet::Standard, "padding inside"},
        {"Z=g=", Text::Base64Alphabet::Standard, "padding between digits"},
        {"Zm 9v", Text::Base64Alphabet::Standard, "a blank inside"},
        {"Zm9v\n", Text::Base64Alphabet::Standard, "a line break at the end"},
        {"Zm-v", Text::Base64Alphabet::Standard, "a digit of the URL alphabet"},
        {"Zm_v", Text::Base64Alphabet::Standard, "a digit of the URL alphabet"},
        {"Zm9\xC3", Text::Base64Alphabet::Standard, "a byte beyond ASCII"},
        {"+/8AAQ", Text::Base64Alphabet::Url, "digits of the standard alphabet"},
        {"Zg==", Text::Base64Alphabet::Url, "padding"},
        {"A", Text::Base64Alphabet::Url, "one digit, no whole byte"},
        {"Zm9vY", Text::Base64Alphabet::Url, "a digit left over"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::Base64Decode(c.Input, c.Alphabet), std::nullopt) << c.Input << ": " << c.Why;
    }
    // Empty input is valid and decodes to an empty string, which differs from the nullopt of a
    // failure.
    EXPECT_EQ(Text::Base64Decode("", Text::Base64Alphabet::Url), std::optional<std::string>(""));
    // Bits of the last digit beyond the last byte are not looked at.
    EXPECT_EQ(Text::Base64Decode("Zh=="), std::optional<std::string>("f"));
}

TEST(EncodingTest, PercentDecodingUndoesEncodingAndKeepsBrokenEscapes)
{
    // An escape that is cut short or has no hex digits stays as written, and decoding goes on
    // behind it: "%zz%41" gives "%zzA". Hex digits count in either case.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a%20b%26c%3Dd", "a b&c=d"},
        {"%c3%A9", "\xC3\xA9"},
        {"%2e%2E%2F", "../"},
        {"n%00l", std::string("n\0l", 3)},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%41", "%zzA"},
        {"", ""},
    };
    for (const auto& [encoded, decoded] : cases) {
        EXPECT_EQ(Text::PercentDecode(encoded), decoded) << encoded;
    }
}

TEST(EncodingTest, PercentEncodingKeepsEachCallersBytes)
{
    struct Case {
        std::string Text;
        std::string Unreserved;
        std::string FileName;
    };
    // The tilde is where the two sets differ in this table: Unreserved keeps it and FileName
    // escapes it. Slashes are escaped in both, so "../x" comes out as a single path segment.
    // Letters beyond ASCII are escaped byte by byte, with capital hex digits.
    const std::vector<Case> cases = {
        {"Az09-_.", "Az09-_.", "Az09-_."},
        {"~", "~", "%7E"},
        {"a b&c=d", "a%20b%26c%3Dd", "a%20b%26c%3Dd"},
        {"../x/y\\z", "..%2Fx%2Fy%5Cz", "..%2Fx%2Fy%5Cz"},
        {std::string("n\0l", 3), "n%00l", "n%00l"},
        {"\xC3\xA9", "%C3%A9", "%C3%A9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::PercentEncode(c.Text, Text::PercentKeep::Unreserved), c.Unreserved) << c.Text;
        EXPECT_EQ(Text::PercentEncode(c.Text, Text::PercentKeep::FileName), c.FileName) << c.Text;
    }
}

TEST(EncodingTest, ChangesTheCaseOfAsciiLettersOnly)
{
    // These are std::string and not C strings because one row has a NUL in the middle, and the
    // letter after it must change as well.
    struct Case {
        std::string Text;
        std::string Lower;
        std::string Upper;
    };
    const std::vector<Case> cases = {
        {"", "", ""},
        {"VN700-Black \xC3\x89", "vn700-black \xC3\x89", "VN700-BLACK \xC3\x89"},
        {"Front light \xC3\xA9", "front light \xC3\xA9", "FRONT LIGHT \xC3\xA9"},
        // The neighbours of A-Z and a-z stay: @ [ ` {
        {"@AZ[`az{", "@az[`az{", "@AZ[`AZ{"},
        {std::string("a\0B", 3), std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::ToLowerAscii(c.Text), c.Lower) << c.Text;
        EXPECT_EQ(Text::ToUpperAscii(c.Text), c.Upper) << c.Text;
    }
    EXPECT_EQ(Text::ToLowerAscii('Q'), 'q');
    // A lone byte beyond ASCII comes back unchanged; as a signed char it is negative, so it must
    // not be used as a table index unconverted.
    EXPECT_EQ(Text::ToUpperAscii('\xE9'), '\xE9');
}

TEST(EncodingTest, ComparesIgnoringTheCaseOfAsciiLettersOnly)
{
    struct Case {
        const char* Left;
        const char* Right;
        bool Equal;
    };
    // "[" is 5B and "{" is 7B, so a comparison that just ignored the bit 20 would call them equal.
    // The same bit separates 89 from A9 in the last row. Only pairs that are letters may match
    // this way.
    const Case cases[] = {
        {"", "", true},
        {"HTTPS", "https", true},
        {"Frame.Prefab", "frame.prefab", true},
        {"https", "http", false},
        {"[", "{", false}, // one bit apart, as a letter's two cases are
        {"@", "`", false},
        {"\xC3\x89", "\xC3\xA9", false}, // É and é: no ASCII letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::EqualsIgnoringAsciiCase(c.Left, c.Right), c.Equal) << c.Left << " / " << c.Right;
    }
}

} // namespace
