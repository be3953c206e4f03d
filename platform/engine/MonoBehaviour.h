#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"

namespace Engine {

namespace detail {
class Scheduler;
}

// A scripted component: the per-frame hooks of the player loop and routines.
//
// Routines belong to the behaviour that started them: they end (their frames
// freed) when it is destroyed, and they are stopped when its game object
// becomes inactive in the hierarchy. Disabling the behaviour alone lets them
// run on. Starting on an inactive object is refused with an error.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Before the first Update (or FixedUpdate) it gets, once.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool aPaused) {}
    // Called by the renderer for each camera that draws the object.
    virtual void OnWillRenderObject() {}

    // The first step runs inside the call.
    Coroutine StartCoroutine(Routine aRoutine);
    Coroutine StartCoroutine(const std::string& aName, Routine aRoutine);
    // Remembers the factory so an equal one stops it.
    Coroutine StartCoroutine(const RoutineFactory& aFactory);

    void StopCoroutine(const Coroutine& aCoroutine);
    // Every routine of this behaviour started under that name.
    void StopCoroutine(const std::string& aName);
    // The oldest running routine started from an equal factory; false when none.
    bool StopCoroutine(const RoutineFactory& aFactory);
    void StopAllCoroutines();

    bool HasStarted() const { return _started; }

protected:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& aOther);

private:
    friend class detail::World;
    friend class detail::Scheduler;

    Coroutine Launch(Routine aRoutine, const std::string& aName, const RoutineFactory* aFactory);

    bool _started = false;
    std::uint64_t _updateKey = 0;
};

} // namespace Engine
