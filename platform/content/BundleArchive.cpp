/*
 * Unpacks a zip archive into a map from entry name to content. ReadFile checks the file's size and
 * passes the bytes to ReadMemory, which walks the headers against the limits first, then inflates
 * the accepted entries and closes the zip before returning. From then on Find and GetEntryNames
 * work on the map alone. The limits are shared by the whole process and guarded by a mutex; a
 * refused or damaged archive gives null, not a partial result.
 */
#include "platform/content/BundleArchive.h"

#include "platform/os/Files.h"

#include <zip.h>

#include <algorithm>
#include <mutex>
#include <system_error>

namespace Engine {

namespace {

// Entries are read in steps of this size, so memory follows what an entry
// really holds, not what its header claims.
constexpr std::size_t kReadChunk = std::size_t(1) << 20;
// An archive whose entries add up to no more than this is never refused for
// how much it expands as a whole.
constexpr std::uint64_t kSmallArchiveBytes = std::uint64_t(16) << 20;

std::mutex gLimitsMutex;
BundleArchive::Limits gLimits;

std::string ZipErrorText(zip_error_t* aError)
{
    // The text is copied into a string here, so it outlives the zip_error_fini that callers run
    // next.
    return zip_error_strerror(aError);
}

} // namespace

BundleArchive::Limits BundleArchive::GetLimits()
{
    std::lock_guard lock(gLimitsMutex);
    return gLimits;
}

void BundleArchive::SetLimits(Limits aLimits)
{
    // A fresh Limits carries the defaults, so {0, 100, 0} is stored as 512 MiB, 100 and 20. No
    // field is ever stored as zero, which the divisions in ReadMemory rely on.
    const Limits defaults;
    if (aLimits.MaxTotalBytes == 0)
        aLimits.MaxTotalBytes = defaults.MaxTotalBytes;
    if (aLimits.MaxInflateRatio == 0)
        aLimits.MaxInflateRatio = defaults.MaxInflateRatio;
    if (aLimits.MaxTotalInflateRatio == 0)
        aLimits.MaxTotalInflateRatio = defaults.MaxTotalInflateRatio;
    std::lock_guard lock(gLimitsMutex);
    gLimits = aLimits;
}

std::unique_ptr<BundleArchive> BundleArchive::ReadFile(const std::filesystem::path& aPath, std::string& aError)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(aPath, ec);
    if (!ec && size > GetLimits().MaxTotalBytes) {
        aError = "bundle file of " + std::to_string(size) + " bytes is over the limit of " +
                 std::to_string(GetLimits().MaxTotalBytes);
        return nullptr;
    }
    std::optional<std::string> bytes = Os::ReadFileLimited(aPath, GetLimits().MaxTotalBytes, &aError);
    if (!bytes) {
        return nullptr;
    }
    return ReadMemory(std::move(*bytes), aError);
}

std::unique_ptr<BundleArchive> BundleArchive::ReadMemory(std::string aBytes, std::string& aError)
{
    if (aBytes.empty()) {
        aError = "empty file";
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: aBytes keeps it and must stay unchanged until the
    // archive is discarded.
    zip_source_t* source = zip_source_buffer_create(aBytes.data(), aBytes.size(), 0, &error);
    if (!source) {
        aError = "cannot read archive: " + ZipErrorText(&error);
        zip_error_fini(&error);
        return nullptr;
    }
    // On success the archive owns the source and zip_discard releases both; on failure the source
    // is still ours to free.
    zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip) {
        aError = "not a valid bundle archive: " + ZipErrorText(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);

    auto archive = std::unique_ptr<BundleArchive>(new BundleArchive());
    // One copy serves all checks, so a SetLimits on another thread cannot change them midway.
    const Limits limits = GetLimits();
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    // Every entry's size is checked against the headers' claims before any
    // entry is inflated, so a refused archive costs no memory: each entry
    // against its packed size, and their sum against the limit and against
    // the archive's own size (many entries each within the ratio may still
    // add up to a bomb).
    struct Entry {
        zip_uint64_t index;
        std::string name;
        zip_uint64_t size;
    };
    std::vector<Entry> entries;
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
        // Without a packed size the whole archive's size stands in for it, which makes the ratio
        // check more lenient.
        const zip_uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : aBytes.size();
        // total never exceeds the limit, so this subtraction cannot wrap, whereas total +
        // stat.size could for a huge claimed size.
        if (stat.size > limits.MaxTotalBytes - total) {
            aError = "archive entries add up to more than the limit of " + std::to_string(limits.MaxTotalBytes) +
                     " bytes at entry " + name;
            zip_discard(zip);
            return nullptr;
        }
        total += stat.size;
        // The first 4096 bytes are not counted, so tiny entries pass. At ratio 200 with 100 packed
        // bytes, 24295 bytes pass (20199 / 200 = 100) and 24296 are refused (20200 / 200 = 101).
        if (stat.size > 4096 && (stat.size - 4096) / limits.MaxInflateRatio > packed) {
            aError =
                "archive entry " + name + " expands more than " + std::to_string(limits.MaxInflateRatio) + " times";
            zip_discard(zip);
            return nullptr;
        }
        entries.push_back({zip_uint64_t(i), std::move(name), stat.size});
    }
    // At ratio 20 an archive of 1 MiB may expand to about 36 MiB: 16 MiB uncounted plus 20 times
    // its size.
    if (total > kSmallArchiveBytes && (total - kSmallArchiveBytes) / limits.MaxTotalInflateRatio > aBytes.size()) {
        aError = "archive entries add up to " + std::to_string(total) + " bytes, more than " +
                 std::to_string(limits.MaxTotalInflateRatio) + " times the archive's " + std::to_string(aBytes.size());
        zip_discard(zip);
        return nullptr;
    }
    for (Entry& entry : entries) {
        const zip_uint64_t i = entry.index;
        std::string& name = entry.name;
        zip_file_t* file = zip_fopen_index(zip, i, 0);
        if (!file) {
            aError = "cannot open archive entry " + name + ": " + zip_strerror(zip);
            zip_discard(zip);
            return nullptr;
        }
        std::string data;
        zip_uint64_t remaining = entry.size;
        bool complete = true;
        while (remaining > 0) {
            const std::size_t want = std::size_t(std::min<zip_uint64_t>(remaining, kReadChunk));
            const std::size_t before = data.size();
            // Grown for a full step, then cut back to the bytes really read, since zip_fread may
            // return fewer than asked.
            data.resize(before + want);
            const zip_int64_t read = zip_fread(file, data.data() + before, want);
            if (read <= 0) {
                complete = false;
                break;
            }
            data.resize(before + std::size_t(read));
            remaining -= zip_uint64_t(read);
        }
        // Reading one byte past the end makes libzip check the CRC of the entry.
        char probe;
        // Any result but 0 fails the entry: -1 is a read or CRC error, 1 means it holds more than
        // its header claimed.
        if (!complete || zip_fread(file, &probe, 1) != 0) {
            aError = "damaged archive entry " + name + ": " + zip_file_strerror(file);
            zip_fclose(file);
            zip_discard(zip);
            return nullptr;
        }
        zip_fclose(file);
        // When two entries share a name the later one wins, though both counted towards the total.
        archive->_entries.insert_or_assign(std::move(name), std::move(data));
    }
    zip_discard(zip);
    return archive;
}

const std::string* BundleArchive::Find(std::string_view aEntry) const
{
    auto it = _entries.find(aEntry);
    return it == _entries.end() ? nullptr : &it->second;
}

std::vector<std::string> BundleArchive::GetEntryNames() const
{
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, data] : _entries)
        names.push_back(name);
    return names;
}

} // namespace Engine
