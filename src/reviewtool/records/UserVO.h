#pragma once

#include <string>
#include <vector>

// One user of the review service; also its JSON form. The password only
// travels from the login view to the sign-in; ToString never shows it or the token.
class UserVO {
public:
    UserVO() = default;
    UserVO(std::string aEmail, std::string aPassword);
    UserVO(std::string aId, std::string aFullName, std::string aEmail, std::string aPassword,
           std::vector<std::string> aRoles, std::string aAccessToken);

    std::string _id;
    std::string fullName;
    std::string email;
    std::string password;
    std::vector<std::string> role;
    std::string access_token;

    bool HasRole(const std::string& aRole) const;
    // Id, name and roles: what a log line or a dump may show.
    std::string ToString() const;
};
