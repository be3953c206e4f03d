/*
 * Gives each job state the lower-case word that status replies carry; a value outside the enum
 * reads as "cancelled".
 */
#include "src/renderserver/channel/RenderJob.h"

const char* RenderJob::StateName(State aState)
{
    switch (aState) {
    case State::QUEUED:
        return "queued";
    case State::RENDERING:
        return "rendering";
    case State::DONE:
        return "done";
    case State::FAILED:
        return "failed";
    case State::CANCELLED:
    default:
        return "cancelled";
    }
}
