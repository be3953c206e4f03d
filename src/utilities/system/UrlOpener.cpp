#include "src/utilities/system/UrlOpener.h"

#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/system/ChildProcess.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr const char* XDG_OPEN = "/usr/bin/xdg-open";

struct OpenerState {
    std::mutex mutex;
    UrlOpener::Launcher launcher;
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

bool RunXdgOpen(const std::string& aUrl)
{
    OpenerState& state = State();
    std::erase_if(state.children, [](const std::unique_ptr<ChildProcess>& aChild) { return !aChild->IsRunning(); });
    auto child = std::make_unique<ChildProcess>();
    std::string error;
    if (!child->Start(XDG_OPEN, {aUrl}, &error)) {
        AppLogger::Log("UrlOpener: the link cannot be opened: {0}", error);
        return false;
    }
    state.children.push_back(std::move(child));
    return true;
}

} // namespace

bool UrlOpener::IsAllowed(const std::string& aUrl)
{
    const std::string scheme = SchemeOf(aUrl);
    if (scheme != "http" && scheme != "https" && scheme != "mailto") {
        return false;
    }
    if (scheme != "mailto" && aUrl.compare(scheme.size(), 3, "://") != 0) {
        return false;
    }
    // A blank or control character could make the handler read more than one URL.
    return std::none_of(aUrl.begin(), aUrl.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool UrlOpener::Open(const std::string& aUrl)
{
    if (!IsAllowed(aUrl)) {
        AppLogger::Log("UrlOpener: only http, https and mailto links are opened (\"{0}\" refused)", SchemeOf(aUrl));
        return false;
    }
    // Under the lock: a launcher being replaced is not called any more once SetLauncher returns.
    std::lock_guard lock(State().mutex);
    if (!State().launcher) {
        return RunXdgOpen(aUrl);
    }
    return State().launcher(aUrl);
}

void UrlOpener::SetLauncher(Launcher aLauncher)
{
    std::lock_guard lock(State().mutex);
    State().launcher = std::move(aLauncher);
}
