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

TEST(EncodingTest, LowersOnlyAsciiLetters)
{
    EXPECT_EQ(Text::ToLowerAscii("VN700-Black \xC3\x89"), "vn700-black \xC3\x89");
}

} // namespace
