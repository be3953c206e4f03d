#pragma once

namespace Engine::detail {

// Driven by the player loop only.
void TimeBeginFrame();
// Enters the next fixed step when one is due; false when none is.
bool TimeEnterFixedStep();
void TimeLeaveFixedStep();
void TimeReset();
// Frame time used by waits (not the fixed time).
double TimeFrameTime();
double TimeUnscaledTime();

void ScreenReset();
void ApplicationReset();
void ApplicationSetPaused(bool aPaused);
void ApplicationSetFocused(bool aFocused);

} // namespace Engine::detail
