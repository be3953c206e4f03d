#pragma once

#include "src/reviewtool/settings/PublicationVO.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The part of the app-settings document the review tool reads.
struct SettingsVO {
    std::string lastModDate;
    std::optional<std::vector<PublicationVO>> publications;

    // None when the text is no JSON object; missing keys keep the defaults.
    static std::optional<SettingsVO> Read(std::string_view aText, std::string* aError = nullptr);
};
