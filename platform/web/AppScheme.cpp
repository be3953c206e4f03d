/*
 * Maps addresses of the packaged web app to files on disk and names their content types. UrlOf and
 * IsAppUrl build and recognise the addresses, Resolve turns a request's host and path into an
 * existing file, and MimeTypeOf picks the type from that file's extension. The functions keep no
 * state.
 */
#include "platform/web/AppScheme.h"

#include "platform/os/Files.h"
#include "platform/text/Ascii.h"
#include "platform/text/Percent.h"

#include <array>
#include <system_error>
#include <utility>

namespace Web {

std::string AppScheme::UrlOf(std::string_view aPackagedPath)
{
    return std::string(kScheme) + "://" + std::string(aPackagedPath);
}

bool AppScheme::IsAppUrl(std::string_view aUrl)
{
    // The closing slash matters: without it a host that merely starts with "app", such as "apple",
    // would match.
    const std::string prefix = std::string(kScheme) + "://" + std::string(kHost) + "/";
    return aUrl.substr(0, prefix.size()) == prefix;
}

std::optional<std::filesystem::path> AppScheme::Resolve(const std::filesystem::path& aRoot, std::string_view aHost,
                                                        std::string_view aPath)
{
    if (aHost != kHost)
        return std::nullopt;
    // The host is also the top folder, so "/images/a.jpg" becomes app/images/a.jpg below aRoot.
    std::optional<std::filesystem::path> file = Os::SafeJoin(aRoot, kHost);
    std::string_view rest = aPath;
    while (file && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        // Split before decoding, so an encoded slash ("%2F") does not start a new segment but
        // reaches SafeJoin as part of one name.
        std::string_view segment = rest.substr(0, slash);
        // Empty segments ("//", a leading "/") name nothing.
        if (!segment.empty())
            file = Os::SafeJoin(*file, Text::PercentDecode(segment));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    if (!file)
        return std::nullopt;
    std::error_code error;
    // A path of "/" ends at the app folder itself, which is no regular file and gives none.
    if (!std::filesystem::is_regular_file(*file, error))
        return std::nullopt;
    return file;
}

std::string AppScheme::MimeTypeOf(const std::filesystem::path& aFile)
{
    static const std::array<std::pair<std::string_view, std::string_view>, 10> kTypes{{
        {".html", "text/html"},
        {".htm", "text/html"},
        {".js", "text/javascript"},
        {".css", "text/css"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".svg", "image/svg+xml"},
        {".woff2", "font/woff2"},
    }};
    // Lower case first, so "A.JPG" matches ".jpg"; unlisted or absent extensions get the generic
    // binary type.
    const std::string extension = Text::ToLowerAscii(aFile.extension().string());
    for (const auto& [ext, type] : kTypes) {
        if (extension == ext)
            return std::string(type);
    }
    return "application/octet-stream";
}

} // namespace Web
