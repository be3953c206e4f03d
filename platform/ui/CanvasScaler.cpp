/*
 * Computes a canvas scale factor from the screen size and passes it to the Canvas on the same
 * object. Canvas::UpdatePlacement calls Handle before it sizes the canvas, so changed settings
 * take effect at the next placement.
 */
#include "platform/ui/CanvasScaler.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace UI {

float CanvasScaler::ComputeScaleFactor(glm::vec2 aScreenSize) const
{
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _scaleFactor;
    }
    // Guards the divisions and the logarithms below, which need positive sizes.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || aScreenSize.x <= 0.0f ||
        aScreenSize.y <= 0.0f) {
        return 1.0f;
    }
    const float scaleX = aScreenSize.x / _referenceResolution.x;
    const float scaleY = aScreenSize.y / _referenceResolution.y;
    // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1. Expand takes 1, so
    // the canvas is at least as large as the reference on both axes; Shrink takes 2, so it is at
    // most as large.
    switch (_matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(scaleX, scaleY);
    case ScreenMatchMode::Shrink:
        return std::max(scaleX, scaleY);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = std::clamp(_match, 0.0f, 1.0f);
    // Blending the logarithms gives a weighted geometric mean: ratios 2 and 0.5 at match 0.5
    // cancel out to 1, where a plain average would give 1.25.
    const float logWeighted = std::log2(scaleX) * (1.0f - match) + std::log2(scaleY) * match;
    return std::pow(2.0f, logWeighted);
}

void CanvasScaler::Handle()
{
    // Without a Canvas on the object nothing happens. SetScaleFactor turns a factor that is not
    // positive into 1.
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(ComputeScaleFactor(glm::vec2(static_cast<float>(Engine::Screen::GetWidth()),
                                                            static_cast<float>(Engine::Screen::GetHeight()))));
    }
}

namespace {

constexpr std::pair<const char*, CanvasScaler::ScaleMode> kScaleModeNames[] = {
    {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
    {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}};
constexpr std::pair<const char*, CanvasScaler::ScreenMatchMode> kMatchModeNames[] = {
    {"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
    {"Expand", CanvasScaler::ScreenMatchMode::Expand},
    {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}};

} // namespace

void CanvasScaler::DescribeProperties(Engine::PropertyTable<CanvasScaler> aTable)
{
    aTable.Enum("uiScaleMode", &CanvasScaler::GetUiScaleMode, &CanvasScaler::SetUiScaleMode, kScaleModeNames)
        .Field("scaleFactor", &CanvasScaler::GetScaleFactor, &CanvasScaler::SetScaleFactor)
        .Field("referenceResolution", &CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Enum("screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode, kMatchModeNames)
        .Field("matchWidthOrHeight", &CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
}

} // namespace UI
