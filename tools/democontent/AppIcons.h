#pragma once

#include <filesystem>
#include <string>

namespace DemoContent {

// The floating app buttons' icons (back, menu, login, overview, compare,
// logout, language) and the forms' close icon, white on clear, drawn in code into
// <resources>/UI/Buttons/SmallIcons/<id>.png.
class AppIcons {
public:
    static constexpr const char* FOLDER = "UI/Buttons/SmallIcons";
    static constexpr int SIZE = 64;

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
};

} // namespace DemoContent
