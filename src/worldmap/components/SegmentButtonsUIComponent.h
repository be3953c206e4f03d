#pragma once

#include "platform/engine/ComponentT.h"

namespace WorldMapView {

// On the overlay's "Segment Buttons": no behaviour of its own; the segment
// buttons' mediator runs its timed steps on it.
class SegmentButtonsUIComponent : public Engine::ComponentT<SegmentButtonsUIComponent> {};

} // namespace WorldMapView
