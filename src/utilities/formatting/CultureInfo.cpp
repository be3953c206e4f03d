/*
 * Formats numbers, prices and dates by the conventions of a fixed table of cultures. Cultures()
 * builds the table once, GetCultureInfo hands out pointers into it, and SetCurrentCulture stores
 * one of them as the process-wide current culture. The number methods round to digit strings
 * first, then add separators, sign and symbol from their own fields. Format walks a date pattern
 * letter by letter and takes names and separators from the culture.
 */
#include "src/utilities/formatting/CultureInfo.h"

#include "platform/text/Decimal.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace {

// Prices and numbers follow the one rounding rule of Text::RoundDecimal.
void RoundedDigits(double aValue, int aDecimals, std::string& aWhole, std::string& aFraction)
{
    Text::RoundedDecimal rounded = Text::RoundDecimal(aValue, aDecimals);
    aWhole = std::move(rounded.Whole);
    aFraction = std::move(rounded.Fraction);
}

// Tells whether a rounded value shows as zero, so that -0.004 at two decimals prints as "0.00" and
// not with a minus sign.
bool IsZeroDigits(const std::string& aWhole, const std::string& aFraction)
{
    for (char c : aWhole + aFraction) {
        if (c != '0') {
            return false;
        }
    }
    return true;
}

// Puts a separator wherever the digits still to come are a multiple of three: "1234567" has six
// left at index 1 and three left at index 4, giving "1,234,567". The check i > 0 keeps "123" from
// starting with a separator.
std::string Grouped(const std::string& aWhole, const std::string& aSeparator)
{
    std::string result;
    const std::size_t count = aWhole.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) {
            result += aSeparator;
        }
        result += aWhole[i];
    }
    return result;
}

// Replaces the placeholders n, $ and - and copies the rest, such as blanks and brackets. The
// pattern is read in one pass, so a "$" or "-" inside the inserted number or symbol is not
// replaced again.
std::string ApplyPattern(std::string_view aPattern, const std::string& aNumber, const std::string& aSymbol,
                         const std::string& aNegativeSign)
{
    std::string result;
    for (char c : aPattern) {
        if (c == 'n') {
            result += aNumber;
        } else if (c == '$') {
            result += aSymbol;
        } else if (c == '-') {
            result += aNegativeSign;
        } else {
            result += c;
        }
    }
    return result;
}

// CurrencyPositivePattern and CurrencyNegativePattern are indexes into these two lists, so the
// order of the entries must stay. Index 3 here is "n $", and index 8 of the negative list is "-n
// $".
constexpr std::array<std::string_view, 4> PositivePatterns = {"$n", "n$", "$ n", "n $"};
constexpr std::array<std::string_view, 17> NegativePatterns = {"($n)", "-$n",  "$-n",   "$n-",   "(n$)", "-n$",
                                                               "n-$",  "n$-",  "-n $",  "-$ n",  "n $-", "$ n-",
                                                               "$ -n", "n- $", "($ n)", "(n $)", "$- n"};

std::string TwoDigits(int aValue)
{
    char buffer[16];
    // The width pads but does not cut: 7 becomes "07", while 123 stays "123".
    std::snprintf(buffer, sizeof buffer, "%02d", aValue);
    return buffer;
}

// A number field of a date pattern: one letter ("d") gives the number as it
// is, two or more ("dd") at least two digits.
std::string NumberField(std::size_t aRun, int aValue)
{
    return aRun == 1 ? std::to_string(aValue) : TwoDigits(aValue);
}

// The name at aIndex (tm_mon, tm_wday), empty outside the list.
template <std::size_t N>
std::string NameAt(const std::array<std::string, N>& aNames, int aIndex)
{
    return aIndex >= 0 && static_cast<std::size_t>(aIndex) < N ? aNames[static_cast<std::size_t>(aIndex)]
                                                               : std::string();
}

// Numbers and prices share one decimal and one group separator here. Fields not set here or in
// WithNames, such as NegativeSign, TimeSeparator and the AM and PM designators, keep what a
// default-constructed CultureInfo holds.
CultureInfo MakeCulture(std::string aName, std::string aDecimal, std::string aGroup, std::string aSymbol, int aPositive,
                        int aNegative, std::string aShortDate, std::string aLongTime, std::string aDateSeparator)
{
    CultureInfo culture;
    culture.Name = std::move(aName);
    culture.NumberFormat.NumberDecimalSeparator = aDecimal;
    culture.NumberFormat.CurrencyDecimalSeparator = aDecimal;
    culture.NumberFormat.NumberGroupSeparator = aGroup;
    culture.NumberFormat.CurrencyGroupSeparator = aGroup;
    culture.NumberFormat.CurrencySymbol = std::move(aSymbol);
    culture.NumberFormat.CurrencyPositivePattern = aPositive;
    culture.NumberFormat.CurrencyNegativePattern = aNegative;
    culture.DateTimeFormat.ShortDatePattern = std::move(aShortDate);
    culture.DateTimeFormat.LongTimePattern = std::move(aLongTime);
    culture.DateTimeFormat.DateSeparator = std::move(aDateSeparator);
    return culture;
}

// Days must start with Sunday and Months with January, because tm_wday and tm_mon index them from
// zero.
struct DateNames {
    const char* LongDate;
    std::array<std::string, 7> Days;
    std::array<std::string, 12> Months;
};

CultureInfo WithNames(CultureInfo aCulture, const DateNames& aNames)
{
    aCulture.DateTimeFormat.LongDatePattern = aNames.LongDate;
    aCulture.DateTimeFormat.DayNames = aNames.Days;
    aCulture.DateTimeFormat.MonthNames = aNames.Months;
    return aCulture;
}

const std::array<std::string, 7> EnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
const std::array<std::string, 12> EnglishMonths = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
const std::array<std::string, 7> GermanDays = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                               "Donnerstag", "Freitag", "Samstag"};
const std::array<std::string, 12> GermanMonths = {"Januar",    "Februar", "M\xC3\xA4rz", "April",
                                                  "Mai",       "Juni",    "Juli",        "August",
                                                  "September", "Oktober", "November",    "Dezember"};
const std::array<std::string, 7> DutchDays = {"zondag",    "maandag", "dinsdag", "woensdag",
                                              "donderdag", "vrijdag", "zaterdag"};
const std::array<std::string, 12> DutchMonths = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                                 "juli",    "augustus", "september", "oktober", "november", "december"};
const std::array<std::string, 7> FrenchDays = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
// The literal for December is split because a \x escape swallows all hex digits that follow, and
// the "c" and "e" of "cembre" are hex digits. The Spanish "bado" and the Slovene "etrtek" are
// split for the same reason.
const std::array<std::string, 12> FrenchMonths = {"janvier",
                                                  "f\xC3\xA9vrier",
                                                  "mars",
                                                  "avril",
                                                  "mai",
                                                  "juin",
                                                  "juillet",
                                                  "ao\xC3\xBBt",
                                                  "septembre",
                                                  "octobre",
                                                  "novembre",
                                                  "d\xC3\xA9"
                                                  "cembre"};
const std::array<std::string, 7> ItalianDays = {
    "domenica", "luned\xC3\xAC", "marted\xC3\xAC", "mercoled\xC3\xAC", "gioved\xC3\xAC", "venerd\xC3\xAC", "sabato"};
const std::array<std::string, 12> ItalianMonths = {"gennaio",   "febbraio", "marzo",    "aprile",
                                                   "maggio",    "giugno",   "luglio",   "agosto",
                                                   "settembre", "ottobre",  "novembre", "dicembre"};
const std::array<std::string, 7> SpanishDays = {"domingo",
                                                "lunes",
                                                "martes",
                                                "mi\xC3\xA9rcoles",
                                                "jueves",
                                                "viernes",
                                                "s\xC3\xA1"
                                                "bado"};
const std::array<std::string, 12> SpanishMonths = {"enero",      "febrero", "marzo",     "abril",
                                                   "mayo",       "junio",   "julio",     "agosto",
                                                   "septiembre", "octubre", "noviembre", "diciembre"};
const std::array<std::string, 7> SloveneDays = {"nedelja",
                                                "ponedeljek",
                                                "torek",
                                                "sreda",
                                                "\xC4\x8D"
                                                "etrtek",
                                                "petek",
                                                "sobota"};
const std::array<std::string, 12> SloveneMonths = {"januar", "februar", "marec",     "april",   "maj",      "junij",
                                                   "julij",  "avgust",  "september", "oktober", "november", "december"};

// Built on the first call and kept until the program ends, so pointers and references into it stay
// valid. The first call copies the name arrays above, so it must come after they have been
// initialised. en-US has to stay first, since CurrentCulture falls back to entry 0.
const std::array<CultureInfo, 10>& Cultures()
{
    static const std::string Euro = "\xE2\x82\xAC";
    // As a group separator it keeps a line break from splitting a number. The blank before the
    // currency symbol comes from the pattern and is an ordinary one.
    static const std::string NoBreakSpace = "\xC2\xA0";
    // The count 10 is part of the type here and in the return type; a new culture needs both
    // raised.
    static const std::array<CultureInfo, 10> cultures = {
        WithNames(MakeCulture("en-US", ".", ",", "$", 0, 1, "M/d/yyyy", "h:mm:ss tt", "/"),
                  {"dddd, MMMM d, yyyy", EnglishDays, EnglishMonths}),
        WithNames(MakeCulture("en-EU", ",", ".", Euro, 3, 8, "dd/MM/yyyy", "HH:mm:ss", "/"),
                  {"dddd, d MMMM yyyy", EnglishDays, EnglishMonths}),
        WithNames(MakeCulture("de-DE", ",", ".", Euro, 3, 8, "dd.MM.yyyy", "HH:mm:ss", "."),
                  {"dddd, d. MMMM yyyy", GermanDays, GermanMonths}),
        WithNames(MakeCulture("nl-NL", ",", ".", Euro, 2, 12, "d-M-yyyy", "HH:mm:ss", "-"),
                  {"dddd d MMMM yyyy", DutchDays, DutchMonths}),
        WithNames(MakeCulture("fr-FR", ",", NoBreakSpace, Euro, 3, 8, "dd/MM/yyyy", "HH:mm:ss", "/"),
                  {"dddd d MMMM yyyy", FrenchDays, FrenchMonths}),
        WithNames(MakeCulture("it-IT", ",", ".", Euro, 3, 8, "dd/MM/yyyy", "HH:mm:ss", "/"),
                  {"dddd d MMMM yyyy", ItalianDays, ItalianMonths}),
        WithNames(MakeCulture("es-ES", ",", ".", Euro, 3, 8, "dd/MM/yyyy", "H:mm:ss", "/"),
                  {"dddd, d' de 'MMMM' de 'yyyy", SpanishDays, SpanishMonths}),
        WithNames(MakeCulture("sl-SI", ",", ".", Euro, 3, 8, "d. MM. yyyy", "HH:mm:ss", ". "),
                  {"dddd, d. MMMM yyyy", SloveneDays, SloveneMonths}),
        WithNames(MakeCulture("fr-BE", ",", NoBreakSpace, Euro, 3, 8, "dd-MM-yy", "HH:mm:ss", "-"),
                  {"dddd d MMMM yyyy", FrenchDays, FrenchMonths}),
        WithNames(MakeCulture("nl-BE", ",", ".", Euro, 2, 12, "d/MM/yyyy", "HH:mm:ss", "/"),
                  {"dddd d MMMM yyyy", DutchDays, DutchMonths}),
    };
    return cultures;
}

// Null until a culture has been set. It points into Cultures() and owns nothing, so a switch is a
// single atomic store and a reader on another thread sees either the old or the new culture, not a
// mixture.
std::atomic<const CultureInfo*> CurrentCulturePointer{nullptr};

} // namespace

// Writes no group separators: with de-DE, 1234.5 at two decimals gives "1234,50".
std::string NumberFormatInfo::FormatFixed(double aValue, int aDecimals) const
{
    if (!std::isfinite(aValue)) {
        return std::isnan(aValue) ? "NaN" : (aValue > 0 ? "Infinity" : NegativeSign + "Infinity");
    }
    // A negative count means no decimals here, whereas FormatCurrency takes it as a request for
    // CurrencyDecimalDigits.
    if (aDecimals < 0) {
        aDecimals = 0;
    }
    std::string whole;
    std::string fraction;
    RoundedDigits(aValue, aDecimals, whole, fraction);
    std::string text = whole;
    if (aDecimals > 0) {
        text += NumberDecimalSeparator + fraction;
    }
    // The sign is decided after rounding, so a small negative value that rounds to zero stays
    // unsigned.
    if (aValue < 0 && !IsZeroDigits(whole, fraction)) {
        text = NegativeSign + text;
    }
    return text;
}

// Builds the bare number first and lets the pattern place sign and symbol. With de-DE and "-" as
// the negative sign, -1234.5 at two decimals becomes "1.234,50", and pattern 8, "-n $", turns that
// into "-1.234,50 €".
std::string NumberFormatInfo::FormatCurrency(double aValue, int aDecimals) const
{
    if (!std::isfinite(aValue)) {
        // Infinity and NaN come back without a currency symbol.
        return FormatFixed(aValue, 0);
    }
    const int decimals = aDecimals < 0 ? CurrencyDecimalDigits : aDecimals;
    std::string whole;
    std::string fraction;
    RoundedDigits(aValue, decimals, whole, fraction);
    std::string number = Grouped(whole, CurrencyGroupSeparator);
    if (decimals > 0) {
        number += CurrencyDecimalSeparator + fraction;
    }
    const bool negative = aValue < 0 && !IsZeroDigits(whole, fraction);
    if (negative) {
        const auto index = static_cast<std::size_t>(CurrencyNegativePattern);
        // A negative index becomes a huge value in the cast above and fails this bound too, so any
        // bad index ends in "-$n"; the positive case below falls back to "$n".
        const auto pattern = index < NegativePatterns.size() ? NegativePatterns[index] : NegativePatterns[1];
        return ApplyPattern(pattern, number, CurrencySymbol, NegativeSign);
    }
    const auto index = static_cast<std::size_t>(CurrencyPositivePattern);
    const auto pattern = index < PositivePatterns.size() ? PositivePatterns[index] : PositivePatterns[0];
    return ApplyPattern(pattern, number, CurrencySymbol, NegativeSign);
}

// Reads runs of the same letter, whose length selects the form: for 5 March 2024, "d" gives "5",
// "dd" gives "05", and three or more give the day's name. Letters without a meaning here are
// copied as they stand.
std::string DateTimeFormatInfo::Format(const std::tm& aTime, std::string_view aPattern) const
{
    std::string result;
    std::size_t i = 0;
    // Counts how often aChar repeats from the current i, which it sees by reference.
    const auto runOf = [&](char aChar) {
        std::size_t length = 0;
        while (i + length < aPattern.size() && aPattern[i + length] == aChar) {
            ++length;
        }
        return length;
    };
    while (i < aPattern.size()) {
        const char c = aPattern[i];
        const std::size_t run = runOf(c);
        // The twelve-hour clock has no zero: hours 0 and 12 both give 12, and 13 gives 1.
        const int hour12 = aTime.tm_hour % 12 == 0 ? 12 : aTime.tm_hour % 12;
        switch (c) {
        case 'y': {
            const int year = aTime.tm_year + 1900;
            // Up to two letters keep the last two digits, so 2005 gives "5" for "y" and "05" for
            // "yy". Longer runs write the whole year, padded with zeros to the run's length.
            if (run <= 2) {
                result += NumberField(run, year % 100);
            } else {
                std::string digits = std::to_string(year);
                while (digits.size() < run) {
                    digits.insert(digits.begin(), '0');
                }
                result += digits;
            }
            break;
        }
        case 'M':
            // tm_mon counts from 0, so the name lookup takes it as it is and the number needs one
            // added. "MMM" and "MMMM" both give the full name.
            result += run >= 3 ? NameAt(MonthNames, aTime.tm_mon) : NumberField(run, aTime.tm_mon + 1);
            break;
        case 'd':
            result += run >= 3 ? NameAt(DayNames, aTime.tm_wday) : NumberField(run, aTime.tm_mday);
            break;
        case 'H':
            result += NumberField(run, aTime.tm_hour);
            break;
        case 'h':
            result += NumberField(run, hour12);
            break;
        case 'm':
            result += NumberField(run, aTime.tm_min);
            break;
        case 's':
            result += NumberField(run, aTime.tm_sec);
            break;
        case 't': {
            const std::string& designator = aTime.tm_hour < 12 ? AMDesignator : PMDesignator;
            result += run == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case '/':
            result += DateSeparator;
            // Separators, quotes, escapes and plain characters move i themselves and continue,
            // which skips the i += run at the end of the loop.
            i += 1;
            continue;
        case ':':
            result += TimeSeparator;
            i += 1;
            continue;
        case '\'':
        case '"': {
            // Quoted text is copied unread: the es-ES pattern d' de 'MMMM gives "5 de marzo",
            // where an unquoted "de" would print the day again. A missing end quote takes the rest
            // of the pattern.
            const auto end = aPattern.find(c, i + 1);
            const auto stop = end == std::string_view::npos ? aPattern.size() : end;
            result += aPattern.substr(i + 1, stop - i - 1);
            i = stop == aPattern.size() ? stop : stop + 1;
            continue;
        }
        case '\\':
            if (i + 1 < aPattern.size()) {
                result += aPattern[i + 1];
            }
            // For a backslash at the very end this passes the size by one, which still ends the
            // loop, and nothing is written.
            i += 2;
            continue;
        default:
            result += c;
            i += 1;
            continue;
        }
        i += run;
    }
    return result;
}

std::string DateTimeFormatInfo::FormatGeneral(const std::tm& aTime) const
{
    return Format(aTime, ShortDatePattern + " " + LongTimePattern);
}

// The match is exact, with case and region: "de-DE" is found, while "de" and "de-de" give null.
// The table keeps ownership of the result.
const CultureInfo* CultureInfo::GetCultureInfo(std::string_view aName)
{
    for (const auto& culture : Cultures()) {
        if (culture.Name == aName) {
            return &culture;
        }
    }
    return nullptr;
}

// The reference stays valid after a later switch but goes on naming the old culture, so callers
// that want the new one must ask again.
const CultureInfo& CultureInfo::CurrentCulture()
{
    const CultureInfo* current = CurrentCulturePointer.load();
    return current ? *current : Cultures()[0];
}

// An unknown name gives false and leaves the current culture in place.
bool CultureInfo::SetCurrentCulture(std::string_view aName)
{
    const CultureInfo* culture = GetCultureInfo(aName);
    if (!culture) {
        return false;
    }
    CurrentCulturePointer.store(culture);
    return true;
}
