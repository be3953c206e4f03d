/*
 * Signs out in three steps: the token is dropped from the stored login, the review proxy logs out,
 * and then the new status and user are announced. The announcements go out even when no proxy is
 * registered.
 */
#include "src/reviewtool/commands/LogoutCommand.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/api/StoredLogin.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/reviewtool/state/LoginState.h"
#include "src/utilities/logging/AppLogger.h"

namespace ReviewTool {

void LogoutCommand::Execute()
{
    AppLogger::LogWarning("LogoutCommand -> " + GetNotification().GetName());
    if (GetNotification().GetName() != BikeloftReviewToolNotes::LOGOUT_USER.GetName())
        return;
    const StoredLogin stored;
    if (std::optional<nlohmann::json> record = stored.Read(); record && record->contains("AccessToken")) {
        // Only the token goes; the record's other fields are written back as they were read.
        record->erase("AccessToken");
        stored.Write(*record);
    }
    if (auto* review = Retrieve<ReviewManagementProxy>())
        review->LogOut();
    SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, LoginState::LOGOUT);
    // The empty pointer stands for no user.
    SendNotification(BikeloftReviewToolNotes::USER_CHANGED, std::shared_ptr<UserVO>());
}

} // namespace ReviewTool
