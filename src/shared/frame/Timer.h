#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "src/shared/widgets/FreshOnCopy.h"

// Counts down Count intervals of Interval seconds once Run, raising
// OnTimerTick with the intervals left at the end of each. A listener may
// change Count during the tick; the timer goes on while it stays above 0.
class Timer : public Engine::ComponentT<Timer> {
public:
    static void DescribeProperties(Engine::PropertyTable<Timer> aTable);
    using OnTimerTickType = Engine::Event<int>;

    FreshOnCopy<OnTimerTickType> OnTimerTick;
    float Interval = 3.0f;
    int Count = 1;

    // Leaves Count as it is: a Run after Stop ticks once with -1.
    void Run();
    void Stop();

    bool IsRunning() const { return _running; }
    // Time left in the current interval.
    float GetTimeLeft() const { return _timer; }

    void Update() override;

private:
    float _timer = 0.0f;
    bool _running = false;
};
