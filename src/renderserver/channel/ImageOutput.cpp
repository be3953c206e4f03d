#include "src/renderserver/channel/ImageOutput.h"
#include "platform/text/Ascii.h"
#include "platform/text/Controls.h"

#include "src/renderserver/RequestText.h"

#include "platform/os/Files.h"

namespace ImageOutput {

namespace {

constexpr std::size_t MAX_NAME_LENGTH = 200;

bool EndsWith(const std::string& aText, const std::string& aEnd)
{
    return aText.size() >= aEnd.size() && aText.compare(aText.size() - aEnd.size(), aEnd.size(), aEnd) == 0;
}

} // namespace

std::optional<std::string> FileNameFor(std::string_view aImagePath, const std::string& aDefaultFileName,
                                       std::string* aError)
{
    std::string name = aImagePath.empty() ? aDefaultFileName : std::string(aImagePath);
    const std::string lower = Text::ToLowerAscii(name);
    if (!EndsWith(lower, ".jpg") && !EndsWith(lower, ".jpeg")) {
        name += ".jpg";
    }
    const auto reject = [&](const std::string& aWhy) -> std::optional<std::string> {
        if (aError) {
            *aError = "ImagePath \"" + std::string(aImagePath) + "\" " + aWhy;
        }
        return std::nullopt;
    };
    if (name.size() > MAX_NAME_LENGTH) {
        return reject("is longer than " + std::to_string(MAX_NAME_LENGTH) + " characters");
    }
    // A control or bidi character makes the name read other than it is (U+202E turns "gpj.exe" round).
    if (Text::HasControlOrBidi(name)) {
        return reject("holds a control or bidirectional-text character");
    }
    // The same checks as the join below, so a refusal comes before the request
    // is queued; the name as given is checked too, so ".." never becomes "...jpg".
    if ((!aImagePath.empty() && !Os::SafeJoin("/output", aImagePath)) || !Os::SafeJoin("/output", name)) {
        return reject("must be a plain file name inside the output folder (no folders, no \"..\", not absolute)");
    }
    // A hidden file is no image a requester can see in the folder.
    if (name.front() == '.') {
        return reject("must not start with a dot");
    }
    return name;
}

std::optional<std::filesystem::path> PathFor(const std::filesystem::path& aFolder, std::string_view aImagePath,
                                             const std::string& aDefaultFileName, std::string* aError)
{
    const std::optional<std::string> name = FileNameFor(aImagePath, aDefaultFileName, aError);
    if (!name) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> path = Os::SafeJoin(aFolder, *name);
    if (!path && aError) {
        *aError = "ImagePath \"" + std::string(aImagePath) + "\" does not name a file inside the output folder";
    }
    return path;
}

} // namespace ImageOutput
