#pragma once

#include <filesystem>
#include <string>

namespace DemoContent {

// The review tool's icons, white on transparent so that views tint them,
// as built-in resources "ReviewTool/Icons/<name>.png".
class ReviewIcons {
public:
    static constexpr const char* FOLDER = "ReviewTool/Icons";
    static constexpr int SIZE = 96;

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
};

} // namespace DemoContent
