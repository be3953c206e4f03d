#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Note.h"

// The world-map camera's flights.
class CameraNote {
public:
    // The target camera position (a marker object of the city's "Cameras").
    static constexpr Mvc::Note<Engine::Ref<Engine::GameObject>> MOVE_TO{"moveTo"};
    static constexpr Mvc::Note<> MOVE_TO_COMPLETE{"moveToComplete"};
};
