#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

namespace UI {
class EventSystem;
}

// Scales the drag threshold of the UI event system to the screen density on
// its first frame, so a drag needs the same finger travel on every device.
class DynamicEventSystemThreshold : public Engine::ComponentT<DynamicEventSystemThreshold> {
public:
    DynamicEventSystemThreshold() = default;
    DynamicEventSystemThreshold(const DynamicEventSystemThreshold&) = default;

    // Assigned in the scene.
    Engine::Ref<UI::EventSystem> eventSystem;

    void UpdateEventSystemPixelDrag(int aThreshold);

    void Start() override;
};
