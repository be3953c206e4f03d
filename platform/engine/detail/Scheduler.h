/*
 * Declares the scheduler and the state it shares with the Coroutine handles given to callers. The
 * player loop is expected to take a new serial for each phase and to call ResumeAt with the
 * matching Point; the serial and frame kept in a state tell an old wait from one made just now.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"

namespace Engine::detail {

struct RoutineState {
    // Serves as an identity to compare with; ownerRef is the one to read through, as it turns null
    // when the owner is destroyed.
    MonoBehaviour* owner = nullptr;
    Ref<MonoBehaviour> ownerRef;
    std::string name;
    bool hasFactory = false;
    RoutineFactory factory;

    // Frame that End destroys; current is the one Resume continues.
    Routine::Handle root;
    Routine::Handle current;

    WaitSpec wait;
    int frame = 0;
    std::uint64_t serial = 0;
    double until = 0.0;

    bool running = false;
    bool finished = false;
    bool stopped = false;
    // Set once by End, after which the frame is gone and the state is only waiting to be dropped.
    bool ended = false;
};

class Scheduler {
public:
    enum class Point { Fixed, Frame, EndOfFrame };

    static Scheduler& Get();

    Coroutine Start(MonoBehaviour* aOwner, Routine aRoutine, const std::string& aName, const RoutineFactory* aFactory);
    void Stop(RoutineState& aState);
    void StopAll(const MonoBehaviour* aOwner);
    void StopNamed(const MonoBehaviour* aOwner, const std::string& aName);
    bool StopByFactory(const MonoBehaviour* aOwner, const RoutineFactory& aFactory);

    void ResumeAt(Point aPoint);
    void Compact();
    void Clear();

    // Each phase of the player loop gets a new serial; waits for fixed steps
    // and for the end of the frame resume only in a later phase than their own.
    std::uint64_t NextSerial() { return ++_serial; }
    std::uint64_t GetSerial() const { return _serial; }

    int GetRunningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& aState);
    bool IsDue(RoutineState& aState, Point aPoint);
    void End(RoutineState& aState);

    std::vector<std::shared_ptr<RoutineState>> _states;
    std::uint64_t _serial = 0;
};

} // namespace Engine::detail
