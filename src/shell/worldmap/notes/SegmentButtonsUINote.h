#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Note.h"

// The world-map overlay's segment buttons.
class SegmentButtonsUINote {
public:
    // The clicked segment button.
    static constexpr Mvc::Note<Engine::Ref<Engine::GameObject>> SEGMENT_BUTTON_CLICKED{"segmentButtonClicked"};
};
