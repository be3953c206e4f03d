/*
 * Starts or stops the offline queue from an optional flag: a missing flag counts as false and
 * stops it, and without a registered queue nothing happens.
 */
#include "src/services/UpdateOfflineStorageQueueCommand.h"

#include "src/services/OfflineStorageProxy.h"
#include "src/utilities/logging/AppLogger.h"

void UpdateOfflineStorageQueueCommand::Execute(const std::optional<bool>& aStart)
{
    const bool start = aStart.value_or(false);
    AppLogger::Log("UpdateOfflineStorageQueueCommand: {0}", start);
    auto* queue = Retrieve<OfflineStorageProxy>();
    if (!queue) {
        return;
    }
    if (start) {
        queue->StartQueue(true);
    } else {
        queue->StopQueue();
    }
}
