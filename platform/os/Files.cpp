/*
 * Reads and writes whole files, creates folders with given permissions, clears leftover temporary
 * files and joins a single name to a root. A write goes to a temporary sibling that is renamed
 * over the target, so TempSuffix, which names these files, and IsAtomicWriteTemp, which recognises
 * them for the clean-up, must agree on the pattern. Failures come back as false or nullopt, with a
 * message in aError when the caller passed one.
 */
#include "platform/os/Files.h"

#include "platform/text/Hex.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Os {
namespace {

// A write to "a.txt" uses a name such as "a.txt.tmp-0123456789ab". If the mark or the digit count
// changes, leftovers with the old pattern are no longer recognised.
constexpr std::string_view TEMP_MARK = ".tmp-";
constexpr std::size_t TEMP_DIGITS = 12;

// Taken when the library is loaded: files last written before it are not
// this process's.
const std::filesystem::file_time_type PROCESS_START = std::filesystem::file_time_type::clock::now();

// Callers may pass null when they do not need the text.
void SetError(std::string* aError, std::string aText)
{
    if (aError)
        *aError = std::move(aText);
}

// Reads errno, so it must be called straight after the failing call, before another one can change
// it.
std::string ErrnoText(const char* aWhat, const std::filesystem::path& aPath)
{
    return std::string(aWhat) + " " + aPath.string() + ": " + std::strerror(errno);
}

std::string TempSuffix()
{
    // One generator per thread, so concurrent writers need no lock.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::string suffix(TEMP_MARK);
    auto value = generator();
    // Each digit takes the lowest four bits and shifts them out, so 12 digits use 48 of the 64
    // random bits.
    for (std::size_t i = 0; i < TEMP_DIGITS; ++i, value >>= 4)
        suffix += Text::HexDigit(static_cast<unsigned>(value & 15));
    return suffix;
}

bool WriteAll(int aFd, std::string_view aBytes)
{
    const char* data = aBytes.data();
    size_t left = aBytes.size();
    while (left > 0) {
        // write may accept only part of the data. If 4 of 10 bytes are taken, the pointer moves on
        // by 4 and the loop tries the remaining 6. A call interrupted by a signal is simply
        // repeated, and empty input succeeds without a call.
        ssize_t written = ::write(aFd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool WriteFileAtomic(const std::filesystem::path& aPath, std::string_view aBytes, std::string* aError)
{
    return WriteFileAtomic(aPath, aBytes,
                           std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                               std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                           aError);
}

bool WriteFileAtomic(const std::filesystem::path& aPath, std::string_view aBytes, std::filesystem::perms aMode,
                     std::string* aError)
{
    const auto mode = static_cast<mode_t>(aMode & std::filesystem::perms::mask);
    // A path such as "dir/" ends in a separator and names no file to replace.
    if (aPath.empty() || !aPath.has_filename()) {
        SetError(aError, "no file name in '" + aPath.string() + "'");
        return false;
    }
    // The temporary file has to be in the target's folder, because rename does not work across
    // file systems. A bare file name has an empty parent, which stands for the current folder.
    std::filesystem::path folder = aPath.parent_path();
    if (folder.empty())
        folder = ".";

    std::filesystem::path temp;
    int fd = -1;
    // O_EXCL makes open fail on a name that already exists instead of reusing that file. Only this
    // clash is retried, with a fresh suffix and at most eight times; other errors end the write at
    // once.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = folder / (aPath.filename().string() + TempSuffix());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            SetError(aError, ErrnoText("cannot create", temp));
            return false;
        }
    }
    if (fd < 0) {
        SetError(aError, ErrnoText("cannot create", temp));
        return false;
    }

    // The umask may have taken bits away; the caller asked for exactly these.
    bool ok = ::fchmod(fd, mode) == 0;
    if (!ok) {
        SetError(aError, ErrnoText("cannot set the permissions of", temp));
    } else if (!WriteAll(fd, aBytes)) {
        SetError(aError, ErrnoText("cannot write", temp));
        ok = false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        SetError(aError, ErrnoText("cannot flush", temp));
        ok = false;
    }
    // The descriptor is closed even after an earlier failure, but a close error is reported only
    // if nothing failed before, so the first cause is kept.
    if (::close(fd) != 0 && ok) {
        SetError(aError, ErrnoText("cannot close", temp));
        ok = false;
    }
    // The rename swaps the file in one step: readers find either the old contents or the new,
    // never a mixture.
    if (ok && ::rename(temp.c_str(), aPath.c_str()) != 0) {
        SetError(aError, ErrnoText("cannot replace", aPath));
        ok = false;
    }
    // On each failing path the target is still untouched, and only the temporary file has to go.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is only durable once the folder entry is on disk too.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushing the folder is a best effort. The file is already replaced, so a failure here does
    // not turn the result into false.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& aPath, std::string* aError)
{
    std::error_code ec;
    // A folder can sometimes be opened as a stream and fail only on reading, so it is ruled out
    // first to give a clear message.
    if (std::filesystem::is_directory(aPath, ec)) {
        SetError(aError, aPath.string() + " is a folder");
        return std::nullopt;
    }
    std::ifstream in(aPath, std::ios::binary);
    if (!in) {
        SetError(aError, ErrnoText("cannot open", aPath));
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    // The last, short block makes read fail, yet gcount still tells how much arrived. A file of
    // 70000 bytes comes as 65536 and then 4464; the next attempt yields 0 and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        SetError(aError, ErrnoText("cannot read", aPath));
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ReadFileLimited(const std::filesystem::path& aPath, std::size_t aMaxBytes,
                                           std::string* aError)
{
    std::error_code ec;
    const auto status = std::filesystem::status(aPath, ec);
    if (ec || !std::filesystem::exists(status)) {
        SetError(aError, aPath.string() + " does not exist");
        return std::nullopt;
    }
    // Devices and pipes are refused before opening, since they have no fixed size and opening a
    // pipe could block. Links are followed, so a link to a regular file is accepted.
    if (!std::filesystem::is_regular_file(status)) {
        SetError(aError,
                 aPath.string() + (std::filesystem::is_directory(status) ? " is a folder" : " is not a regular file"));
        return std::nullopt;
    }
    const auto tooLarge = [&](std::uintmax_t aSize) {
        SetError(aError, aPath.string() + " is " + std::to_string(aSize) + " bytes, more than the limit of " +
                             std::to_string(aMaxBytes));
        return std::nullopt;
    };
    // This early check spares reading a file already known to be too large. The loop below checks
    // again, because the file may grow or its size may be unavailable.
    const std::uintmax_t size = std::filesystem::file_size(aPath, ec);
    if (!ec && size > aMaxBytes)
        return tooLarge(size);
    std::ifstream in(aPath, std::ios::binary);
    if (!in) {
        SetError(aError, ErrnoText("cannot open", aPath));
        return std::nullopt;
    }
    std::string text;
    text.reserve(ec ? 0 : static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        const auto got = static_cast<std::size_t>(in.gcount());
        // The text never exceeds the limit, so the subtraction cannot wrap. With a limit of 100000
        // and 65536 bytes held, a block of 40000 is more than the 34464 left and is refused; a
        // file of exactly the limit passes.
        if (got > aMaxBytes - text.size())
            return tooLarge(text.size() + got);
        text.append(buffer, got);
    }
    if (in.bad()) {
        SetError(aError, ErrnoText("cannot read", aPath));
        return std::nullopt;
    }
    return text;
}

bool EnsureFolder(const std::filesystem::path& aPath, std::string* aError)
{
    std::error_code ec;
    std::filesystem::create_directories(aPath, ec);
    // The outcome is judged by whether the folder is there now, so one that existed before counts
    // as success.
    if (std::filesystem::is_directory(aPath))
        return true;
    SetError(aError, "cannot create folder " + aPath.string() + (ec ? ": " + ec.message() : std::string()));
    return false;
}

bool EnsureFolder(const std::filesystem::path& aPath, std::filesystem::perms aMode, std::string* aError)
{
    std::error_code ec;
    const auto mode = static_cast<mode_t>(aMode & std::filesystem::perms::mask);
    // Missing parents are created one by one with the mode, from the top.
    std::filesystem::path partial;
    // For "/a/b/c" this visits "/", "/a" and "/a/b". The root and existing parents are skipped and
    // keep their permissions.
    for (const auto& component : aPath.parent_path()) {
        partial /= component;
        if (partial == partial.root_path() || std::filesystem::exists(partial, ec))
            continue;
        // EEXIST is accepted because another process may create the folder between the check and
        // this call.
        if (::mkdir(partial.c_str(), mode) != 0 && errno != EEXIST) {
            SetError(aError, ErrnoText("cannot create folder", partial));
            return false;
        }
    }
    // Created with the mode, so it is never open to others in between.
    if (::mkdir(aPath.c_str(), mode) != 0 && errno != EEXIST) {
        SetError(aError, ErrnoText("cannot create folder", aPath));
        return false;
    }
    // mkdir also reports EEXIST when a plain file has the name, so the kind still has to be
    // checked.
    if (!std::filesystem::is_directory(aPath, ec)) {
        SetError(aError, aPath.string() + " is not a folder");
        return false;
    }
    // The umask can remove bits from the mode given to mkdir, and a folder that already existed
    // has its old permissions; this sets the exact mode in both cases.
    if (::chmod(aPath.c_str(), mode) != 0) {
        SetError(aError, ErrnoText("cannot set the permissions of", aPath));
        return false;
    }
    return true;
}

bool IsAtomicWriteTemp(std::string_view aFileName)
{
    // The name must be longer than mark and digits together, 5 + 12 = 17 characters, so that part
    // of a real file name remains in front. This also keeps the offsets below from wrapping.
    if (aFileName.size() <= TEMP_MARK.size() + TEMP_DIGITS)
        return false;
    const std::string_view mark = aFileName.substr(aFileName.size() - TEMP_DIGITS - TEMP_MARK.size(), TEMP_MARK.size());
    const std::string_view digits = aFileName.substr(aFileName.size() - TEMP_DIGITS);
    return mark == TEMP_MARK && std::all_of(digits.begin(), digits.end(), [](char aChar) {
               return (aChar >= '0' && aChar <= '9') || (aChar >= 'a' && aChar <= 'f');
           });
}

std::size_t RemoveStaleTempFiles(const std::filesystem::path& aFolder, bool aRecursive)
{
    std::size_t removed = 0;
    auto visit = [&removed](const std::filesystem::directory_entry& aEntry) {
        std::error_code ec;
        // is_regular_file follows links, hence the separate test that leaves links alone.
        if (!aEntry.is_regular_file(ec) || aEntry.is_symlink(ec) ||
            !IsAtomicWriteTemp(aEntry.path().filename().string()))
            return;
        const auto written = aEntry.last_write_time(ec);
        // A file written since this process started may belong to a write still under way, so only
        // older ones are removed. One that cannot be dated or deleted is left and not counted.
        if (!ec && written < PROCESS_START && std::filesystem::remove(aEntry.path(), ec))
            ++removed;
    };
    // Separate from the error code inside visit: trouble with one entry does not stop the walk,
    // while a failure to open or advance the iterator ends it. A missing folder therefore gives 0.
    std::error_code ec;
    if (aRecursive) {
        for (auto it = std::filesystem::recursive_directory_iterator(
                 aFolder, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            visit(*it);
    } else {
        for (auto it = std::filesystem::directory_iterator(aFolder, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
            visit(*it);
    }
    return removed;
}

bool MakePrivate(const std::filesystem::path& aFolder, bool aRecursive, std::string* aError)
{
    bool ok = true;
    auto tighten = [&](const std::filesystem::path& aPath) {
        struct stat info {};
        // lstat looks at the link itself. chmod would follow it and change a target that may lie
        // outside the folder, so links are skipped.
        if (::lstat(aPath.c_str(), &info) != 0 || S_ISLNK(info.st_mode))
            return;
        mode_t wanted = 0;
        // Folders get the fixed private mode. Files keep only their owner bits, so 0644 becomes
        // 0600 and an executable 0755 becomes 0700.
        if (S_ISDIR(info.st_mode))
            wanted = static_cast<mode_t>(PRIVATE_FOLDER);
        else if (S_ISREG(info.st_mode))
            wanted = info.st_mode & 0700;
        else
            return;
        // Comparing all of 07777 also clears set-id and sticky bits. After a failure the remaining
        // entries are still handled, but only the first error is reported.
        if ((info.st_mode & 07777) != wanted && ::chmod(aPath.c_str(), wanted) != 0 && ok) {
            SetError(aError, ErrnoText("cannot set the permissions of", aPath));
            ok = false;
        }
    };
    std::error_code ec;
    // A folder that does not exist has nothing to protect and counts as success.
    if (!std::filesystem::is_directory(aFolder, ec))
        return true;
    tighten(aFolder);
    if (aRecursive) {
        for (auto it = std::filesystem::recursive_directory_iterator(
                 aFolder, std::filesystem::directory_options::skip_permission_denied, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            tighten(it->path());
    } else {
        for (auto it = std::filesystem::directory_iterator(aFolder, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            // Without recursion, subfolders keep their permissions, as do the files in them.
            if (!it->is_directory(ec))
                tighten(it->path());
        }
    }
    return ok;
}

std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& aRoot, std::string_view aComponent)
{
    if (aComponent.empty() || aComponent == "." || aComponent == "..")
        return std::nullopt;
    // The length is given explicitly because the set contains a NUL character, which would
    // otherwise end the literal early.
    if (aComponent.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path component{std::string(aComponent)};
    if (component.is_absolute() || component.has_root_path())
        return std::nullopt;

    std::filesystem::path root = aRoot.lexically_normal();
    // Normalising "/data/" keeps the trailing separator, which would count as an extra empty
    // component; the parent path "/data" drops it. The root "/" has no relative part and stays as
    // it is.
    if (!root.has_filename() && root.has_relative_path())
        root = root.parent_path();
    std::filesystem::path joined = (root / component).lexically_normal();
    // The result must be the root followed by exactly our one component.
    std::filesystem::path relative = joined.lexically_relative(root);
    // For root "/data" and component "x" the relative path is "x", exactly one element. An empty
    // path, a leading ".." or more elements mean that the result is not a direct child. The
    // comparison works on the text of the paths alone, so neither has to exist.
    if (relative.empty() || relative.begin() == relative.end() || *relative.begin() == ".." ||
        std::distance(relative.begin(), relative.end()) != 1)
        return std::nullopt;
    return joined;
}

} // namespace Os
