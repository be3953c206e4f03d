/*
 * Passes routine requests on to the application behaviour's queue and copes with its destruction:
 * a start is then refused with a warning, and a stop does nothing.
 */
#include "src/core/ApplicationProxy.h"

#include "src/core/CoreBehaviour.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Waits.h"

#include <memory>

namespace {

// Taken by value, so the action lives in the coroutine's own frame across the wait, whatever
// happens to the caller's copy.
Engine::Routine InvokeAfterFrame(std::function<void()> aAction)
{
    co_await Engine::WaitForNextFrame{};
    if (aAction) {
        aAction();
    }
}

} // namespace

ApplicationProxy::ApplicationProxy(CoreBehaviour* aBehaviour) : Mvc::Proxy(NAME), _behaviour(aBehaviour)
{}

void ApplicationProxy::StartCoroutine(const Engine::RoutineFactory& aFactory)
{
    if (CoreBehaviour* behaviour = _behaviour.Get()) {
        behaviour->StartSafeCoroutine(aFactory);
        return;
    }
    // The behaviour has been destroyed: the same refusal it gives itself after quitting.
    AppLogger::LogWarning(CoreBehaviour::STOPPED_PLAYER_WARNING);
}

void ApplicationProxy::StopCoroutine(const Engine::RoutineFactory& aFactory)
{
    if (CoreBehaviour* behaviour = _behaviour.Get()) {
        behaviour->StopSafeCoroutine(aFactory);
    }
}

void ApplicationProxy::InvokeNextUpdate(std::function<void()> aAction)
{
    // Shared, so copies of the factory refer to one action instead of each copying what it
    // captured.
    auto action = std::make_shared<std::function<void()>>(std::move(aAction));
    StartCoroutine(Engine::RoutineFactory([action] { return InvokeAfterFrame(*action); }));
}
