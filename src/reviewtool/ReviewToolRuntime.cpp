/*
 * Adds the review tool's layer to a runtime, together with the function that resets its
 * process-wide state.
 */
#include "src/reviewtool/ReviewToolRuntime.h"

#include "src/startup/CoreRuntime.h"
#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/commands/LoadManifestDataCommand.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"

#include "platform/runtime/Runtime.h"

namespace {

void ResetReviewToolStatics()
{
    ReviewTool::ApplicationStateProxy::ResetProcessState();
    ReviewTool::Bindings::ResetProcessState();
    ReviewTool::LoadManifestDataCommand::ResetProcessState();
}

} // namespace

void ReviewToolRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    CoreRuntime::AddLayers(aRuntime);
    // The same reset is given twice, so it has to tolerate being run again on state that is
    // already empty.
    aRuntime.AddLayer({"reviewtool", {}, &ResetReviewToolStatics, &ResetReviewToolStatics});
}
