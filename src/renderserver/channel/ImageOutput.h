#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where a requested image goes: always a plain file name directly inside the
// server's output folder. Requesters cannot reach anything else.
namespace ImageOutput {

// The file name for a request's ImagePath (the default name when empty), with
// ".jpg" added unless it already ends in ".jpg" or ".jpeg". Nothing when the
// name is no plain file name (a folder, "..", a leading dot, a control or
// bidi character, no valid UTF-8, over 200 bytes); aError then says why.
std::optional<std::string> FileNameFor(std::string_view aImagePath, const std::string& aDefaultFileName,
                                       std::string* aError = nullptr);

// aFolder / the file name, checked to stay inside aFolder.
std::optional<std::filesystem::path> PathFor(const std::filesystem::path& aFolder, std::string_view aImagePath,
                                             const std::string& aDefaultFileName, std::string* aError = nullptr);

} // namespace ImageOutput
