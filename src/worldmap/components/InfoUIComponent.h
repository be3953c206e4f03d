#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace UI {
class Button;
class LineRenderer;
class RectTransform;
} // namespace UI

namespace WorldMapView {

// The info panel over a city area: grows open in the segment's colour with
// a title, a message, the bike's download size and one button, and draws a
// line from its side to a marker that follows the area's info target.
class InfoUIComponent : public Engine::ComponentT<InfoUIComponent> {
public:
    static constexpr float OPEN_TIME = 0.4f;
    static constexpr float CLOSE_TIME = 0.2f;
    static constexpr const char* TARGET_SUFFIX = "_InfoTarget";
    // Where the line leaves the panel, in the line's own units.
    static constexpr glm::vec2 LINE_START{200.0f, 25.0f};

    InfoUIComponent() = default;
    // Copied by its property table (Instantiate): copies find their parts again when they start.
    InfoUIComponent(const InfoUIComponent&) = delete;

    // After the panel has started to close.
    Engine::Event<> OnEnterButtonClick;
    Engine::Ref<UI::RectTransform> rect;
    glm::vec2 closedSize{0.0f};
    glm::vec2 openedSize{0.0f};
    Engine::Ref<UI::Button> button;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<UI::RectTransform> connectorBall;
    Engine::Ref<UI::LineRenderer> connectorLine;
    glm::vec2 lineOffset{0.0f};

    void Start() override;
    void LateUpdate() override;

    void Open(const Render::Color32& aColour);
    void Close();
    void SetTarget(const std::string& aWorldMapName);
    // Upper case; the empty string for none.
    void SetTitle(const std::optional<std::string>& aTitle);
    void SetMessage(const std::string& aMessage);
    void SetButtonLabel(const std::string& aLabel);
    void SetDownloadSizeLabel(const std::string& aLabel);
    void OnClick();
    // Steps once per drawn frame by the fixed step, so its length in frames is fixed.
    Engine::Routine AnimateSize(glm::vec2 aFrom, glm::vec2 aTo, float aTime, float aDelay);

    glm::vec2 GetSize() const;
    std::string GetText(const std::string& aDescendant) const;

private:
    // Start's work, done early when the panel is opened before its first frame.
    void Prepare();
    void SetSize(glm::vec2 aSize);

    bool _prepared = false;
    int _clickListener = 0;
};

} // namespace WorldMapView
