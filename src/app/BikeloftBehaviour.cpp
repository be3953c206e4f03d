#include "src/app/BikeloftBehaviour.h"

#include "src/app/commands/StartUpCommand.h"
#include "src/app/instore/InStoreKiosk.h"
#include "src/shell/model/BikeloftNotes.h"
#include "src/shell/model/ViewNotes.h"
#include "src/core/ApplicationFacade.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/formatting/CultureInfo.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/render/Shader.h"

BikeloftBehaviour::BikeloftBehaviour() = default;

void BikeloftBehaviour::SetUseMobileShaders(bool aUse)
{
    _useMobileShaders = aUse;
    UpdateFallback();
}

void BikeloftBehaviour::UpdateFallback()
{
    Render::Shader::SetGlobalMaximumLOD(_useMobileShaders ? MOBILE_SHADER_LOD : NO_SHADER_LOD_CAP);
    AppLogger::Log("Setting shader fallback: {0}", _useMobileShaders);
}

void BikeloftBehaviour::OnStart()
{
    _useMobileShaders = true;
    UpdateFallback();
    InitializeApplication();
    // Everything the start-up ran synchronously above still ran under the
    // device's culture; what follows (the internet check's answer and later
    // steps) runs under "en-US".
    CultureInfo::SetCurrentCulture("en-US");
}

void BikeloftBehaviour::InitializeApplication()
{
    if (ApplicationFacade* facade = GetFacade()) {
        facade->RegisterCommand<Bikeloft::StartUpCommand>(CoreNotes::CORE_APPLICATION_PREPARED);
        // Before the tables: a kiosk build binds the in-store command there.
        Bikeloft::InStoreKiosk::ApplyApplicationData();
        BikeloftNotes::Register(*facade);
        Bikeloft::ViewNotes::Register(*facade);
    }
    CoreBehaviour::InitializeApplication();
}
