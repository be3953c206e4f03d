#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace Bikeloft {

// One row of a view's button table: the id a button reports and the member
// that handles it. Several rows may name the same handler. Handlers that need
// more than the owner (the id itself, a click's extra value) take it as
// Args, which RouteButton passes on.
template <class Owner, class... Args>
struct ButtonRoute {
    std::string_view id;
    void (Owner::*handler)(Args...);
};

// The handler of aId in aRoutes (the first row with that id), or null.
template <class Owner, class... Args, std::size_t N>
constexpr auto FindButtonRoute(const ButtonRoute<Owner, Args...> (&aRoutes)[N], std::string_view aId)
    -> void (Owner::*)(Args...)
{
    for (const ButtonRoute<Owner, Args...>& route : aRoutes) {
        if (route.id == aId) {
            return route.handler;
        }
    }
    return nullptr;
}

// Calls aId's handler on aOwner with aArgs. An id without a row calls
// nothing and gives false, so the caller keeps whatever an unknown id did.
template <class Owner, class... Args, std::size_t N, class... Passed>
bool RouteButton(Owner& aOwner, const ButtonRoute<Owner, Args...> (&aRoutes)[N], std::string_view aId,
                 Passed&&... aArgs)
{
    const auto handler = FindButtonRoute(aRoutes, aId);
    if (!handler) {
        return false;
    }
    (aOwner.*handler)(std::forward<Passed>(aArgs)...);
    return true;
}

} // namespace Bikeloft
