/*
 * Collects named byte strings and writes them out as one deflated zip. AddEntry only stores; Write
 * builds the whole archive in a temporary file and renames it at the end, so a failure before that
 * leaves the file at aPath as it was. Write changes no member and can be repeated.
 */
#include "platform/content/BundleWriter.h"

#include <zip.h>

#include <system_error>

namespace Engine {

namespace {

// 1980-01-01, the earliest stamp a zip entry can hold.
constexpr time_t kEntryTime = 315532800;

} // namespace

// A name added twice is accepted here but makes Write fail, as zip_file_add gets no overwrite
// flag.
void BundleWriter::AddEntry(std::string aName, std::string aBytes)
{
    _entries.emplace_back(std::move(aName), std::move(aBytes));
}

bool BundleWriter::Write(const std::filesystem::path& aPath, std::string& aError) const
{
    std::error_code ec;
    if (aPath.has_parent_path())
        std::filesystem::create_directories(aPath.parent_path(), ec);
    const std::filesystem::path temp = aPath.string() + ".tmp";
    std::filesystem::remove(temp, ec);

    int code = 0;
    zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        aError = "cannot create " + temp.string() + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    for (const auto& [name, bytes] : _entries) {
        // libzip reads these bytes only in zip_close and does not copy them, so _entries must stay
        // untouched until then.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            aError = "cannot add " + name + ": " + zip_strerror(zip);
            // A source that was not added still belongs to the caller.
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            std::filesystem::remove(temp, ec);
            return false;
        }
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(zip, zip_uint64_t(index), kEntryTime, 0);
    }
    if (zip_close(zip) != 0) {
        aError = "cannot write " + temp.string() + ": " + zip_strerror(zip);
        // A failed zip_close leaves the archive open, so it has to be discarded.
        zip_discard(zip);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, aPath, ec);
    if (ec) {
        aError = "cannot move " + temp.string() + " to " + aPath.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace Engine
