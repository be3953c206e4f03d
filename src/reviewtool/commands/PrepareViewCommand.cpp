/*
 * Creates one mediator of each listed type, registers it with the facade and records its name with
 * its class name. Everything happens in a single pass, so the order of the calls is the order of
 * registration. Without a facade no mediator is created.
 */
#include "src/reviewtool/commands/PrepareViewCommand.h"

#include "src/reviewtool/ReviewToolBindings.h"
#include "src/reviewtool/views/BlockerViewMediator.h"
#include "src/reviewtool/views/CameraAngleSelectorMediator.h"
#include "src/reviewtool/views/LoginMediator.h"
#include "src/reviewtool/views/MainMenuMediator.h"
#include "src/reviewtool/views/ReviewMediator.h"
#include "src/reviewtool/views/SessionItemListPanelMediator.h"
#include "src/reviewtool/views/SessionItemFeedbackViewMediator.h"
#include "src/reviewtool/views/SessionItemFinishPanelMediator.h"
#include "src/reviewtool/views/SessionItemNavigationPanelMediator.h"
#include "src/reviewtool/views/SessionItemSinglePanelMediator.h"
#include "src/reviewtool/views/SessionItemStatusPanelMediator.h"
#include "src/reviewtool/views/SessionOverviewMediator.h"
#include "src/reviewtool/views/StartViewMediator.h"
#include "src/shared/download/DownloadProgressViewMediator.h"
#include "src/shared/loading/LoaderIndicatorMediator.h"
#include "src/shared/messagebox/MessageBoxMediator.h"

#include "platform/mvc/Facade.h"

#include <memory>

namespace ReviewTool {

namespace {

// Unlike a proxy's static NAME, a mediator's name is asked of the instance, so the object has to
// exist before it can be recorded.
template <class M>
void Register(Mvc::Facade& aFacade, const char* aClass)
{
    auto mediator = std::make_shared<M>();
    // Read and copied before the next line moves the pointer away; afterwards mediator is null and
    // calling it would crash.
    const std::string name = mediator->GetMediatorName();
    aFacade.RegisterMediator(std::move(mediator));
    Bindings::Record("mediators", name, aClass);
}

} // namespace

void PrepareViewCommand::Execute()
{
    Mvc::Facade* facade = GetFacade();
    if (!facade)
        return;
    // The review screen's panels follow the overview.
    Register<BlockerViewMediator>(*facade, "ReviewTool.BlockerViewMediator");
    // From here to the login come the views that do not depend on a chosen session: menu, start
    // view, loading indicator and download progress.
    Register<MainMenuMediator>(*facade, "ReviewTool.MainMenuMediator");
    Register<StartViewMediator>(*facade, "StartViewMediator");
    Register<LoaderIndicatorMediator>(*facade, "LoaderIndicatorMediator");
    Register<DownloadProgressViewMediator>(*facade, "DownloadProgressViewMediator");
    Register<LoginMediator>(*facade, "ReviewTool.LoginMediator");
    Register<SessionOverviewMediator>(*facade, "SessionOverviewMediator");
    // The panels for a session's items start here and run up to the finish panel. A new panel
    // belongs in this group, ahead of ReviewMediator.
    Register<CameraAngleSelectorMediator>(*facade, "CameraAngleSelectorMediator");
    Register<SessionItemListPanelMediator>(*facade, "SessionItemListPanelMediator");
    Register<SessionItemSinglePanelMediator>(*facade, "SessionItemSinglePanelMediator");
    Register<SessionItemNavigationPanelMediator>(*facade, "SessionItemNavigationPanelMediator");
    Register<SessionItemStatusPanelMediator>(*facade, "SessionItemStatusPanelMediator");
    Register<SessionItemFeedbackViewMediator>(*facade, "SessionItemFeedbackViewMediator");
    Register<SessionItemFinishPanelMediator>(*facade, "SessionItemFinishPanelMediator");
    // Registered after the panels above, so their mediators are already known to the facade at
    // this point.
    Register<ReviewMediator>(*facade, "ReviewMediator");
    // Message boxes come last; LoadManifestDataCommand, for one, asks for a box by notification
    // and does not touch this mediator.
    Register<MessageBoxMediator>(*facade, "MessageBoxMediator");
}

} // namespace ReviewTool
