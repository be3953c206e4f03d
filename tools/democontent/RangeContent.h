#pragma once

#include <filesystem>
#include <string>

namespace DemoContent {

// The view templates of range browsing's screens inside a segment: the range
// overview ("Prefabs/Views/RangeOverviewView" with its card template), key
// features and specifications. Laid out for the 1280 x 720 reference screen.
class RangeContent {
public:
    static constexpr const char* RANGE_OVERVIEW = "Prefabs/Views/RangeOverviewView";
    static constexpr const char* KEY_FEATURES = "Prefabs/Views/KeyFeaturesView";
    static constexpr const char* SPECS = "Prefabs/Views/SpecsView";
    // Heights of a specifications chapter's head and of one of its rows.
    static constexpr float CHAPTER_HEIGHT = 64.0f;
    static constexpr float ROW_HEIGHT = 44.0f;
    // Card width of the range overview's strip.
    static constexpr float CARD_WIDTH = 480.0f;
    // Engine buttons of the range overview: one per button index of the filters feed.
    static constexpr int ENGINE_BUTTONS = 5;

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
};

} // namespace DemoContent
