#pragma once

#include "src/core/AnalyticsAccess.h"
#include "src/services/AnalyticsSink.h"

#include "platform/engine/Routine.h"
#include "platform/mvc/Note.h"
#include "platform/mvc/Proxy.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

// Wraps the analytics SDK (AnalyticsSink). Off until the SDK's dependency
// check, run off the main thread, reports it available on the main thread;
// reports made before are dropped.
class AnalyticsTrackerProxy : public Mvc::Proxy, public AnalyticsAccess {
public:
    static constexpr const char* NAME = "AnalyticsTrackerProxy";
    static constexpr Mvc::Note<> ANALYTICS_READY{"Bikeloft.AnalyticsReady"};

    // Starts the SDK at once (InitTracker).
    explicit AnalyticsTrackerProxy(AnalyticsSink::Settings aSettings = {});
    ~AnalyticsTrackerProxy() override;
    AnalyticsTrackerProxy(const AnalyticsTrackerProxy&) = delete;
    AnalyticsTrackerProxy& operator=(const AnalyticsTrackerProxy&) = delete;

    // The check's result is applied on the main thread through the
    // application behaviour's routine queue.
    void InitTracker();

    // The SDK's app instance; null until ready.
    const std::shared_ptr<AnalyticsSink>& GetAnalyticsApp() const { return analyticsApp; }
    bool IsReady() const override { return analyticsApp != nullptr; }

    void LogEvent(const std::string& aEventName, const std::string& aParameter, const std::string& aValue);
    void LogEvent(const std::string& aEventName, const AnalyticsSink::Params& aParameters) override;
    void SetCurrentScreen(const std::string& aScreenTitle, const std::string& aScreenClass);
    void SetUserId(const std::string& aUserId);
    void SetUserProperty(const std::string& aName, const std::string& aProperty);

private:
    struct Check {
        std::atomic<bool> Done{false};
        AnalyticsSink::DependencyStatus Status = AnalyticsSink::DependencyStatus::UnavailableOther;
        std::shared_ptr<AnalyticsSink> Instance;
    };

    static Engine::Routine AwaitCheck(AnalyticsTrackerProxy* aSelf, std::shared_ptr<Check> aCheck,
                                      std::weak_ptr<bool> aAlive);
    void OnDependenciesChecked(const Check& aCheck);
    void WarnWhenFull();

    std::shared_ptr<AnalyticsSink> analyticsApp;
    AnalyticsSink::Settings _settings;
    std::thread _checkThread;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _fullWarned = false;
};
