/*
 * Unregisters five proxies from the facade by name, in a fixed order.
 */
#include "src/reviewtool/commands/DestroyControllerCommand.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/settings/SettingsProxy.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/shared/themes/ThemesProxy.h"

#include "platform/mvc/Facade.h"

namespace ReviewTool {

void DestroyControllerCommand::Execute()
{
    // Without a facade there is nothing to remove from. ReviewManagementProxy owns its open
    // requests, so they are aborted once it is destroyed.
    Mvc::Facade* facade = GetFacade();
    if (!facade)
        return;
    facade->RemoveProxy(SettingsProxy::NAME);
    facade->RemoveProxy(ApplicationStateProxy::NAME);
    facade->RemoveProxy(ReviewManagementProxy::NAME);
    facade->RemoveProxy(LocalizationProxy::NAME);
    facade->RemoveProxy(ThemesProxy::NAME);
}

} // namespace ReviewTool
