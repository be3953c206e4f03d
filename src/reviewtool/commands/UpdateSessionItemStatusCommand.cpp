/*
 * Passes the status on to the review proxy without looking into it, so a null one is handed over
 * too; without the proxy it is logged and dropped.
 */
#include "src/reviewtool/commands/UpdateSessionItemStatusCommand.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/records/SessionItemStatusVO.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

void UpdateSessionItemStatusCommand::Execute(const std::shared_ptr<SessionItemStatusVO>& aStatus)
{
    AppLogger::LogWarning("UpdateSessionItemStatusCommand -> " + GetNotification().GetName());
    if (auto* client = Retrieve<ReviewManagementProxy>())
        client->UpdateSessionItemStatus(aStatus);
}

} // namespace ReviewTool
