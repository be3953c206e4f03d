#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The entries of one bundle file. The archive is read and every entry
// decompressed and checked (CRC) when it is opened, so a damaged file fails
// here, before anything of it is registered.
class BundleArchive {
public:
    // What one bundle may take in memory: the sum of its entries' sizes, how
    // many times an entry may be larger than its compressed form, and how many
    // times all entries together may be larger than the archive (archives
    // whose entries add up to 16 MiB or less are not held to that). Settings
    // with defaults far above our own bundles; zero fields keep the default.
    // All are checked on the headers, before any entry is inflated.
    struct Limits {
        std::uint64_t MaxTotalBytes = std::uint64_t(512) << 20;
        std::uint64_t MaxInflateRatio = 200;
        std::uint64_t MaxTotalInflateRatio = 20;
    };
    static Limits GetLimits();
    static void SetLimits(Limits aLimits);

    static std::unique_ptr<BundleArchive> ReadFile(const std::filesystem::path& aPath, std::string& aError);
    static std::unique_ptr<BundleArchive> ReadMemory(std::string aBytes, std::string& aError);

    // Null when the archive has no such entry.
    const std::string* Find(std::string_view aEntry) const;
    std::vector<std::string> GetEntryNames() const;

private:
    std::map<std::string, std::string, std::less<>> _entries;
};

} // namespace Engine
