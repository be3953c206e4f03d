#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <functional>

// A one-shot scale pulse of its object: up to Amplitude at half time, back
// to the start scale at the end, then OnAnimationCompleted (one frame later).
class BlinkAnimation : public Engine::ComponentT<BlinkAnimation> {
public:
    static void DescribeProperties(Engine::PropertyTable<BlinkAnimation> aTable);
    enum class STATES { IDLE = 0, RUNNING = 1 };

    float Duration = 0.2f;
    float Amplitude = 1.2f;
    // The owner assigns it; an assignment replaces the previous callback.
    FreshOnCopy<std::function<void()>> OnAnimationCompleted;

    // Ignored while a pulse runs.
    void Run();
    STATES GetState() const { return _state; }

    void Update() override;

private:
    STATES _state = STATES::IDLE;
    float _timer = 0.0f;
    float _currentScalingValue = 1.0f;
    float _startScaleValue = 1.0f;
};
