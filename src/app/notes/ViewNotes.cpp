#include "src/shell/model/ViewNotes.h"

#include "src/configurator/ConfiguratorCommands.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

void ViewNotes::Register(Mvc::Facade& aFacade)
{
    // All eleven configurator view notes (EDIT_WHEEL_CATEGORY_CHANGE to
    // LIST_MODE_PART_TYPE_CHANGED) go to ConfiguratorFlowCommand.
    ConfiguratorCommands::RegisterViewNotes(aFacade);
}

} // namespace Bikeloft
