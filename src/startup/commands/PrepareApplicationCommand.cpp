/*
 * Announces CORE_APPLICATION_PREPARED if the product data proxy is registered and initialised;
 * otherwise it logs a warning and ends, without waiting or trying again itself.
 */
#include "src/startup/commands/PrepareApplicationCommand.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/CoreNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/mvc/Facade.h"

namespace Core {

void PrepareApplicationCommand::Execute()
{
    if (!GetFacade()) {
        return;
    }
    auto* productData = Retrieve<ProductDataProxy>();
    if (productData && productData->IsInitialized()) {
        SendNotification(CoreNotes::CORE_APPLICATION_PREPARED);
        return;
    }
    AppLogger::LogWarning("Waiting for segment feed to finish loading");
}

} // namespace Core
