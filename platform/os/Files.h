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

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& aPath, std::string* aError = nullptr);

// Creates the folder and its parents when missing; true when it exists afterwards.
bool EnsureFolder(const std::filesystem::path& aPath, std::string* aError = nullptr);

// aRoot / aComponent for a single plain name from outside. Refuses an empty
// name, "." and "..", names holding a separator or a NUL, and absolute paths,
// and checks that the result still lies below aRoot.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& aRoot, std::string_view aComponent);

} // namespace Os
