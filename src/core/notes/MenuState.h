#pragma once

#include <cstdint>
#include <string>

// The main menu's state; boxed as the body of the menu requests and
// announcements, logged by member name.
enum class MenuState : std::int32_t {
    Open = 0,
    OpenDeviceAuthorization = 1,
    OpenSignIn = 2,
    OpenLogin = 3,
    OpenSettings = 4,
    OpenDownloadHub = 5,
    OpenSocialLoginRegistration = 6,
    Close = 7,
};

namespace MenuStates {

// The member name ("Close"); the number for a value outside the enumeration.
std::string Name(MenuState aState);

} // namespace MenuStates
