/*
 * At start, converts the density-dependent drag threshold to whole pixels, logs it and passes it
 * to the assigned event system. Without one, a warning is logged and nothing changes.
 */
#include "src/toolkit/input/DynamicEventSystemThreshold.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/ui/EventSystem.h"
#include "src/toolkit/input/TouchDragThresholdUtil.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Gives the fewest digits that read back as the same float, so 264 prints as "264". to_chars
// writes no terminator, hence the explicit end pointer.
std::string Shortest(float aValue)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, aValue);
    return std::string(text, result.ptr);
}

} // namespace

void DynamicEventSystemThreshold::Start()
{
    // lround takes halves away from zero, so 7.5 becomes 8.
    const int threshold = static_cast<int>(std::lround(TouchDragThresholdUtil::GetPixelThreshold()));
    Engine::Log::Info("Screen DPI: " + Shortest(Engine::Screen::GetDpi()));
    Engine::Log::Info("Setting threshold to: " + std::to_string(threshold));
    UpdateEventSystemPixelDrag(threshold);
}

void DynamicEventSystemThreshold::UpdateEventSystemPixelDrag(int aThreshold)
{
    UI::EventSystem* system = eventSystem.Get();
    if (!system) {
        Engine::Log::Warning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
        return;
    }
    system->SetPixelDragThreshold(aThreshold);
}
