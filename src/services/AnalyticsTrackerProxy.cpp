/*
 * Runs the sink's dependency check on a worker thread and forwards reports to the sink once it is
 * available. InitTracker starts the thread and a routine; the routine polls a shared Check each
 * frame and then calls OnDependenciesChecked, which sets analyticsApp and sends ANALYTICS_READY.
 * Every reporting method tests analyticsApp first, and ends with WarnWhenFull after passing its
 * report on.
 */
#include "src/services/AnalyticsTrackerProxy.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/CoreBehaviour.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/RoutineFactory.h"
#include "platform/engine/Waits.h"

AnalyticsTrackerProxy::AnalyticsTrackerProxy(AnalyticsSink::Settings aSettings)
    : Mvc::Proxy(NAME), _settings(std::move(aSettings))
{
    InitTracker();
}

// A joinable std::thread must not be destroyed, as that terminates the program. The join can block
// until the file check ends.
AnalyticsTrackerProxy::~AnalyticsTrackerProxy()
{
    if (_checkThread.joinable()) {
        _checkThread.join();
    }
}

void AnalyticsTrackerProxy::InitTracker()
{
    // The thread stays joinable after its work is done, since only the destructor joins it. A
    // second call therefore does nothing, even after a failed check.
    if (!_settings.Enabled || _checkThread.joinable() || analyticsApp) {
        return;
    }
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    CoreBehaviour* behaviour = facade ? facade->GetAppBehavior() : nullptr;
    if (!behaviour) {
        AppLogger::LogWarning("AnalyticsTrackerProxy: no application behaviour; analytics stays off");
        return;
    }
    // Shared by the thread and the routine, so the result outlives whichever of them ends first.
    auto check = std::make_shared<Check>();
    const AnalyticsSink::Settings settings = _settings;
    _checkThread = std::thread([check, settings] {
        check->Status = AnalyticsSink::CheckAndFixDependencies(settings, check->Instance);
        // Stored last: whoever reads true also sees the finished Status and Instance.
        check->Done.store(true);
    });
    // Expires when the proxy is destroyed, which tells a routine still waiting that its raw
    // pointer is dead.
    std::weak_ptr<bool> alive = _alive;
    behaviour->StartSafeCoroutine(Engine::RoutineFactory(
        this, "AnalyticsTrackerProxy.InitTracker", [this, check, alive] { return AwaitCheck(this, check, alive); }));
}

// Static, with everything passed as parameters, because a coroutine copies its parameters into its
// frame; captures of the lambda that starts it would not be kept that way.
Engine::Routine AnalyticsTrackerProxy::AwaitCheck(AnalyticsTrackerProxy* aSelf, std::shared_ptr<Check> aCheck,
                                                  std::weak_ptr<bool> aAlive)
{
    while (!aCheck->Done.load()) {
        co_await Engine::WaitForNextFrame{};
    }
    // Must come before any use of aSelf, as the proxy may have gone during the wait.
    if (aAlive.expired()) {
        co_return;
    }
    aSelf->OnDependenciesChecked(*aCheck);
}

void AnalyticsTrackerProxy::OnDependenciesChecked(const Check& aCheck)
{
    if (aCheck.Status != AnalyticsSink::DependencyStatus::Available) {
        AppLogger::LogWarning("Could not resolve all analytics dependencies: {0}",
                              AnalyticsSink::StatusName(aCheck.Status));
        return;
    }
    AppLogger::Log("Enabling data collection.");
    if (!aCheck.Instance) {
        return;
    }
    // Collection is switched on before the instance is published, since the sink drops whatever
    // arrives while it is off.
    aCheck.Instance->SetAnalyticsCollectionEnabled(true);
    analyticsApp = aCheck.Instance;
    AppLogger::LogWarning("Analytics app: {0} - app id: {1} - project id: {2}", analyticsApp->GetName(),
                          AnalyticsSink::APP_ID, AnalyticsSink::PROJECT_ID);
    // Sent last, so a receiver that reports at once already finds analyticsApp set.
    SendNotification(ANALYTICS_READY);
}

void AnalyticsTrackerProxy::LogEvent(const std::string& aEventName, const std::string& aParameter,
                                     const std::string& aValue)
{
    // Events before readiness are dropped silently, while the screen and user methods log a
    // warning.
    if (!analyticsApp) {
        return;
    }
    AppLogger::LogWarning("Analytics event: {0} - {1}: {2}", aEventName, aParameter, aValue);
    analyticsApp->LogEvent(aEventName, {{aParameter, aValue}});
    WarnWhenFull();
}

void AnalyticsTrackerProxy::LogEvent(const std::string& aEventName, const AnalyticsSink::Params& aParameters)
{
    if (!analyticsApp) {
        return;
    }
    std::string line = "Analytics event: " + aEventName + " - ";
    // The parameters {a, 1} and {b, 2} are logged as "a: 1; b: 2; ".
    for (const auto& [key, value] : aParameters) {
        line += key + ": " + value + "; ";
    }
    AppLogger::LogWarning(line);
    analyticsApp->LogEvent(aEventName, aParameters);
    WarnWhenFull();
}

void AnalyticsTrackerProxy::SetCurrentScreen(const std::string& aScreenTitle, const std::string& aScreenClass)
{
    if (!analyticsApp) {
        AppLogger::LogWarning("AnalyticsTrackerProxy.SetCurrentScreen: no analytics app ({0})", aScreenTitle);
        return;
    }
    AppLogger::LogWarning("Analytics screen: {0} - class: {1}", aScreenTitle, aScreenClass);
    analyticsApp->LogScreenView(aScreenTitle, aScreenClass);
    WarnWhenFull();
}

void AnalyticsTrackerProxy::SetUserId(const std::string& aUserId)
{
    if (!analyticsApp) {
        AppLogger::LogWarning("AnalyticsTrackerProxy.SetUserId: no analytics app");
        return;
    }
    AppLogger::LogWarning("Analytics user id: {0}", aUserId);
    analyticsApp->SetUserId(aUserId);
    WarnWhenFull();
}

void AnalyticsTrackerProxy::SetUserProperty(const std::string& aName, const std::string& aProperty)
{
    if (!analyticsApp) {
        AppLogger::LogWarning("AnalyticsTrackerProxy.SetUserProperty: no analytics app ({0})", aName);
        return;
    }
    AppLogger::LogWarning("Analytics user property: {0} = {1}", aName, aProperty);
    analyticsApp->SetUserProperty(aName, aProperty);
    WarnWhenFull();
}

// Needs a non-null analyticsApp, which the callers have tested. Warns once per proxy, however many
// reports are dropped afterwards.
void AnalyticsTrackerProxy::WarnWhenFull()
{
    if (!_fullWarned && analyticsApp->IsFull()) {
        _fullWarned = true;
        AppLogger::LogWarning("Analytics: {0} reached its size limit; further reports are dropped",
                              analyticsApp->GetFile().string());
    }
}
