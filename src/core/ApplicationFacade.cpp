/*
 * Creates facades by key and turns the application's start, resize and end into core notes for the
 * commands bound to them. The bindings arrive through one process-wide function pointer, read
 * while a facade initialises its controller; replacing it later leaves existing facades as they
 * are.
 */
#include "src/core/ApplicationFacade.h"

#include "src/core/CoreBehaviour.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/MessageBoxNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <atomic>
#include <memory>

namespace {

std::atomic<ApplicationFacade::CommandTables> gCommandTables{nullptr};

} // namespace

void ApplicationFacade::SetCommandTables(CommandTables aTables)
{
    gCommandTables.store(aTables);
}

ApplicationFacade* ApplicationFacade::GetInstance()
{
    return GetInstance(KEY);
}

ApplicationFacade* ApplicationFacade::GetInstance(const std::string& aKey)
{
    Mvc::Facade* facade = Mvc::Facade::GetInstance(
        aKey, [](const std::string& aNewKey) { return std::make_shared<ApplicationFacade>(aNewKey); });
    return dynamic_cast<ApplicationFacade*>(facade);
}

ApplicationFacade::ApplicationFacade(std::string aKey) : Mvc::Facade(aKey), _instanceKey(std::move(aKey))
{}

CoreBehaviour* ApplicationFacade::GetAppBehavior() const
{
    return _appBehavior.Get();
}

void ApplicationFacade::InitializeController()
{
    Mvc::Facade::InitializeController();
    if (CommandTables tables = gCommandTables.load()) {
        tables(*this);
    }
    // Bound in any case, even when no command tables were handed over.
    MessageBoxNotes::Register(*this);
}

void ApplicationFacade::StartApplication(CoreBehaviour* aBehaviour)
{
    // Stored before the send, so that a command run by the start note can already reach the
    // behaviour through GetAppBehavior.
    _appBehavior = Engine::Ref<CoreBehaviour>(aBehaviour);
    SendNotification(CoreNotes::START_CORE_APPLICATION, _appBehavior);
}

void ApplicationFacade::DestroyApplication()
{
    SendNotification(CoreNotes::CORE_APPLICATION_DESTROYED);
}

void ApplicationFacade::SendResizeChange()
{
    SendNotification(CoreNotes::SCREEN_SIZE_CHANGED);
}

void ApplicationFacade::ReportError(const std::string& aMessage)
{
    try {
        AppLogger::LogError(aMessage);
    } catch (const AppLoggerException&) {
    }
}
