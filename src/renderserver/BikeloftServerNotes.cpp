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
    aFacade.RegisterCommand<Server::LoadSceneCommand>(LOAD_SEGMENT_SCENE);
    aFacade.RegisterCommand<Server::LoadSceneCommand>(SCENE_BUNDLE_LOAD_RESULT);
    aFacade.RegisterCommand<Server::LoadSceneCommand>(SWITCH_SEGMENT_SCENE);
    aFacade.RegisterCommand<Server::LoadSceneCommand>(LOAD_ALL_SEGMENT_SCENES);
    aFacade.RegisterCommand<Server::LoadModelsCommand>(LOAD_ALL_MODELS);
    aFacade.RegisterCommand<RenderServerReadyCommand>(SEGMENT_SCENE_LOADED);
    aFacade.RegisterCommand<RenderRequestErrorCommand>(RENDER_ERROR);
    aFacade.RegisterCommand<RenderServerLogCommand>(RENDER_SERVER_ERROR);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_SERVER_ERROR);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_INFO);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_DEBUG);
    aFacade.RegisterCommand<RenderServerLogCommand>(LOG_WARNING);
    aFacade.RegisterCommand<RenderRequestFlowCommand>(START_RENDER_REQUEST);
    aFacade.RegisterCommand<RenderRequestFlowCommand>(SEGMENT_SCENE_CHANGED);
    aFacade.RegisterCommand<RenderRequestCommand>(ADD_RENDER_REQUEST);
    aFacade.RegisterCommand<RenderRequestCommand>(RENDER_SERVER_READY);
    aFacade.RegisterCommand<RenderRequestCommand>(CANCEL_CURRENT_RENDER_REQUEST);
    aFacade.RegisterCommand<RenderRequestCommand>(CANCEL_SPECIFIC_RENDER_REQUEST);
    aFacade.RegisterCommand<RenderRequestCommand>(CANCEL_ALL_RENDER_REQUESTS);
    aFacade.RegisterCommand<RenderRequestCommand>(RENDER_REQUEST_COMPLETE);
}
