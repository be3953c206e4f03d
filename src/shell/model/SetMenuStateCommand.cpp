/*
 * Passes the requested menu state on to the state proxy; a notification of another name or an
 * unregistered proxy leaves the menu as it is.
 */
#include "src/shell/model/SetMenuStateCommand.h"

#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/BikeloftNotes.h"

void SetMenuStateCommand::Execute(const MenuState& aState)
{
    if (GetNotification().GetName() != BikeloftNotes::REQUEST_MENU_STATE_CHANGE) {
        return;
    }
    if (auto* proxy = Retrieve<Bikeloft::ApplicationStateProxy>()) {
        proxy->SetMenuState(aState);
    }
}
