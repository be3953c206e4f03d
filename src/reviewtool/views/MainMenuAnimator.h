#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <vector>

class FadeInOutAnimation;
namespace UI {
class CanvasGroup;
class RectTransform;
} // namespace UI

namespace ReviewTool {

// Slides the side menu in from the left edge: each frame the panel moves
// 0.4 of the way left to its target and snaps once it is closer than 0.5;
// the overlay layer fades and blocks input while the menu is open.
class MainMenuAnimator : public Engine::ComponentT<MainMenuAnimator> {
public:
    static void DescribeProperties(Engine::PropertyTable<MainMenuAnimator> aTable);

    enum class STATE { STATE_CLOSED = 0, STATE_OPEN = 1 };
    enum class ANIM_STATE { ANIM_STATE_IDLE = 0, ANIM_STATE_OPENING = 1, ANIM_STATE_CLOSING = 2 };

    static constexpr float EPS_DISTANCE = 0.5f;
    static constexpr float BUTTON_FADE_DELAY = 0.075f;

    Engine::Ref<Engine::GameObject> ViewArea;
    Engine::Ref<Engine::GameObject> MainMenuArea;
    Engine::Ref<Engine::GameObject> MainMenuLayer;

    void SetState(STATE aState, bool aImmediately);
    void SetStateImmediately(STATE aState);
    void SetButtons(const std::vector<Engine::GameObject*>& aButtons);
    STATE getState() const { return _currentState; }
    ANIM_STATE GetAnimState() const { return _currentAnimState; }
    // Each returns the distance still to go (0 once there).
    float UpdateMainMenuAreaTargetX(bool aImmediately);
    float UpdateMainMenuAreaTargetWidth(bool aImmediately);

    float GetMainMenuX() const;
    float GetTargetX() const { return _targetMainMenuAreaXPos; }

    void Start() override;
    void Update() override;

private:
    void SetTargets(STATE aState);
    UI::RectTransform* GetPanel() const;

    float _mainMenuAreaSpeed = 0.4f;
    float _delayTimer = 0.0f;
    float _currentDelay = 0.0f;
    float _mainMenuWidth = 0.0f;
    float _mainMenuHeight = 0.0f;
    float _fullscreenWidth = 0.0f;
    STATE _currentState = STATE::STATE_CLOSED;
    ANIM_STATE _currentAnimState = ANIM_STATE::ANIM_STATE_IDLE;
    float _targetItemAreaXPos = 0.0f;
    float _targetMainMenuAreaXPos = 0.0f;
    float _targetMainMenuAreaWidth = 0.0f;
    std::vector<Engine::Ref<Engine::GameObject>> _buttons;
    std::vector<Engine::Ref<FadeInOutAnimation>> _buttonAnimators;
    Engine::Ref<UI::CanvasGroup> _mainMenuLayerCanvasGroup;
    Engine::Ref<FadeInOutAnimation> _mainMenuLayerAnimator;
    bool _started = false;
};

} // namespace ReviewTool
