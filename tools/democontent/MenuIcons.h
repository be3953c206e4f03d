#pragma once

#include <filesystem>
#include <string>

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

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
};

} // namespace DemoContent
