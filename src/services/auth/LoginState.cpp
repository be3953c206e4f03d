#include "src/services/auth/LoginState.h"

#include <iterator>

namespace Bikeloft {

const char* LoginStateName(LoginState aState)
{
    static constexpr const char* NAMES[] = {"INIT",
                                            "NO_INTERNET_CONNECTION",
                                            "LOGIN_SUCCESSFUL",
                                            "LOGIN_SUCCESSFUL_LOGGED_OUT",
                                            "LOGIN_BAD_COMBINATION_EMAIL_PASSWORD",
                                            "LOGIN_UNSUCCESSFUL",
                                            "LOGIN_TIMEOUT",
                                            "LOGIN_CANCELED",
                                            "ACCESS_TOKEN_REFRESH",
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
                                            "USER_PROFILE_LOADED"};
    const auto index = static_cast<std::int32_t>(aState);
    return index >= 0 && index < static_cast<std::int32_t>(std::size(NAMES)) ? NAMES[index] : "";
}

} // namespace Bikeloft
