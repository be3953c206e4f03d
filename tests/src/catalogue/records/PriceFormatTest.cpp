/*
 * Checks the two directions of price handling: numbers to text by culture and rounding, and JSON
 * values to numbers. Formatting without an explicit format depends on shared state, namely
 * LocalizationProxy::NumberFormat and the current culture, so tests set these before they call.
 * Parsing must ignore that state. Zero links the two directions, because text that can't be read
 * becomes 0 and 0 is shown as "N/A".
 */
#include "src/catalogue/LocalizationProxy.h"
#include "src/utilities/logging/AppLoggerFormat.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/FormatUtil.h"
#include "tests/src/catalogue/support/CatalogueTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using CatalogueTest::LogCapture;

namespace {

// aCulture must be a known name: GetCultureInfo returns null for others and the result is
// dereferenced unchecked.
const NumberFormatInfo& FormatOf(const char* aCulture)
{
    return CultureInfo::GetCultureInfo(aCulture)->NumberFormat;
}

} // namespace

TEST(PriceFormatTest, ZeroIsNotAvailableWhateverTheFormat)
{
    LogCapture log;
    EXPECT_EQ(FormatUtil::PriceToString(0.0f), "N/A");
    for (const char* culture :
         {"en-US", "en-EU", "de-DE", "nl-NL", "fr-FR", "it-IT", "es-ES", "sl-SI", "fr-BE", "nl-BE"}) {
        // Has to stop the test on null, since FormatOf on the next line dereferences the same
        // lookup.
        ASSERT_NE(CultureInfo::GetCultureInfo(culture), nullptr) << culture;
        EXPECT_EQ(FormatUtil::PriceToString(0.0f, &FormatOf(culture)), "N/A") << culture;
    }
    // Negative zero compares equal to zero, so it must not appear as a price with a minus sign.
    EXPECT_EQ(FormatUtil::PriceToString(-0.0f), "N/A");
}

TEST(PriceFormatTest, CurrencyFormsOfTheCultures)
{
    LogCapture log;
    // Both characters are spelled as UTF-8 bytes, so the comparison doesn't depend on the encoding
    // of the source. The French forms group digits with the no-break space but put a plain space
    // before the euro sign.
    const std::string euro = "\xE2\x82\xAC";
    const std::string nbsp = "\xC2\xA0";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"en-US", "$1,234,567.89"},
        {"en-EU", "1.234.567,89 " + euro},
        {"de-DE", "1.234.567,89 " + euro},
        {"nl-NL", euro + " 1.234.567,89"},
        {"fr-FR", "1" + nbsp + "234" + nbsp + "567,89 " + euro},
        {"it-IT", "1.234.567,89 " + euro},
        {"es-ES", "1.234.567,89 " + euro},
        {"sl-SI", "1.234.567,89 " + euro},
        {"fr-BE", "1" + nbsp + "234" + nbsp + "567,89 " + euro},
        {"nl-BE", euro + " 1.234.567,89"},
    };
    for (const auto& [culture, expected] : cases) {
        EXPECT_EQ(FormatOf(culture).FormatCurrency(1234567.891), expected) << culture;
    }
    // The place of the minus sign belongs to the culture: before the dollar sign, before the
    // digits with the euro sign last, or between a leading euro sign and the digits.
    EXPECT_EQ(FormatOf("en-US").FormatCurrency(-5.0), "-$5.00");
    EXPECT_EQ(FormatOf("de-DE").FormatCurrency(-5.0), "-5,00 " + euro);
    EXPECT_EQ(FormatOf("nl-NL").FormatCurrency(-5.0), euro + " -5,00");
    EXPECT_EQ(FormatOf("nl-BE").FormatCurrency(-5.0), euro + " -5,00");
    EXPECT_EQ(FormatOf("fr-BE").FormatCurrency(-5.0), "-5,00 " + euro);
    // Rounding carries into a new thousand, so the digits have to be grouped after rounding.
    EXPECT_EQ(FormatOf("en-US").FormatCurrency(999.995), "$1,000.00");
    EXPECT_EQ(FormatOf("en-US").FormatCurrency(12.0, 0), "$12");
}

TEST(PriceFormatTest, FixedFormRoundsHalvesAwayFromZero)
{
    const auto& invariant = FormatOf("en-US");
    // 0.125 and 2.5 are exact in binary and therefore true ties. Rounding to even would give 0.12
    // and 2.
    EXPECT_EQ(invariant.FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(invariant.FormatFixed(2.5, 0), "3");
    EXPECT_EQ(invariant.FormatFixed(-2.5, 0), "-3");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(invariant.FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(invariant.FormatFixed(9.96, 1), "10.0");
    EXPECT_EQ(invariant.FormatFixed(12.5, 2), "12.50");
}

TEST(PriceFormatTest, CulturesPricesAndTheLoggerRoundAlike)
{
    LogCapture log;
    const auto& invariant = FormatOf("en-US");
    // Exact halves as written, just below the half as doubles.
    const std::vector<std::pair<double, std::string>> cases = {
        {1.005, "1.01"}, {2.675, "2.68"}, {0.285, "0.29"}, {1.004, "1.00"}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(invariant.FormatFixed(value, 2), expected) << value;
        EXPECT_EQ(AppLoggerFormat::Format("{0:F2}", {AppLoggerFormat::Argument(value)}), expected) << value;
        // The cast to float brings a different binary error than the double has, and the result
        // must be the same in spite of it.
        EXPECT_EQ(FormatUtil::PriceToString(static_cast<float>(value), &invariant), "$" + expected) << value;
        EXPECT_EQ(AppLoggerFormat::Format("{0:F2}", {AppLoggerFormat::Argument(static_cast<float>(value))}), expected)
            << value;
    }
    EXPECT_EQ(FormatOf("de-DE").FormatCurrency(1.005), "1,01 \xE2\x82\xAC");
}

TEST(PriceFormatTest, PriceFormatFallsBackToTheSharedFormatThenToTheCulture)
{
    LogCapture log;
    // No format given and none kept: "0.00" in the current culture.
    EXPECT_EQ(FormatUtil::PriceToString(12.5f), "12.50");
    CultureInfo::SetCurrentCulture("de-DE");
    // This fallback uses the culture's decimal comma but groups no digits, unlike the currency
    // form further down.
    EXPECT_EQ(FormatUtil::PriceToString(1234.5f), "1234,50");

    // A copy, so the new symbol doesn't change the culture's own format.
    NumberFormatInfo shared = FormatOf("de-DE");
    shared.CurrencySymbol = "CHF";
    LocalizationProxy::NumberFormat = shared;
    EXPECT_EQ(FormatUtil::PriceToString(1234.5f), "1.234,50 CHF");
    // A given format wins over the shared one.
    EXPECT_EQ(FormatUtil::PriceToString(1234.5f, &FormatOf("en-US")), "$1,234.50");
}

TEST(PriceFormatTest, UnknownCultureIsRefused)
{
    EXPECT_EQ(CultureInfo::GetCultureInfo("xx-XX"), nullptr);
    // Culture names are compared with case.
    EXPECT_EQ(CultureInfo::GetCultureInfo("de-de"), nullptr);
    EXPECT_FALSE(CultureInfo::SetCurrentCulture("xx-XX"));
    // A refused name leaves the current culture as it was.
    EXPECT_EQ(CultureInfo::CurrentCulture().Name, "en-US");
}

TEST(PriceFormatTest, PricesAreParsedInTheInvariantForm)
{
    LogCapture log;
    // German would read the comma as the decimal mark. The expected 1149 for "1,149.00" shows that
    // the current culture plays no part in parsing.
    CultureInfo::SetCurrentCulture("de-DE");
    // Empty text and null mean no price and give 0 without a warning, whereas true counts as 1.
    const std::vector<std::pair<nlohmann::json, float>> cases = {
        {"1299.50", 1299.5f}, {"1,149.00", 1149.0f}, {" 42 ", 42.0f}, {"+7", 7.0f}, {"-3.5", -3.5f}, {"1e3", 1000.0f},
        {".5", 0.5f},         {99, 99.0f},           {12.25, 12.25f}, {"", 0.0f},   {nullptr, 0.0f}, {true, 1.0f},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_FLOAT_EQ(FormatUtil::PriceParse(value), expected) << value.dump();
    }
    EXPECT_TRUE(log.Warnings.empty());
}

TEST(PriceFormatTest, TextThatIsNoNumberReadsAsNoPriceWithAWarning)
{
    LogCapture log;
    // Commas are accepted only as group separators between digits, so "1,,000" and ",5" fail.
    // Trailing text fails as a whole too: "12 EUR" gives 0, not 12.
    for (const nlohmann::json& value : std::vector<nlohmann::json>{"abc", "12abc", "1,,000", ",5", "1.2.3", "12 EUR",
                                                                   nlohmann::json::object(), nlohmann::json::array()}) {
        // Cleared on each pass so that the count below proves exactly one warning per value.
        log.Warnings.clear();
        EXPECT_FLOAT_EQ(FormatUtil::PriceParse(value), 0.0f) << value.dump();
        EXPECT_EQ(log.Warnings.size(), 1u) << value.dump();
        EXPECT_TRUE(log.WarnedAbout("not a number")) << value.dump();
    }
    EXPECT_EQ(FormatUtil::PriceToString(FormatUtil::PriceParse("abc")), "N/A");
}
