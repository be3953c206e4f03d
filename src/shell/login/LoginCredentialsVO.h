#pragma once

#include <string>

// Body of "Bikeloft.LoginStart": the pair typed into the main menu. Read
// only by the account session, never logged.
class LoginCredentialsVO {
public:
    LoginCredentialsVO(std::string aUsername, std::string aPassword)
        : Username(std::move(aUsername)), Password(std::move(aPassword))
    {}

    std::string Username;
    std::string Password;

    // For recorded notifications: never the password.
    std::string ToString() const { return "LoginCredentialsVO"; }
};
