#include "src/app/model/ViewNotes.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

void ViewNotes::Register(Mvc::Facade&)
{
    // All eleven configurator view notes (EDIT_WHEEL_CATEGORY_CHANGE to
    // LIST_MODE_PART_TYPE_CHANGED) go to ConfiguratorFlowCommand, which comes
    // with the configurator flow (subsystem 4); nothing is bound until then.
}

} // namespace Bikeloft
