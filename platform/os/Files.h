#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Os {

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

// Creates the folder and its parents when missing; true when it exists afterwards.
bool EnsureFolder(const std::filesystem::path& aPath, std::string* aError = nullptr);
// The same, and the folder itself (not its parents) gets exactly aMode, also
// when it existed already with other permissions.
bool EnsureFolder(const std::filesystem::path& aPath, std::filesystem::perms aMode, std::string* aError = nullptr);

// aRoot / aComponent for a single plain name from outside. Refuses an empty
// name, "." and "..", names holding a separator or a NUL, and absolute paths,
// and checks that the result still lies below aRoot.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& aRoot, std::string_view aComponent);

} // namespace Os
