#pragma once

#include <array>
#include <ctime>
#include <string>
#include <string_view>

// How one culture writes numbers and prices. The currency patterns use the
// usual numbering: positive 0 "$n", 1 "n$", 2 "$ n", 3 "n $"; negative 0 to 16
// from "($n)" to "$- n".
struct NumberFormatInfo {
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    std::string CurrencyDecimalSeparator = ".";
    std::string CurrencyGroupSeparator = ",";
    std::string CurrencySymbol = "\xC2\xA4";
    int CurrencyDecimalDigits = 2;
    int CurrencyPositivePattern = 0;
    int CurrencyNegativePattern = 0;
    std::string NegativeSign = "-";

    // The value with exactly aDecimals decimals and no grouping ("0.0", "F2").
    std::string FormatFixed(double aValue, int aDecimals) const;

    // The standard currency form ("C"): grouped, aDecimals decimals (the
    // culture's own count when negative), symbol placed by the patterns.
    std::string FormatCurrency(double aValue, int aDecimals = -1) const;
};

// How one culture writes dates and times.
struct DateTimeFormatInfo {
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongDatePattern = "dddd, dd MMMM yyyy";
    std::string LongTimePattern = "HH:mm:ss";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";
    // Sunday first, as std::tm counts them; January first.
    std::array<std::string, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    std::array<std::string, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};

    // aTime written with a custom pattern: yyyy yy MMMM MM M dddd dd d HH H hh
    // h mm m ss s tt t (MMMM and dddd the names), "/" and ":" as the culture's
    // separators, quoted text and \x literal.
    std::string Format(const std::tm& aTime, std::string_view aPattern) const;

    // The full date and time ("F"): long date, a blank and long time.
    std::string FullDateTimePattern() const { return LongDatePattern + " " + LongTimePattern; }

    // Short date, a blank and long time: the general date-and-time form.
    std::string FormatGeneral(const std::tm& aTime) const;
};

// The small set of cultures the system prices and dates in. Names not in the
// table are unknown: callers choose their own fallback.
class CultureInfo {
public:
    std::string Name;
    NumberFormatInfo NumberFormat;
    DateTimeFormatInfo DateTimeFormat;

    // The culture of that exact name (en-US, en-EU, de-DE, nl-NL, fr-FR,
    // it-IT, es-ES, sl-SI, fr-BE, nl-BE), or null.
    static const CultureInfo* GetCultureInfo(std::string_view aName);

    // Culture of texts formatted without an explicit one; en-US until set.
    static const CultureInfo& CurrentCulture();

    // False (and no change) for an unknown name.
    static bool SetCurrentCulture(std::string_view aName);
};
