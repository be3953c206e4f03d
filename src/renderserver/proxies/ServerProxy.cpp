#include "src/renderserver/proxies/ServerProxy.h"

#include "src/renderserver/BikeloftServerNotes.h"
#include "src/utilities/logging/AppLogger.h"

void ServerProxy::SetModelUnavailable(const std::string& aBikeId, const std::string& aReason)
{
    _unavailableModels[aBikeId] = aReason;
}

std::optional<std::string> ServerProxy::GetUnavailableReason(const std::string& aBikeId) const
{
    const auto found = _unavailableModels.find(aBikeId);
    return found == _unavailableModels.end() ? std::nullopt : std::optional<std::string>(found->second);
}

ServerProxy::ServerProxy() : Mvc::Proxy(NAME)
{}

void ServerProxy::SetServerReady(bool aReady)
{
    if (_isReady == aReady) {
        return;
    }
    _isReady = aReady;
    AppLogger::Log("ServerProxy::SetServerReady -> {0}", aReady);
    SendNotification(BikeloftServerNotes::RENDER_SERVER_READY, IsServerReady());
}

void ServerProxy::SetServerConnected(bool aConnected)
{
    if (_isConnected == aConnected) {
        return;
    }
    _isConnected = aConnected;
    AppLogger::Log("ServerProxy::SetServerConnected -> {0}", aConnected);
    SendNotification(BikeloftServerNotes::RENDER_SERVER_READY, IsServerReady());
}
