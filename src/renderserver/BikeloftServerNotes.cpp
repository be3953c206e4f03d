/*
 * Connects the render server's notes to the code that handles them. BikeloftServerBehaviour calls
 * Register before the core start-up; from then on a sender names only a note and the facade picks
 * the handler. Scene notes go to the loading commands, queue notes to RenderRequestCommand, and
 * the start of a render and a scene change to RenderRequestFlowCommand.
 */
#include "src/renderserver/BikeloftServerNotes.h"

#include "src/renderserver/commands/LoadModelsCommand.h"
#include "src/renderserver/commands/LoadSceneCommand.h"
#include "src/renderserver/commands/RenderRequestCommand.h"
#include "src/renderserver/commands/RenderRequestErrorCommand.h"
#include "src/renderserver/commands/RenderServerLogCommand.h"
#include "src/renderserver/commands/RenderServerReadyCommand.h"
#include "src/renderserver/flow/RenderRequestFlowCommand.h"

#include "platform/mvc/Facade.h"

void BikeloftServerNotes::Register(Mvc::Facade& aFacade)
{
    // Binding a member function lets one class serve several notes with a handler for each; the
    // template form below binds a whole command class instead.
    aFacade.RegisterCommand(LOAD_SEGMENT_SCENE, &Server::LoadSceneCommand::LoadScene);
    aFacade.RegisterCommand(SCENE_BUNDLE_LOAD_RESULT, &Server::LoadSceneCommand::OnSceneBundleResult);
    aFacade.RegisterCommand(SWITCH_SEGMENT_SCENE, &Server::LoadSceneCommand::SwitchScene);
    aFacade.RegisterCommand(LOAD_ALL_SEGMENT_SCENES, &Server::LoadSceneCommand::LoadAllScenes);
    aFacade.RegisterCommand<Server::LoadModelsCommand>(LOAD_ALL_MODELS);
    aFacade.RegisterCommand<RenderServerReadyCommand>(SEGMENT_SCENE_LOADED);
    aFacade.RegisterCommand<RenderRequestErrorCommand>(RENDER_ERROR);
    // These five notes share one command class, so the binding alone does not tell it which one
    // was sent.
    aFacade.RegisterCommand<RenderServerLogCommand>(RENDER_SERVER_ERROR);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_SERVER_ERROR);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_INFO);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_DEBUG);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_WARNING);
    aFacade.RegisterCommand(START_RENDER_REQUEST, &RenderRequestFlowCommand::HandleStartRenderRequest);
    aFacade.RegisterCommand(SEGMENT_SCENE_CHANGED, &RenderRequestFlowCommand::HandleSceneChanged);
    aFacade.RegisterCommand(ADD_RENDER_REQUEST, &RenderRequestCommand::AddRequest);
    aFacade.RegisterCommand(RENDER_SERVER_READY, &RenderRequestCommand::OnServerReady);
    aFacade.RegisterCommand(CANCEL_CURRENT_RENDER_REQUEST, &RenderRequestCommand::CancelCurrentRequest);
    aFacade.RegisterCommand(CANCEL_SPECIFIC_RENDER_REQUEST, &RenderRequestCommand::CancelSpecificRequest);
    aFacade.RegisterCommand(CANCEL_ALL_RENDER_REQUESTS, &RenderRequestCommand::CancelAllRequests);
    aFacade.RegisterCommand(RENDER_REQUEST_COMPLETE, &RenderRequestCommand::CompleteRequest);
}
