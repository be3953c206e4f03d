/*
 * Announces that the core is prepared, but only if the product data is already initialised when
 * the start-up notification arrives; otherwise it logs a warning and sends nothing.
 */
#include "src/core/commands/PrepareApplicationCommand.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/AppLogger.h"

#include "platform/mvc/Facade.h"

namespace Core {

void PrepareApplicationCommand::Execute(const Mvc::Notification& aNotification)
{
    if (aNotification.GetName() != CoreNotes::START_CORE_APPLICATION) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return;
    }
    auto* productData = facade->RetrieveProxy<ProductDataProxy>(ProductDataProxy::NAME);
    // A proxy that cannot be found takes the same path as one that is not yet initialised.
    if (productData && productData->IsInitialized()) {
        SendNotification(CoreNotes::CORE_APPLICATION_PREPARED);
        return;
    }
    AppLogger::LogWarning("Waiting for segment feed to finish loading");
}

} // namespace Core
