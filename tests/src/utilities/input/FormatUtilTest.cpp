#include "src/core/CoreRuntime.h"
#include "tests/support/RuntimeTest.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTime.h"
#include "src/utilities/formatting/FormatUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FormatUtilTest : public Engine::Testing::RuntimeTest {
protected:
    FormatUtilTest() : RuntimeTest(&CoreRuntime::AddLayers) {}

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
    EXPECT_EQ(FormatUtil::BytesToString(1536), "2 KB");
}

TEST_F(FormatUtilTest, PricesInTwoCultures)
{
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
    EXPECT_EQ(FormatUtil::DateToString(date, "d"), "20.12.2026");
}

TEST_F(FormatUtilTest, InvalidDateFormatGivesEmptyText)
{
    const DateTime date(2026, 1, 2);
    EXPECT_EQ(FormatUtil::DateToString(date, "Q"), "");
    EXPECT_EQ(FormatUtil::DateToString(date, "yyyy 'open"), "");
}

TEST_F(FormatUtilTest, StoredDatesAreReadTheEnUsWayInAnyCulture)
{
    ASSERT_TRUE(CultureInfo::SetCurrentCulture("fr-FR"));
    const DateTime date = FormatUtil::DateStringToDate(std::string("12/20/2026 09:15:42"));
    EXPECT_EQ(date, DateTime(2026, 12, 20, 9, 15, 42));
    EXPECT_EQ(date.GetKind(), DateTime::Kind::Unspecified);
    EXPECT_EQ(FormatUtil::DateToString(date, "G"), "20/12/2026 09:15:42");
}

TEST_F(FormatUtilTest, UnreadableOrAbsentDatesGiveTheFallback)
{
    const DateTime fallback = DateTime::MinValue().SpecifyKind(DateTime::Kind::Local).ToUniversalTime();
    EXPECT_EQ(FormatUtil::DateStringToDate(std::nullopt), fallback);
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
