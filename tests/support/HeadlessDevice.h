#pragma once

#include "platform/render/GraphicsDevice.h"

#include <cstdlib>

namespace Testing {

// The graphics device on EGL without any display server: the display
// variables are removed before it starts (true at once when it runs).
inline bool StartHeadlessDevice()
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return Render::GraphicsDevice::InitHeadless();
}

} // namespace Testing
