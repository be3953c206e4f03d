#pragma once

#include <string>
#include <utility>
#include <vector>

// What subsystems built before the services need of the analytics proxy,
// registered as "AnalyticsTrackerProxy" (AnalyticsTrackerProxy implements it);
// tests and tools register a recorder under the same name.
class AnalyticsAccess {
public:
    static constexpr const char* PROXY_NAME = "AnalyticsTrackerProxy";

    using Pairs = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsAccess() = default;

    // False until the analytics client has reported ready.
    virtual bool IsReady() const = 0;
    // One event with one parameter per pair.
    virtual void LogEvent(const std::string& aName, const Pairs& aParameters) = 0;
};
