/*
 * Defines the login values and turns each into its name. LoginStateName uses the numeric value as
 * an index into a table, so the enumerators must run from 0 without gaps and the table must list
 * the names in the same order.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace ReviewTool {

// The review tool's login values, body of "BikeloftReviewToolNotes.LoginStatusChanged".
enum class LoginState : std::int32_t {
    // The explicit numbers double as table positions in LoginStateName, so inserting or reordering
    // a value means the same move there.
    INIT = 0,
    NO_INTERNET_CONNECTION = 1,
    LOGOUT = 2,
    LOGIN_SUCCESSFUL = 3,
    LOGIN_SUCCESSFUL_LOGGED_OUT = 4,
    LOGIN_BAD_COMBINATION_EMAIL_PASSWORD = 5,
    LOGIN_UNSUCCESSFUL = 6,
    LOGIN_TIMEOUT = 7,
    LOGIN_ALREADY_LOGGED_IN = 8,
    LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD = 9,
    LOGIN_VALIDATION_EMPTY_EMAIL = 10,
    LOGIN_VALIDATION_EMPTY_PASSWORD = 11,
    LOGIN_VALIDATION_INVALID_EMAIL = 12,
    LOGIN_VALIDATION_INVALID_PASSWORD = 13,
    LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD = 14,
    LOGIN_SUCCESSFUL_VALIDATION = 15,
    LOGIN_ASYNC_CALL_IN_PROGRESS = 16,
    USER_PROFILE_FETCHED = 17,
    USER_REGENERATE_START_ALL_BIKES = 18,
    USER_REGENERATE_NEXT_BIKE = 19,
    USER_REGENERATE_END_ALL_BIKES = 20,
    ACCESS_TOKEN_REFRESH = 21,
    // The service could not answer a sign-in (an error reply or an unreadable one).
    LOGIN_SERVICE_ERROR = 22,
};

// The value's name ("LOGIN_UNSUCCESSFUL"): the login view's error key and text.
inline std::string LoginStateName(LoginState aState)
{
    // One entry per enumerator: index 6 is "LOGIN_UNSUCCESSFUL" and index 22, the last, is
    // "LOGIN_SERVICE_ERROR". A value added to the enum without a name here would come out as a
    // number.
    static constexpr const char* names[] = {
        "INIT",
        "NO_INTERNET_CONNECTION",
        "LOGOUT",
        "LOGIN_SUCCESSFUL",
        "LOGIN_SUCCESSFUL_LOGGED_OUT",
        "LOGIN_BAD_COMBINATION_EMAIL_PASSWORD",
        "LOGIN_UNSUCCESSFUL",
        "LOGIN_TIMEOUT",
        "LOGIN_ALREADY_LOGGED_IN",
        "LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD",
        "LOGIN_VALIDATION_EMPTY_EMAIL",
        "LOGIN_VALIDATION_EMPTY_PASSWORD",
        "LOGIN_VALIDATION_INVALID_EMAIL",
        "LOGIN_VALIDATION_INVALID_PASSWORD",
        "LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD",
        "LOGIN_SUCCESSFUL_VALIDATION",
        "LOGIN_ASYNC_CALL_IN_PROGRESS",
        "USER_PROFILE_FETCHED",
        "USER_REGENERATE_START_ALL_BIKES",
        "USER_REGENERATE_NEXT_BIKE",
        "USER_REGENERATE_END_ALL_BIKES",
        "ACCESS_TOKEN_REFRESH",
        "LOGIN_SERVICE_ERROR",
    };
    // The unsigned conversion lets one comparison catch both ends: -1 becomes a huge index and
    // fails the check, as does 23. Such values can occur because an enum with a fixed underlying
    // type can hold numbers that have no enumerator; they are returned as "-1" or "23".
    const auto index = static_cast<std::size_t>(aState);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(aState));
}

} // namespace ReviewTool
