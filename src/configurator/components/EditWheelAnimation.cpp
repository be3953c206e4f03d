/*
 * Runs a small state machine that fades the wheel's items in and then turns the first two once.
 * Show resets alpha, angles and timer and enters SHOWING; Update moves on to ROTATING through
 * Rotate and ends in IDLE. Rotate can also be called alone to repeat the turn without a fade.
 * Awake has to come before Show, because it collects the canvas groups that the fade works on.
 */
#include "src/configurator/components/EditWheelAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace {

// Must match the length of _current and _target, which are indexed up to it.
constexpr std::size_t kTurned = 2;

} // namespace

void EditWheelAnimation::DescribeProperties(Engine::PropertyTable<EditWheelAnimation> aTable)
{
    aTable.Reference("InteractionItems", &EditWheelAnimation::InteractionItems)
        .Field("FadeInIntervals", &EditWheelAnimation::FadeInIntervals)
        .Field("RotateSpeed", &EditWheelAnimation::RotateSpeed)
        .Field("Shown", &EditWheelAnimation::Shown)
        .InternalReference("_groups", &EditWheelAnimation::_groups);
}

void EditWheelAnimation::Awake()
{
    _groups.clear();
    for (const auto& item : InteractionItems) {
        // An item without a canvas group still gets an empty entry, so that index i means the same
        // item in _groups, InteractionItems and FadeInIntervals.
        _groups.emplace_back(item ? item->GetComponent<UI::CanvasGroup>() : nullptr);
    }
    _longestInterval =
        FadeInIntervals.empty() ? 0.0f : *std::max_element(FadeInIntervals.begin(), FadeInIntervals.end());
}

void EditWheelAnimation::Show(bool aShow)
{
    Shown = aShow;
    for (const auto& item : InteractionItems) {
        if (Engine::GameObject* object = item.Get()) {
            object->SetActive(aShow);
        }
    }
    for (const auto& group : _groups) {
        if (UI::CanvasGroup* canvasGroup = group.Get()) {
            canvasGroup->SetAlpha(0.0f);
        }
    }
    for (std::size_t i = 0; i < kTurned && i < InteractionItems.size(); ++i) {
        if (Engine::GameObject* object = InteractionItems[i].Get()) {
            object->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f));
        }
    }
    _state = aShow ? STATE::SHOWING : STATE::IDLE;
    _timer = 0.0f;
}

void EditWheelAnimation::Rotate()
{
    for (std::size_t i = 0; i < kTurned; ++i) {
        Engine::GameObject* object = i < InteractionItems.size() ? InteractionItems[i].Get() : nullptr;
        // A missing item counts as angle 0 and is still eased, so it cannot keep Update from
        // finishing.
        _current[i] = object ? object->GetTransform()->GetLocalEulerAngles().z : 0.0f;
        // The first turns clockwise, the second the other way.
        _target[i] = _current[i] + (i == 0 ? -360.0f : 360.0f);
    }
    _state = STATE::ROTATING;
}

// Also cuts a fade short: alpha goes straight to 1, while the angles stay where they are.
void EditWheelAnimation::StopRotation()
{
    for (const auto& group : _groups) {
        if (UI::CanvasGroup* canvasGroup = group.Get()) {
            canvasGroup->SetAlpha(1.0f);
        }
    }
    _state = STATE::IDLE;
}

void EditWheelAnimation::Update()
{
    if (_state == STATE::SHOWING) {
        _timer += Engine::Time::GetDeltaTime();
        for (std::size_t i = 0; i < _groups.size(); ++i) {
            UI::CanvasGroup* group = _groups[i].Get();
            if (!group) {
                continue;
            }
            // All intervals count from the same start, so shorter ones finish first: at 0.5 s an
            // interval of 2 gives alpha 0.25. No interval, or 0, shows the item at once.
            const float interval = i < FadeInIntervals.size() ? FadeInIntervals[i] : 0.0f;
            group->SetAlpha(interval > 0.0f ? std::clamp(_timer / interval, 0.0f, 1.0f) : 1.0f);
        }
        if (_timer >= _longestInterval) {
            Rotate();
        }
    } else if (_state == STATE::ROTATING) {
        bool done = true;
        for (std::size_t i = 0; i < kTurned; ++i) {
            // RotateSpeed is the share of the remaining angle covered per frame: at 0.05 a full
            // turn starts with a step of 18 degrees and slows from there.
            _current[i] += (_target[i] - _current[i]) * RotateSpeed;
            if (Engine::GameObject* object = i < InteractionItems.size() ? InteractionItems[i].Get() : nullptr) {
                object->GetTransform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, _current[i]));
            }
            // The steps keep shrinking, so a gap below EPS_ANGLE counts as arrived; both items
            // must be there.
            done = done && std::fabs(_target[i] - _current[i]) < EPS_ANGLE;
        }
        if (done) {
            _state = STATE::IDLE;
        }
    }
}
