#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"

#include <glm/vec2.hpp>

namespace UI {

// Sets the canvas's scale factor: a constant one, or one that follows the
// screen size relative to a reference resolution.
class CanvasScaler : public Engine::ComponentT<CanvasScaler, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<CanvasScaler> aTable);
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler&) = default;

    ScaleMode GetUiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode aMode) { _mode = aMode; }
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float aFactor) { _scaleFactor = aFactor; }
    glm::vec2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 aResolution) { _referenceResolution = aResolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode aMode) { _matchMode = aMode; }
    // 0 matches the width, 1 the height; between them a logarithmic blend.
    float GetMatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float aMatch) { _match = aMatch; }

    // The factor for a screen of that size.
    float ComputeScaleFactor(glm::vec2 aScreenSize) const;
    // Applies it to the canvas of the same object.
    void Handle();

private:
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    glm::vec2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
};

} // namespace UI
