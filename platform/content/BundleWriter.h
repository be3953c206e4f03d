#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// Writes a bundle archive. Entries keep the order they were added in and a
// fixed time stamp, so the same content always gives the same file (and the
// same hash in the asset file manifest).
class BundleWriter {
public:
    void AddEntry(std::string aName, std::string aBytes);

    // Writes the archive to a temporary file beside aPath and renames it over
    // aPath; false with aError filled when that fails.
    bool Write(const std::filesystem::path& aPath, std::string& aError) const;

private:
    std::vector<std::pair<std::string, std::string>> _entries;
};

} // namespace Engine
