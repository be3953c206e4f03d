/*
 * Turns a login request into either a sign-in call or a status notification. Execute has Validate
 * look at the form first; Validate tests for empty fields and leaves the address to
 * MatchesEmailPattern, and only a form without a fault reaches ReviewManagementProxy.
 */
#include "src/reviewtool/commands/LogInCommand.h"

#include "src/reviewtool/api/ReviewManagementProxy.h"
#include "src/reviewtool/notes/BikeloftReviewToolNotes.h"
#include "src/utilities/formatting/UnicodeText.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/text/Utf8.h"

namespace ReviewTool {

namespace {

bool IsWord(char32_t aCodePoint)
{
    return UnicodeText::IsWordCharacter(aCodePoint);
}

// ^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$, where a word character is any
// Unicode letter, mark, digit or connector (so "jürgen@beispiel.de" passes);
// a text that is not UTF-8 does not match.
bool MatchesEmailPattern(const std::string& aEmail)
{
    // Decoding first makes the group lengths below count code points, not bytes: "ü" is one code
    // point but two bytes in UTF-8.
    const std::optional<std::u32string> text = Text::Utf8::Decode(aEmail);
    if (!text)
        return false;
    // Only the first @ is searched for; a second one fails the character checks of the host or of
    // a group.
    const std::size_t at = text->find(U'@');
    if (at == 0 || at == std::u32string::npos)
        return false;
    for (std::size_t i = 0; i < at; ++i) {
        const char32_t c = (*text)[i];
        if (!IsWord(c) && c != U'.' && c != U'-')
            return false;
    }
    // The host holds no dot, so every dot after it starts a group of 2 or 3.
    std::size_t dot = text->find(U'.', at + 1);
    if (dot == std::u32string::npos || dot == at + 1)
        return false;
    for (std::size_t i = at + 1; i < dot; ++i) {
        if (!IsWord((*text)[i]) && (*text)[i] != U'-')
            return false;
    }
    // For a tail of ".co.uk" with dots at 8 and 11 and a text size of 14, the lengths are 11 - 8 -
    // 1 = 2 and 14 - 11 - 1 = 2, so both groups pass. A trailing dot gives length 0 and fails, as
    // does ".info" with 4.
    while (dot != std::u32string::npos) {
        const std::size_t next = text->find(U'.', dot + 1);
        const std::size_t end = next == std::u32string::npos ? text->size() : next;
        const std::size_t length = end - dot - 1;
        if (length < 2 || length > 3)
            return false;
        for (std::size_t i = dot + 1; i < end; ++i) {
            if (!IsWord((*text)[i]))
                return false;
        }
        dot = next;
    }
    return true;
}

} // namespace

std::optional<LoginState> LogInCommand::Validate(const std::string& aEmail, const std::string& aPassword)
{
    // Must come before the single-field tests, or an empty form would be reported as a missing
    // e-mail only.
    if (aEmail.empty() && aPassword.empty())
        return LoginState::LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD;
    if (aEmail.empty())
        return LoginState::LOGIN_VALIDATION_EMPTY_EMAIL;
    // Matched before the password is looked at, so an empty password and a malformed address can
    // be reported together as one state.
    const bool matched = MatchesEmailPattern(aEmail);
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
    // A null user ends here without any status being sent.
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
