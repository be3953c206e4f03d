/*
 * Keeps the user's settings and profile picture in the app data folder. OnRegister has to run
 * first, because it sets the folder paths on which loading and saving depend; until then the
 * settings live in memory with their defaults. Changes go to the shared UserSettings object and
 * reach the disk through SaveSettings. A new picture address starts a download routine, which
 * stores the image, saves the settings and then sends the notification.
 */
#include "src/services/UserProfileProxy.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/services/TrackerUtil.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/IOUtils.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/net/WebRequest.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// A profile picture; a longer reply is refused while it arrives.
constexpr std::size_t MAX_PROFILE_IMAGE_BYTES = 8u << 20;

} // namespace

// The settings object exists from the start, so getters and setters work even when no folder is
// ever found.
UserProfileProxy::UserProfileProxy() : Mvc::Proxy(NAME), UserSettings(std::make_shared<UserSettingsVO>())
{}

void UserProfileProxy::OnRegister()
{
    const fs::path appData = IOUtils::GetAppDataPath();
    if (appData.empty()) {
        // Relative paths would land in the working folder.
        AppLogger::LogWarning("UserProfileProxy: no app data folder; settings and configurations are not stored");
        return;
    }
    // Filling these two strings is what switches storing on: LoadSettings, SaveSettings and
    // GetConfigurationFolder give up while the one they use is empty.
    _userProfileFolder = appData.string();
    // The trailing separator is required, since the slot paths are built by appending text
    // directly to this string.
    _userConfigFolder = (appData / CONFIG_FOLDER).string() + static_cast<char>(fs::path::preferred_separator);
    TidyStoredFiles(appData);
    std::error_code error;
    // On a first start the defaults are written before LoadSettings runs. If that write fails, no
    // file is found there and the defaults in memory stay in use.
    if (!fs::exists(SettingsPath(), error)) {
        SaveSettings(false);
    }
    if (!fs::exists(_userConfigFolder, error)) {
        std::string message;
        if (!Os::EnsureFolder(_userConfigFolder, Os::PRIVATE_FOLDER, &message)) {
            AppLogger::LogWarning("UserProfileProxy: the configuration folder cannot be created: {0}", message);
        }
    }
    LoadSettings();
}

// Called before this proxy writes anything itself, so none of its own writes can be under way
// during the clean-up.
void UserProfileProxy::TidyStoredFiles(const fs::path& aAppData)
{
    // Writes cut short by a kill leave their temporary files behind, and
    // earlier versions stored the files readable by others.
    const fs::path configs = aAppData / CONFIG_FOLDER;
    const std::size_t removed = Os::RemoveStaleTempFiles(aAppData, false) + Os::RemoveStaleTempFiles(configs, true);
    if (removed > 0) {
        AppLogger::Log("UserProfileProxy: removed {0} unfinished temporary files", removed);
    }
    std::string problem;
    if (!Os::MakePrivate(aAppData, false, &problem) || !Os::MakePrivate(configs, true, &problem)) {
        AppLogger::LogWarning("UserProfileProxy: the stored files cannot all be made private: {0}", problem);
    }
}

fs::path UserProfileProxy::SettingsPath() const
{
    return fs::path(_userProfileFolder) / SETTINGS_FILE;
}

void UserProfileProxy::LoadSettings()
{
    if (!UserSettings || _userProfileFolder.empty()) {
        return;
    }
    std::error_code ignored;
    if (!fs::exists(SettingsPath(), ignored)) {
        return;
    }
    const std::optional<std::string> text = Os::ReadFile(SettingsPath());
    if (!text || text->empty()) {
        return;
    }
    std::string error;
    // A document that cannot be read is logged and does not stop the start.
    if (!UserSettings->ReadText(*text, &error)) {
        AppLogger::LogWarning("UserProfileProxy.LoadSettings: {0}", error);
    }
}

bool UserProfileProxy::SaveSettings(bool /*aForceSegmentChangeSave*/)
{
    if (!UserSettings || _userProfileFolder.empty()) {
        return false;
    }
    // The replace handler swaps invalid UTF-8 for the replacement character. With the library's
    // default, one bad byte in a stored text would make dump throw and the save would be lost.
    const std::string text = UserSettings->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.empty()) {
        return false;
    }
    std::string error;
    if (!Os::WriteFileAtomic(SettingsPath(), text, Os::PRIVATE_FILE, &error)) {
        AppLogger::LogWarning("UserProfileProxy.SaveSettings: {0} was kept: {1}", SettingsPath().string(), error);
        return false;
    }
    return true;
}

bool UserProfileProxy::WasTutorialShown(const std::string& aTutorialName) const
{
    return UserSettings && UserSettings->WasTutorialShown(aTutorialName);
}

// Changes the record in memory without calling SaveSettings, unlike ResetTutorials and
// SetLastUsedDealer; a caller that wants it on disk has to save.
void UserProfileProxy::SetTutorialShown(const std::string& aTutorialName, bool aShown)
{
    if (UserSettings) {
        UserSettings->SetTutorialShown(aTutorialName, aShown);
    }
}

void UserProfileProxy::ResetTutorials()
{
    if (!UserSettings) {
        return;
    }
    UserSettings->ResetTutorials();
    TrackerUtil::TrackEvent(TrackerUtil::CAT_TUTORIALS, TrackerUtil::ACTION_RESET, "1");
    SaveSettings(false);
}

void UserProfileProxy::SetLastUsedDealer(std::shared_ptr<DealerInfoVO> aDealerInfo)
{
    if (!UserSettings) {
        return;
    }
    UserSettings->LastUsedDealer = std::move(aDealerInfo);
    SaveSettings(false);
}

std::optional<std::string> UserProfileProxy::GetProfileImagePath(bool aCheckExists) const
{
    // The file name is the same for every picture, so the file cannot tell which address it came
    // from; ProfileImageUrl holds that.
    const fs::path path = fs::path(_userProfileFolder) / PROFILE_IMAGE_FILE;
    std::error_code ignored;
    if (aCheckExists && !fs::exists(path, ignored)) {
        return std::nullopt;
    }
    return path.string();
}

void UserProfileProxy::UpdateProfileImage(const std::string& aImageUrl)
{
    if (!UserSettings) {
        return;
    }
    // Dereferencing is valid because the function returns nothing only when asked to check for the
    // file.
    const std::string path = *GetProfileImagePath(false);
    std::error_code error;
    // With a file present, an empty address deletes it and the address already recorded ends the
    // call. Without a file, even a known address is downloaded again, which restores a lost
    // picture.
    if (fs::exists(path, error)) {
        if (aImageUrl.empty()) {
            AppLogger::LogWarning("Deleting old Profile image: {0}", path);
            if (fs::remove(path, error); error) {
                AppLogger::LogWarning("Error deleting file: {0} - error: {1}", path, error.message());
            } else {
                // Forgotten only once the file is really gone, so the address and the picture stay
                // together when the removal fails.
                UserSettings->ProfileImageUrl.reset();
            }
        } else if (UserSettings->ProfileImageUrl && *UserSettings->ProfileImageUrl == aImageUrl) {
            return;
        }
    }
    if (aImageUrl.empty()) {
        return;
    }
    AppLogger::LogWarning("######## Updating ProfileImageUrl with: {0}", aImageUrl);
    // The routine reads its address from the settings, so this must be set before it starts. The
    // disk copy follows after a successful download, in ProfileImageUpdated.
    UserSettings->ProfileImageUrl = aImageUrl;
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    CoreBehaviour* behaviour = facade ? facade->GetAppBehavior() : nullptr;
    if (!behaviour) {
        AppLogger::LogWarning("UserProfileProxy: no application behaviour runs the profile image download");
        return;
    }
    // A weak pointer does not prolong the proxy's life; it expires once the proxy and its _alive
    // member are destroyed.
    std::weak_ptr<bool> alive = _alive;
    behaviour->StartSafeCoroutine(Engine::RoutineFactory(this, "DownloadAndUpdateProfileImage",
                                                         [this, alive] { return DownloadProfileImage(this, alive); }));
}

Engine::Routine UserProfileProxy::DownloadAndUpdateProfileImage()
{
    return DownloadProfileImage(this, _alive);
}

// Static with an explicit aSelf, because the routine may resume after the proxy is gone. After a
// co_await, check aAlive before touching aSelf.
Engine::Routine UserProfileProxy::DownloadProfileImage(UserProfileProxy* aSelf, std::weak_ptr<bool> aAlive)
{
    if (!aSelf->UserSettings || !aSelf->UserSettings->ProfileImageUrl) {
        co_return;
    }
    // Copied, so that a change of the settings during the download cannot alter the address in
    // use.
    const std::string url = *aSelf->UserSettings->ProfileImageUrl;
    AppLogger::Log("Downloading profile image: {0}", url);
    std::shared_ptr<Net::WebRequest> request = Net::WebRequest::Get(url);
    request->SetMaxResponseBytes(MAX_PROFILE_IMAGE_BYTES);
    co_await request->SendWebRequest();
    if (aAlive.expired()) {
        co_return;
    }
    const long status = request->GetResponseCode();
    const bool answered = request->GetResult() == Net::WebRequestResult::Success ||
                          request->GetResult() == Net::WebRequestResult::ProtocolError;
    // No answer, a 404, a 401 or an empty body leaves the stored picture as it was and sends no
    // notification.
    if (!answered || status == 404 || status == 401 || request->GetData().empty()) {
        co_return;
    }
    const std::string path = *aSelf->GetProfileImagePath(false);
    AppLogger::LogWarning("Saving file to disk: {0} - code: {1}", path, status);
    // Replaced in one step, so a failed store keeps the previous image.
    std::string error;
    if (!Os::WriteFileAtomic(path, request->GetData(), Os::PRIVATE_FILE, &error)) {
        AppLogger::LogWarning("Error storing file: {0} - error: {1}", path, error);
        co_return;
    }
    aSelf->ProfileImageUpdated();
}

// Saves first, so that the new address is already stored when receivers of the notification react.
void UserProfileProxy::ProfileImageUpdated()
{
    SaveSettings(false);
    SendNotification(USER_PROFILE_IMAGE_UPDATED);
}
