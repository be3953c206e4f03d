/*
 * Walks the ascending keys to the first one at or past aX and interpolates from the key before it.
 */
#include "platform/audio/AudioCurve.h"

namespace Audio {

float AudioCurve::Evaluate(float aX) const
{
    if (_keys.empty()) {
        return 1.0f;
    }
    if (aX <= _keys.front().x) {
        return _keys.front().y;
    }
    for (size_t i = 1; i < _keys.size(); ++i) {
        const glm::vec2& a = _keys[i - 1];
        const glm::vec2& b = _keys[i];
        if (aX <= b.x) {
            const float span = b.x - a.x;
            // Keys (0, 1) and (1, 0) give 0.75 at 0.25.
            return span > 0.0f ? a.y + (b.y - a.y) * (aX - a.x) / span : b.y;
        }
    }
    return _keys.back().y;
}

} // namespace Audio
