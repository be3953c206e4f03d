/*
 * Keeps one provider in a function-local static and forwards the static LocationService calls to
 * it. A start is only a request: a provider that can locate goes to Initializing, and a later
 * Advance takes it to Running, so callers have to watch the status over several frames. The
 * provider is never null, because NoLocation fills in for a missing one.
 */
#include "platform/input/LocationService.h"

namespace Input {

namespace {

std::unique_ptr<LocationProvider>& Provider()
{
    static std::unique_ptr<LocationProvider> provider = std::make_unique<NoLocation>();
    return provider;
}

} // namespace

void FixedLocation::Start()
{
    if (_status != LocationServiceStatus::Running) {
        _status = LocationServiceStatus::Initializing;
    }
}

void FixedLocation::Advance()
{
    if (_status == LocationServiceStatus::Initializing) {
        _status = LocationServiceStatus::Running;
    }
}

void ScriptedLocation::Start()
{
    // The flag is used up here, even when location is disabled, so the next start succeeds if
    // location is enabled by then.
    if (!_enabled || _failNext) {
        _failNext = false;
        _status = LocationServiceStatus::Failed;
        return;
    }
    if (_status != LocationServiceStatus::Running) {
        _status = LocationServiceStatus::Initializing;
    }
}

void ScriptedLocation::Advance()
{
    if (_status == LocationServiceStatus::Initializing) {
        _status = LocationServiceStatus::Running;
    }
    // Not an else branch: the frame that reaches Running also takes the first queued position. An
    // empty queue leaves the last one in place.
    if (_status == LocationServiceStatus::Running && !_queue.empty()) {
        _current = _queue.front();
        _queue.pop_front();
    }
}

void LocationService::SetProvider(std::unique_ptr<LocationProvider> aProvider)
{
    Provider() = aProvider ? std::move(aProvider) : std::make_unique<NoLocation>();
}

LocationProvider& LocationService::GetProvider()
{
    return *Provider();
}

bool LocationService::IsEnabledByUser()
{
    return Provider()->IsEnabledByUser();
}

void LocationService::Start()
{
    Provider()->Start();
}

void LocationService::Stop()
{
    Provider()->Stop();
}

LocationServiceStatus LocationService::GetStatus()
{
    return Provider()->GetStatus();
}

LocationInfo LocationService::GetLastData()
{
    return Provider()->GetLastData();
}

void LocationService::Advance()
{
    Provider()->Advance();
}

void LocationService::Reset()
{
    Provider() = std::make_unique<NoLocation>();
}

} // namespace Input
