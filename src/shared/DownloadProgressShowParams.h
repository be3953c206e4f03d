#pragma once

#include "platform/render/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Opens the download-progress popup.
class DownloadProgressShowParams {
public:
    // Called when the user cancels; may be empty.
    std::function<void()> OnCancelDownload;
    // None leaves the template's text.
    std::optional<std::string> StatusLabel;
    bool AutoCloseOnComplete = false;
    bool ShowCancelButton = true;
    // Used for the ring and the cancel button only with OverrideColor.
    Render::Color SegmentColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool OverrideColor = false;
    std::int32_t Percent = 0;

    std::string ToString() const { return StatusLabel.value_or("") + " " + std::to_string(Percent) + "%"; }
};
