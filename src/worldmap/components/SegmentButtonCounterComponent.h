#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"

namespace UI {
class Image;
class RectTransform;
class Text;
} // namespace UI

namespace WorldMapView {

// A round count badge for a segment button: its background grows open with
// the outline fading in, and shrinks away with label and outline fading out.
// Parts: "Background", "Solid Outline", "Outer Corners", "CountLabel".
// Registered for documents; the city's buttons carry their own counter, so
// no template places this one.
class SegmentButtonCounterComponent : public Engine::ComponentT<SegmentButtonCounterComponent> {
public:
    static constexpr float UI_SIZE = 40.0f;

    Render::Color mainColour{1.0f, 1.0f, 1.0f, 1.0f};
    Render::Color secondaryColour{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<UI::RectTransform> background;
    Engine::Ref<UI::Image> solidOutline;
    Engine::Ref<UI::Image> outerCorners;
    Engine::Ref<UI::Text> countLabel;

    void Awake() override;

    // With the badge switched on, a first positive count opens it and 0
    // closes it; otherwise the label shows the count.
    void UpdateConfigurationCount(int aCount);
    void ShouldShow(bool aShow) { _shouldShowCounter = aShow; }
    void Open(float aDelay);
    void Close(float aDelay);

    int GetCount() const { return _count; }
    bool IsOpen() const { return _open; }

private:
    Engine::Routine Opening(float aDelay);
    Engine::Routine Closing(float aDelay);
    void SetBackgroundSize(float aSize);
    void SetOutlineAlpha(float aAlpha);
    void SetLabelAlpha(float aAlpha);
    void Restart(Engine::Routine aRoutine);

    int _count = 0;
    bool _shouldShowCounter = true;
    bool _open = false;
    Engine::Coroutine _routine;
};

} // namespace WorldMapView
