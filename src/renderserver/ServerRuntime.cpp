/*
 * Adds the render server's layer to the runtime after the core's layers; the layer resets the
 * process-wide state of four commands.
 */
#include "src/renderserver/ServerRuntime.h"

#include "src/startup/CoreRuntime.h"
#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/commands/ProductDataCompleteCommand.h"
#include "src/renderserver/commands/RetryManifestsCommand.h"
#include "src/renderserver/commands/StartPreloadCommand.h"

#include "platform/runtime/Runtime.h"

namespace {

// This state belongs to the process, not to a server object, so without the reset a second run
// would find what the first one left.
void ResetServerStatics()
{
    ProductDataCompleteCommand::ResetProcessState();
    Server::StartPreloadCommand::ResetProcessState();
    Server::RetryManifestsCommand::ResetProcessState();
    Server::ModelBundleProbeCommand::ResetProcessState();
}

} // namespace

void ServerRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    CoreRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"renderserver", {}, &ResetServerStatics, &ResetServerStatics});
}
