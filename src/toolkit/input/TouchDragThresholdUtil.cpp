/*
 * Scales the drag threshold with screen density: with the default settings 192 dpi gives 192 / (96
 * / 5) = 10 pixels, and 72 dpi is raised to 96 and gives 5.
 */
#include "src/toolkit/input/TouchDragThresholdUtil.h"

#include "platform/engine/Screen.h"

#include <cmath>

float TouchDragThresholdUtil::GetPixelThreshold()
{
    float dpi = Engine::Screen::GetDpi();
    const float reference = static_cast<float>(referenceDPI);
    // NaN compares false with everything, so the less-than test alone would let it through.
    if (std::isnan(dpi) || dpi < reference) {
        dpi = reference;
    }
    return std::nearbyint(dpi / (reference / referencePixelDrag));
}
