#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "platform/ui/AnimationEventReceiver.h"
#include "platform/ui/EventInterfaces.h"

#include <string>

namespace UI {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace UI

namespace WorldMapView {

// One segment button over the city, named by the world map's segment name:
// it follows its anchor ("<name>_Target") on the screen, shows and hides
// through its animator ("Show", "ShowExpand", "Hide", "HideExpand",
// "ExpandOnly", "CollapseOnly"; the clips end with OnAnimationEnd "init",
// "shown", "expanded" or "collapsed"), expands while its count is not 0
// and pulses its marker when clicked.
class SegmentButtonComponent : public Engine::ComponentT<SegmentButtonComponent>,
                               public UI::IAnimationEventReceiver,
                               public UI::IPointerDownHandler,
                               public UI::IPointerUpHandler {
public:
    static constexpr const char* ANIMATOR_PATH = "Prefabs/Animations/SegmentButton";

    Engine::Event<SegmentButtonComponent*> OnButtonClick;
    Engine::Event<bool> OnAnimationCompleted;
    UI::RectTransform* rectTransform = nullptr;
    Engine::Ref<UI::Animator> animator;
    Engine::Ref<UI::Text> segmentLabel;
    Engine::Ref<UI::Text> counterLabel;
    Engine::Ref<UI::Image> counterShape;
    Engine::Ref<Engine::GameObject> markerShape;
    Engine::Ref<UI::CanvasGroup> canvasGroup;
    Render::Color mainColour{0.0f, 0.0f, 0.0f, 0.0f};
    Render::Color secondaryColour{0.0f, 0.0f, 0.0f, 0.0f};
    bool open = false;
    Engine::Coroutine closeRoutine;
    Engine::Coroutine openRoutine;
    Engine::Coroutine scaleRoutine;
    int configAmount = 0;
    float showDelay = 0.0f;
    Engine::Ref<Engine::GameObject> worldTarget;
    bool selected = false;
    std::string animState;

    void Awake() override;
    void LateUpdate() override;

    void Show(float aDelay);
    // A show still waiting is cancelled; a clicked button keeps its own hide.
    void Hide(float aDelay);
    void SetLabel(const std::string& aText);
    std::string GetLabel() const;
    void UpdateConfigurationCount(int aCount, bool aWhiteLabel);
    bool IsVisible() const { return open; }
    Render::Color GetMainColor();
    Render::Color GetSecondaryColor();
    void SetVisible(bool aVisible);
    void CheckNeedsExpanding();
    void OnAnimationEnd(const std::string& aTag);
    void OnClick();

    void OnAnimationEvent(const UI::AnimationEvent& aEvent) override;
    void OnPointerDown(UI::PointerEventData& aData) override;
    void OnPointerUp(UI::PointerEventData& aData) override;

    // The state the animator last played (for the dump and tests).
    const std::string& GetPlayedState() const { return _played; }

private:
    Engine::Routine Open();
    Engine::Routine Close(float aDelay);
    Engine::Routine Expand(std::string aState, float aDelay);
    Engine::Routine PulseScale();
    Engine::Routine Scale(bool aUp);
    void Play(const std::string& aState);
    void Replace(Engine::Coroutine& aRoutine, Engine::Routine aNew);
    Render::Color LookUpColour(int aIndex) const;

    std::string _played;
};

} // namespace WorldMapView
