#pragma once

#include <string>

// Body of a check of a stored access token.
struct APIRequestAccessToken {
    std::string accessToken;
};
