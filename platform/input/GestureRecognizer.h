#pragma once

#include "platform/input/Touch.h"

#include <functional>
#include <vector>

namespace Input {

class GestureSystem;

// States as gesture libraries number them, so they can be combined as flags.
enum class GestureRecognizerState : int {
    Possible = 1,
    Began = 2,
    Executing = 4,
    Ended = 8,
    EndPending = 16,
    Failed = 32,
};

// A recogniser follows the touches of every frame and moves through its
// states; each change (and each Executing step) goes to StateUpdated.
// Positions are screen pixels, origin bottom-left; distances in units are
// inches of this screen.
class GestureRecognizer {
public:
    using StateUpdatedCallback = std::function<void(GestureRecognizer&)>;

    virtual ~GestureRecognizer() = default;

    GestureRecognizerState GetState() const { return _state; }
    float GetFocusX() const { return _focusX; }
    float GetFocusY() const { return _focusY; }
    float GetStartFocusX() const { return _startFocusX; }
    float GetStartFocusY() const { return _startFocusY; }
    // Movement of the focus since the previous update.
    float GetDeltaX() const { return _deltaX; }
    float GetDeltaY() const { return _deltaY; }
    // Movement of the focus since the gesture's start.
    float GetDistanceX() const { return _focusX - _startFocusX; }
    float GetDistanceY() const { return _focusY - _startFocusY; }
    // Pixels per second.
    float GetVelocityX() const { return _velocityX; }
    float GetVelocityY() const { return _velocityY; }

    int GetMinimumNumberOfTouchesToTrack() const { return _minimumTouches; }
    void SetMinimumNumberOfTouchesToTrack(int aCount) { _minimumTouches = aCount; }
    int GetMaximumNumberOfTouchesToTrack() const { return _maximumTouches; }
    void SetMaximumNumberOfTouchesToTrack(int aCount) { _maximumTouches = aCount; }

    StateUpdatedCallback StateUpdated;

    // Symmetric: both recognisers may be under way at the same time. Without
    // it a recogniser cannot begin (and a one-shot one cannot end) while
    // another is under way.
    void AllowSimultaneousExecution(GestureRecognizer* aOther);
    void DisallowSimultaneousExecution(GestureRecognizer* aOther);
    bool CanExecuteWith(const GestureRecognizer* aOther) const;

    // Began or Executing.
    bool IsUnderWay() const;

    // Whether one of the touches of the current (or just ended) gesture
    // began on a screen element (`GestureSystem::BeganOverUI`).
    bool StartedOverUI() const { return _startedOverUI; }

    // Back to Possible without reporting, forgetting tracked touches.
    void Reset();

    // One frame: the touches that may reach gestures, the frame time in
    // seconds and the pixels per unit.
    void Process(const std::vector<Touch>& aTouches, float aTime, float aPixelsPerUnit, const GestureSystem* aSystem);

protected:
    GestureRecognizer() = default;

    virtual void OnProcess(const std::vector<Touch>& aTouches) = 0;
    virtual void OnReset() {}

    // Moves to aState and reports it. Entering Began, or Ended straight from
    // Possible, fails instead when a recogniser that may not run alongside
    // is under way. Returns whether the state was taken.
    bool SetState(GestureRecognizerState aState);
    // Reports Failed and waits until every finger is lifted.
    void Fail();
    // Waits until every finger is lifted, without a report (after an end).
    void HoldUntilLift();

    void SetFocus(float aX, float aY);
    void SetStartFocus(float aX, float aY);
    void SetDelta(float aX, float aY);
    void SetVelocity(float aX, float aY);

    static const Touch* FindTouch(const std::vector<Touch>& aTouches, int aFingerId);
    // Fingers down this frame (not the ones lifted in it).
    static int DownCount(const std::vector<Touch>& aTouches);

    float GetTime() const { return _time; }
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    bool IsFailedUntilLift() const { return _failedUntilLift; }

private:
    bool BlockedByOthers() const;

    GestureRecognizerState _state = GestureRecognizerState::Possible;
    std::vector<GestureRecognizer*> _simultaneous;
    const GestureSystem* _system = nullptr;
    float _focusX = 0.0f, _focusY = 0.0f;
    float _startFocusX = 0.0f, _startFocusY = 0.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f;
    float _velocityX = 0.0f, _velocityY = 0.0f;
    int _minimumTouches = 1;
    int _maximumTouches = 1;
    float _time = 0.0f;
    float _pixelsPerUnit = 96.0f;
    bool _failedUntilLift = false;
    bool _startedOverUI = false;
};

} // namespace Input
