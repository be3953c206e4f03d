/*
 * Starts the render server's application: its commands are bound on the facade first, then the
 * core start-up runs, then the frame pacing is set.
 */
#include "src/renderserver/BikeloftServerBehaviour.h"

#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"
#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/commands/StartUpCommand.h"

#include "platform/engine/Application.h"

BikeloftServerBehaviour::BikeloftServerBehaviour() = default;

const RenderServerSettings& BikeloftServerBehaviour::GetSettingsOf(const CoreBehaviour* aBehaviour)
{
    // Static, so the reference handed out for a null or foreign behaviour stays valid after the
    // call.
    static const RenderServerSettings defaults;
    const auto* server = dynamic_cast<const BikeloftServerBehaviour*>(aBehaviour);
    return server ? server->Settings : defaults;
}

void BikeloftServerBehaviour::InitializeApplication()
{
    // Bound before the core start-up, so a note sent during it already finds its command.
    if (ApplicationFacade* facade = GetFacade()) {
        RegisterApplication(*facade);
    }
    CoreBehaviour::InitializeApplication();
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(120);
}

void BikeloftServerBehaviour::RegisterApplication(ApplicationFacade& aFacade)
{
    aFacade.RegisterCommand<Server::StartUpCommand>(CoreNotes::CORE_APPLICATION_PREPARED);
    BikeloftServerNotes::Register(aFacade);
}
