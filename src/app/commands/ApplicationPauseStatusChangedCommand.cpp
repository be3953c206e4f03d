/*
 * Turns the pause flag into a stop or start of the offline queue; while the queue's proxy is not
 * registered, a change is only logged.
 */
#include "src/app/commands/ApplicationPauseStatusChangedCommand.h"

#include "src/app/worldmap/OfflineStorageProxy.h"
#include "src/utilities/logging/AppLogger.h"

void ApplicationPauseStatusChangedCommand::Execute(const bool& aPaused)
{
    AppLogger::LogWarning("ApplicationPauseStatusChangedCommand: {0}", aPaused);
    auto* queue = Retrieve<OfflineStorageProxy>();
    if (!queue) {
        return;
    }
    if (aPaused) {
        queue->StopQueue();
    } else {
        queue->StartQueue(false);
    }
}
