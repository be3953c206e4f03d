/*
 * Ties the application to the engine's life cycle: Awake sets up the logger, Start starts the
 * facade, and Update drains the queue of requested routines. A request is held as a factory until
 * the drain, which builds the routine, wraps it so that failures are logged, and keeps the running
 * handle beside its factory so that a later stop can find it. The status decides what becomes of a
 * new request: queued in normal running, started at once while quitting, refused after the quit.
 * One recursive lock covers the queue and the started list.
 */
#include "src/core/CoreBehaviour.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Waits.h"

#include <exception>

namespace {

// Reports a failed queued routine without letting the logger's debug-build
// throw leave the drain: the other queued routines must still start.
void ReportRoutineFailure(const std::string& aReason)
{
    try {
        AppLogger::LogError("A queued co-routine failed: {0}", aReason);
    } catch (const AppLoggerException&) {
    }
}

// Runs a queued routine nested, so that whatever it throws, in its first step
// or later, reaches the application log instead of only the engine console.
Engine::Routine Guarded(Engine::Routine aRoutine)
{
    try {
        co_await std::move(aRoutine);
    } catch (const std::exception& aError) {
        ReportRoutineFailure(aError.what());
    } catch (...) {
        ReportRoutineFailure("unknown error");
    }
}

} // namespace

CoreBehaviour::CoreBehaviour() = default;
CoreBehaviour::~CoreBehaviour() = default;

ApplicationFacade* CoreBehaviour::GetFacade() const
{
    // The registry decides: a facade disposed by someone else is gone for us too.
    if (!_facade || Mvc::Facade::RetrieveCore(_facadeKey) != _facade) {
        return nullptr;
    }
    return _facade;
}

void CoreBehaviour::SetFacade(ApplicationFacade* aFacade)
{
    _facade = aFacade;
    // The key is kept apart from the pointer so that GetFacade can ask the registry without
    // touching a facade that may already be deleted.
    _facadeKey = aFacade ? aFacade->GetMultitonKey() : std::string();
}

void CoreBehaviour::Awake()
{
    InitializeLogger();
}

void CoreBehaviour::Start()
{
    // A facade set before Start is kept; the default one is fetched only when there is none or it
    // has left the registry.
    if (!GetFacade()) {
        SetFacade(ApplicationFacade::GetInstance());
    }
    OnStart();
}

void CoreBehaviour::Update()
{
    OnUpdate();
}

void CoreBehaviour::OnStart()
{
    InitializeApplication();
}

void CoreBehaviour::OnUpdate()
{
    DrainPendingRoutines();
}

void CoreBehaviour::InitializeLogger()
{
    AppLogger::SetLogTexts(DebugLogs);
    AppLogger::SetWriteLogFiles(WriteLogsToFile);
    // With this on, logging an error throws, which is why ReportRoutineFailure catches
    // AppLoggerException.
    AppLogger::SetThrowErrors(Engine::Application::IsDebugBuild());
    AppLogger::SetThrowWarnings(false);
    AppLogger::SetLogCallback([](const std::string& aText) { Engine::Log::Info(aText); });
    AppLogger::SetLogWarningCallback([](const std::string& aText) { Engine::Log::Warning(aText); });
    AppLogger::SetLogErrorCallback([](const std::string& aText) { Engine::Log::Error(aText); });
}

void CoreBehaviour::InitializeApplication()
{
    // A repeated call must neither send the start note again nor queue a second resize check.
    if (_Initialized) {
        return;
    }
    if (ApplicationFacade* facade = GetFacade()) {
        facade->StartApplication(this);
    }
    StartSafeCoroutine(Engine::RoutineFactory::Bind(this, &CoreBehaviour::CheckForResize));
    _Initialized = true;
}

void CoreBehaviour::OnDisable()
{
    AppLogger::Close();
}

void CoreBehaviour::OnDestroy()
{
    if (ApplicationFacade* facade = GetFacade()) {
        // The note goes out while the facade can still deliver it. The pointer is cleared right
        // after Dispose, so nothing later in the shutdown uses it.
        facade->DestroyApplication();
        facade->Dispose();
    }
    SetFacade(nullptr);
    // Under the lock, a request from another thread is either handled completely before the change
    // or sees Quit and is refused.
    std::lock_guard<std::recursive_mutex> lock(_monitor);
    _ApplicationStatus = ApplicationStatus::Quit;
}

void CoreBehaviour::OnApplicationPause(bool aPaused)
{
    if (ApplicationFacade* facade = GetFacade()) {
        facade->SendNotification(CoreNotes::APPLICATION_PAUSE_STATUS_CHANGED, aPaused);
    }
}

void CoreBehaviour::QuitApplication()
{
    _ApplicationStatus = ApplicationStatus::Quiting;
}

void CoreBehaviour::StartSafeCoroutine(const Engine::RoutineFactory& aFactory)
{
    // The lock must be recursive: a drain holds it while it runs a routine's first step, and that
    // step may request or stop routines on the same thread.
    std::lock_guard<std::recursive_mutex> lock(_monitor);
    switch (_ApplicationStatus.load()) {
    case ApplicationStatus::Quiting:
        // Runs the routine's first step inside this call, without waiting for another Update.
        StartPendingRoutine(aFactory);
        return;
    case ApplicationStatus::Quit:
        AppLogger::LogWarning(STOPPED_PLAYER_WARNING);
        return;
    default:
        if (!_pending) {
            _pending = std::make_unique<std::vector<Engine::RoutineFactory>>();
        }
        _pending->push_back(aFactory);
        _hasPending = true;
        return;
    }
}

void CoreBehaviour::StopSafeCoroutine(const Engine::RoutineFactory& aFactory)
{
    std::lock_guard<std::recursive_mutex> lock(_monitor);
    if (_pending) {
        for (std::size_t i = 0; i < _pending->size(); ++i) {
            if ((*_pending)[i] == aFactory) {
                _pending->erase(_pending->begin() + static_cast<std::ptrdiff_t>(i));
                // A drain in progress must not skip the request that moved into this place.
                if (_draining && i < _drainNext) {
                    // With _drainNext at 3, erasing place 1 moves the next request from place 3 to
                    // 2, so the counter has to drop to 2 as well.
                    --_drainNext;
                }
                // At most one queued request goes; a factory queued twice keeps its second
                // request.
                break;
            }
        }
    }
    // The search goes on even if a queued request was removed, so one call can also stop a running
    // routine of the same factory. Ended entries go first, or one of them could match in place of
    // a running one.
    ForgetEndedRoutines();
    for (auto it = _started.begin(); it != _started.end(); ++it) {
        if (it->first == aFactory) {
            // Copied, because erasing the entry destroys the handle stored in it.
            const Engine::Coroutine handle = it->second;
            _started.erase(it);
            StopCoroutine(handle);
            return;
        }
    }
    // Started on this behaviour some other way.
    StopCoroutine(aFactory);
}

void CoreBehaviour::DrainPendingRoutines()
{
    // Unlocked test: a request made at this moment waits for the next frame.
    if (!_hasPending.load()) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(_monitor);
    _draining = true;
    _drainNext = 0;
    // The size is read anew on each pass, so a request appended by a first step still starts in
    // this drain: with two queued and the first adding a third, three are started.
    while (_pending && _drainNext < _pending->size()) {
        // A copy: the first step of this routine may append to the list.
        const Engine::RoutineFactory factory = (*_pending)[_drainNext++];
        StartPendingRoutine(factory);
    }
    // Nothing is lost here: the loop has reached the end of the list, and the lock has kept other
    // threads from adding to it since.
    _pending.reset();
    _hasPending = false;
    _draining = false;
    ForgetEndedRoutines();
}

void CoreBehaviour::StartPendingRoutine(const Engine::RoutineFactory& aFactory)
{
    // The factory itself may throw before there is a routine for Guarded to watch, so that failure
    // is caught separately. The request is then dropped and the drain goes on.
    Engine::Routine routine;
    try {
        routine = aFactory();
    } catch (const std::exception& aError) {
        ReportRoutineFailure(aError.what());
        return;
    } catch (...) {
        ReportRoutineFailure("unknown error");
        return;
    }
    if (!routine.IsValid()) {
        return;
    }
    Engine::Coroutine handle;
    try {
        handle = StartCoroutine(Guarded(std::move(routine)));
    } catch (const std::exception& aError) {
        ReportRoutineFailure(aError.what());
    } catch (...) {
        ReportRoutineFailure("unknown error");
    }
    // A routine that finished in its first step leaves nothing to stop and is not recorded.
    if (handle.IsRunning()) {
        _started.emplace_back(aFactory, handle);
    }
}

void CoreBehaviour::ForgetEndedRoutines()
{
    std::erase_if(_started, [](const auto& aEntry) { return !aEntry.second.IsRunning(); });
}

Engine::Routine CoreBehaviour::CheckForResize()
{
    // Taken before the loop, so the first pass finds no difference and sends no resize note.
    CurrentScreenWidth = Engine::Screen::GetWidth();
    CurrentScreenHeight = Engine::Screen::GetHeight();
    while (true) {
        if (_ApplicationStatus.load() == ApplicationStatus::Quit) {
            co_return;
        }
        const int width = Engine::Screen::GetWidth();
        const int height = Engine::Screen::GetHeight();
        if (width != CurrentScreenWidth || height != CurrentScreenHeight) {
            CurrentScreenWidth = width;
            CurrentScreenHeight = height;
            if (ApplicationFacade* facade = GetFacade()) {
                facade->SendResizeChange();
            }
        }
        // Changes within one wait are reported as one note, and one that is undone in time goes
        // unnoticed: a width going from 800 to 600 and back to 800 between two checks sends
        // nothing.
        co_await Engine::WaitForSeconds{0.3f};
    }
}
