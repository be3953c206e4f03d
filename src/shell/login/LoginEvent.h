#pragma once

#include <cstdint>

namespace Bikeloft {

// Body of "ViewNotes.LoginEvent" (boxed as int).
enum class LoginEvent : std::int32_t { EVENT_LOGGED_IN = 0, EVENT_LOGGED_OUT = 1, EVENT_PROFILE_FETCHED = 2 };

} // namespace Bikeloft
