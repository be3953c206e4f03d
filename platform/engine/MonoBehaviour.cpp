/*
 * Starts and stops routines through the Scheduler, with the behaviour passed as their owner. The
 * StartCoroutine overloads differ only in the name or factory they give to Launch, which is what
 * the matching StopCoroutine overload later searches by.
 */
#include "platform/engine/MonoBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/detail/Scheduler.h"

namespace Engine {

// _started and _updateKey are not copied but take their defaults, so the copy of a started
// behaviour counts as not started.
MonoBehaviour::MonoBehaviour(const MonoBehaviour& aOther) : Behaviour(aOther)
{}

MonoBehaviour::~MonoBehaviour() = default;

Coroutine MonoBehaviour::Launch(Routine aRoutine, const std::string& aName, const RoutineFactory* aFactory)
{
    // An empty routine gives an empty Coroutine silently; an inactive or dying owner gives one
    // with an error.
    if (!aRoutine.IsValid()) {
        return {};
    }
    GameObject* object = GetGameObject();
    if (!IsAlive() || IsDestroying() || !object || !object->IsActiveInHierarchy()) {
        std::string label = aName.empty() ? std::string() : " '" + aName + "'";
        Log::Error("Routine" + label + " not started: the object '" + GetName() + "' is inactive or destroyed");
        return {};
    }
    return detail::Scheduler::Get().Start(this, std::move(aRoutine), aName, aFactory);
}

Coroutine MonoBehaviour::StartCoroutine(Routine aRoutine)
{
    return Launch(std::move(aRoutine), std::string(), nullptr);
}

Coroutine MonoBehaviour::StartCoroutine(const std::string& aName, Routine aRoutine)
{
    return Launch(std::move(aRoutine), aName, nullptr);
}

Coroutine MonoBehaviour::StartCoroutine(const RoutineFactory& aFactory)
{
    return Launch(aFactory(), std::string(), &aFactory);
}

void MonoBehaviour::StopCoroutine(const Coroutine& aCoroutine)
{
    // The handle holds the state weakly: once the state is gone, lock gives null and stopping does
    // nothing.
    if (std::shared_ptr<detail::RoutineState> state = aCoroutine.GetState().lock()) {
        detail::Scheduler::Get().Stop(*state);
    }
}

void MonoBehaviour::StopCoroutine(const std::string& aName)
{
    detail::Scheduler::Get().StopNamed(this, aName);
}

bool MonoBehaviour::StopCoroutine(const RoutineFactory& aFactory)
{
    return detail::Scheduler::Get().StopByFactory(this, aFactory);
}

void MonoBehaviour::StopAllCoroutines()
{
    detail::Scheduler::Get().StopAll(this);
}

} // namespace Engine
