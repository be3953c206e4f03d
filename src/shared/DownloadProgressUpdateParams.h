#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Updates the open download-progress popup. The popup applies a given status
// text and the percentage whatever the flags say.
class DownloadProgressUpdateParams {
public:
    static constexpr std::uint32_t UPDATE_PERCENT = 1;
    static constexpr std::uint32_t UPDATE_STATUS = 16;

    DownloadProgressUpdateParams() = default;
    DownloadProgressUpdateParams(std::optional<std::string> aStatusLabel, std::int32_t aPercent,
                                 std::uint32_t aUpdateFlags)
        : StatusLabel(std::move(aStatusLabel)), Percent(aPercent), UpdateFlags(aUpdateFlags)
    {}

    // None keeps the current text.
    std::optional<std::string> StatusLabel;
    std::int32_t Percent = 0;
    std::uint32_t UpdateFlags = 0;

    std::string ToString() const { return std::to_string(Percent) + "%"; }
};
