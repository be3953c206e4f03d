#include "platform/text/Ascii.h"
#include "platform/text/Hex.h"
#include "platform/text/Percent.h"

#include <gtest/gtest.h>

namespace {

TEST(EncodingTest, HexEncodesEveryByteHighNibbleFirst)
{
    const std::string bytes("\x00\x0F\xA5\xFF", 4);
    EXPECT_EQ(Text::HexEncode(bytes), "000fa5ff");
    EXPECT_EQ(Text::HexEncode(bytes, Text::HexCase::Upper), "000FA5FF");
    EXPECT_EQ(Text::HexEncode(""), "");
    EXPECT_TRUE(Text::IsHex("09afAF"));
    EXPECT_FALSE(Text::IsHex(""));
    EXPECT_FALSE(Text::IsHex("0g"));
}

TEST(EncodingTest, PercentDecodingUndoesEncodingAndKeepsBrokenEscapes)
{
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
    EXPECT_EQ(Text::ToLowerAscii("VN700-Black \xC3\x89"), "vn700-black \xC3\x89");
    EXPECT_EQ(Text::ToUpperAscii("Front light \xC3\xA9"), "FRONT LIGHT \xC3\xA9");
}

} // namespace
