#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Web {

// The scheme of the packaged web app: "bikeloft-app://app/index.html" is the
// file app/index.html of the web-app folder. Nothing outside that folder is
// served.
class AppScheme {
public:
    static constexpr std::string_view kScheme = "bikeloft-app";
    static constexpr std::string_view kHost = "app";

    // "bikeloft-app://" + aPackagedPath ("app/index.html?segment=Vintaro").
    static std::string UrlOf(std::string_view aPackagedPath);
    // True for an address of the packaged app.
    static bool IsAppUrl(std::string_view aUrl);

    // The file for a request's host and path ("/images/a.jpg"), each segment
    // URL-decoded and joined on its own; none for anything that leaves the
    // folder or names no file.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& aRoot, std::string_view aHost,
                                                        std::string_view aPath);
    static std::string MimeTypeOf(const std::filesystem::path& aFile);
};

} // namespace Web
