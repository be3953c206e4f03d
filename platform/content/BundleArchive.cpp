#include "platform/content/BundleArchive.h"

#include "platform/os/Files.h"

#include <zip.h>

#include <limits>

namespace Engine {

namespace {

// Deflate packs at most about 1:1032; an entry claiming more than that is
// damage, not something to allocate.
constexpr zip_uint64_t kMaxInflateRatio = 1100;
// No bundle of ours comes near this; more is refused rather than allocated.
constexpr zip_uint64_t kMaxTotalSize = zip_uint64_t(2) << 30;

std::string ZipErrorText(zip_error_t* aError) {
    return zip_error_strerror(aError);
}

} // namespace

std::unique_ptr<BundleArchive> BundleArchive::ReadFile(const std::filesystem::path& aPath, std::string& aError) {
    std::optional<std::string> bytes = Os::ReadFile(aPath, &aError);
    if (!bytes) {
        return nullptr;
    }
    return ReadMemory(std::move(*bytes), aError);
}

std::unique_ptr<BundleArchive> BundleArchive::ReadMemory(std::string aBytes, std::string& aError) {
    if (aBytes.empty()) {
        aError = "empty file";
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(aBytes.data(), aBytes.size(), 0, &error);
    if (!source) {
        aError = "cannot read archive: " + ZipErrorText(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        aError = "not a valid bundle archive: " + ZipErrorText(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);

    auto archive = std::unique_ptr<BundleArchive>(new BundleArchive());
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            aError = std::string("damaged archive entry: ") + zip_strerror(zip);
            zip_discard(zip);
            return nullptr;
        }
        std::string name = stat.name;
        if (!name.empty() && name.back() == '/')
            continue; // folder entries carry nothing
        total += stat.size;
        if (stat.size > kMaxInflateRatio * aBytes.size() + 4096 || total > kMaxTotalSize) {
            aError = "archive entry too large: " + name;
            zip_discard(zip);
            return nullptr;
        }
        zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!file) {
            aError = "cannot open archive entry " + name + ": " + zip_strerror(zip);
            zip_discard(zip);
            return nullptr;
        }
        std::string data(size_t(stat.size), '\0');
        zip_int64_t read = stat.size ? zip_fread(file, data.data(), stat.size) : 0;
        // Reading one byte past the end makes libzip check the CRC of the entry.
        char probe;
        zip_int64_t extra = read == zip_int64_t(stat.size) ? zip_fread(file, &probe, 1) : 0;
        if (read != zip_int64_t(stat.size) || extra != 0) {
            aError = "damaged archive entry " + name + ": " + zip_file_strerror(file);
            zip_fclose(file);
            zip_discard(zip);
            return nullptr;
        }
        zip_fclose(file);
        archive->_entries.insert_or_assign(std::move(name), std::move(data));
    }
    zip_discard(zip);
    return archive;
}

const std::string* BundleArchive::Find(std::string_view aEntry) const {
    auto it = _entries.find(aEntry);
    return it == _entries.end() ? nullptr : &it->second;
}

std::vector<std::string> BundleArchive::GetEntryNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, data] : _entries)
        names.push_back(name);
    return names;
}

} // namespace Engine
