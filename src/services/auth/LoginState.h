#pragma once

#include <cstdint>

namespace Bikeloft {

// Body of "Bikeloft.LoginStatus" and result of the sign-in operations.
enum class LoginState : std::int32_t {
    INIT = 0,
    NO_INTERNET_CONNECTION = 1,
    LOGIN_SUCCESSFUL = 2,
    LOGIN_SUCCESSFUL_LOGGED_OUT = 3,
    LOGIN_BAD_COMBINATION_EMAIL_PASSWORD = 4,
    LOGIN_UNSUCCESSFUL = 5,
    LOGIN_TIMEOUT = 6,
    LOGIN_CANCELED = 7,
    ACCESS_TOKEN_REFRESH = 8,
    LOGIN_ALREADY_LOGGED_IN = 9,
    LOGIN_VALIDATION_EMPTY_EMAIL_PASSWORD = 10,
    LOGIN_VALIDATION_EMPTY_EMAIL = 11,
    LOGIN_VALIDATION_EMPTY_PASSWORD = 12,
    LOGIN_VALIDATION_INVALID_EMAIL = 13,
    LOGIN_VALIDATION_INVALID_PASSWORD = 14,
    LOGIN_VALIDATION_INVALID_EMAIL_EMPTY_PASSWORD = 15,
    LOGIN_SUCCESSFUL_VALIDATION = 16,
    LOGIN_ASYNC_CALL_IN_PROGRESS = 17,
    USER_PROFILE_FETCHED = 18,
    USER_PROFILE_LOADED = 19,
};

// The state's name as written above; "" for a value out of range.
const char* LoginStateName(LoginState aState);

} // namespace Bikeloft
