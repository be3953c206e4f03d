#include "src/reviewtool/commands/LogInCommand.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/utilities/logging/AppLogger.h"

#include <regex>

namespace ReviewTool {

std::optional<LoginState> LogInCommand::Validate(const std::string& aEmail, const std::string& aPassword)
{
    if (aEmail.empty() && aPassword.empty())
        return LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD;
    if (aEmail.empty())
        return LoginState::LOGIN_VALIDATION_EMPTY_EMAIL;
    static const std::regex pattern(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)");
    const bool matched = std::regex_match(aEmail, pattern);
    if (aPassword.empty())
        return matched ? LoginState::LOGIN_VALIDATION_EMPTY_PASSWORD
                       : LoginState::LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD;
    if (!matched)
        return LoginState::LOGIN_VALIDATION_INVALID_EMAIL;
    return std::nullopt;
}

void LogInCommand::Execute(const std::shared_ptr<UserVO>& aUser)
{
    AppLogger::LogWarning("LogInCommand -> " + GetNotification().GetName());
    if (GetNotification().GetName() != BikeloftReviewToolNotes::LOGIN_USER.GetName() || !aUser)
        return;
    if (const std::optional<LoginState> fault = Validate(aUser->email, aUser->password)) {
        SendNotification(BikeloftReviewToolNotes::LOGIN_STATUS_CHANGED, *fault);
        return;
    }
    if (auto* review = Retrieve<ReviewManagementProxy>())
        review->SignIn(aUser->email, aUser->password);
}

} // namespace ReviewTool
