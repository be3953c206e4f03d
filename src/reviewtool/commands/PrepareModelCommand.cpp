/*
 * Creates the proxies and registers them with the facade, in the order listed. Other commands
 * fetch them by type, for example SettingsProxy in LoadSettingsCommand, so this has to run before
 * those commands can do their work.
 */
#include "src/reviewtool/commands/PrepareModelCommand.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/settings/SettingsProxy.h"
#include "src/reviewtool/state/ApplicationStateProxy.h"
#include "src/shared/themes/ThemesProxy.h"

#include "platform/mvc/Facade.h"

#include <memory>

namespace ReviewTool {

namespace {

// Needs a default constructor and a static NAME in P. The class name is only recorded next to it
// and must be kept in step by hand.
template <class P>
void Register(Mvc::Facade& aFacade, const char* aClass)
{
    aFacade.RegisterProxy(std::make_shared<P>());
    Bindings::Record("proxies", P::NAME, aClass);
}

} // namespace

void PrepareModelCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade)
        return;
    Register<SettingsProxy>(*facade, "ReviewTool.SettingsProxy");
    Register<ApplicationStateProxy>(*facade, "ReviewTool.ApplicationStateProxy");
    Register<ReviewManagementProxy>(*facade, "ReviewManagementProxy");
    Register<LocalizationProxy>(*facade, "LocalizationProxy");
    Register<ThemesProxy>(*facade, "ThemesProxy");
}

} // namespace ReviewTool
