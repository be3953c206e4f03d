/*
 * Checks Base64 encoding and decoding against fixed vectors and a round trip, and that Decode
 * gives nullopt for malformed text.
 */
#include "src/utilities/encoding/Base64.h"

#include <gtest/gtest.h>

namespace {

// The test vectors of RFC 4648, section 10, both ways.
TEST(Base64, TheStandardsVectorsBothWays)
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
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), std::optional<std::string>(bytes)) << text;
    }
    // Every byte value, with the alphabet's last two characters.
    std::string all;
    // 256 bytes are 85 groups of three and one left over, so this text ends in padding too.
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    const std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), std::optional<std::string>(all));
}

TEST(Base64, WhatIsNoBase64DecodesToNothing)
{
    // Missing, surplus or misplaced padding, whitespace and the URL-safe characters '-' and '_'
    // are all refused, never skipped or repaired.
    for (const char* text :
         {"Zg=", "Zg", "Z===", "Zg==Zg==", "Z=g=", "Zm 9v", "Zm9v\n", "Zm-v", "Zm_v", "====", "Zm9v===="})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

} // namespace
