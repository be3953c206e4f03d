/*
 * Run arms the countdown and Update spends the frame time on it, lowering Count before the
 * listeners are told.
 */
#include "src/shared/frame/Timer.h"

#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"

void Timer::Run()
{
    _running = true;
    _timer = Interval;
}

void Timer::Stop()
{
    _running = false;
    Count = 0;
    _timer = 0.0f;
}

void Timer::Update()
{
    if (!_running) {
        return;
    }
    _timer -= Engine::Time::GetDeltaTime();
    if (_timer > 0.0f) {
        return;
    }
    --Count;
    OnTimerTick.Invoke(Count);
    // Count is read again after the listeners ran, so a value they set decides between another
    // interval and the stop.
    if (Count <= 0) {
        _timer = 0.0f;
        _running = false;
    } else {
        _timer = Interval;
    }
}

void Timer::DescribeProperties(Engine::PropertyTable<Timer> aTable)
{
    aTable.Field("Interval", &Timer::Interval).Field("Count", &Timer::Count);
}
