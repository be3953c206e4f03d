/*
 * Holds the review tool's built-in English texts in one table and looks them up by key. EnglishOf
 * searches the table that English builds, and hands back the key itself where there is no entry,
 * so a forgotten text shows up as its key instead of a blank.
 */
#include "src/reviewtool/locale/ReviewToolTexts.h"

namespace ReviewTool {

const std::map<std::string, std::string>& ReviewToolTexts::English()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Keys must be unique: of two entries with the same key, the map keeps just one.
    static const std::map<std::string, std::string> texts = {
        // The login view.
        {"LOGIN_TITLE_NEW", "REVIEW TOOL"},
        {"LOGIN_EMAIL_PLACEHOLDER", "Email Address"},
        {"LOGIN_PASSWORD_PLACEHOLDER", "Password"},
        // Its error line, by login value.
        {"NO_INTERNET_CONNECTION", "The review service cannot be reached. Check the connection and try again."},
        {"LOGIN_BAD_COMBINATION_EMAIL_PASSWORD", "Wrong e-mail address or password."},
        {"LOGIN_UNSUCCESSFUL", "Wrong e-mail address or password."},
        {"LOGIN_TIMEOUT", "The review service did not answer in time. Please try again."},
        {"LOGIN_SERVICE_ERROR", "The review service failed. Please try again later."},
        {"LOGIN_ALREADY_LOGGED_IN", "You are signed in already."},
        {"LOGIN_SUCCESSFUL_LOGGED_OUT", "You are signed out."},
        {"LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD", "Please enter your e-mail address and your password."},
        {"LOGIN_VALIDATION_EMPTY_EMAIL", "Please enter your e-mail address."},
        {"LOGIN_VALIDATION_EMPTY_PASSWORD", "Please enter your password."},
        {"LOGIN_VALIDATION_INVALID_EMAIL", "Please enter a valid e-mail address."},
        {"LOGIN_VALIDATION_INVALID_PASSWORD", "Please enter a valid password."},
        {"LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD", "Please enter a valid e-mail address and your password."},
        {"LOGIN_ASYNC_CALL_IN_PROGRESS", "Signing in..."},
        // The start view's progress line.
        {"START_PREPARING", "Starting the review tool..."},
        {"START_CHECKING_LOGIN", "Checking your sign-in..."},
        {"START_LOADING_DATA", "Loading the catalogue..."},
        {"START_LOADING_CONTENT", "Loading the bikes and showrooms..."},
        // The side menu.
        {"LOGOUT", "Logout"},
        {"SESSIONS", "Session List"},
        {"QUIT", "Close review app"},
    };
    return texts;
}

// The match is exact and case-sensitive: "SESSIONS" gives "Session List", while "Sessions" comes
// back unchanged. An empty key likewise returns an empty text.
std::string ReviewToolTexts::EnglishOf(const std::string& aKey)
{
    const auto found = English().find(aKey);
    return found == English().end() ? aKey : found->second;
}

} // namespace ReviewTool
