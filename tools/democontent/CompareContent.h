#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

struct CatalogueSegment;

// The comparison of two bikes: the view template "Prefabs/Views/CompareView"
// (two bike panels with their bars, the scrolled accessories and
// specifications with their row templates), its backdrop per segment
// (<resources>/Segments/<name>/Resources/UI/Views/compareViewBackground.png),
// the lock over a bike without screenshot and the side buttons' icon of the
// side-by-side segments ("compare2-rv"). Laid out for the 1280 x 720 screen.
class CompareContent {
public:
    static constexpr const char* VIEW = "Prefabs/Views/CompareView";
    static constexpr const char* BACKGROUND = "Resources/UI/Views/compareViewBackground.png";
    static constexpr const char* LOCK = "UI/Views/compareLock";
    static constexpr float ACCESSORY_ROW_HEIGHT = 60.0f;
    static constexpr float SPEC_ROW_HEIGHT = 44.0f;
    // A heading fits between its place 10 below the previous rows and its first row.
    static constexpr float SPEC_HEADING_HEIGHT = SPEC_ROW_HEIGHT - 10.0f;

    static bool Write(const std::filesystem::path& aResources, const std::vector<CatalogueSegment>& aSegments,
                      std::string& aError);
};

} // namespace DemoContent
