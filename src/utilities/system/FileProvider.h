#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Hands out content addresses for files of one folder only, the way the
// platform's file provider grants another app read access to a file.
class FileProvider {
public:
    FileProvider(std::string aAuthority, std::filesystem::path aRoot);

    const std::string& GetAuthority() const { return _authority; }
    const std::filesystem::path& GetRoot() const { return _root; }

    // "content://" + authority + "/" + the path below the root; nothing for a
    // file that is missing or lies outside the root (links resolved).
    std::optional<std::string> GetUriForFile(const std::filesystem::path& aFile) const;

private:
    std::string _authority;
    std::filesystem::path _root;
};
