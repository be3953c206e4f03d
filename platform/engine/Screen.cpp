/*
 * All getters and setters here share one process-wide record, so a value the host sets is what the
 * next caller reads. Nothing is queried from the system and no change is announced, so a reader
 * that needs the current value has to ask again.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

#include "platform/engine/detail/TimeControl.h"

namespace Engine {

namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
    bool hasSafeArea = false;
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

ScreenState& State()
{
    static ScreenState state;
    return state;
}

} // namespace

int Screen::GetWidth()
{
    return State().width;
}

int Screen::GetHeight()
{
    return State().height;
}

float Screen::GetDpi()
{
    return State().dpi;
}

// An area that was set is returned as given and does not shrink or grow with a later SetSize.
Rect Screen::GetSafeArea()
{
    const ScreenState& state = State();
    if (state.hasSafeArea) {
        return state.safeArea;
    }
    return Rect{0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)};
}

ScreenOrientation Screen::GetOrientation()
{
    return State().orientation;
}

void Screen::SetSize(int aWidth, int aHeight)
{
    ScreenState& state = State();
    // A negative size becomes 0, so code that divides by the width or height must expect zero.
    state.width = std::max(aWidth, 0);
    state.height = std::max(aHeight, 0);
}

void Screen::SetDpi(float aDpi)
{
    State().dpi = std::max(aDpi, 0.0f);
}

void Screen::SetSafeArea(const Rect& aArea)
{
    ScreenState& state = State();
    state.safeArea = aArea;
    state.hasSafeArea = true;
}

void Screen::ResetSafeArea()
{
    State().hasSafeArea = false;
}

void Screen::SetOrientation(ScreenOrientation aOrientation)
{
    State().orientation = aOrientation;
}

void detail::ScreenReset()
{
    State() = ScreenState{};
}

} // namespace Engine
