#pragma once

#include "platform/engine/ComponentT.h"

namespace UI {

// Clips the object's children to its rectangle.
class RectMask2D : public Engine::ComponentT<RectMask2D, Engine::Behaviour> {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;
};

} // namespace UI
