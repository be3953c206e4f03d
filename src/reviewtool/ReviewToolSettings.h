#pragma once

#include <chrono>
#include <optional>
#include <string>

// The review tool's settings of one run: the four content end points (hosts
// are ours to choose, the paths are fixed), overrides from the command line
// and the review service's address and time-outs.
struct ReviewToolSettings {
    static constexpr const char* STAGING_FEED_BASE = "https://content.invalid/configurator-data/prod/acceptance/";
    static constexpr const char* STAGING_ASSET_BASE = "https://content.invalid/data/korvani-unifold/assets/";
    static constexpr const char* PRODUCTION_FEED_BASE = "https://content.invalid/configurator-data/prod/production/";
    static constexpr const char* PRODUCTION_ASSET_BASE = "https://content.invalid/configurator-data/prod/bikeloft/";
    static constexpr const char* DEFAULT_API_URL = "https://review.invalid:3001/api/";

    std::string StagingFeedBase = STAGING_FEED_BASE;
    std::string StagingAssetBase = STAGING_ASSET_BASE;
    std::string ProductionFeedBase = PRODUCTION_FEED_BASE;
    std::string ProductionAssetBase = PRODUCTION_ASSET_BASE;
    // Replace whichever base the environment chose.
    std::optional<std::string> FeedBase;
    std::optional<std::string> AssetBase;

    // The service's base address followed by "api/".
    std::string ApiUrl = DEFAULT_API_URL;
    // Time-outs of sign-in, token check, session list and finish, and of the
    // verdict and item posts; every request runs in the background.
    std::chrono::milliseconds RequestTimeout{15000};
    std::chrono::milliseconds PostTimeout{30000};

    // aBase + "api/", with the "/" between them added when missing.
    static std::string ApiUrlOf(std::string aBase);
};
