/*
 * Turns a menu state into its member name by using its number as an index into a fixed table.
 */
#include "src/core/notes/MenuState.h"

#include <array>

namespace MenuStates {

std::string Name(MenuState aState)
{
    // The order must match the enumeration's values. A missing entry would still compile but leave
    // a null pointer, from which no string can be built.
    static constexpr std::array<const char*, 8> kNames = {"Open",
                                                          "OpenDeviceAuthorization",
                                                          "OpenSignIn",
                                                          "OpenLogin",
                                                          "OpenSettings",
                                                          "OpenDownloadHub",
                                                          "OpenSocialLoginRegistration",
                                                          "Close"};
    const auto index = static_cast<std::int32_t>(aState);
    // Guards the table access: 7 gives "Close", while 8 gives "8" and -1 gives "-1".
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) {
        return std::to_string(index);
    }
    return kNames[static_cast<std::size_t>(index)];
}

} // namespace MenuStates
