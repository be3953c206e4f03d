#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Opens web and mail links in the desktop's handler: "xdg-open" gets the URL
// as its one argument (no shell). Only http, https and mailto URLs without
// blanks or control characters are opened. Tests swap in their own launcher
// (a recorder, or a scripted browser that follows the page). A headless run
// names a record file instead: each address is appended to it as one line.
// Pages named by outside documents (store pages) go through OpenPage, which
// takes https only.
class UrlOpener {
public:
    using Launcher = std::function<bool(const std::string& aUrl)>;

    static bool IsAllowed(const std::string& aUrl);
    // False for a refused URL or when the handler cannot be started.
    static bool Open(const std::string& aUrl);
    // Open for a page the user must see (the sign-in page): also false when
    // the desktop's handler ends within aWait without success (xdg-open
    // finding no browser). A handler still running then counts as shown.
    // Waits on the calling thread: not for the main thread.
    static bool OpenAndConfirm(const std::string& aUrl, std::chrono::milliseconds aWait);
    // https only; http to 127.0.0.1 as well while loopback pages are allowed
    // (test builds, whose services are stand-ins on this machine).
    static bool IsPageAllowed(const std::string& aUrl);
    // False, with a warning, for a refused address.
    static bool OpenPage(const std::string& aUrl);
    // "mailto:" and the address, its two parts percent-encoded; none unless
    // DataValidationUtility takes the address (addresses come from documents).
    static std::optional<std::string> MailTo(const std::string& aAddress);
    // A "mailto:" link with its recipients and only its "subject" and "body"
    // fields (any case); every other field ("attach", "cc", ...) and a
    // fragment are dropped, since mail programs take some as files to attach.
    // Open passes every mail link through it.
    static std::string KeepSubjectAndBody(const std::string& aMailLink);
    // False, with a warning, for an address MailTo refuses.
    static bool OpenMail(const std::string& aAddress);
    static void SetAllowLoopbackHttp(bool aAllow);
    // The last address handed on (to a launcher, the record file or
    // xdg-open); none before the first.
    static std::optional<std::string> LastOpened();
    // An empty launcher restores xdg-open (or the record file).
    static void SetLauncher(Launcher aLauncher);
    // An empty path restores xdg-open.
    static void SetRecordFile(const std::filesystem::path& aPath);
};
