#include "src/renderserver/proxies/ServerProxy.h"

#include "src/renderserver/BikeloftServerNotes.h"
#include "src/utilities/AppLogger.h"

ServerProxy::ServerProxy() : Mvc::Proxy(NAME) {}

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
