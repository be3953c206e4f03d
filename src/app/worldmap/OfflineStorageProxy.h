#pragma once

#include "platform/mvc/Proxy.h"

#include <string>
#include <vector>

// Stand-in for the offline request queue until the accounts subsystem's real
// queue lands: the queue is always empty, so Init and StartQueue only record
// that they were called. Registered by the world map's start-up.
class OfflineStorageProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "OfflineStorageProxy";

    OfflineStorageProxy();

    void Init();
    void StartQueue(bool aForced);
    void StopQueue();

    // "Init", "StartQueue(false)", "StopQueue", in call order.
    const std::vector<std::string>& GetCalls() const { return _calls; }

private:
    std::vector<std::string> _calls;
};
