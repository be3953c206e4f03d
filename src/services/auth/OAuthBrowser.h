#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace OAuth {

// Shows the provider's page and waits for the redirect reply. One sign-in
// waits at a time; a reply is taken once, only while a sign-in waits, and
// only when it answers that sign-in (its "state"). Anything else is ignored.
class OAuthBrowser {
public:
    virtual ~OAuthBrowser() = default;

    // Starts the wait for aState's reply and opens aUrl; false when the page cannot be opened.
    bool InvokeAsync(const std::string& aUrl, const std::string& aState);
    // Opens the page again for the sign-in already waiting.
    bool Relaunch();
    // True when the reply was taken.
    bool OnAuthReply(const std::string& aValue);
    // The reply, or none after aTimeout or Close(). Ends the wait.
    std::optional<std::string> Wait(std::chrono::milliseconds aTimeout);
    bool IsWaiting() const;
    // Releases a waiter for good (shutdown).
    void Close();

    virtual bool Launch(const std::string& aUrl) = 0;
    // The page opened again (Relaunch, on the main thread); Launch by default.
    virtual bool LaunchAgain(const std::string& aUrl) { return Launch(aUrl); }
    virtual void Dismiss() {}

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _waiting = false;
    bool _closed = false;
    std::string _state;
    std::string _url;
    std::optional<std::string> _reply;
};

} // namespace OAuth
