#pragma once

#include "platform/engine/ComponentT.h"

namespace UI {

// Round controls: the graphics of the object take hits only inside the
// ellipse their rectangle holds, so the corners of a round button's square
// leave taps to what lies beside it.
class EllipseHitArea : public Engine::ComponentT<EllipseHitArea, Engine::Behaviour> {
public:
    EllipseHitArea() = default;
    EllipseHitArea(const EllipseHitArea&) = default;
};

} // namespace UI
