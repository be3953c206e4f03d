#pragma once

#include "platform/mvc/Proxy.h"

// The two flags the render queue waits for: every scene and model bundle is
// in memory, and the request channel is up.
class ServerProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ServerProxy";

    ServerProxy();

    // Each sends "BikeloftServer.RenderServerReady" with IsServerReady() on a change.
    void SetServerReady(bool aReady);
    void SetServerConnected(bool aConnected);

    bool IsReady() const { return _isReady; }
    bool IsConnected() const { return _isConnected; }
    // Ready and connected: the server may render.
    bool IsServerReady() const { return _isReady && _isConnected; }

private:
    bool _isReady = false;
    bool _isConnected = false;
};
