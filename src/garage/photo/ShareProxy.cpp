/*
 * Hands image bytes to mail, the pictures folder or the share sheet. The public share methods all
 * end in ShareIntentActivity, which first writes the bytes to one private cache file and then
 * picks the route. SendMail and CopyToPictures stage that file through DesktopShare and report
 * with a bool whether they took the share. A false from either leads on to the sheet, so they must
 * return true only when nothing more is to be done.
 */
#include "src/garage/photo/ShareProxy.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/DesktopShare.h"
#include "src/utilities/system/IntentShare.h"

#include "platform/engine/Application.h"
#include "platform/os/Files.h"
#include "platform/text/Trim.h"

#include <string_view>

namespace {

// Our own folder below the cache, so that only its mode is ours to set.
constexpr const char* PRIVATE_CACHE_FOLDER = "share";

} // namespace

ShareProxy::ShareProxy() : Proxy(NAME)
{}

// Takes a plain int, so DEFAULTAPP, OTHER and numbers outside the enum all end in the default case
// with an empty string.
std::string ShareProxy::TargetPackage(int aApp)
{
    switch (aApp) {
    case FB:
        return "com.facebook.katana";
    case TWITTER:
        return "com.twitter.android";
    case MAIL:
        return "com.google.android.gm";
    case PHOTO:
        return "com.google.android.apps.photos";
    case WHATSAPP:
        return "com.whatsapp";
    default:
        return {};
    }
}

std::filesystem::path ShareProxy::GetImagePath()
{
    return std::filesystem::path(Engine::Application::GetTemporaryCachePath()) / PRIVATE_CACHE_FOLDER / IMAGE_FILE;
}

// Stores the bytes under the fixed name from GetImagePath, so each share replaces the image of the
// one before. Returns nothing on failure.
std::optional<std::filesystem::path> ShareProxy::WriteImage(const Bytes& aImage)
{
    const std::filesystem::path path = GetImagePath();
    std::string error;
    // The folder must exist before the file can be written, and the || skips the write if the
    // folder fails. Either call leaves its reason in the same error string. Folder and file are
    // open to the owner alone.
    if (!Os::EnsureFolder(path.parent_path(), std::filesystem::perms::owner_all, &error) ||
        !Os::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(aImage.data()), aImage.size()),
                             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, &error)) {
        AppLogger::LogWarning("ShareProxy: the image cannot be written: " + error);
        return std::nullopt;
    }
    return path;
}

// Returns false when staging or starting the mail client fails, which makes the caller fall back
// to the share sheet.
bool ShareProxy::SendMail(const std::filesystem::path& aImage, const std::optional<std::string>& aText,
                          const std::optional<std::string>& aSubject)
{
    // The mail client gets a copy from the outbox, never a file of our own folders.
    const std::optional<std::filesystem::path> staged = DesktopShare::Stage(aImage, "", aText, aSubject);
    if (!staged) {
        return false;
    }
    // The texts are arguments of their own: whatever they hold, they stay texts.
    std::vector<std::string> arguments;
    // A missing subject or text adds no option at all, whereas one that is present but empty still
    // adds the option with an empty value.
    if (aSubject) {
        arguments.insert(arguments.end(), {"--subject", *aSubject});
    }
    if (aText) {
        arguments.insert(arguments.end(), {"--body", *aText});
    }
    arguments.insert(arguments.end(), {"--attach", staged->string()});
    return DesktopShare::Run({DesktopShare::XDG_EMAIL, arguments, *staged, ""});
}

// Asks xdg-user-dir for the pictures folder and copies the staged image into a subfolder of it. An
// answer of "/home/me/Pictures\n" leads to "/home/me/Pictures/Bikeloft", with the staged file's
// name kept.
bool ShareProxy::CopyToPictures(const std::filesystem::path& aImage)
{
    const std::optional<std::filesystem::path> staged = DesktopShare::Stage(aImage, "", std::nullopt, std::nullopt);
    if (!staged) {
        return false;
    }
    std::string output;
    if (!DesktopShare::Run({DesktopShare::XDG_USER_DIR, {"PICTURES"}, *staged, ""}, &output)) {
        return false;
    }
    // The folder is the answer's first line.
    const std::filesystem::path pictures = Text::Trim(std::string_view(output).substr(0, output.find_first_of("\r\n")));
    if (pictures.empty() || !pictures.is_absolute()) {
        // A headless run writes the hand-over down and learns no folder.
        return output.empty();
    }
    const std::filesystem::path folder = pictures / PICTURES_SUBFOLDER;
    std::string error;
    const std::optional<std::string> bytes = Os::ReadFile(*staged, &error);
    // Read, folder and write run in this order and stop at the first failure, so the error logged
    // below belongs to the step that failed.
    if (!bytes || !Os::EnsureFolder(folder, &error) ||
        !Os::WriteFileAtomic(folder / staged->filename(), *bytes, &error)) {
        AppLogger::LogWarning("ShareProxy: the image cannot be copied to the pictures folder: " + error);
        return false;
    }
    AppLogger::Log("ShareProxy: saved to {0}", (folder / staged->filename()).string());
    return true;
}

// Chooses the route for all share methods. Without an image both direct routes are skipped and the
// sheet gets an empty path with the texts.
void ShareProxy::ShareIntentActivity(int aApp, const Bytes* aImage, const std::optional<std::string>& aChooserTitle,
                                     const std::optional<std::string>& aText,
                                     const std::optional<std::string>& aSubject)
{
    std::optional<std::filesystem::path> image;
    if (aImage) {
        image = WriteImage(*aImage);
        if (!image) {
            // An image that was asked for but could not be written ends the share; the sheet is
            // not opened with the texts alone.
            return;
        }
    }
    // The route runs inside the condition: SendMail is called only for MAIL with an image, and its
    // success ends the share here.
    if (image && aApp == MAIL && SendMail(*image, aText, aSubject)) {
        return;
    }
    if (image && aApp == PHOTO && CopyToPictures(*image)) {
        return;
    }
    // Facebook, Twitter and WhatsApp have no desktop handler: the sheet.
    IntentShare::StartIntentActivity(image ? image->string() : std::string(), aChooserTitle.value_or(""), aText,
                                     aSubject);
    AppLogger::Log("DEFAULT ENTER");
}

void ShareProxy::SaveImageToPhotoLibrary(const Bytes& aImage)
{
    // There are no texts or title to pass, so if the copy fails the sheet opens with the image and
    // an empty title.
    ShareIntentActivity(PHOTO, &aImage, std::nullopt, std::nullopt, std::nullopt);
}

void ShareProxy::ShareByEmail(const std::string&, const std::string& aSubject, const std::string& aBody,
                              const Bytes& aData, const std::string&, const std::string&)
{
    // The text comes before the subject in ShareIntentActivity, the reverse of this method's own
    // parameters. Both are strings, so a mix-up would still compile.
    ShareIntentActivity(MAIL, &aData, std::nullopt, aBody, aSubject);
}

void ShareProxy::ShareImageOnFacebook(const std::string& aMessage, const Bytes& aData)
{
    ShareIntentActivity(FB, &aData, std::nullopt, aMessage, std::nullopt);
}

void ShareProxy::ShareImageOnTwitter(const std::string& aMessage, const Bytes& aData)
{
    ShareIntentActivity(TWITTER, &aData, std::nullopt, aMessage, std::nullopt);
}

void ShareProxy::ShareImageOnWhatsApp(const std::string& aMessage, const Bytes& aData)
{
    ShareIntentActivity(WHATSAPP, &aData, std::nullopt, aMessage, std::nullopt);
}

void ShareProxy::ShareImageOnDefaultApp(const std::string& aMessage, const Bytes& aData)
{
    // DEFAULTAPP matches neither direct route, so the image goes straight to the sheet, as it does
    // for FB, TWITTER and WHATSAPP.
    ShareIntentActivity(DEFAULTAPP, &aData, std::nullopt, aMessage, std::nullopt);
}
