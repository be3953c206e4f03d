/*
 * Puts the core's process-wide state back to fixed starting values by registering two runtime
 * layers, one for the logger and one for the remaining statics.
 */
#include "src/core/CoreRuntime.h"

#include "src/assets/preload/SegmentScenePreloader.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/utilities/AppLogger.h"
#include "src/utilities/CultureInfo.h"
#include "src/utilities/DPIUtility.h"
#include "src/utilities/InputController.h"
#include "src/utilities/IntentShare.h"
#include "src/utilities/Memory.h"
#include "src/utilities/ResourceLoader.h"

#include "platform/runtime/Runtime.h"

namespace {

void ResetCoreStatics()
{
    ResourceLoader::SetContentRoot({});
    InputController::ResetStatics();
    DPIUtility::Reset();
    Memory::Reset();
    SegmentScenePreloader::Reset();
    LocalizationProxy::NumberFormat.reset();
    CultureInfo::SetCurrentCulture("en-US");
    IntentShare::SetShareSheet(nullptr);
}

} // namespace

void CoreRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    // Both layers pass one reset function for both of their hooks, so a static added to
    // ResetCoreStatics is covered by each hook.
    aRuntime.AddLayer({"AppLogger", {}, [] { AppLogger::Reset(); }, [] { AppLogger::Reset(); }});
    aRuntime.AddLayer({"core", {}, &ResetCoreStatics, &ResetCoreStatics});
}
