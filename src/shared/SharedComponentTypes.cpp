#include "src/shared/SharedComponentTypes.h"

#include "src/core/views/CoreViewBehavior.h"

void SharedComponentTypes::Register()
{
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    CoreViewBehavior::RegisterComponentTypes();
    RegisterThemers();
    RegisterAnimations();
    RegisterWidgets();
    RegisterViews();
}
