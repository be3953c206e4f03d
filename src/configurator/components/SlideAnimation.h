#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"

#include <glm/vec2.hpp>

// Slides a side panel in and out, clear of the screen's safe area: by an
// offset from where the panel stands, or by swapping its pivot. Each frame the
// panel covers a fraction of the remaining distance.
class SlideAnimation : public Engine::ComponentT<SlideAnimation> {
public:
    static void DescribeProperties(Engine::PropertyTable<SlideAnimation> aTable);

    enum class MODE : int { MODE_LEFT_TO_RIGHT = 0, MODE_RIGHT_TO_LEFT = 1 };
    enum class STATES : int { STATE_OPEN = 0, STATE_CLOSED = 1 };

    bool ByOffset = true;
    float Offset = 215.0f;
    // Per frame: the fraction of the remaining distance, and the pivot's step.
    float Speed = 0.2f;
    bool Vertical = false;

    STATES GetState() const { return _state; }
    void SetState(STATES aState, bool aImmediately);
    const glm::vec2& GetTargetAnchoredPosition() const { return _targetAnchoredPosition; }

    void Awake() override;
    void Update() override;

private:
    MODE _mode = MODE::MODE_RIGHT_TO_LEFT;
    STATES _state = STATES::STATE_OPEN;
    glm::vec2 _targetAnchoredPosition{0.0f};
    float _targetXPivot = 0.0f;
    glm::vec2 _initialPosition{0.0f};
};
