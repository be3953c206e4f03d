/*
 * Fills the facade with the app's data holders, one after another, so a proxy that looks up
 * another while being registered can find only those above it.
 */
#include "src/app/commands/PrepareModelCommand.h"

#include "src/shell/campaign/CampaignModeProxy.h"
#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/ApplicationState.h"
#include "src/shell/model/ApplicationStateProxy.h"
#include "src/shell/model/ApplicationSubState.h"
#include "src/shell/settings/SettingsProxy.h"
#include "src/browsing/CompareProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/garage/photo/ShareProxy.h"
#include "src/services/AnalyticsTrackerProxy.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"
#include "src/shared/themes/ThemesProxy.h"

#include "platform/mvc/Facade.h"

namespace Bikeloft {

void PrepareModelCommand::Execute(const Mvc::Notification&)
{
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    // The shared instance is registered here, while the proxies made in this method are new
    // objects on each run.
    facade->RegisterProxy(WebApiProxy::Instance());
    facade->RegisterProxy(std::make_shared<UserProfileProxy>());
    facade->RegisterProxy(std::make_shared<SettingsProxy>());
    facade->RegisterProxy(std::make_shared<LocalizationProxy>());
    facade->RegisterProxy(std::make_shared<ThemesProxy>());
    ConfiguratorCommands::RegisterProxy(*facade);
    facade->RegisterProxy(std::make_shared<CompareProxy>());
    facade->RegisterProxy(std::make_shared<AnalyticsTrackerProxy>());
    facade->RegisterProxy(std::make_shared<ShareProxy>());
    facade->RegisterProxy(std::make_shared<CampaignModeProxy>());
    auto state = std::make_shared<ApplicationStateProxy>();
    // Unchanged, so nothing is announced; only the gestures are reset.
    state->SetState(std::make_shared<AppStateVO>(ApplicationState::INIT, ApplicationSubState::DEFAULT));
    // Registered with its state already set, so whoever retrieves it finds INIT with DEFAULT.
    // Until this line StateReport::CurrentState gives "none" on a new facade.
    facade->RegisterProxy(state);
}

} // namespace Bikeloft
