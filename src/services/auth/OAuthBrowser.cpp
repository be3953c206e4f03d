#include "src/services/auth/OAuthBrowser.h"

#include "src/services/auth/OidcClient.h"

namespace OAuth {

bool OAuthBrowser::InvokeAsync(const std::string& aUrl, const std::string& aState)
{
    {
        std::lock_guard lock(_mutex);
        _waiting = true;
        _state = aState;
        _url = aUrl;
        _reply.reset();
    }
    return Launch(aUrl);
}

bool OAuthBrowser::Relaunch()
{
    std::string url;
    {
        std::lock_guard lock(_mutex);
        if (!_waiting) {
            return false;
        }
        url = _url;
    }
    return LaunchAgain(url);
}

bool OAuthBrowser::OnAuthReply(const std::string& aValue)
{
    std::lock_guard lock(_mutex);
    if (!_waiting || _reply) {
        return false;
    }
    std::string query = aValue.substr(aValue.find('?') == std::string::npos ? 0 : aValue.find('?') + 1);
    const auto fields = OidcClient::ParseQuery(query.substr(0, query.find('#')));
    const auto state = fields.find("state");
    if (state == fields.end() || state->second != _state) {
        return false;
    }
    _reply = aValue;
    _changed.notify_all();
    return true;
}

std::optional<std::string> OAuthBrowser::Wait(std::chrono::milliseconds aTimeout)
{
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, aTimeout, [this] { return _reply.has_value() || _closed; });
    _waiting = false;
    _state.clear();
    std::optional<std::string> reply = std::move(_reply);
    _reply.reset();
    return reply;
}

bool OAuthBrowser::IsWaiting() const
{
    std::lock_guard lock(_mutex);
    return _waiting;
}

void OAuthBrowser::Close()
{
    std::lock_guard lock(_mutex);
    _closed = true;
    _changed.notify_all();
}

} // namespace OAuth
