#pragma once

#include "src/utilities/formatting/CultureInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

class DateTime;

// Text forms of prices (and, with the rest of the formatting helpers, sizes
// and dates) shared by every subsystem.
class FormatUtil {
public:
    static constexpr const char* DATE_FORMAT = "MM/dd/yyyy HH:mm:ss";
    static constexpr const char* INVALID_VALUE_FORMAT = "N/A";

    // The shared price format of the whole application; none until a culture
    // update sets the chosen country's culture with its currency symbol. The
    // catalogue's LocalizationProxy::NumberFormat names the same value.
    static std::optional<NumberFormatInfo> PriceFormat;

    // "N/A" for exactly 0. Otherwise the currency form of aNumberFormat, or of
    // the shared price format when none is given; with neither, "0.00" in the
    // current culture without a symbol.
    // The number format of the figures shown beside prices (power, engine
    // size): the price culture's once it is known, else the current culture's.
    static const NumberFormatInfo& ShownNumberFormat();
    static std::string PriceToString(float aPrice, const NumberFormatInfo* aNumberFormat = nullptr);

    // A price from a feed, which holds texts or numbers. Texts are read in the
    // invariant form (point decimals, comma groups). Anything that is not a
    // number reads as no price (0) with a warning, so one bad entry cannot
    // stop a whole feed.
    static float PriceParse(const nlohmann::json& aValue);

    // Sizes in B, KB, MB, GB or TB, in the current culture: rounded up to a
    // whole number, or with at most two decimals. "N/A" for 0 or less unless
    // aNotAvailableAtZero is off.
    static std::string BytesToString(double byteCount, bool aRoundUp = true, bool aNotAvailableAtZero = true);

    // aDate in aFormat (DATE_FORMAT when empty) and the current culture; an
    // invalid format is logged and gives "".
    static std::string DateToString(const DateTime& aDate, const std::string& aFormat = "");

    // Reads aDate exactly in aFormat (DATE_FORMAT when empty) the en-US way.
    // An absent or unreadable text gives year 1 as universal time; only the
    // unreadable one is logged.
    static DateTime DateStringToDate(const std::optional<std::string>& aDate, const std::string& aFormat = "");
};
