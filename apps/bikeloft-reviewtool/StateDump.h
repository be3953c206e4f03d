#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Mvc {
class Facade;
}

// What a headless run of the review tool shows of itself: the states it
// passed, the bindings, proxies and mediators in registration order, the
// country, the currency symbol and the signed-in user (id, name, roles; no token).
class StateDump {
public:
    explicit StateDump(Mvc::Facade& aFacade);
    ~StateDump();
    StateDump(const StateDump&) = delete;
    StateDump& operator=(const StateDump&) = delete;

    const std::vector<std::string>& GetStates() const { return _states; }
    std::string ToJson() const;
    bool Write(const std::filesystem::path& aFile, std::string* aError) const;

private:
    // The facade goes with the application behaviour; the dump may outlive it.
    std::weak_ptr<Mvc::Facade> _facade;
    int _listener = 0;
    std::vector<std::string> _states;
};
