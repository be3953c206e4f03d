#pragma once

#include "platform/engine/Component.h"

namespace Engine {

// For a CopyState override (a component copied by its property table): the
// members of aOriginal, of aCopy's type, that its copy keeps besides the table:
//     Engine::CopyMembers(aOriginal, *this, &DateInput::_valueColor);
template <class T, class... M>
void CopyMembers(const Component& aOriginal, T& aCopy, M T::*... aMembers)
{
    const T& original = static_cast<const T&>(aOriginal);
    ((aCopy.*aMembers = original.*aMembers), ...);
}

} // namespace Engine
