#pragma once

#include "src/catalogue/VersionInfoVO.h"

#include <optional>
#include <string>

// The build environment chosen by the application data; it decides the feed
// and service roots of the whole run.
enum class SERVER_ENVIRONMENT : int {
    PRODUCTION = 0,
    STAGING = 1,
    TEST = 2,
};

class BuildInfoVO {
public:
    VersionInfoVO VersionInfo;
    SERVER_ENVIRONMENT EnvironmentInfo = SERVER_ENVIRONMENT::STAGING;

    BuildInfoVO() = default;
    // No version gives 0.0.0.
    BuildInfoVO(std::optional<VersionInfoVO> aVersion, SERVER_ENVIRONMENT aEnvironment);

    // "v1.2.3", then " (STAGING)" or " (TEST)" outside production.
    std::string GetVersionString() const;

    // True when min <= version <= max, part by part from the left. Bounds need
    // three dot-separated whole numbers (more are ignored); anything else,
    // including a version part that is no whole number, gives false.
    bool IsInVersionInterval(const std::string& aMinVersion, const std::string& aMaxVersion) const;
};
