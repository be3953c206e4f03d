/*
 * Hands the session to the review proxy to be finished and changes no state itself; a null session
 * or an absent proxy ends the command after the log line.
 */
#include "src/reviewtool/commands/SessionFinishCommand.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/records/Session.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

void SessionFinishCommand::Execute(const std::shared_ptr<Session>& aSession)
{
    AppLogger::LogWarning("SessionFinishCommand -> " + GetNotification().GetName());
    auto* client = Retrieve<ReviewManagementProxy>();
    if (client && aSession)
        client->SetSessionFinished(aSession);
}

} // namespace ReviewTool
