/*
 * Feeds tables of accepted and refused input to the e-mail and date checks, and compares MD5
 * digests and capitalised texts with fixed results. The functions under test are static and called
 * directly, so no engine runtime is needed here. The failure messages print the input, which
 * identifies the table row.
 */
#include "src/utilities/validation/DataValidationUtility.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/validation/MD5HashUtility.h"
#include "src/utilities/formatting/StringUtility.h"

#include <gtest/gtest.h>

#include <string>

TEST(DataValidationUtilityTest, EmailAddresses)
{
    // A domain may consist of four groups of digits, whatever their values, but three groups are
    // refused. The address ending in a line feed is there because the end anchor of many regular
    // expressions also matches before a final newline.
    const std::pair<const char*, bool> cases[] = {
        {"rider@example.com", true},
        {"first.last+tag@mail.example.de", true},
        {"o'neill@example.ie", true},
        {"j\xC3\xBCrgen@m\xC3\xBC"
         "nchen.de",
         true}, // Unicode word characters
        {"x_y-z@sub-domain.example.info", true},
        {"user@256.300.1.999", true}, // numbers are not checked
        {"two..dots@example.com", false},
        {".lead@example.com", false},
        {"trail.@example.com", false},
        {"user@example.comxx", false}, // last label of five letters
        {"user@example.c0m", false},   // digit in the last label
        {"user.example.com", false},
        {"user@localhost", false},
        {"user@@example.com", false},
        {"user@exa mple.com", false},
        {"user@example.com\n", false},
        {"us er@example.com", false},
        {"user@1.2.3", false},
        {"", false},
        {"\xFF@example.com", false}, // not UTF-8
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(DataValidationUtility::IsValidEmailAddress(std::string(text)), valid) << text;
    }
    EXPECT_FALSE(DataValidationUtility::IsValidEmailAddress(std::nullopt));
}

TEST(DataValidationUtilityTest, Dates)
{
    // Both years come from the clock, so the boundary does not age: a date in the current year is
    // refused and one in the year before is accepted.
    const std::string thisYear = std::to_string(DateTime::Now().GetYear());
    const std::string lastYear = std::to_string(DateTime::Now().GetYear() - 1);
    struct Case {
        std::string day, month, year;
        bool valid;
    };
    // February 29 passes in 1988, a leap year, and fails in 1990. Numbers may carry surrounding
    // spaces or a sign, even a minus for the year, but no fraction or letters.
    const Case cases[] = {
        {"31", "2", "1990", false},     {"29", "2", "1990", false},  {"29", "2", "1988", true},
        {"31", "4", "1990", false},     {"30", "4", "1990", true},   {"31", "12", "1990", true},
        {" 1 ", "+12", lastYear, true}, {"1", "1", thisYear, false}, {"0", "5", "1990", false},
        {"5", "13", "1990", false},     {"5", "5", "19x0", false},   {"", "5", "1990", false},
        {"5", "5", "-1990", true},      {"1.5", "5", "1990", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataValidationUtility::IsValidDate(c.day, c.month, c.year), c.valid)
            << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(MD5HashUtilityTest, DigestsAndChecks)
{
    EXPECT_EQ(MD5HashUtility::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5HashUtility::GetMD5Hash("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // UTF-8 bytes are hashed.
    EXPECT_EQ(MD5HashUtility::GetMD5Hash("\xC3\xA9").size(), 32u);
    // GetMD5Hash writes lower case, yet the check also accepts the digest in capitals.
    EXPECT_TRUE(MD5HashUtility::CheckMD5Hash("9E107D9D372BB6826BD81D3542A419D6",
                                             "The quick brown fox jumps over the lazy dog"));
    // Just the last digit differs, 7 instead of 6.
    EXPECT_FALSE(MD5HashUtility::CheckMD5Hash("9e107d9d372bb6826bd81d3542a419d7",
                                              "The quick brown fox jumps over the lazy dog"));
    // An empty digest is refused even for the empty text, whose real digest is the first one
    // above.
    EXPECT_FALSE(MD5HashUtility::CheckMD5Hash("", ""));
}

TEST(StringUtilityTest, Capitalisation)
{
    EXPECT_EQ(StringUtility::FirstLetterUppercase_Single("ROAD BIKE"), "Road bike");
    // Despite the name, the first letter is left as it is and the rest is lowered.
    EXPECT_EQ(StringUtility::FirstLetterUppercase_Single("lOWER"), "lower");
    EXPECT_EQ(StringUtility::FirstLetterUppercase_Single(""), "");
    // The case change works on whole characters: the first two-byte letter is kept, and the last
    // goes from C3 89 to C3 A9.
    EXPECT_EQ(StringUtility::FirstLetterUppercase_Single("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\xA9"); // ÉTÉ -> Été
    // Words are treated separately, and the spaces between them are kept, both of them here.
    EXPECT_EQ(StringUtility::FirstLetterUppercase_Multiple("ROAD  BIKE"), "Road  Bike");
    EXPECT_EQ(StringUtility::FirstLetterUppercase_Multiple(" A "), " A ");
}
