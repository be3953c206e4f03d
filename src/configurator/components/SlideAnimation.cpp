/*
 * Moves a panel between an open and a closed place by easing it toward a stored target. SetState
 * works the target out from the mode, the offset and the safe area, and Update brings the panel
 * closer each frame. Awake has to record the start position before it calls SetState, because that
 * position is the open target in offset mode.
 */
#include "src/configurator/components/SlideAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "src/shared/frame/SafeAreaController.h"

#include <algorithm>
#include <array>
#include <utility>

void SlideAnimation::DescribeProperties(Engine::PropertyTable<SlideAnimation> aTable)
{
    static const std::array<std::pair<const char*, MODE>, 2> modes = {
        {{"MODE_LEFT_TO_RIGHT", MODE::MODE_LEFT_TO_RIGHT}, {"MODE_RIGHT_TO_LEFT", MODE::MODE_RIGHT_TO_LEFT}}};
    static const std::array<std::pair<const char*, STATES>, 2> states = {
        {{"STATE_OPEN", STATES::STATE_OPEN}, {"STATE_CLOSED", STATES::STATE_CLOSED}}};
    aTable.Field("ByOffset", &SlideAnimation::ByOffset)
        .Field("Offset", &SlideAnimation::Offset)
        .Field("Speed", &SlideAnimation::Speed)
        .Field("Vertical", &SlideAnimation::Vertical)
        .Enum("_mode", &SlideAnimation::_mode, modes)
        .Enum("_state", &SlideAnimation::_state, states);
}

void SlideAnimation::Awake()
{
    if (const auto* rect = GetGameObject()->GetComponent<UI::RectTransform>()) {
        _initialPosition = rect->GetAnchoredPosition();
    }
    // Applied immediately, so the panel starts out in its configured state instead of sliding
    // there.
    SetState(_state, true);
}

// The target is worked out only here, so a later change of Offset or of the safe area counts from
// the next call.
void SlideAnimation::SetState(STATES aState, bool aImmediately)
{
    _state = aState;
    auto* rect = GetGameObject()->GetComponent<UI::RectTransform>();
    if (!rect) {
        return;
    }
    // The screen's part right of the safe area; 0 when the controller lets the area run to the edge.
    float right = 0.0f;
    if (const SafeAreaController* safeArea = SafeAreaController::GetInstance()) {
        const Engine::Rect area = safeArea->GetSafeArea();
        // A 2400 wide screen with an area at x 100 and width 2200 leaves 100.
        right = static_cast<float>(Engine::Screen::GetWidth()) - area.x - area.width;
    }
    const bool closed = aState == STATES::STATE_CLOSED;
    const glm::vec2 current = rect->GetAnchoredPosition();
    // The other axis targets its current value and so holds still. Closed sideways with Offset 215
    // and right 40, x ends at -255; the vertical case ignores the safe area.
    if (ByOffset) {
        if (Vertical) {
            _targetAnchoredPosition = glm::vec2(current.x, closed ? -Offset : _initialPosition.y);
        } else {
            _targetAnchoredPosition = glm::vec2(closed ? -(Offset + right) : _initialPosition.x, current.y);
        }
    } else {
        if (_mode != MODE::MODE_LEFT_TO_RIGHT && _mode != MODE::MODE_RIGHT_TO_LEFT) {
            return;
        }
        _targetAnchoredPosition = closed ? glm::vec2(right, 0.0f) : glm::vec2(0.0f);
        const bool rightToLeft = _mode == MODE::MODE_RIGHT_TO_LEFT;
        // Right-to-left gives 1 open and 0 closed, left-to-right the reverse; the swap shifts the
        // panel by its own width.
        _targetXPivot = (rightToLeft != closed) ? 1.0f : 0.0f;
    }
    if (aImmediately) {
        if (!ByOffset) {
            rect->SetPivot(glm::vec2(_targetXPivot, rect->GetPivot().y));
        }
        rect->SetAnchoredPosition(_targetAnchoredPosition);
    }
}

void SlideAnimation::Update()
{
    auto* rect = GetGameObject()->GetComponent<UI::RectTransform>();
    if (!rect) {
        return;
    }
    if (!ByOffset) {
        const glm::vec2 pivot = rect->GetPivot();
        // A constant step: at Speed 0.2 the pivot goes from 0 to 1 in about five frames. Speed
        // must not be negative, since std::clamp needs its bounds in order.
        const float step = std::clamp(_targetXPivot - pivot.x, -Speed, Speed);
        rect->SetPivot(glm::vec2(pivot.x + step, pivot.y));
    }
    const glm::vec2 position = rect->GetAnchoredPosition();
    // At Speed 0.2 a distance of 100 shrinks to 80, then 64. The clamp prevents overshoot.
    rect->SetAnchoredPosition(position + (_targetAnchoredPosition - position) * std::clamp(Speed, 0.0f, 1.0f));
}
