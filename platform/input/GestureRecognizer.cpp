/*
 * Runs the state machine shared by the gesture recognisers. Process refreshes the frame's context
 * and settles the last outcome before handing the touches to the subclass's OnProcess, which can
 * report progress through SetState, Fail and HoldUntilLift. SetState checks the other recognisers
 * of the GestureSystem, so of two that may not run together, the one processed first wins. After a
 * failure or a hold, the subclass gets no touches until a frame with no finger down has passed.
 */
#include "platform/input/GestureRecognizer.h"

#include "platform/input/GestureSystem.h"

#include <algorithm>

namespace Input {

// Writes the pair into both lists, because CanExecuteWith reads only the caller's own. Repeated
// calls leave one entry on each side.
void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer* aOther)
{
    if (!aOther || aOther == this) {
        return;
    }
    if (std::find(_simultaneous.begin(), _simultaneous.end(), aOther) == _simultaneous.end()) {
        _simultaneous.push_back(aOther);
    }
    if (std::find(aOther->_simultaneous.begin(), aOther->_simultaneous.end(), this) == aOther->_simultaneous.end()) {
        aOther->_simultaneous.push_back(this);
    }
}

void GestureRecognizer::DisallowSimultaneousExecution(GestureRecognizer* aOther)
{
    if (!aOther) {
        return;
    }
    std::erase(_simultaneous, aOther);
    std::erase(aOther->_simultaneous, this);
}

bool GestureRecognizer::CanExecuteWith(const GestureRecognizer* aOther) const
{
    return std::find(_simultaneous.begin(), _simultaneous.end(), aOther) != _simultaneous.end();
}

bool GestureRecognizer::IsUnderWay() const
{
    return _state == GestureRecognizerState::Began || _state == GestureRecognizerState::Executing;
}

// Focus, start focus and the permissions in _simultaneous keep their values.
void GestureRecognizer::Reset()
{
    _state = GestureRecognizerState::Possible;
    _failedUntilLift = false;
    _startedOverUI = false;
    _deltaX = _deltaY = 0.0f;
    _velocityX = _velocityY = 0.0f;
    OnReset();
}

void GestureRecognizer::Process(const std::vector<Touch>& aTouches, float aTime, float aPixelsPerUnit,
                                const GestureSystem* aSystem)
{
    _system = aSystem;
    _pixelsPerUnit = aPixelsPerUnit > 0.0f ? aPixelsPerUnit : 96.0f;
    _time = aTime;
    // Ended and Failed last until the next Process, so other code can still read them for the rest
    // of their frame.
    if (_state == GestureRecognizerState::Ended || _state == GestureRecognizerState::Failed) {
        _state = GestureRecognizerState::Possible;
    }
    // Decided before a gesture begins and kept until it is over.
    if (_state == GestureRecognizerState::Possible) {
        // Recomputed every frame while Possible, so a touch that joins before the gesture starts
        // counts as well.
        _startedOverUI = false;
        for (const Touch& touch : aTouches) {
            if (aSystem && aSystem->BeganOverUI(touch.fingerId)) {
                _startedOverUI = true;
            }
        }
    }
    // The frame that clears the hold returns too; OnProcess sees touches again from the following
    // one.
    if (_failedUntilLift) {
        if (DownCount(aTouches) == 0) {
            _failedUntilLift = false;
            _state = GestureRecognizerState::Possible;
            OnReset();
        }
        return;
    }
    OnProcess(aTouches);
}

bool GestureRecognizer::BlockedByOthers() const
{
    if (!_system) {
        return false;
    }
    for (const GestureRecognizer* other : _system->GetGestures()) {
        if (other != this && other->IsUnderWay() && !CanExecuteWith(other)) {
            return true;
        }
    }
    return false;
}

bool GestureRecognizer::SetState(GestureRecognizerState aState)
{
    // A one-shot gesture goes from Possible straight to Ended and needs the same check as Began.
    // Ended after Began or Executing skips it, so a gesture under way can finish.
    const bool starting = aState == GestureRecognizerState::Began ||
                          (aState == GestureRecognizerState::Ended && _state == GestureRecognizerState::Possible);
    if (starting && BlockedByOthers()) {
        Fail();
        return false;
    }
    _state = aState;
    if (StateUpdated) {
        StateUpdated(*this);
    }
    // Runs after the callback, so the listener is called before the subclass clears its tracking.
    if (aState == GestureRecognizerState::Ended) {
        OnReset();
    }
    return true;
}

void GestureRecognizer::Fail()
{
    _state = GestureRecognizerState::Failed;
    _failedUntilLift = true;
    if (StateUpdated) {
        StateUpdated(*this);
    }
}

void GestureRecognizer::HoldUntilLift()
{
    _failedUntilLift = true;
}

void GestureRecognizer::SetFocus(float aX, float aY)
{
    _focusX = aX;
    _focusY = aY;
}

void GestureRecognizer::SetStartFocus(float aX, float aY)
{
    _startFocusX = aX;
    _startFocusY = aY;
}

void GestureRecognizer::SetDelta(float aX, float aY)
{
    _deltaX = aX;
    _deltaY = aY;
}

void GestureRecognizer::SetVelocity(float aX, float aY)
{
    _velocityX = aX;
    _velocityY = aY;
}

const Touch* GestureRecognizer::FindTouch(const std::vector<Touch>& aTouches, int aFingerId)
{
    for (const auto& touch : aTouches) {
        if (touch.fingerId == aFingerId) {
            return &touch;
        }
    }
    return nullptr;
}

int GestureRecognizer::DownCount(const std::vector<Touch>& aTouches)
{
    return static_cast<int>(
        std::count_if(aTouches.begin(), aTouches.end(), [](const Touch& aTouch) { return aTouch.IsDown(); }));
}

} // namespace Input
