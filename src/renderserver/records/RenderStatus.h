#pragma once

#include <cstdint>

enum class RenderStatus : std::int32_t {
    RENDERING = 0,
    IDLE = 1,
};

// Why the queue did not take a requester's request: a bad request, or one
// the server cannot take now (the requester tries again later).
enum class RenderRefusal : std::int32_t {
    NONE = 0,
    INVALID = 1,
    NOT_READY = 2,
    QUEUE_FULL = 3,
};
