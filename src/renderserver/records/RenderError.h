#pragma once

#include <cstdint>
#include <string>

// The render server's failure codes. Any value outside the table reads as
// INTERNAL_ERROR's text, so codes travel as plain numbers too.
enum class RenderError : std::int32_t {
    MODEL_LOAD_ERROR = 0,
    SCENE_LOAD_ERROR = 1,
    CAMERA_ERROR = 2,
    SCREENSHOT_GENERATION_ERROR = 3,
    SCREENSHOT_TRANSFER_ERROR = 4,
    SCREENSHOT_WRITE_ERROR = 5,
    MODEL_CONFIGURATION_ERROR = 6,
    RENDER_REQUEST_VALIDATION_ERROR = 7,
    INTERNAL_ERROR = 8,
};

namespace RenderErrors {

constexpr const char* MESSAGE_PREFIX = "Unable to render request: ";

// The English text of a code; "Internal error" for 8 and every unknown value.
std::string GetText(RenderError aError);
// "MODEL_LOAD_ERROR", ...; "INTERNAL_ERROR" for unknown values.
std::string GetName(RenderError aError);
// The requester's message: the prefix followed by the text.
std::string GetMessage(RenderError aError);

} // namespace RenderErrors
