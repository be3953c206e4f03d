#include "src/reviewtool/commands/PrepareViewCommand.h"

#include "src/reviewtool/ReviewToolBindings.h"
#include "src/shared/download/DownloadProgressViewMediator.h"
#include "src/shared/loading/LoaderIndicatorMediator.h"
#include "src/shared/messagebox/MessageBoxMediator.h"

#include "platform/mvc/Facade.h"

#include <memory>

namespace ReviewTool {

namespace {

template <class M>
void Register(Mvc::Facade& aFacade, const char* aClass)
{
    auto mediator = std::make_shared<M>();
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
    // The blocker, main menu, start and login views come before these, the
    // session views after them, the review screen before the message box.
    Register<LoaderIndicatorMediator>(*facade, "LoaderIndicatorMediator");
    Register<DownloadProgressViewMediator>(*facade, "DownloadProgressViewMediator");
    Register<MessageBoxMediator>(*facade, "MessageBoxMediator");
}

} // namespace ReviewTool
