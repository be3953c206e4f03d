/*
 * Stores a user's account fields and answers questions about the roles.
 */
#include "src/reviewtool/records/UserVO.h"

#include <algorithm>

UserVO::UserVO(std::string aEmail, std::string aPassword) : email(std::move(aEmail)), password(std::move(aPassword))
{}

UserVO::UserVO(std::string aId, std::string aFullName, std::string aEmail, std::string aPassword,
               std::vector<std::string> aRoles, std::string aAccessToken)
    : _id(std::move(aId)), fullName(std::move(aFullName)), email(std::move(aEmail)), password(std::move(aPassword)),
      role(std::move(aRoles)), access_token(std::move(aAccessToken))
{}

bool UserVO::HasRole(const std::string& aRole) const
{
    // The match is exact and case-sensitive; a user without roles has none of them.
    return std::find(role.begin(), role.end(), aRole) != role.end();
}

std::string UserVO::ToString() const
{
    std::string roles;
    // The comma goes before each name except the first: "admin" and "artist" give "admin,artist".
    // The email is left out of the text as well.
    for (const std::string& name : role)
        roles += (roles.empty() ? "" : ",") + name;
    return "UserVO(id: " + _id + ", name: " + fullName + ", roles: " + roles + ")";
}
