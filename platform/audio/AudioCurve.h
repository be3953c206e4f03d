#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace Audio {

// A gain curve over distance / maximum distance (0..1): keys (x, gain) in
// ascending x, joined by straight lines and held flat past both ends.
class AudioCurve {
public:
    AudioCurve() = default;
    explicit AudioCurve(std::vector<glm::vec2> aKeys) : _keys(std::move(aKeys)) {}

    const std::vector<glm::vec2>& GetKeys() const { return _keys; }
    void SetKeys(std::vector<glm::vec2> aKeys) { _keys = std::move(aKeys); }
    bool IsEmpty() const { return _keys.empty(); }
    // 1 for an empty curve.
    float Evaluate(float aX) const;

private:
    std::vector<glm::vec2> _keys;
};

} // namespace Audio
