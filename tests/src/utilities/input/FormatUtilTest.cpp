/*
 * Pins down the exact texts made for sizes, prices and dates, and the dates read back from text,
 * under several cultures. The FormatUtil tests switch the current culture, which is shared state
 * that the fixture puts back after each test. The DateTimePattern tests at the end pass a
 * culture's format explicitly or read ISO text, and so run without the fixture. Failures show up
 * as values such as an empty text, a fallback date or an empty optional.
 */
#include "src/startup/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/formatting/DateTimePattern.h"
#include "src/utilities/formatting/FormatUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

class FormatUtilTest : public Engine::Testing::RuntimeTest {
protected:
    FormatUtilTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

    // SetCurrentCulture is static, so a culture chosen in one test would outlive it. Without this
    // reset, tests that expect "12.50" or "1.5 KB" would depend on the order in which they run.
    void TearDown() override
    {
        CultureInfo::SetCurrentCulture("en-US");
        RuntimeTest::TearDown();
    }
};

TEST_F(FormatUtilTest, BytesFollowTheUnitTable)
{
    struct Case {
        double bytes;
        bool roundUp;
        bool notAvailableAtZero;
        const char* expected;
    };
    // 1536 / 1024 = 1.5, which reads "2 KB" with roundUp and "1.5 KB" without; at most two
    // decimals are kept, so 1.255555 MB gives "1.26 MB". Zero is "N/A" or "0 B" depending on the
    // third argument. TB is the largest unit: 5 * 1024^5 bytes stay 5 * 1024 = 5120 TB.
    const Case cases[] = {
        {0, true, true, "N/A"},
        {-5, true, true, "N/A"},
        {0, true, false, "0 B"},
        {1023, true, true, "1023 B"},
        {1024, true, true, "1 KB"},
        {1536, true, true, "2 KB"},
        {1536, false, true, "1.5 KB"},
        // The unit is fixed before rounding: never "1 MB".
        {1048575, true, true, "1024 KB"},
        {1048575, false, true, "1024 KB"},
        {1048576.0 * 1.25, false, true, "1.25 MB"},
        {1048576.0 * 1.255555, false, true, "1.26 MB"},
        {5.0 * std::pow(1024.0, 5), true, true, "5120 TB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtil::BytesToString(c.bytes, c.roundUp, c.notAvailableAtZero), c.expected) << c.bytes;
    }
}

TEST_F(FormatUtilTest, BytesUseTheDecimalSeparatorOfTheCurrentCulture)
{
    ASSERT_TRUE(CultureInfo::SetCurrentCulture("de-DE"));
    EXPECT_EQ(FormatUtil::BytesToString(1536, false), "1,5 KB");
    // With the argument left out, roundUp applies, so no separator appears.
    EXPECT_EQ(FormatUtil::BytesToString(1536), "2 KB");
}

TEST_F(FormatUtilTest, PricesInTwoCultures)
{
    // Without a number format the price has two decimals in the current culture and no currency
    // sign. Passing a format adds that culture's sign and grouping, whatever the current culture
    // is. A price of zero gives "N/A" instead of an amount.
    EXPECT_EQ(FormatUtil::PriceToString(12.5f), "12.50");
    EXPECT_EQ(FormatUtil::PriceToString(0.0f, &CultureInfo::GetCultureInfo("de-DE")->NumberFormat), "N/A");
    EXPECT_EQ(FormatUtil::PriceToString(12345.5f, &CultureInfo::GetCultureInfo("en-US")->NumberFormat), "$12,345.50");
    EXPECT_EQ(FormatUtil::PriceToString(12345.5f, &CultureInfo::GetCultureInfo("de-DE")->NumberFormat),
              "12.345,50 \xE2\x82\xAC");
    ASSERT_TRUE(CultureInfo::SetCurrentCulture("de-DE"));
    EXPECT_EQ(FormatUtil::PriceToString(12.5f), "12,50");
}

TEST_F(FormatUtilTest, DatesWrittenInTheCurrentCulture)
{
    const DateTime date(2026, 12, 20, 9, 15, 42);
    EXPECT_EQ(FormatUtil::DateToString(date), "12/20/2026 09:15:42");
    EXPECT_EQ(FormatUtil::DateToString(date, "yyyy-MM-dd"), "2026-12-20");
    ASSERT_TRUE(CultureInfo::SetCurrentCulture("de-DE"));
    // The default pattern keeps its order; "/" becomes the culture's separator.
    EXPECT_EQ(FormatUtil::DateToString(date), "12.20.2026 09:15:42");
    // A single "d" stands for the culture's own short date, so here the day does come first,
    // unlike in the default pattern.
    EXPECT_EQ(FormatUtil::DateToString(date, "d"), "20.12.2026");
}

TEST_F(FormatUtilTest, InvalidDateFormatGivesEmptyText)
{
    // Neither format can be used: "Q" is no known pattern, and the second opens a quote that is
    // never closed. The result is empty as a whole, without the year that could already have been
    // written.
    const DateTime date(2026, 1, 2);
    EXPECT_EQ(FormatUtil::DateToString(date, "Q"), "");
    EXPECT_EQ(FormatUtil::DateToString(date, "yyyy 'open"), "");
}

TEST_F(FormatUtilTest, StoredDatesAreReadTheEnUsWayInAnyCulture)
{
    // A culture that puts the day first would take 20 as the month and fail; reading must not
    // follow it. Only the writing with "G" below does.
    ASSERT_TRUE(CultureInfo::SetCurrentCulture("fr-FR"));
    const DateTime date = FormatUtil::DateStringToDate(std::string("12/20/2026 09:15:42"));
    EXPECT_EQ(date, DateTime(2026, 12, 20, 9, 15, 42));
    EXPECT_EQ(date.GetKind(), DateTime::Kind::Unspecified);
    EXPECT_EQ(FormatUtil::DateToString(date, "G"), "20/12/2026 09:15:42");
}

TEST_F(FormatUtilTest, UnreadableOrAbsentDatesGiveTheFallback)
{
    // The fallback is computed as the code under test is expected to do it, since the conversion
    // from local time depends on the time zone of the machine. Its Utc kind also tells it apart
    // from a date that was read, which is Unspecified.
    const DateTime fallback = DateTime::MinValue().SpecifyKind(DateTime::Kind::Local).ToUniversalTime();
    EXPECT_EQ(FormatUtil::DateStringToDate(std::nullopt), fallback);
    // One fault per text: month 13, 30 February, a month of one digit, trailing text, wrong
    // separators, and nothing at all. The default pattern is matched strictly, so "1/20/2026"
    // needs a pattern of its own, like the one used below.
    const char* unreadable[] = {"13/01/2020 10:00:00",       "02/30/2020 10:00:00", "1/20/2026 09:15:42",
                                "12/20/2026 09:15:42 extra", "12-20-2026 09:15:42", ""};
    for (const char* text : unreadable) {
        const DateTime date = FormatUtil::DateStringToDate(std::string(text));
        EXPECT_EQ(date, fallback) << text;
        EXPECT_EQ(date.GetKind(), DateTime::Kind::Utc) << text;
    }
    EXPECT_EQ(FormatUtil::DateStringToDate(std::string("3/7/2021 1:05:09 PM"), "M/d/yyyy h:mm:ss tt"),
              DateTime(2021, 3, 7, 13, 5, 9));
}

} // namespace

TEST(FullDateTimeTest, TheFullPatternNamesDayAndMonthInEachCulture)
{
    // Sunday 31 January 2027, 13:05:09.
    const DateTime date(2027, 1, 31, 13, 5, 9);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en-US", "Sunday, January 31, 2027 1:05:09 PM"},   {"en-EU", "Sunday, 31 January 2027 13:05:09"},
        {"de-DE", "Sonntag, 31. Januar 2027 13:05:09"},     {"nl-NL", "zondag 31 januari 2027 13:05:09"},
        {"fr-FR", "dimanche 31 janvier 2027 13:05:09"},     {"it-IT", "domenica 31 gennaio 2027 13:05:09"},
        {"es-ES", "domingo, 31 de enero de 2027 13:05:09"}, {"sl-SI", "nedelja, 31. januar 2027 13:05:09"},
    };
    for (const auto& [name, text] : cases) {
        const CultureInfo* culture = CultureInfo::GetCultureInfo(name);
        ASSERT_NE(culture, nullptr) << name;
        // If formatting fails, "?" turns the empty optional into an ordinary mismatch that still
        // names the culture.
        EXPECT_EQ(DateTimePattern::Format(date, "F", culture->DateTimeFormat).value_or("?"), text) << name;
    }
    // A month name with a non-ASCII letter, and the long date alone.
    const CultureInfo* german = CultureInfo::GetCultureInfo("de-DE");
    EXPECT_EQ(DateTimePattern::Format(DateTime(2027, 3, 1), "D", german->DateTimeFormat).value_or("?"),
              "Montag, 1. M\xC3\xA4rz 2027");
}

TEST(FullDateTimeTest, IsoTextsWithAnOffsetGiveTheInstantInUniversalTime)
{
    struct Case {
        const char* Text;
        std::optional<DateTime> Universal;
    };
    // The offset is subtracted to reach universal time: 01:30 at +01:00 is 00:30, and 00:00 at
    // -0530 is 05:30. A text without an offset keeps its digits. A date without a time, an offset
    // of 25 hours and text after the "Z" are refused.
    const std::vector<Case> cases = {
        {"2027-01-31T00:00:00Z", DateTime(2027, 1, 31, 0, 0, 0)},
        {"2027-01-31T00:00:00.250Z", DateTime(2027, 1, 31, 0, 0, 0, 250)},
        {"2027-01-31T01:30:00+01:00", DateTime(2027, 1, 31, 0, 30, 0)},
        {"2027-01-31T00:00:00-0530", DateTime(2027, 1, 31, 5, 30, 0)},
        // Across a year end.
        {"2027-01-01T00:30:00+02:00", DateTime(2026, 12, 31, 22, 30, 0)},
        {"2027-01-31T00:00:00", DateTime(2027, 1, 31, 0, 0, 0)},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
        {"2027-02-30T00:00:00Z", std::nullopt},
        {"2027-01-31T00:00:00+25:00", std::nullopt},
        {"2027-01-31T00:00:00Zjunk", std::nullopt},
        {"2027-01-31", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> read = DateTimePattern::ParseIso8601(c.Text);
        // This has to be an ASSERT: past it, a value in read means that c.Universal holds one too,
        // so both can be dereferenced.
        ASSERT_EQ(read.has_value(), c.Universal.has_value()) << c.Text;
        if (read) {
            EXPECT_EQ(*read, *c.Universal) << c.Text;
        }
    }
    // Both texts have the same digits, and only the kind tells a caller whether the zone was
    // known.
    EXPECT_EQ(DateTimePattern::ParseIso8601("2027-01-31T00:00:00Z")->GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(DateTimePattern::ParseIso8601("2027-01-31T00:00:00")->GetKind(), DateTime::Kind::Unspecified);
}
