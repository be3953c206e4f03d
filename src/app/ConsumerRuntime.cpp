/*
 * Hands the runtime the layers of browsing, handover and menu, then one for the shell's own
 * process-wide state, with the same reset function as both of its callbacks.
 */
#include "src/app/ConsumerRuntime.h"

#include "src/shell/campaign/DeepLinkService.h"
#include "src/app/instore/InStoreKiosk.h"
#include "src/shell/login/LoginMediator.h"
#include "src/app/manifest/LoadManifestDataCommand.h"
#include "src/browsing/BrowsingRuntime.h"
#include "src/handover/HandoverRuntime.h"
#include "src/menu/MenuRuntime.h"

#include "platform/runtime/Runtime.h"

namespace {

// Serves both callbacks of the layer, so it has to bear being run repeatedly.
void ResetShellStatics()
{
    Bikeloft::LoadManifestDataCommand::skipUpdate = false;
    Bikeloft::LoginMediator::StartupLogin = false;
    Bikeloft::InStoreKiosk::Reset();
    DeepLinkService::Instance().Reset();
}

} // namespace

void ConsumerRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    BrowsingRuntime::AddLayers(aRuntime);
    HandoverRuntime::AddLayers(aRuntime);
    MenuRuntime::AddLayers(aRuntime);
    aRuntime.AddLayer({"consumer", {}, &ResetShellStatics, &ResetShellStatics});
}
