/*
 * Builds a state record from two strings and joins them for logs; both neighbour links start out
 * null.
 */
#include "src/core/notes/AppStateVO.h"

namespace Bikeloft {

AppStateVO::AppStateVO(std::string aState, std::string aSubState)
    : State(std::move(aState)), SubState(std::move(aSubState))
{}

std::string AppStateVO::ToString() const
{
    return State + ":" + SubState;
}

} // namespace Bikeloft
