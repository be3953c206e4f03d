/*
 * Builds a send intent and passes it to the registered sheet function. StartIntentActivity stages
 * the image with StageForSharing, asks FileProvider for the copy's content address, adds the texts
 * and calls the sheet on the calling thread. The sheet and the package name are shared by the
 * whole process, so SetShareSheet has to come before the first share that should be handed over.
 */
#include "src/utilities/system/IntentShare.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/FileProvider.h"
#include "src/utilities/system/IOUtils.h"

#include <system_error>

namespace {

IntentShare::ShareSheet& Sheet()
{
    static IntentShare::ShareSheet sheet;
    return sheet;
}

std::string& PackageName()
{
    static std::string name = "com.korvani.bikeloft";
    return name;
}

// Empties the share folder and copies the image into it; the copy, or
// nothing when that fails.
std::optional<std::filesystem::path> StageForSharing(const std::filesystem::path& aImage)
{
    std::error_code error;
    const auto folder = IntentShare::GetShareFolder();
    // Clearing the folder first leaves just the current image under the root given to
    // FileProvider. The image itself must therefore not lie in this folder, or it would be deleted
    // before the copy.
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) {
        AppLogger::LogWarning("IntentShare: cannot prepare the share folder: " + error.message());
        return std::nullopt;
    }
    const auto name = aImage.filename();
    if (name.empty() || !std::filesystem::is_regular_file(aImage, error)) {
        AppLogger::LogWarning("IntentShare: no image to share at " + aImage.string());
        return std::nullopt;
    }
    const auto copy = folder / name;
    std::filesystem::copy_file(aImage, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        AppLogger::LogWarning("IntentShare: cannot copy the image: " + error.message());
        return std::nullopt;
    }
    return copy;
}

} // namespace

IntentShare::Outcome IntentShare::StartIntentActivity(const std::string& aImagePath, const std::string& aIntentTitle,
                                                      const std::optional<std::string>& aTitle,
                                                      const std::optional<std::string>& aSubject)
{
    Intent intent;
    // An empty path skips staging: the intent then carries texts only, with no stream and no read
    // grant.
    if (!aImagePath.empty()) {
        const auto copy = StageForSharing(aImagePath);
        if (!copy) {
            return {};
        }
        const FileProvider provider(GetPackageName() + ".provider", GetShareFolder());
        intent.GrantReadUriPermission = true;
        intent.StreamFile = *copy;
        intent.Stream = provider.GetUriForFile(*copy);
    }
    // aTitle travels as the shared text, while aIntentTitle only heads the chooser.
    intent.Text = aTitle;
    intent.Subject = aSubject;
    intent.ChooserTitle = aIntentTitle.empty() ? DEFAULT_CHOOSER_TITLE : aIntentTitle;
    if (!Sheet()) {
        AppLogger::Log("IntentShare: this platform has no share sheet");
        return {};
    }
    return {true, Sheet()(intent)};
}

void IntentShare::SetShareSheet(ShareSheet aShareSheet)
{
    Sheet() = std::move(aShareSheet);
}

void IntentShare::SetPackageName(const std::string& aPackageName)
{
    PackageName() = aPackageName;
}

std::string IntentShare::GetPackageName()
{
    return PackageName();
}

std::filesystem::path IntentShare::GetShareFolder()
{
    return std::filesystem::path(IOUtils::GetAppDataPath()) / SHARE_FOLDER;
}
