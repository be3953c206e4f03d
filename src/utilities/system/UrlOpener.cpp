/*
 * Checks a URL and hands it to one of three targets: the launcher, the record file or an xdg-open
 * child process. Open, OpenPage and OpenAndConfirm check first, then reach Launch or StartXdgOpen
 * under the mutex in State(), which guards all of that state except the atomic loopback flag.
 * OpenMail builds its link with MailTo and continues through Open, which trims mail links with
 * KeepSubjectAndBody. Children still running stay in the state until a later xdg-open start clears
 * out the ended ones.
 */
#include "src/utilities/system/UrlOpener.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/ChildProcess.h"
#include "src/utilities/validation/DataValidationUtility.h"

#include "platform/text/Ascii.h"
#include "platform/text/Percent.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr const char* XDG_OPEN = "/usr/bin/xdg-open";

struct OpenerState {
    std::mutex mutex;
    UrlOpener::Launcher launcher;
    std::filesystem::path recordFile;
    // Atomic because IsPageAllowed reads it without the mutex; OpenPage calls that check before it
    // locks.
    std::atomic<bool> loopbackHttp{false};
    std::optional<std::string> lastOpened;
    // xdg-open hands the URL on and ends; ended children are reaped on the next open.
    std::vector<std::unique_ptr<ChildProcess>> children;
};

OpenerState& State()
{
    static OpenerState state;
    return state;
}

std::string SchemeOf(const std::string& aUrl)
{
    const std::size_t colon = aUrl.find(':');
    if (colon == std::string::npos) {
        return {};
    }
    std::string scheme = aUrl.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return scheme;
}

// Under the state's lock; none when xdg-open cannot be started.
std::unique_ptr<ChildProcess> StartXdgOpen(const std::string& aUrl)
{
    OpenerState& state = State();
    std::erase_if(state.children, [](const std::unique_ptr<ChildProcess>& aChild) { return !aChild->IsRunning(); });
    auto child = std::make_unique<ChildProcess>();
    std::string error;
    if (!child->Start(XDG_OPEN, {aUrl}, &error)) {
        AppLogger::Log("UrlOpener: the link cannot be opened: {0}", error);
        return nullptr;
    }
    return child;
}

bool RunXdgOpen(const std::string& aUrl)
{
    auto child = StartXdgOpen(aUrl);
    if (!child) {
        return false;
    }
    State().children.push_back(std::move(child));
    return true;
}

bool NoBlanks(const std::string& aUrl)
{
    // A blank or control character could make the handler read more than one URL.
    return std::none_of(aUrl.begin(), aUrl.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Record(const std::filesystem::path& aFile, const std::string& aUrl)
{
    std::ofstream out(aFile, std::ios::app | std::ios::binary);
    out << aUrl << '\n';
    // Flushing before the test makes a failed write show in the stream's state instead of being
    // lost in the destructor.
    out.flush();
    if (!out) {
        AppLogger::LogWarning("UrlOpener: " + aFile.string() + " cannot be written");
        return false;
    }
    return true;
}

// Under the state's lock.
bool Launch(const std::string& aUrl)
{
    OpenerState& state = State();
    // Set before the outcome is known, so a launch that fails is remembered as well.
    state.lastOpened = aUrl;
    // The launcher takes precedence over the record file. It runs with the mutex held, so it must
    // not call back into Open, LastOpened or SetLauncher, which would lock the same mutex again.
    if (state.launcher) {
        return state.launcher(aUrl);
    }
    if (!state.recordFile.empty()) {
        return Record(state.recordFile, aUrl);
    }
    return RunXdgOpen(aUrl);
}

} // namespace

bool UrlOpener::IsAllowed(const std::string& aUrl)
{
    const std::string scheme = SchemeOf(aUrl);
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        return false;
    }
    // Web links need the full "://", so "https:/x" is refused; a mail link has no slashes after
    // its colon.
    if (scheme != "mailto" && aUrl.compare(scheme.size(), 3, "://") != 0) {
        return false;
    }
    return NoBlanks(aUrl);
}

bool UrlOpener::IsPageAllowed(const std::string& aUrl)
{
    if (!NoBlanks(aUrl)) {
        return false;
    }
    const std::string scheme = SchemeOf(aUrl);
    if (scheme == "https") {
        return aUrl.compare(scheme.size(), 3, "://") == 0 && aUrl.size() > scheme.size() + 3;
    }
    if (scheme != "http" || !State().loopbackHttp) {
        return false;
    }
    const std::string rest = aUrl.substr(scheme.size());
    static constexpr std::string_view LOOPBACK = "://127.0.0.1";
    if (rest.compare(0, LOOPBACK.size(), LOOPBACK) != 0) {
        return false;
    }
    // "http://127.0.0.1.evil.test" names another host.
    return rest.size() == LOOPBACK.size() || rest[LOOPBACK.size()] == ':' || rest[LOOPBACK.size()] == '/';
}

bool UrlOpener::OpenPage(const std::string& aUrl)
{
    if (!IsPageAllowed(aUrl)) {
        AppLogger::LogWarning("UrlOpener: only https pages are opened (\"" + SchemeOf(aUrl) + "\" refused)");
        return false;
    }
    std::lock_guard lock(State().mutex);
    return Launch(aUrl);
}

std::optional<std::string> UrlOpener::MailTo(const std::string& aAddress)
{
    if (!DataValidationUtility::IsValidEmailAddress(aAddress)) {
        return std::nullopt;
    }
    // The pattern allows '?', '&', '%' and '#' in the local part, which a mail
    // application would read as headers or a fragment.
    const std::size_t at = aAddress.rfind('@');
    return "mailto:" + Text::PercentEncode(std::string_view(aAddress).substr(0, at), Text::PercentKeep::Unreserved) +
           "@" + Text::PercentEncode(std::string_view(aAddress).substr(at + 1), Text::PercentKeep::Unreserved);
}

std::string UrlOpener::KeepSubjectAndBody(const std::string& aMailLink)
{
    const std::size_t colon = aMailLink.find(':');
    if (colon == std::string::npos) {
        return aMailLink;
    }
    // The fragment goes first, so that a "?" or "&" inside it is not taken for the start of a
    // field.
    std::string link = aMailLink.substr(0, aMailLink.find('#'));
    const std::size_t question = link.find('?');
    if (question == std::string::npos) {
        return link;
    }
    std::string kept;
    std::size_t start = question + 1;
    while (start <= link.size()) {
        // The last field has no "&" after it, so npos is cut down to the link's length; start then
        // becomes length + 1 and ends the loop. Without the cut, npos + 1 would wrap to 0 and the
        // scan would start over.
        const std::size_t end = std::min(link.find('&', start), link.size());
        const std::string field = link.substr(start, end - start);
        const std::string name = Text::ToLowerAscii(field.substr(0, field.find('=')));
        if (name == "subject" || name == "body") {
            // The first kept field gets the "?", later ones "&", whatever was dropped between
            // them: "mailto:a@b?cc=x&Subject=Hi" becomes "mailto:a@b?Subject=Hi". The field keeps
            // its own case and encoding.
            kept += (kept.empty() ? "?" : "&") + field;
        }
        start = end + 1;
    }
    return link.substr(0, question) + kept;
}

bool UrlOpener::OpenMail(const std::string& aAddress)
{
    const std::optional<std::string> link = MailTo(aAddress);
    if (!link) {
        AppLogger::LogWarning("UrlOpener: the mail address is not valid; no mail is opened");
        return false;
    }
    return Open(*link);
}

void UrlOpener::SetAllowLoopbackHttp(bool aAllow)
{
    State().loopbackHttp = aAllow;
}

void UrlOpener::SetRecordFile(const std::filesystem::path& aPath)
{
    std::lock_guard lock(State().mutex);
    State().recordFile = aPath;
}

bool UrlOpener::Open(const std::string& aUrl)
{
    if (!IsAllowed(aUrl)) {
        AppLogger::Log("UrlOpener: only http, https and mailto links are opened (\"{0}\" refused)", SchemeOf(aUrl));
        return false;
    }
    const std::string url = SchemeOf(aUrl) == "mailto" ? KeepSubjectAndBody(aUrl) : aUrl;
    // Under the lock: a launcher being replaced is not called any more once SetLauncher returns.
    std::lock_guard lock(State().mutex);
    return Launch(url);
}

bool UrlOpener::OpenAndConfirm(const std::string& aUrl, std::chrono::milliseconds aWait)
{
    if (!IsAllowed(aUrl)) {
        AppLogger::Log("UrlOpener: only http, https and mailto links are opened (\"{0}\" refused)", SchemeOf(aUrl));
        return false;
    }
    std::unique_ptr<ChildProcess> child;
    {
        std::lock_guard lock(State().mutex);
        // A launcher or record file gives its result at once, so there is no process to wait for.
        if (State().launcher || !State().recordFile.empty()) {
            return Launch(aUrl);
        }
        State().lastOpened = aUrl;
        child = StartXdgOpen(aUrl);
    }
    if (!child) {
        return false;
    }
    // Waits without the mutex, so other opens are not held up for aWait. The child is not yet in
    // the shared list, so none of them can remove it meanwhile.
    const std::optional<int> status = child->WaitForExit(aWait);
    if (status && *status != 0) {
        // 3: no program to open it with; 4: the one found failed.
        AppLogger::LogWarning("UrlOpener: no browser opened the page (xdg-open ended with " + std::to_string(*status) +
                              ")");
        return false;
    }
    // No status means the handler is still running; it moves to the shared list so that it
    // outlives this call and a later start can clear it out.
    if (!status) {
        std::lock_guard lock(State().mutex);
        State().children.push_back(std::move(child));
    }
    return true;
}

std::optional<std::string> UrlOpener::LastOpened()
{
    std::lock_guard lock(State().mutex);
    // The copy is made before the lock is released, so a concurrent open cannot change what the
    // caller gets.
    return State().lastOpened;
}

void UrlOpener::SetLauncher(Launcher aLauncher)
{
    std::lock_guard lock(State().mutex);
    State().launcher = std::move(aLauncher);
}
