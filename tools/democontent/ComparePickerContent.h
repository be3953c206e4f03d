#pragma once

#include <filesystem>
#include <string>

namespace DemoContent {

// The compare bike picker's view template ("Prefabs/Views/ComparePanelSelectBike":
// title, subtitle, the scrolled list and its inactive item template) and the
// overview's compare icon of the side-by-side segments
// (<resources>/UI/Buttons/BigIcons/BikeCompare-rv.png, white on clear).
// Laid out for the 1280 x 720 reference screen.
class ComparePickerContent {
public:
    static constexpr const char* VIEW = "Prefabs/Views/ComparePanelSelectBike";
    static constexpr const char* ICON_FOLDER = "UI/Buttons/BigIcons";
    static constexpr const char* COMPARE_ICON = "BikeCompare-rv";
    static constexpr float ITEM_HEIGHT = 170.0f;
    static constexpr int ICON_SIZE = 64;

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
};

} // namespace DemoContent
