#include "src/reviewtool/notes/SettingsNotes.h"

#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/commands/LoadSettingsCommand.h"

namespace ReviewTool {

void SettingsNotes::Register(Mvc::Facade& aFacade)
{
    Bindings::Bind<LoadSettingsCommand>(aFacade, "SettingsNotes", LOAD_SETTINGS_DATA, "LoadSettingsCommand");
}

} // namespace ReviewTool
