#pragma once

#include "platform/mvc/Proxy.h"

#include <map>
#include <optional>
#include <string>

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

    // Models whose bundles could not be loaded, by "year-code" bike id, with
    // the reason: the server is ready without them, and a request for one
    // fails at once.
    void SetModelUnavailable(const std::string& aBikeId, const std::string& aReason);
    std::optional<std::string> GetUnavailableReason(const std::string& aBikeId) const;
    const std::map<std::string, std::string>& GetUnavailableModels() const { return _unavailableModels; }

    // Why the server can never become ready (a segment scene whose bundles
    // do not load): set once, before readiness, and logged; the
    // start-up gives up at once with it.
    void SetReadinessFailure(const std::string& aReason);
    const std::optional<std::string>& GetReadinessFailure() const { return _readinessFailure; }

private:
    // Sets one of the two flags; a change is logged and announces whether the server may render.
    void ChangeFlag(bool& aFlag, bool aValue, const char* aSetter);

    std::map<std::string, std::string> _unavailableModels;
    std::optional<std::string> _readinessFailure;
    bool _isReady = false;
    bool _isConnected = false;
};
