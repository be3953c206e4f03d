/*
 * Turns a failure code into its name, its text or the requester's message, all read from one
 * constant table through RowOf.
 */
#include "src/renderserver/records/RenderError.h"

#include "src/utilities/logging/AppLoggerFormat.h"

#include <array>

namespace {

struct ErrorRow {
    const char* Name;
    const char* Text;
};

// Indexed by the enum's number, so the rows must keep the order of RenderError: code 2 reads the
// third row, CAMERA_ERROR. The last row is also the fallback and has to stay INTERNAL_ERROR.
constexpr std::array<ErrorRow, 9> Rows = {{
    {"MODEL_LOAD_ERROR", "Bike data is unknown"},
    {"SCENE_LOAD_ERROR", "Scene load error"},
    {"CAMERA_ERROR", "Camera data is unknown"},
    {"SCREENSHOT_GENERATION_ERROR", "Screenshot generation error"},
    {"SCREENSHOT_TRANSFER_ERROR", "Screenshot transfer error"},
    {"SCREENSHOT_WRITE_ERROR", "Screenshot transfer error"},
    {"MODEL_CONFIGURATION_ERROR", "Bike configuration data is unknown"},
    {"RENDER_REQUEST_VALIDATION_ERROR", "Requested data is invalid"},
    {"INTERNAL_ERROR", "Internal error"},
}};

const ErrorRow& RowOf(RenderError aError)
{
    const auto index = static_cast<std::int32_t>(aError);
    // Tested while still signed, so a negative code is caught before the cast to size_t; -1 and 9
    // both end at the last row.
    if (index < 0 || index >= static_cast<std::int32_t>(Rows.size())) {
        return Rows.back();
    }
    return Rows[static_cast<std::size_t>(index)];
}

} // namespace

namespace RenderErrors {

std::string GetText(RenderError aError)
{
    return RowOf(aError).Text;
}

std::string GetName(RenderError aError)
{
    return RowOf(aError).Name;
}

std::string GetMessage(RenderError aError)
{
    return MESSAGE_PREFIX + AppLoggerFormat::Format("{0}", {AppLoggerFormat::Argument(GetText(aError))});
}

} // namespace RenderErrors
