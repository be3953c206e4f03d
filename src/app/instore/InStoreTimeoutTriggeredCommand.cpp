/*
 * Maps the flag to a start or a stop of the offline queue; when no OfflineStorageProxy can be
 * retrieved, only the log line is left.
 */
#include "src/app/instore/InStoreTimeoutTriggeredCommand.h"

#include "src/services/OfflineStorageProxy.h"
#include "src/utilities/logging/AppLogger.h"

namespace Bikeloft {

void InStoreTimeoutTriggeredCommand::Execute(const bool& aAttractMode)
{
    AppLogger::LogWarning("InStoreTimeoutTriggeredCommand: {0}", aAttractMode ? "True" : "False");
    auto* queue = Retrieve<OfflineStorageProxy>();
    if (!queue)
        return;
    if (aAttractMode)
        queue->StartQueue(false);
    else
        queue->StopQueue();
}

} // namespace Bikeloft
