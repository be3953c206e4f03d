#pragma once

#include <cstdint>

enum class RenderStatus : std::int32_t {
    RENDERING = 0,
    IDLE = 1,
};
