#pragma once

#include "platform/mvc/Proxy.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Sends an image to a particular app or to the share sheet. On the desktop
// each target is a fixed hand-over: mail is the mail client through
// xdg-email with the image attached from the outbox, the photo library a copy
// into the user's pictures folder + "/Bikeloft" (xdg-user-dir); every other
// target, and a target whose hand-over cannot run, is the share sheet.
class ShareProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ShareProxy";
    static constexpr const char* IMAGE_FILE = "screenshot.jpg";
    static constexpr const char* PICTURES_SUBFOLDER = "Bikeloft";

    enum INTENT_APP : int { FB = 0, TWITTER = 1, MAIL = 2, PHOTO = 3, WHATSAPP = 4, DEFAULTAPP = 5, OTHER = 6 };
    using Bytes = std::vector<std::uint8_t>;

    ShareProxy();

    // The Android package each app value names; empty for the share sheet.
    static std::string TargetPackage(int aApp);

    // A null image shares the texts alone.
    void ShareIntentActivity(int aApp, const Bytes* aImage, const std::optional<std::string>& aChooserTitle,
                             const std::optional<std::string>& aText, const std::optional<std::string>& aSubject);
    void SaveImageToPhotoLibrary(const Bytes& aImage);

    // The desktop asks nobody for photo access.
    bool HasAccessToPhotoLibrary() const { return true; }
    bool HasRequestedForPhotoLibraryAccess() const { return true; }
    void RequestPhotoLibraryAccess() {}
    bool IsEmailAvailable() const { return true; }
    bool IsTwitterAvailable() const { return true; }
    bool IsFacebookAvailable() const { return true; }

    // The recipient, attachment name and MIME type are not passed on.
    void ShareByEmail(const std::string& aTo, const std::string& aSubject, const std::string& aBody, const Bytes& aData,
                      const std::string& aAttachmentName, const std::string& aMimeType);
    void ShareImageOnFacebook(const std::string& aMessage, const Bytes& aData);
    void ShareImageOnTwitter(const std::string& aMessage, const Bytes& aData);
    void ShareImageOnWhatsApp(const std::string& aMessage, const Bytes& aData);
    void ShareImageOnDefaultApp(const std::string& aMessage, const Bytes& aData);

    // The private cache file the image bytes are written to, unchanged.
    static std::filesystem::path GetImagePath();

private:
    static std::optional<std::filesystem::path> WriteImage(const Bytes& aImage);
    static bool SendMail(const std::filesystem::path& aImage, const std::optional<std::string>& aText,
                         const std::optional<std::string>& aSubject);
    static bool CopyToPictures(const std::filesystem::path& aImage);
};
