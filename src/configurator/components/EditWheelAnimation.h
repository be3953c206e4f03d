#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace UI {
class CanvasGroup;
}

// The edit wheel's idle hint: its items fade in one after the other, then
// the first two turn once around, in opposite directions.
class EditWheelAnimation : public Engine::ComponentT<EditWheelAnimation> {
public:
    static void DescribeProperties(Engine::PropertyTable<EditWheelAnimation> aTable);

    static constexpr float EPS_ANGLE = 0.2f;
    enum class STATE : int { IDLE = 0, SHOWING = 1, ROTATING = 2 };

    std::vector<Engine::Ref<Engine::GameObject>> InteractionItems;
    // Seconds, one per item.
    std::vector<float> FadeInIntervals;
    float RotateSpeed = 0.05f;
    bool Shown = true;

    void Show(bool aShow);
    void Rotate();
    void StopRotation();
    STATE GetState() const { return _state; }

    void Awake() override;
    void Update() override;

private:
    std::vector<Engine::Ref<UI::CanvasGroup>> _groups;
    float _longestInterval = 0.0f;
    float _timer = 0.0f;
    STATE _state = STATE::IDLE;
    float _current[2] = {0.0f, 0.0f};
    float _target[2] = {0.0f, 0.0f};
};
