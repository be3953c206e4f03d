/*
 * Moves the side menu's panel between its closed and open positions, either at once or over
 * several frames. SetState and SetStateImmediately first make sure the layout has been measured,
 * then compute targets; the animated path leaves an animation state behind that Update works
 * through until the panel arrives. The overlay layer switches with the request, while the buttons
 * fade in only after the panel has stopped. _currentState holds the requested state, so it can
 * already say open while the panel is still moving.
 */
#include "src/reviewtool/views/MainMenuAnimator.h"

#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace ReviewTool {

namespace {

const char* StateName(MainMenuAnimator::STATE aState)
{
    switch (aState) {
    case MainMenuAnimator::STATE::STATE_CLOSED:
        return "STATE_CLOSED";
    case MainMenuAnimator::STATE::STATE_OPEN:
        return "STATE_OPEN";
    }
    return "STATE_UNKNOWN";
}

UI::RectTransform* RectOf(Engine::GameObject* aObject)
{
    return aObject ? aObject->GetComponent<UI::RectTransform>() : nullptr;
}

} // namespace

void MainMenuAnimator::DescribeProperties(Engine::PropertyTable<MainMenuAnimator> aTable)
{
    aTable.Reference("ViewArea", &MainMenuAnimator::ViewArea)
        .Reference("MainMenuArea", &MainMenuAnimator::MainMenuArea)
        .Reference("MainMenuLayer", &MainMenuAnimator::MainMenuLayer)
        .Field("_mainMenuAreaSpeed", &MainMenuAnimator::_mainMenuAreaSpeed)
        .InternalReference("_buttons", &MainMenuAnimator::_buttons)
        .InternalReference("_buttonAnimators", &MainMenuAnimator::_buttonAnimators)
        .InternalReference("_mainMenuLayerCanvasGroup", &MainMenuAnimator::_mainMenuLayerCanvasGroup)
        .InternalReference("_mainMenuLayerAnimator", &MainMenuAnimator::_mainMenuLayerAnimator);
}

UI::RectTransform* MainMenuAnimator::GetPanel() const
{
    return RectOf(MainMenuArea.Get());
}

float MainMenuAnimator::GetMainMenuX() const
{
    const UI::RectTransform* panel = GetPanel();
    return panel ? panel->GetAnchoredPosition().x : 0.0f;
}

void MainMenuAnimator::Start()
{
    // SetState and SetStateImmediately call this too, so it may run before the engine's own call.
    // A second pass would put an open panel back at x 0.
    if (_started)
        return;
    _started = true;
    GetTransform()->SetAsLastSibling();
    float scale = 1.0f;
    // Dividing by the scale factor turns screen pixels into canvas units: 1920 pixels at scale 2
    // give 960. A factor of zero or less counts as 1, which also avoids dividing by zero.
    if (UI::Canvas* canvas = GetGameObject()->GetComponentInParent<UI::Canvas>())
        scale = canvas->GetScaleFactor() > 0.0f ? canvas->GetScaleFactor() : 1.0f;
    _fullscreenWidth = static_cast<float>(Engine::Screen::GetWidth()) / scale;
    if (UI::RectTransform* panel = GetPanel()) {
        // At x 0 the panel lies just outside the left edge.
        const glm::vec2 size = panel->GetSize();
        // The size is read before the anchors change, since afterwards the width is set from this
        // value.
        _mainMenuWidth = size.x;
        _mainMenuHeight = size.y;
        panel->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        // With the pivot on the right edge, the anchored x is where that edge lies. A panel 400
        // wide at x 400 therefore covers 0 to 400.
        panel->SetPivot({1.0f, 0.5f});
        panel->SetAnchoredPosition({0.0f, 0.0f});
        // The anchors span the parent's full height, so a height delta of 0 means exactly as tall
        // as the parent.
        panel->SetSizeDelta({_mainMenuWidth, 0.0f});
    }
    if (UI::RectTransform* area = RectOf(ViewArea.Get())) {
        area->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        area->SetPivot({0.0f, 0.5f});
        area->SetAnchoredPosition({0.0f, 0.0f});
        area->SetSizeDelta({_fullscreenWidth, 0.0f});
    }
    if (Engine::GameObject* layer = MainMenuLayer.Get()) {
        _mainMenuLayerCanvasGroup = Engine::Ref<UI::CanvasGroup>(layer->GetComponent<UI::CanvasGroup>());
        _mainMenuLayerAnimator = Engine::Ref<FadeInOutAnimation>(layer->GetComponent<FadeInOutAnimation>());
    }
    _targetMainMenuAreaWidth = _mainMenuWidth;
}

// Uses the width measured in Start, so Start must have run. For a 400 wide panel the open target
// is 0 + 400 = 400 and the closed one 0.
void MainMenuAnimator::SetTargets(STATE aState)
{
    if (aState == STATE::STATE_OPEN) {
        _targetMainMenuAreaXPos = _targetItemAreaXPos + _mainMenuWidth;
    } else {
        _targetItemAreaXPos = 0.0f;
        _targetMainMenuAreaXPos = 0.0f;
    }
    _targetMainMenuAreaWidth = _mainMenuWidth;
}

void MainMenuAnimator::SetState(STATE aState, bool aImmediately)
{
    Start();
    if (aImmediately) {
        SetStateImmediately(aState);
        return;
    }
    SetTargets(aState);
    UI::CanvasGroup* layer = _mainMenuLayerCanvasGroup.Get();
    FadeInOutAnimation* fade = _mainMenuLayerAnimator.Get();
    if (aState == STATE::STATE_OPEN) {
        // Input is blocked from the moment opening begins and released as soon as closing begins,
        // without waiting for the slide.
        if (layer)
            layer->SetBlocksRaycasts(true);
        if (fade)
            fade->FadeIn(0.0f);
        _currentAnimState = ANIM_STATE::ANIM_STATE_OPENING;
    } else {
        if (layer)
            layer->SetBlocksRaycasts(false);
        if (fade)
            fade->FadeOut(0.0f);
        _currentAnimState = ANIM_STATE::ANIM_STATE_CLOSING;
        // Closing fades the buttons while the panel moves, each one later than the one before: the
        // delays are 0, 0.075, 0.15 and so on.
        for (std::size_t i = 0; i < _buttonAnimators.size(); ++i) {
            if (FadeInOutAnimation* button = _buttonAnimators[i].Get())
                button->FadeOut(static_cast<float>(i) * BUTTON_FADE_DELAY);
        }
    }
    _delayTimer = 0.0f;
    _currentDelay = 0.0f;
    _currentState = aState;
}

void MainMenuAnimator::SetStateImmediately(STATE aState)
{
    Start();
    // Ends any slide in progress; otherwise the next Update would carry on with it.
    _currentAnimState = ANIM_STATE::ANIM_STATE_IDLE;
    GetTransform()->SetAsLastSibling();
    AppLogger::Log("SetStateImmediately: {0}", StateName(aState));
    if (aState == STATE::STATE_OPEN || aState == STATE::STATE_CLOSED) {
        SetTargets(aState);
        // Passing true writes the targets directly, so SetTargets has to come first.
        UpdateMainMenuAreaTargetX(true);
        UpdateMainMenuAreaTargetWidth(true);
        const bool open = aState == STATE::STATE_OPEN;
        if (UI::CanvasGroup* layer = _mainMenuLayerCanvasGroup.Get()) {
            layer->SetAlpha(open ? 1.0f : 0.0f);
            layer->SetBlocksRaycasts(open);
        }
    }
    _currentState = aState;
}

void MainMenuAnimator::SetButtons(const std::vector<Engine::GameObject*>& aButtons)
{
    _buttons.clear();
    _buttonAnimators.clear();
    for (Engine::GameObject* button : aButtons) {
        // Both lists get one entry per button, even for a null button or one without a
        // "Button/Content" child, so an index means the same button in both and the fade delays
        // follow the given order.
        _buttons.emplace_back(button);
        Engine::Transform* content = button ? button->GetTransform()->Find("Button/Content") : nullptr;
        _buttonAnimators.emplace_back(content ? content->GetGameObject()->GetComponent<FadeInOutAnimation>() : nullptr);
    }
}

float MainMenuAnimator::UpdateMainMenuAreaTargetX(bool aImmediately)
{
    UI::RectTransform* panel = GetPanel();
    // Without a panel the distance is 0, which Update reads as arrived, so the animation ends
    // instead of waiting forever.
    if (!panel)
        return 0.0f;
    if (aImmediately) {
        panel->SetAnchoredPosition({_targetMainMenuAreaXPos, 0.0f});
        return 0.0f;
    }
    const float x = panel->GetAnchoredPosition().x;
    // Each call covers a fixed share of what is left, starting from the actual position, so
    // reversing the menu halfway continues smoothly. From 0 to 400 at speed 0.4 the steps are 160,
    // 256, 313.6.
    const float next = x + (_targetMainMenuAreaXPos - x) * _mainMenuAreaSpeed;
    // Measured before the snap: from 399.3 the next x is 399.58, the panel is set to 400 and 0.42
    // is returned. Callers must compare with EPS_DISTANCE, not with 0.
    const float distance = std::fabs(next - _targetMainMenuAreaXPos);
    panel->SetAnchoredPosition({distance < EPS_DISTANCE ? _targetMainMenuAreaXPos : next, 0.0f});
    return distance;
}

float MainMenuAnimator::UpdateMainMenuAreaTargetWidth(bool aImmediately)
{
    UI::RectTransform* panel = GetPanel();
    if (!panel)
        return 0.0f;
    const glm::vec2 size = panel->GetSizeDelta();
    if (aImmediately) {
        panel->SetSizeDelta({_targetMainMenuAreaWidth, size.y});
        return 0.0f;
    }
    // The same easing as for x; the height delta is passed through unchanged so that the panel
    // keeps its vertical stretch.
    const float next = size.x + (_targetMainMenuAreaWidth - size.x) * _mainMenuAreaSpeed;
    const float distance = std::fabs(next - _targetMainMenuAreaWidth);
    panel->SetSizeDelta({distance < EPS_DISTANCE ? _targetMainMenuAreaWidth : next, size.y});
    return distance;
}

void MainMenuAnimator::Update()
{
    if (_currentAnimState == ANIM_STATE::ANIM_STATE_IDLE || _delayTimer < _currentDelay)
        return;
    if (_currentAnimState == ANIM_STATE::ANIM_STATE_OPENING) {
        if (UpdateMainMenuAreaTargetX(false) < EPS_DISTANCE) {
            // Reached once per opening, because the state goes idle right after. A 400 wide panel
            // gets here on the 14th step, as 400 × 0.6^14 is about 0.31.
            for (std::size_t i = 0; i < _buttonAnimators.size(); ++i) {
                if (FadeInOutAnimation* button = _buttonAnimators[i].Get())
                    button->FadeIn(static_cast<float>(i) * BUTTON_FADE_DELAY);
            }
            _currentAnimState = ANIM_STATE::ANIM_STATE_IDLE;
        }
    } else if (_currentAnimState == ANIM_STATE::ANIM_STATE_CLOSING) {
        // Both values are computed before the test. Calling them inside the && would leave the
        // width standing still until x had arrived.
        const float x = UpdateMainMenuAreaTargetX(false);
        const float width = UpdateMainMenuAreaTargetWidth(false);
        if (x < EPS_DISTANCE && width < EPS_DISTANCE)
            _currentAnimState = ANIM_STATE::ANIM_STATE_IDLE;
    }
}

} // namespace ReviewTool
