/*
 * Sets up the core's process-wide state for a runtime: the command tables go to ApplicationFacade,
 * and audio, logger and core statics are added as layers.
 */
#include "src/startup/CoreRuntime.h"

#include "src/assets/preload/SegmentScenePreloader.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/AssetManagerNotes.h"
#include "src/core/notes/CoreNotes.h"
#include "src/core/notes/ModelNotes.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/toolkit/input/DPIUtility.h"
#include "src/toolkit/input/InputController.h"
#include "src/utilities/system/DesktopShare.h"
#include "src/utilities/system/IntentShare.h"
#include "src/utilities/system/Memory.h"
#include "src/utilities/resources/ResourceLoader.h"

#include "platform/audio/AudioOutput.h"
#include "platform/runtime/Runtime.h"

namespace {

// Puts each listed static back to a fixed start value. A new core static needs a line here, or its
// value carries over from one run to the next.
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
    DesktopShare::SetRunner(nullptr);
    DesktopShare::SetRecordHandOvers(false);
}

void BindCoreTables(Mvc::Facade& aFacade)
{
    CoreNotes::Register(aFacade);
    ModelNotes::Register(aFacade);
    AssetManagerNotes::Register(aFacade);
}

} // namespace

void CoreRuntime::AddLayers(Engine::Runtime& aRuntime)
{
    // Only the function is handed over here; the tables are bound when it is called with a facade.
    ApplicationFacade::SetCommandTables(&BindCoreTables);
    Audio::AudioOutput::AddLayer(aRuntime);
    // Both hooks get the same reset, so it has to bear being run repeatedly.
    aRuntime.AddLayer({"AppLogger", {}, [] { AppLogger::Reset(); }, [] { AppLogger::Reset(); }});
    aRuntime.AddLayer({"core", {}, &ResetCoreStatics, &ResetCoreStatics});
}
