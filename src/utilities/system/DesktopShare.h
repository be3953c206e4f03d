#pragma once

#include "src/utilities/system/IntentShare.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Hands shared images to the desktop. The desktop has no share sheet: an
// image to share is copied into the outbox ("<app data>/outbox/", a dated
// name with a JSON sidecar of title, text and subject; the last 20 are kept)
// and the outbox is opened in the file manager. Hand-overs run a fixed
// program from an argument vector (no shell). A headless run has nobody to
// see them: each hand-over is appended to "outbox/handovers.jsonl" instead.
class DesktopShare {
public:
    // One program run: what it is given and which outbox file it is about.
    struct HandOver {
        std::string Program;
        std::vector<std::string> Arguments;
        std::filesystem::path File;
        std::string Title;
    };
    // Runs a hand-over; aOutput, when given, receives its standard output.
    using Runner = std::function<bool(const HandOver& aHandOver, std::string* aOutput)>;

    static constexpr const char* OUTBOX_FOLDER = "outbox";
    static constexpr const char* HANDOVER_LOG = "handovers.jsonl";
    static constexpr std::size_t KEPT_IMAGES = 20;
    static constexpr const char* XDG_OPEN = "/usr/bin/xdg-open";
    static constexpr const char* XDG_EMAIL = "/usr/bin/xdg-email";
    static constexpr const char* XDG_USER_DIR = "/usr/bin/xdg-user-dir";

    static std::filesystem::path GetOutboxFolder();

    // A copy of aImage in the outbox beside its sidecar, the oldest copies
    // beyond the last 20 removed; none (logged) when it cannot be written.
    static std::optional<std::filesystem::path> Stage(const std::filesystem::path& aImage, const std::string& aTitle,
                                                      const std::optional<std::string>& aText,
                                                      const std::optional<std::string>& aSubject);

    // The share sheet of IntentShare: the staged image into the outbox, then
    // the outbox opened. Gives the copy's path; an empty text, when nothing
    // could be staged, makes it no hand-over.
    static std::string OpenSheet(const IntentShare::Intent& aIntent);

    // Through the runner in force: a test's, the record file of a headless
    // run, or the program itself.
    static bool Run(const HandOver& aHandOver, std::string* aOutput = nullptr);

    // An empty runner restores the default.
    static void SetRunner(Runner aRunner);
    // Headless runs write hand-overs down instead of running them.
    static void SetRecordHandOvers(bool aRecord);
};
