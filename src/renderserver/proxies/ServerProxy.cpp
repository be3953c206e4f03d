/*
 * Keeps the server's readiness flags, the models it has to do without and the reason start-up
 * failed, if there is one. Both flag setters go through ChangeFlag, which does nothing when the
 * value stays the same.
 */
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

void ServerProxy::SetReadinessFailure(const std::string& aReason)
{
    // The first reason is kept, and a failure reported after readiness is ignored.
    if (_isReady || _readinessFailure) {
        return;
    }
    _readinessFailure = aReason;
    AppLogger::LogWarning("ServerProxy -> the server cannot become ready: {0}", aReason);
}

void ServerProxy::SetServerReady(bool aReady)
{
    ChangeFlag(_isReady, aReady, "SetServerReady");
}

void ServerProxy::SetServerConnected(bool aConnected)
{
    ChangeFlag(_isConnected, aConnected, "SetServerConnected");
}

void ServerProxy::ChangeFlag(bool& aFlag, bool aValue, const char* aSetter)
{
    if (aFlag == aValue) {
        return;
    }
    aFlag = aValue;
    AppLogger::Log("ServerProxy::{0} -> {1}", aSetter, aValue);
    // Sends the combined state, not the flag that changed: becoming ready while still disconnected
    // announces false.
    SendNotification(BikeloftServerNotes::RENDER_SERVER_READY, IsServerReady());
}
