#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

// The main menu's pictures, drawn in code: the entry icons (white on clear)
// into <resources>/UI/MainMenu/Icons/MainMenu_<name>.png, the entry borders
// into <resources>/UI/Misc/Square_<n>.png and the settings button's icon
// beside the app buttons' small icons.
class MenuIcons {
public:
    static constexpr const char* ICONS = "UI/MainMenu/Icons";
    static constexpr const char* MISC = "UI/Misc";
    static constexpr int SIZE = 64;

    static constexpr const char* SEGMENT_ICONS = "UI/SegmentIcons";

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
    // The download hub's segment icons, <resources>/UI/SegmentIcons/segmentIcon_<short name>.png:
    // a ring with as many spokes as the segment's place in the list, white on clear.
    static bool WriteSegmentIcons(const std::filesystem::path& aResources, const std::vector<std::string>& aShortNames,
                                  std::string& aError);
};

} // namespace DemoContent
