#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Hands an image to the platform's share sheet. The image is first copied
// into a share folder of its own, and only that folder is exposed to the app
// the user picks, never the rest of the app data folder.
class IntentShare {
public:
    // What the share sheet receives: a send action for one "image/*" stream.
    struct Intent {
        std::string Action = "android.intent.action.SEND";
        std::string Type = "image/*";
        bool GrantReadUriPermission = false;
        std::optional<std::string> Stream; // content address of the copy
        std::filesystem::path StreamFile;  // the copy itself
        std::optional<std::string> Text;
        std::optional<std::string> Subject;
        std::string ChooserTitle;
    };
    // Gives where the image went, as the user may look for it (the desktop's
    // outbox copy), or an empty text when it was handed on (a device's sheet).
    using ShareSheet = std::function<std::string(const Intent&)>;
    // What became of a share.
    struct Outcome {
        bool HandedOver = false;
        std::string Where;
    };

    static constexpr const char* SHARE_FOLDER = "share";
    static constexpr const char* DEFAULT_CHOOSER_TITLE = "Share using:";

    // aIntentTitle empty means the default chooser title. Returns at once;
    // not handed over when there is no sheet or no image to hand.
    static Outcome StartIntentActivity(const std::string& aImagePath, const std::string& aIntentTitle,
                                       const std::optional<std::string>& aTitle = std::nullopt,
                                       const std::optional<std::string>& aSubject = std::nullopt);

    // The platform bridge; without one, sharing is logged as unavailable.
    static void SetShareSheet(ShareSheet aShareSheet);
    // The app's package name; the provider authority is it + ".provider".
    static void SetPackageName(const std::string& aPackageName);
    static std::string GetPackageName();

    // The folder that holds only the file being shared.
    static std::filesystem::path GetShareFolder();
};
