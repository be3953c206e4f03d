/*
 * Writes and reads dates through DateTimePattern and turns a failure into a log entry and a fixed
 * result. Writing follows the current culture while reading stays with en-US, so only texts in the
 * en-US form are sure to read back.
 */
#include "src/utilities/formatting/FormatUtil.h"

#include "platform/engine/Log.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/formatting/DateTimePattern.h"

std::string FormatUtil::DateToString(const DateTime& aDate, const std::string& aFormat)
{
    const std::string format = aFormat.empty() ? DATE_FORMAT : aFormat;
    const DateTimeFormatInfo& culture = CultureInfo::CurrentCulture().DateTimeFormat;
    std::string error;
    const auto text = DateTimePattern::Format(aDate, format, culture, &error);
    if (!text) {
        AppLogger::Log("Error DateToString " + error + " - format: " + format);
        // The caller gets an empty text, so the date itself is kept in the engine log in the
        // culture's general form.
        Engine::Log::Info(culture.FormatGeneral(aDate.ToTm()));
        return "";
    }
    return *text;
}

DateTime FormatUtil::DateStringToDate(const std::optional<std::string>& aDate, const std::string& aFormat)
{
    const DateTime fallback = DateTime::MinValue().SpecifyKind(DateTime::Kind::Local).ToUniversalTime();
    if (!aDate) {
        return fallback;
    }
    const std::string format = aFormat.empty() ? DATE_FORMAT : aFormat;
    // Stored dates are always read the en-US way, whatever culture displays them.
    const CultureInfo* enUs = CultureInfo::GetCultureInfo("en-US");
    std::string error;
    // If the en-US culture is not found, the text is handled as unreadable, with an empty error
    // text.
    const auto date = enUs ? DateTimePattern::ParseExact(*aDate, format, enUs->DateTimeFormat, &error) : std::nullopt;
    if (!date) {
        AppLogger::Log("Error DateToString " + error + " - format: " + format + " - date: " + *aDate);
        return fallback;
    }
    return *date;
}
