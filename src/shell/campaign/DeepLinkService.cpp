/*
 * Checks incoming links and passes them to a single listener, or queues them in arrival order
 * until one subscribes. Receive and Subscribe share the queue and the listener.
 */
#include "src/shell/campaign/DeepLinkService.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/text/Ascii.h"

#include <algorithm>

DeepLinkService& DeepLinkService::Instance()
{
    static DeepLinkService service;
    return service;
}

bool DeepLinkService::IsAcceptable(const std::string& aUrl, std::string* aWhy)
{
    auto refuse = [aWhy](const char* aReason) {
        if (aWhy) {
            *aWhy = aReason;
        }
        return false;
    };
    // A link of exactly 2048 bytes still passes; 2049 is refused.
    if (aUrl.size() > MAX_LINK) {
        return refuse("longer than 2048 bytes");
    }
    // The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative
    // and count as control characters.
    if (std::any_of(aUrl.begin(), aUrl.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        return refuse("it holds control characters");
    }
    const std::string scheme = std::string(SCHEME) + ":";
    // Strictly longer, so the bare 9 bytes of "bikeloft:" are refused, while "BIKELOFT:x" passes.
    const bool ours = aUrl.size() > scheme.size() &&
                      Text::EqualsIgnoringAsciiCase(std::string_view(aUrl).substr(0, scheme.size()), scheme);
    if (!ours) {
        return refuse("not of the app's scheme \"bikeloft:\"");
    }
    return true;
}

std::string DeepLinkService::QueryOf(const std::string& aUrl)
{
    const std::size_t fragment = aUrl.find('#');
    const std::size_t query = aUrl.find('?');
    // A "?" after the "#" belongs to the fragment: "bikeloft:x?sku=A#t" gives "?sku=A", but
    // "bikeloft:x#t?sku=A" gives "".
    if (query == std::string::npos || (fragment != std::string::npos && fragment < query)) {
        return "";
    }
    return aUrl.substr(query, fragment == std::string::npos ? std::string::npos : fragment - query);
}

// True means delivered or held, not that a listener has acted on the link.
bool DeepLinkService::Receive(const std::string& aUrl)
{
    std::string why;
    if (!IsAcceptable(aUrl, &why)) {
        // The link itself is outside text: only its size is logged.
        AppLogger::LogWarning("DeepLinkService: a link of " + std::to_string(aUrl.size()) +
                              " bytes is refused: " + why);
        return false;
    }
    if (!_listener) {
        _held.push_back(aUrl);
        return true;
    }
    // A copy: the listener may unsubscribe while it runs.
    Listener listener = _listener;
    listener(aUrl);
    return true;
}

void DeepLinkService::Subscribe(const void* aOwner, Listener aListener)
{
    _owner = aOwner;
    _listener = std::move(aListener);
    // The listener is tested again on each round and a link leaves the queue before its call, so a
    // listener that unsubscribes midway leaves the rest held and gets no link twice.
    while (_listener && !_held.empty()) {
        const std::string url = _held.front();
        _held.pop_front();
        Listener listener = _listener;
        listener(url);
    }
}

void DeepLinkService::Unsubscribe(const void* aOwner)
{
    // After a later subscriber has taken over, the earlier owner's call must not remove it.
    if (_owner != aOwner) {
        return;
    }
    _owner = nullptr;
    _listener = nullptr;
}

void DeepLinkService::Reset()
{
    _owner = nullptr;
    _listener = nullptr;
    _held.clear();
}
