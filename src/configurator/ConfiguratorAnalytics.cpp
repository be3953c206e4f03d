/*
 * Both TrackEvent forms end in the one taking pairs, which looks the tracker up anew for each
 * event and drops the event, without queueing it, when ReadyTracker returns null.
 */
#include "src/configurator/ConfiguratorAnalytics.h"

#include "platform/mvc/Facade.h"

namespace {

AnalyticsAccess* ReadyTracker(Mvc::Facade* aFacade)
{
    if (!aFacade) {
        return nullptr;
    }
    // The cast gives null for a proxy of another type as well.
    auto* tracker = dynamic_cast<AnalyticsAccess*>(aFacade->RetrieveProxy(AnalyticsAccess::PROXY_NAME).get());
    return tracker && tracker->IsReady() ? tracker : nullptr;
}

} // namespace

void ConfiguratorAnalytics::TrackEvent(Mvc::Facade* aFacade, const std::string& aCategory, const std::string& aAction,
                                       const std::string& aLabel)
{
    TrackEvent(aFacade, aCategory, AnalyticsAccess::Pairs{{aAction, aLabel}});
}

void ConfiguratorAnalytics::TrackEvent(Mvc::Facade* aFacade, const std::string& aName,
                                       const AnalyticsAccess::Pairs& aPairs)
{
    if (AnalyticsAccess* tracker = ReadyTracker(aFacade)) {
        tracker->LogEvent(aName, aPairs);
    }
}
