/*
 * Turns feed values into prices and prices into display text. On the way in, texts pass a strict
 * invariant parser, while numbers and booleans convert directly; on the way out, a price of
 * exactly 0 becomes the not-available text, so a feed entry read as no price shows up as such.
 * Display takes the shared price format when one is set and otherwise the number format of the
 * current culture.
 */
#include "src/utilities/formatting/FormatUtil.h"

#include "platform/engine/JsonLimited.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/CultureInfo.h"

#include "platform/text/Decimal.h"
#include "platform/text/Trim.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <optional>

std::optional<NumberFormatInfo> FormatUtil::PriceFormat;

namespace {

// Invariant number text: optional sign, digits with optional comma groups,
// optional point decimals, optional exponent, blanks around allowed.
std::optional<double> ParseInvariant(const std::string& aText)
{
    const std::string_view text = Text::TrimView(aText);
    const std::size_t end = text.size();
    std::string cleaned;
    std::size_t i = 0;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        // std::from_chars takes a leading minus but no leading plus, so a plus is accepted here
        // and left out of the cleaned text.
        if (text[i] == '-') {
            cleaned += '-';
        }
        ++i;
    }
    bool digits = false;
    bool lastWasGroup = false;
    while (i < end && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',')) {
        if (text[i] == ',') {
            // A comma needs a digit before it and no comma next to it. Group length is not
            // checked: "1,234" gives 1234, and "1,2" gives 12.
            if (!digits || lastWasGroup) {
                return std::nullopt;
            }
            lastWasGroup = true;
        } else {
            cleaned += text[i];
            digits = true;
            lastWasGroup = false;
        }
        ++i;
    }
    // Refuses a comma that ends the whole part, as in "12," or "12,.5".
    if (lastWasGroup) {
        return std::nullopt;
    }
    if (i < end && text[i] == '.') {
        cleaned += '.';
        ++i;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) {
            cleaned += text[i];
            digits = true;
            ++i;
        }
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass while "." and a lone
    // sign do not.
    if (!digits) {
        return std::nullopt;
    }
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        cleaned += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            cleaned += text[i];
            ++i;
        }
        bool exponentDigits = false;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i]))) {
            cleaned += text[i];
            exponentDigits = true;
            ++i;
        }
        if (!exponentDigits) {
            return std::nullopt;
        }
    }
    if (i != end) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto result = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    // Catches values out of the range of a double, such as "1e999".
    if (result.ec != std::errc() || result.ptr != cleaned.data() + cleaned.size()) {
        return std::nullopt;
    }
    return value;
}

// LogWarning throws while ThrowWarnings is on, so the 0 reaches the caller only when that switch
// is off.
float NotAPrice(const nlohmann::json& aValue)
{
    AppLogger::LogWarning("PriceParse: " + Engine::DescribeJson(aValue) + " is not a number; read as no price");
    return 0.0f;
}

} // namespace

const NumberFormatInfo& FormatUtil::ShownNumberFormat()
{
    return PriceFormat ? *PriceFormat : CultureInfo::CurrentCulture().NumberFormat;
}

std::string FormatUtil::PriceToString(float aPrice, const NumberFormatInfo* aNumberFormat)
{
    const NumberFormatInfo* format = aNumberFormat;
    if (!format && PriceFormat) {
        format = &*PriceFormat;
    }
    if (aPrice == 0.0f) {
        return INVALID_VALUE_FORMAT;
    }
    // A float widened directly carries its binary error along: 19.99f is about 19.98999977 as a
    // double.
    const double price = Text::WrittenValue(aPrice);
    if (format) {
        return format->FormatCurrency(price);
    }
    return CultureInfo::CurrentCulture().NumberFormat.FormatFixed(price, 2);
}

float FormatUtil::PriceParse(const nlohmann::json& aValue)
{
    if (aValue.is_string()) {
        const auto& text = aValue.get_ref<const std::string&>();
        // An empty text counts as an absent price and gives no warning; a text of blanks goes on
        // to the parser and does.
        if (text.empty()) {
            return 0.0f;
        }
        const auto value = ParseInvariant(text);
        return value ? static_cast<float>(*value) : NotAPrice(aValue);
    }
    if (aValue.is_number()) {
        return aValue.get<float>();
    }
    if (aValue.is_boolean()) {
        return aValue.get<bool>() ? 1.0f : 0.0f;
    }
    if (aValue.is_null()) {
        return 0.0f;
    }
    // Arrays and objects end up here.
    return NotAPrice(aValue);
}
