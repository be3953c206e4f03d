#pragma once

#include <string>

// Body of a sign-in with e-mail and password.
struct APIRequestLogin {
    std::string email;
    std::string password;
};
