#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Os {

// Modes of the user's own data (settings, stored configurations, queues):
// readable by the user alone.
inline constexpr std::filesystem::perms PRIVATE_FILE =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr std::filesystem::perms PRIVATE_FOLDER = std::filesystem::perms::owner_all;

// Writes the whole file or leaves the old one in place: the bytes go to a
// temporary file in the same folder, are flushed to disk and then renamed over
// the target. On failure returns false and, when given, fills aError.
bool WriteFileAtomic(const std::filesystem::path& aPath, std::string_view aBytes, std::string* aError = nullptr);
// The same with the file's permissions given: the temporary file has them
// from its creation, so a private file is never readable by others, not even
// for a moment (the plain form gives 0644).
bool WriteFileAtomic(const std::filesystem::path& aPath, std::string_view aBytes, std::filesystem::perms aMode,
                     std::string* aError = nullptr);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& aPath, std::string* aError = nullptr);
// The same for a file from outside: only a regular file (never a folder, a
// pipe or a device, which could block) of at most aMaxBytes, its size checked
// before anything is read and again while reading, so a file that is huge,
// sparse or still growing costs no more than the limit.
std::optional<std::string> ReadFileLimited(const std::filesystem::path& aPath, std::size_t aMaxBytes,
                                           std::string* aError = nullptr);

// Creates the folder and its parents when missing; true when it exists afterwards.
bool EnsureFolder(const std::filesystem::path& aPath, std::string* aError = nullptr);
// The same, and the folder itself gets exactly aMode, also when it existed
// already with other permissions; parents that were missing are created with
// aMode too, parents that existed are left as they are.
bool EnsureFolder(const std::filesystem::path& aPath, std::filesystem::perms aMode, std::string* aError = nullptr);

// True for the name of a temporary file of WriteFileAtomic: the target's
// name, ".tmp-" and twelve lower-case hex digits.
bool IsAtomicWriteTemp(std::string_view aFileName);
// Removes the temporary files of WriteFileAtomic that a killed process left in
// aFolder (and the folders below it when aRecursive): only files of that
// naming, last written before this process started, so a write under way now
// is never touched. Symbolic links are neither followed nor removed. Returns
// how many were removed; a missing folder removes none.
std::size_t RemoveStaleTempFiles(const std::filesystem::path& aFolder, bool aRecursive);
// Tightens existing user data: aFolder gets PRIVATE_FOLDER and its files lose
// every group and others bit; with aRecursive the same for everything below.
// Symbolic links are skipped. False (and aError) when a mode cannot be set.
bool MakePrivate(const std::filesystem::path& aFolder, bool aRecursive, std::string* aError = nullptr);

// aRoot / aComponent for a single plain name from outside. Refuses an empty
// name, "." and "..", names holding a separator or a NUL, and absolute paths,
// and checks that the result still lies below aRoot.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& aRoot, std::string_view aComponent);

} // namespace Os
