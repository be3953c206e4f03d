#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Note.h"

// The world-map bike carousel's notifications.
class CarouselNote {
public:
    // The clicked carousel item.
    static constexpr Mvc::Note<Engine::Ref<Engine::GameObject>> CAROUSEL_BUTTON_CLICKED{"carouselButtonClicked"};
    static constexpr Mvc::Note<> CAROUSEL_DRAG_START{"carouselDragStart"};
    static constexpr Mvc::Note<> CAROUSEL_DRAG_END{"carouselDragEnd"};
};
