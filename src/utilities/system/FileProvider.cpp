/*
 * Turns a file path into a content address by comparing its canonical form with that of the root.
 */
#include "src/utilities/system/FileProvider.h"

#include <system_error>

FileProvider::FileProvider(std::string aAuthority, std::filesystem::path aRoot)
    : _authority(std::move(aAuthority)), _root(std::move(aRoot))
{}

std::optional<std::string> FileProvider::GetUriForFile(const std::filesystem::path& aFile) const
{
    std::error_code error;
    const auto root = std::filesystem::canonical(_root, error);
    if (error) {
        return std::nullopt;
    }
    const auto file = std::filesystem::canonical(aFile, error);
    if (error || !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // Both paths are canonical, so a link inside the root that points outside gives a path
    // starting with ".." and gets no address.
    const auto relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") {
        return std::nullopt;
    }
    return "content://" + _authority + "/" + relative.generic_string();
}
