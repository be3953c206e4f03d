/*
 * Turns the screen's density and height into a UI scale. Dpi caches the density, while UIScale
 * rereads the height on each call and GetScaledRect applies the result to position and size alike.
 */
#include "src/toolkit/input/DPIUtility.h"

#include "platform/engine/Screen.h"

#include <algorithm>
#include <cmath>

float DPIUtility::_Dpi = 0.0f;

float DPIUtility::Dpi()
{
    // Zero marks a density not read yet, which is why a reported 0 is replaced before it is
    // stored.
    if (_Dpi == 0.0f) {
        const float reported = Engine::Screen::GetDpi();
        _Dpi = reported == 0.0f ? DESIGN_DPI : reported;
    }
    return _Dpi;
}

float DPIUtility::UIScale()
{
    const float d = Dpi();
    const float h = static_cast<float>(Engine::Screen::GetHeight());
    if (d >= 300.0f && h <= DESIGN_MIN_HEIGHT) {
        return 0.7f;
    }
    constexpr float designInches = 5.818182f;
    // The reference tablet gives min(1 * (1 + 1) * 0.5, 2.4) = 1. At 200 dpi and 800 pixels it is
    // min(0.64, 1.25), rounded to 0.6.
    const float s = std::min((d / DESIGN_DPI) * ((h / d / designInches + 1.0f) * 0.5f), h / DESIGN_MIN_HEIGHT);
    // nearbyint rounds exact halves to the even neighbour.
    return std::nearbyint(s * 10.0f) / 10.0f;
}

bool DPIUtility::IsBigScreenForBikeNameEdit()
{
    return static_cast<float>(Engine::Screen::GetHeight()) / Dpi() > 5.0f;
}

Engine::Rect DPIUtility::GetScaledRect(const Engine::Rect& aRect)
{
    const float scale = UIScale();
    return Engine::Rect{aRect.x * scale, aRect.y * scale, aRect.width * scale, aRect.height * scale};
}

float DPIUtility::CalculateScaleFor(float aObjectWidth, float aObjectHeight, float aTargetWidth, float aTargetHeight,
                                    SCALING aScaleStyle)
{
    const float sx = aTargetWidth / aObjectWidth;
    const float sy = aTargetHeight / aObjectHeight;
    // For a 100 x 50 object and a 200 x 200 target the ratios are 2 and 4: fit gives 2, fill gives
    // 4.
    switch (aScaleStyle) {
    case SCALING::SCALE_FIT:
        return std::min(sx, sy);
    case SCALING::SCALE_FIT_ONLY_SMALLER:
        return std::min(1.0f, std::min(sx, sy));
    case SCALING::SCALE_FILL:
        return std::max(sx, sy);
    case SCALING::SCALE_FILL_ONLY_LARGER:
        return std::max(1.0f, std::max(sx, sy));
    default:
        return 1.0f;
    }
}

void DPIUtility::Reset()
{
    _Dpi = 0.0f;
}
