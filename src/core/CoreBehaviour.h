#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineFactory.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <string>
#include <vector>

class ApplicationFacade;

// Root of each application: configures the logger when created, takes the
// facade on its first frame, starts the core start-up, drains the routines
// that any thread queued, watches the screen size and reports pause and
// destruction on the bus.
class CoreBehaviour : public Engine::MonoBehaviour {
public:
    enum class ApplicationStatus : std::int32_t {
        Starting = 0,
        Playing = 1,
        Pausing = 2,
        Paused = 3,
        Resuming = 4,
        Quiting = 5,
        Quit = 6,
    };

    static constexpr const char* STOPPED_PLAYER_WARNING =
        "A co-routine was started while the player was already stopped.";

    ~CoreBehaviour() override;

    // Scene settings. They configure the logger in Awake, so set them before
    // the component wakes (in a derived constructor or while its object is inactive).
    bool DebugLogs = true;
    bool WriteLogsToFile = false;
    bool ForceFallbackFeeds = false;

    // The screen size last seen by the screen-size watch.
    std::int32_t CurrentScreenWidth = 0;
    std::int32_t CurrentScreenHeight = 0;

    ApplicationStatus GetApplicationStatus() const { return _ApplicationStatus.load(); }
    bool IsInitialized() const { return _Initialized; }

    // Null until the first frame and again after destruction.
    ApplicationFacade* GetFacade() const;
    void SetFacade(ApplicationFacade* aFacade);

    // Any thread. The routine starts at the next per-frame step, never inside this call.
    void StartSafeCoroutine(const Engine::RoutineFactory& aFactory);
    void StopSafeCoroutine(const Engine::RoutineFactory& aFactory);

    void QuitApplication();

    // The screen-size watch: a change is reported at most 0.3 s (game time) after it happens.
    Engine::Routine CheckForResize();

    // Whether routine requests wait for the next drain.
    bool HasPendingRoutines() const { return _hasPending.load(); }

protected:
    CoreBehaviour();

    virtual void OnStart();
    virtual void OnUpdate();
    virtual void InitializeLogger();
    virtual void InitializeApplication();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool aPaused) override;

private:
    void DrainPendingRoutines();
    void StartPendingRoutine(const Engine::RoutineFactory& aFactory);
    void ForgetEndedRoutines();

    // The behaviour's monitor: re-entrant, since a routine started by the drain
    // may queue another one on the same thread.
    std::recursive_mutex _monitor;
    std::unique_ptr<std::vector<Engine::RoutineFactory>> _pending;
    std::atomic<bool> _hasPending{false};
    bool _draining = false;
    std::size_t _drainNext = 0;
    // Routines this queue started, with the factory each came from, so an
    // equal factory stops the oldest running one. Guarded by the monitor.
    std::vector<std::pair<Engine::RoutineFactory, Engine::Coroutine>> _started;

    std::atomic<ApplicationStatus> _ApplicationStatus{ApplicationStatus::Starting};
    bool _Initialized = false;

    ApplicationFacade* _facade = nullptr;
    std::string _facadeKey;
};
