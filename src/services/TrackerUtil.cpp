/*
 * Forwards analytics calls to the tracker proxy registered with the application facade. Each
 * static call asks AnalyticsProxy first and returns quietly on null, so callers need no check of
 * their own. Nothing is buffered here: a report made before the proxy is registered is lost.
 */
#include "src/services/TrackerUtil.h"

#include "src/core/ApplicationFacade.h"
#include "src/services/AnalyticsTrackerProxy.h"

AnalyticsTrackerProxy* TrackerUtil::AnalyticsProxy()
{
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    return facade ? facade->Retrieve<AnalyticsTrackerProxy>() : nullptr;
}

void TrackerUtil::TrackEvent(const std::string& aCategory, const std::string& aAction, const std::string& aLabel)
{
    if (AnalyticsTrackerProxy* proxy = AnalyticsProxy()) {
        proxy->LogEvent(aCategory, aAction, aLabel);
    }
}

void TrackerUtil::TrackEvent(const std::string& aEvent, const std::optional<Params>& aParams)
{
    // Only an absent optional stops here; an empty list of pairs still reaches LogEvent as an
    // event without parameters.
    if (!aParams) {
        return;
    }
    if (AnalyticsTrackerProxy* proxy = AnalyticsProxy()) {
        proxy->LogEvent(aEvent, *aParams);
    }
}

void TrackerUtil::TrackPage(const std::string& aScreenTitle)
{
    if (AnalyticsTrackerProxy* proxy = AnalyticsProxy()) {
        proxy->SetCurrentScreen(aScreenTitle, "App");
    }
}

void TrackerUtil::SetUserProperty(const std::string& aName, const std::string& aProperty)
{
    if (AnalyticsTrackerProxy* proxy = AnalyticsProxy()) {
        proxy->SetUserProperty(aName, aProperty);
    }
}

void TrackerUtil::SetUserId(const std::string& aUserId)
{
    if (AnalyticsTrackerProxy* proxy = AnalyticsProxy()) {
        proxy->SetUserId(aUserId);
    }
}
