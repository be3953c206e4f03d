#pragma once

#include "tools/loopback/StandInServer.h"

#include <httplib.h>

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

// Two stand-ins on 127.0.0.1 for clients that must not follow redirects off
// their origin: "first" answers "/target" with "arrived" and every other path
// with the redirect set by Redirect; "other" (another port, so another
// origin) answers "{}" and records whatever reaches it. Test programs that use
// it link loopback_server.
class RedirectStandIns {
public:
    struct Seen {
        std::string Method;
        std::string Path;
        std::string Body;
        std::string Authorization;
    };

    bool Start()
    {
        return _first.Start(0, [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
            std::lock_guard lock(_mutex);
            _firstSeen.push_back(SeenOf(aRequest));
            if (aRequest.path == "/target") {
                aResponse.set_content("arrived", "text/plain");
                return;
            }
            aResponse.status = _status;
            aResponse.set_header("Location", _location);
        }) && _other.Start(0, [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
            std::lock_guard lock(_mutex);
            _otherSeen.push_back(SeenOf(aRequest));
            aResponse.set_content("{}", "application/json");
        });
    }

    void Stop()
    {
        _first.Stop();
        _other.Stop();
    }

    // From now on "first" redirects with aStatus to aLocation; forgets what was seen.
    void Redirect(int aStatus, std::string aLocation)
    {
        std::lock_guard lock(_mutex);
        _status = aStatus;
        _location = std::move(aLocation);
        _firstSeen.clear();
        _otherSeen.clear();
    }

    // "http://127.0.0.1:<port>/" of each.
    std::string FirstUrl() const { return _first.BaseUrl(); }
    std::string OtherUrl() const { return _other.BaseUrl(); }
    std::vector<Seen> FirstSeen() const
    {
        std::lock_guard lock(_mutex);
        return _firstSeen;
    }
    std::vector<Seen> OtherSeen() const
    {
        std::lock_guard lock(_mutex);
        return _otherSeen;
    }

private:
    static Seen SeenOf(const httplib::Request& aRequest)
    {
        return {aRequest.method, aRequest.path, aRequest.body, aRequest.get_header_value("Authorization")};
    }

    mutable std::mutex _mutex;
    StandInServer _first{_mutex};
    StandInServer _other{_mutex};
    int _status = 302;
    std::string _location;
    std::vector<Seen> _firstSeen;
    std::vector<Seen> _otherSeen;
};

} // namespace Testing
