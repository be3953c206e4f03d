#pragma once

#include <cstdint>
#include <string>

// The account the main menu's account pages fill in. Held in memory only
// while the pages are open; the password is never stored or logged.
class NewKorvaniAccountVO {
public:
    std::string UserName;
    std::string Password;
    std::string Title;
    std::string FirstName;
    std::string LastName;
    std::int32_t PublicationId = 114;
    std::string DateOfBirth;
    bool Accepted = false;

    // For logs and recorded notifications: never the password.
    std::string ToString() const { return "NewKorvaniAccountVO(" + UserName + ")"; }
};
