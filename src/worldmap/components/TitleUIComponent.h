#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"

#include <memory>
#include <string>

namespace UI {
class CanvasGroup;
class Font;
class Text;
} // namespace UI

namespace WorldMapView {

// The two-line title of the city area shown ("Line 1": the strap line,
// "Line 2": the segment's name), faded as a whole through a canvas group.
class TitleUIComponent : public Engine::ComponentT<TitleUIComponent> {
public:
    Engine::Ref<UI::Text> line1;
    Engine::Ref<UI::Text> line2;
    Engine::Ref<UI::CanvasGroup> canvasGroup;

    void Awake() override;

    // The anchors are taken and not applied. Line 2 shows only with a text.
    void SetText(const std::string& aText1, const Render::Color& aColour1, int aAnchor1,
                 const std::shared_ptr<UI::Font>& aFont1, int aSize1, const std::string& aText2,
                 const Render::Color& aColour2, int aAnchor2, const std::shared_ptr<UI::Font>& aFont2, int aSize2);
    void Show();
    void Hide();
    // Steps by the fixed time step each frame; fades may overlap.
    Engine::Routine Fade(float aToAlpha, float aTime);
    float GetAlpha() const;
};

} // namespace WorldMapView
