#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

// The desktop's deep-link client: links of the app's scheme arrive from the
// command line ("bikeloft --link URL"), from a second start over the
// hand-over socket, or from the script step "link", always on the main
// thread. A link that comes before anybody listens is held and handed over
// when the listener subscribes.
class DeepLinkService {
public:
    static constexpr std::size_t MAX_LINK = 2048;
    static constexpr const char* SCHEME = "bikeloft";
    static constexpr const char* SOCKET_NAME = "deep-link.sock";
    using Listener = std::function<void(const std::string& aUrl)>;

    static DeepLinkService& Instance();

    // Links of the app's scheme up to MAX_LINK bytes without control
    // characters; aWhy names the refusal.
    static bool IsAcceptable(const std::string& aUrl, std::string* aWhy = nullptr);
    // The query as the link gives it, from its "?" up to any "#"; "" without one.
    static std::string QueryOf(const std::string& aUrl);

    // Main thread. A refused link is dropped with a warning (false).
    bool Receive(const std::string& aUrl);
    // One listener (the campaign mode); a later one replaces it. Held links
    // reach it at once, in arrival order.
    void Subscribe(const void* aOwner, Listener aListener);
    // Only the owner's own subscription is removed.
    void Unsubscribe(const void* aOwner);
    std::size_t GetHeldCount() const { return _held.size(); }
    // Forgets held links and the listener (tests, a new application).
    void Reset();

private:
    const void* _owner = nullptr;
    Listener _listener;
    std::deque<std::string> _held;
};
