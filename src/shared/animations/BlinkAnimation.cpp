/*
 * Drives the scale pulse as a small state machine: Run records the start scale and arms it, Update
 * moves it each frame, and the frame after the last step reports completion.
 */
#include "src/shared/animations/BlinkAnimation.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void BlinkAnimation::Run()
{
    if (_state != STATES::IDLE) {
        return;
    }
    // Only x is sampled and Update writes it to all three axes, so an object with unequal axes
    // becomes uniform.
    _startScaleValue = GetTransform()->GetLocalScale().x;
    _currentScalingValue = _startScaleValue;
    _state = STATES::RUNNING;
    _timer = 0.0f;
}

void BlinkAnimation::Update()
{
    if (_state != STATES::RUNNING) {
        return;
    }
    if (_timer < Duration) {
        // Clamping makes the last step land exactly on Duration, where the sine is practically
        // zero and the start scale returns.
        _timer = std::clamp(_timer + Engine::Time::GetDeltaTime(), 0.0f, Duration);
        const float phase = Duration > 0.0f ? _timer / Duration : 1.0f;
        // From 1 with Amplitude 1.2, half time gives 1 + 1 * 0.2 = 1.2. The difference is taken as
        // absolute, so Amplitude 0.8 also grows to 1.2.
        _currentScalingValue = _startScaleValue + std::abs(std::sin(phase * std::numbers::pi_v<float>)) *
                                                      std::abs(Amplitude - _startScaleValue);
        GetTransform()->SetLocalScale(glm::vec3(_currentScalingValue));
        return;
    }
    // Idle is set before the callback, so the callback can call Run again.
    _state = STATES::IDLE;
    // A copy: the callback may assign a new one.
    if (const auto completed = OnAnimationCompleted.Get()) {
        completed();
    }
}

void BlinkAnimation::DescribeProperties(Engine::PropertyTable<BlinkAnimation> aTable)
{
    aTable.Field("Duration", &BlinkAnimation::Duration).Field("Amplitude", &BlinkAnimation::Amplitude);
}
