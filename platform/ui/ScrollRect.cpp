/*
 * Scrolls a content rectangle within a viewport by changing the content's position, from drags,
 * the wheel, page keys, a scrollbar or code. Input handlers move the content at once, while
 * LateUpdate adds the motion that needs time: spring, inertia and velocity tracking, then the
 * change event and the scrollbar. Both rectangles are compared as boxes in the viewport's local
 * units, cached in _viewBounds and _contentBounds. UpdateBounds must refresh these before
 * CalculateOffset or GetNormalizedAxis reads them. Two function-local statics, shared by all
 * scroll rects, decide which list takes a page key.
 */
#include "platform/ui/ScrollRect.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputState.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace UI {

namespace {

// Moves aCurrent towards aTarget like a critically damped spring and carries the speed between
// calls in aVelocity. The caller must keep that value and hand it back on the next frame, or the
// motion restarts from rest.
float SmoothDamp(float aCurrent, float aTarget, float& aVelocity, float aSmoothTime, float aDeltaTime)
{
    const float smoothTime = std::max(0.0001f, aSmoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * aDeltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = aCurrent - aTarget;
    const float target = aCurrent - change;
    const float temp = (aVelocity + omega * change) * aDeltaTime;
    aVelocity = (aVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides agree when the step has passed the target, coming from either direction; the
    // value then lands on the target with no speed left, so the spring does not swing back.
    if ((aTarget - aCurrent > 0.0f) == (output > aTarget)) {
        output = aTarget;
        aVelocity = aDeltaTime > 0.0f ? (output - aTarget) / aDeltaTime : 0.0f;
    }
    return output;
}

// The scroll rect last pressed or wheeled: Page Up / Page Down go to it.
Engine::Ref<ScrollRect>& KeyTarget()
{
    static Engine::Ref<ScrollRect> target;
    return target;
}

// The frame in which a scroll rect last took a page key, so one key press
// moves one list.
int& PageKeyFrame()
{
    // No frame count from zero up equals -1, so the first key press is not taken for one already
    // used.
    static int frame = -1;
    return frame;
}

} // namespace

void ScrollRect::SetVerticalScrollbar(Scrollbar* aScrollbar)
{
    _verticalScrollbar = Engine::Ref<Scrollbar>(aScrollbar);
}

// Turns a page into a share of the hidden length. With content 1000 high in a view of 200, 800 is
// hidden and one page is 0.25, so a page down from the top goes from 1 to 0.75. The step is
// subtracted because 1 is the top.
void ScrollRect::ScrollPages(float aPages)
{
    if (!_content || !_vertical) {
        return;
    }
    UpdateBounds();
    const float hidden = _contentBounds.GetSize().y - _viewBounds.GetSize().y;
    // Nothing is hidden when the content fits; this also keeps the division below away from zero.
    if (hidden <= 0.0f) {
        return;
    }
    // Elastic content may be past an end, giving a value outside 0 to 1; clamping first makes the
    // page count from the end itself.
    const float current = std::clamp(GetNormalizedAxis(1), 0.0f, 1.0f);
    const float step = aPages * _viewBounds.GetSize().y / hidden;
    StopMovement();
    SetNormalizedAxis(std::clamp(current - step, 0.0f, 1.0f), 1);
}

void ScrollRect::RevealVertical(float aTop, float aHeight)
{
    RectTransform* content = _content.Get();
    if (!content || !_vertical) {
        return;
    }
    UpdateBounds();
    // The span in viewport units, from the content's real top edge.
    const float contentTop = GetContentBounds().max.y;
    // aTop counts downwards while y grows upwards, hence the subtractions. With the view from -100
    // to 100 and the content's top at 150, a span at 300 of height 40 runs from -150 to -190, and
    // a shift of 90 brings its bottom to -100.
    const float spanTop = contentTop - aTop;
    const float spanBottom = spanTop - aHeight;
    float shift = 0.0f;
    if (spanTop > _viewBounds.max.y) {
        shift = _viewBounds.max.y - spanTop;
    } else if (spanBottom < _viewBounds.min.y) {
        // For a span taller than the view the second term is the smaller one and aligns the top
        // edge, so the start of the span is shown rather than its end.
        shift = std::min(_viewBounds.min.y - spanBottom, _viewBounds.max.y - spanTop);
    }
    if (shift != 0.0f) {
        StopMovement();
        glm::vec2 position = content->GetAnchoredPosition();
        position.y += shift;
        SetContentAnchoredPosition(position);
    }
}

bool ScrollRect::IsKeyTarget() const
{
    const ScrollRect* target = KeyTarget().Get();
    // An active target decides alone, even against a list under the mouse. A null or inactive one
    // gives way to the tests below.
    if (target && target->IsActiveAndEnabled()) {
        return target == this;
    }
    if (RectTransform* viewport = GetViewport()) {
        if (RectTransformUtility::RectangleContainsScreenPoint(*viewport, Input::InputState::GetMousePosition())) {
            return true;
        }
    }
    // With no target and no mouse over this viewport, the list may take the key as long as no
    // other took one in this frame.
    return PageKeyFrame() != Engine::Time::GetFrameCount();
}

// Page Down wins when both keys go down in one frame. The frame is marked before scrolling, so the
// key counts as used even when this list has nothing hidden to scroll.
void ScrollRect::HandlePageKeys()
{
    const bool down = Input::InputState::GetKeyDown(Input::KeyCode::PageDown);
    const bool up = Input::InputState::GetKeyDown(Input::KeyCode::PageUp);
    if ((!down && !up) || !_vertical || PageKeyFrame() == Engine::Time::GetFrameCount() || !IsKeyTarget()) {
        return;
    }
    PageKeyFrame() = Engine::Time::GetFrameCount();
    ScrollPages(down ? 1.0f : -1.0f);
}

void ScrollRect::UpdateScrollbar()
{
    Scrollbar* scrollbar = _verticalScrollbar.Get();
    // A listener is added when the bar differs from the last one wired, not on each frame, or the
    // calls would pile up.
    if (scrollbar && scrollbar != _wiredScrollbar) {
        // The bar moves this list only while it is still this list's bar.
        _wiredScrollbar = scrollbar;
        // The listener stays on the bar after this call, so it holds refs and looks both objects
        // up anew each time. After a switch to another bar the comparison fails and the old bar's
        // listener does nothing.
        Engine::Ref<ScrollRect> self(this);
        Engine::Ref<Scrollbar> bar(scrollbar);
        scrollbar->GetOnValueChanged().AddListener([self, bar](float aValue) {
            ScrollRect* scroll = self.Get();
            if (scroll && bar.Get() && scroll->_verticalScrollbar.Get() == bar.Get()) {
                KeyTarget() = self;
                scroll->StopMovement();
                scroll->SetVerticalNormalizedPosition(aValue);
            }
        });
    }
    if (!scrollbar) {
        return;
    }
    const float contentSize = _contentBounds.GetSize().y;
    const float viewSize = _viewBounds.GetSize().y;
    // The half-unit margin keeps rounding from showing the bar: content of 200.4 in a view of 200
    // leaves it hidden.
    const bool needed = _vertical && contentSize > viewSize + 0.5f;
    if (Engine::GameObject* object = scrollbar->GetGameObject(); object && object->IsActiveSelf() != needed) {
        object->SetActive(needed);
    }
    if (needed) {
        scrollbar->SetSize(viewSize / contentSize);
        // A notifying setter would run the listener above from here, which stops the movement and
        // makes this list the key target without any user input.
        scrollbar->SetValueWithoutNotify(std::clamp(GetNormalizedAxis(1), 0.0f, 1.0f));
    }
}

// Awake turns these lists into listeners, so they have to be set before it runs to have an effect.
void ScrollRect::SetPersistentDragCalls(std::vector<PersistentCall> aBegin, std::vector<PersistentCall> aEnd)
{
    _persistentBeginDrag = std::move(aBegin);
    _persistentEndDrag = std::move(aEnd);
}

void ScrollRect::Awake()
{
    // The lambda holds its own copy of the call; later changes to the stored list do not reach the
    // listener.
    for (const PersistentCall& call : _persistentBeginDrag) {
        _onBeginDrag.AddListener([call] { TemplateMethods::Invoke(call); });
    }
    for (const PersistentCall& call : _persistentEndDrag) {
        _onEndDrag.AddListener([call] { TemplateMethods::Invoke(call); });
    }
}

void ScrollRect::SetContent(RectTransform* aContent)
{
    _content = Engine::Ref<RectTransform>(aContent);
}

RectTransform* ScrollRect::GetViewport() const
{
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return RectTransform::Of(GetGameObject());
}

void ScrollRect::SetViewport(RectTransform* aViewport)
{
    _viewport = Engine::Ref<RectTransform>(aViewport);
}

// Takes the box around the content's four corners after bringing them into the viewport's local
// space, so scaled or rotated content is measured in the same units as the view. Without content
// or viewport the result is an empty box at the origin.
ScrollRect::Bounds ScrollRect::GetContentBounds() const
{
    Bounds bounds;
    RectTransform* content = _content.Get();
    RectTransform* viewport = GetViewport();
    if (!content || !viewport) {
        return bounds;
    }
    bool first = true;
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local(viewport->InverseTransformPoint(corner));
        bounds.min = first ? local : glm::min(bounds.min, local);
        bounds.max = first ? local : glm::max(bounds.max, local);
        first = false;
    }
    return bounds;
}

// Refreshes both cached boxes. Afterwards the content box is at least as large as the view on both
// axes when there is content, which the offset and normalised position calculations build on.
void ScrollRect::UpdateBounds()
{
    RectTransform* viewport = GetViewport();
    if (viewport) {
        const Engine::Rect rect = viewport->GetRect();
        _viewBounds.min = rect.GetMin();
        _viewBounds.max = rect.GetMax();
    }
    _contentBounds = GetContentBounds();
    RectTransform* content = _content.Get();
    if (!content) {
        return;
    }
    // Content smaller than the view is treated as filling it, around its pivot.
    glm::vec2 size = _contentBounds.GetSize();
    glm::vec2 centre = _contentBounds.GetCenter();
    const glm::vec2 pivot = content->GetPivot();
    const glm::vec2 excess = _viewBounds.GetSize() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            // Growing the box around the pivot keeps top-aligned content at the top. In a view
            // from 0 to 100, content from 60 to 100 with pivot 1 has centre 80 and excess 60; the
            // centre moves to 50 and the box becomes 0 to 100, so no offset arises.
            centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = _viewBounds.GetSize()[axis];
        }
    }
    _contentBounds.min = centre - size * 0.5f;
    _contentBounds.max = centre + size * 0.5f;
}

// Gives the correction that closes a gap between the view's edge and the content once the content
// has moved by aDelta; zero means the view is still covered. With a view from 0 to 100 and content
// ending at 90 on top, the result is 10. A switched-off axis yields zero. The small tolerances
// keep rounding errors from starting a spring.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 aDelta) const
{
    glm::vec2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted) {
        return offset;
    }
    glm::vec2 min = _contentBounds.min;
    glm::vec2 max = _contentBounds.max;
    if (_horizontal) {
        min.x += aDelta.x;
        max.x += aDelta.x;
        const float maxOffset = _viewBounds.max.x - max.x;
        const float minOffset = _viewBounds.min.x - min.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        min.y += aDelta.y;
        max.y += aDelta.y;
        const float maxOffset = _viewBounds.max.y - max.y;
        const float minOffset = _viewBounds.min.y - min.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Maps the distance dragged past an edge to the distance shown, which grows ever more slowly and
// stays below aViewSize. Dragging 100 too far in a view of 200 gives (1 - 1 / 1.275) * 200, about
// 43. The sign of the input is kept.
float ScrollRect::RubberDelta(float aOverStretching, float aViewSize)
{
    if (aViewSize <= 0.0f) {
        return 0.0f;
    }
    const float sign = aOverStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - (1.0f / ((std::abs(aOverStretching) * 0.55f / aViewSize) + 1.0f))) * aViewSize * sign;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 aPosition)
{
    RectTransform* content = _content.Get();
    if (!content) {
        return;
    }
    const glm::vec2 current = content->GetAnchoredPosition();
    // A switched-off axis keeps its present value, so callers can pass a full position without
    // checking the axes.
    if (!_horizontal) {
        aPosition.x = current.x;
    }
    if (!_vertical) {
        aPosition.y = current.y;
    }
    if (aPosition != current) {
        content->SetAnchoredPosition(aPosition);
        // The cached boxes describe the old position; later reads in the same frame, such as the
        // change test in LateUpdate, need the new one.
        UpdateBounds();
    }
}

// Reads the cached boxes as they are. With the view from 0 to 100 and content from -150 to 150 the
// result is 150 / 200 = 0.75. Content pulled past an end gives a value below 0 or above 1.
float ScrollRect::GetNormalizedAxis(int aAxis) const
{
    const float contentSize = _contentBounds.GetSize()[aAxis];
    const float viewSize = _viewBounds.GetSize()[aAxis];
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize + 0.001f) {
        return _viewBounds.min[aAxis] > _contentBounds.min[aAxis] ? 1.0f : 0.0f;
    }
    return (_viewBounds.min[aAxis] - _contentBounds.min[aAxis]) / (contentSize - viewSize);
}

// The inverse of GetNormalizedAxis: finds where the content's lower edge must lie and moves the
// content by the difference. For 0.75 with 200 hidden and the view starting at 0 that edge belongs
// at -150. aValue is not clamped here, so callers wanting to stay within the ends clamp it first.
void ScrollRect::SetNormalizedAxis(float aValue, int aAxis)
{
    RectTransform* content = _content.Get();
    if (!content) {
        return;
    }
    UpdateBounds();
    const float hiddenLength = _contentBounds.GetSize()[aAxis] - _viewBounds.GetSize()[aAxis];
    const float contentMin = _viewBounds.min[aAxis] - aValue * hiddenLength;
    glm::vec3 local = content->GetLocalPosition();
    const float newLocal = local[aAxis] + contentMin - _contentBounds.min[aAxis];
    // Differences up to 0.01 are ignored, so writing back a value just read neither nudges the
    // content nor clears its velocity.
    if (std::abs(local[aAxis] - newLocal) > 0.01f) {
        local[aAxis] = newLocal;
        content->SetLocalPosition(local);
        _velocity[aAxis] = 0.0f;
        UpdateBounds();
    }
}

glm::vec2 ScrollRect::GetNormalizedPosition() const
{
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 aPosition)
{
    SetNormalizedAxis(aPosition.x, 0);
    SetNormalizedAxis(aPosition.y, 1);
}

float ScrollRect::GetHorizontalNormalizedPosition() const
{
    // The boxes are a cache, refreshed here so that a read between two LateUpdate calls sees the
    // current layout.
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return GetNormalizedAxis(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float aValue)
{
    SetNormalizedAxis(aValue, 0);
}

float ScrollRect::GetVerticalNormalizedPosition() const
{
    const_cast<ScrollRect*>(this)->UpdateBounds();
    return GetNormalizedAxis(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float aValue)
{
    SetNormalizedAxis(aValue, 1);
}

// A press with any button makes this list the page key target; the left button also catches a list
// that is still gliding.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& aData)
{
    KeyTarget() = Engine::Ref<ScrollRect>(this);
    if (aData.button == PointerEventData::InputButton::Left) {
        _velocity = glm::vec2(0.0f);
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& aData)
{
    RectTransform* viewport = GetViewport();
    if (aData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !_content || !viewport) {
        return;
    }
    UpdateBounds();
    // The conversion leaves its output unwritten when it fails, so the start point needs a value
    // beforehand.
    _pointerStartLocalCursor = glm::vec2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, aData.position, _pointerStartLocalCursor);
    _contentStartPosition = _content->GetAnchoredPosition();
    // Set before the event, so listeners that ask IsDragging get true.
    _dragging = true;
    _onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& aData)
{
    RectTransform* viewport = GetViewport();
    if (!_dragging || aData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !_content ||
        !viewport) {
        return;
    }
    glm::vec2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, aData.position, localCursor)) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so rounding does not
    // add up and the rubber effect sees the full distance past the edge.
    const glm::vec2 pointerDelta = localCursor - _pointerStartLocalCursor;
    glm::vec2 position = _contentStartPosition + pointerDelta;
    // The boxes match the content's current position, so the offset is asked for the move from
    // there, not from the drag's start.
    const glm::vec2 offset = CalculateOffset(position - _content->GetAnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // Adding the offset has put the content right at the edge; this lets it out again
                // by the damped distance. For an offset of -100 in a view of 200 it ends about 43
                // beyond the edge. Clamped movement skips this and stops at the edge.
                position[axis] -= RubberDelta(offset[axis], _viewBounds.GetSize()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& aData)
{
    if (aData.button != PointerEventData::InputButton::Left || !_dragging) {
        return;
    }
    // The velocity gathered during the drag is left alone, and LateUpdate carries on from it.
    _dragging = false;
    _onEndDrag.Invoke();
}

void ScrollRect::OnDisable()
{
    _dragging = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnScroll(PointerEventData& aData)
{
    if (!IsActiveAndEnabled() || !_content) {
        return;
    }
    KeyTarget() = Engine::Ref<ScrollRect>(this);
    UpdateBounds();
    glm::vec2 delta = aData.scrollDelta;
    // Wheel "down" is positive; content moving up is positive here.
    delta.y *= -1.0f;
    // A list that scrolls one way takes the stronger wheel axis: a delta of (3, 1) on a
    // vertical-only list scrolls by 3.
    if (_vertical && !_horizontal && std::abs(delta.x) > std::abs(delta.y)) {
        delta.y = delta.x;
    }
    if (_horizontal && !_vertical && std::abs(delta.y) > std::abs(delta.x)) {
        delta.x = delta.y;
    }
    glm::vec2 position = _content->GetAnchoredPosition() + delta * _scrollSensitivity;
    // Elastic content may leave the edge here and is pulled back by LateUpdate.
    if (_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - _content->GetAnchoredPosition());
    }
    // Lasts until the end of the next LateUpdate, where it makes the spring three times slower, so
    // wheel steps past the edge are not fought at full strength.
    _scrolling = true;
    SetContentAnchoredPosition(position);
}

// Page keys come first so that their move is part of this frame's change test. Spring or inertia
// follows, then velocity tracking, the change event and finally the scrollbar, which thus shows
// the position reached in this frame.
void ScrollRect::LateUpdate()
{
    RectTransform* content = _content.Get();
    if (!content) {
        return;
    }
    HandlePageKeys();
    UpdateBounds();
    const float deltaTime = Engine::Time::GetUnscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f)) && deltaTime > 0.0f) {
        glm::vec2 position = content->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The axes are handled apart: one can spring back from its edge while the other still
            // glides.
            if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                float smoothTime = _elasticity;
                if (_scrolling) {
                    smoothTime *= 3.0f;
                }
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, deltaTime);
                // Speeds under one unit per second are dropped, but the spring goes on while the
                // offset lasts.
                if (std::abs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                _velocity[axis] = speed;
            } else if (_inertia) {
                // The power makes the decay independent of the frame rate. At a rate of 0.135 a
                // speed of 1000 falls to about 367 after half a second and to 135 after a full
                // one, however many frames that takes.
                _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < 1.0f) {
                    _velocity[axis] = 0.0f;
                }
                position[axis] += _velocity[axis] * deltaTime;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (_movementType == MovementType::Clamped) {
            position += CalculateOffset(position - content->GetAnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && deltaTime > 0.0f && _hasPrev) {
        // _prevPosition is from the previous LateUpdate, so this is the content's speed over one
        // frame, including moves made by OnDrag in between.
        const glm::vec2 newVelocity = (content->GetAnchoredPosition() - _prevPosition) / deltaTime;
        // Blends towards the new speed to even out jerky input. At 0.02 seconds the weight is 0.2,
        // so a steady 500 gives 100, then 180. Holding still before the release lets the speed die
        // away.
        _velocity = _velocity + (newVelocity - _velocity) * std::min(1.0f, deltaTime * 10.0f);
    }
    // The first pass just records the state, since there is nothing to compare with. Changes of
    // either box count too, so resizing the content or view raises the event without any
    // scrolling.
    if (!_hasPrev || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        content->GetAnchoredPosition() != _prevPosition) {
        if (_hasPrev) {
            _onValueChanged.Invoke(GetNormalizedPosition());
        }
        // Recorded after the listeners ran, so a scroll position set by one of them through this
        // class does not raise the event again on the next frame.
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = content->GetAnchoredPosition();
        _hasPrev = true;
    }
    _scrolling = false;
    UpdateScrollbar();
}

namespace {

// These strings are the values the movementType property is matched with, so renaming one affects
// stored data that uses it.
constexpr std::pair<const char*, ScrollRect::MovementType> kMovementTypeNames[] = {
    {"Unrestricted", ScrollRect::MovementType::Unrestricted},
    {"Elastic", ScrollRect::MovementType::Elastic},
    {"Clamped", ScrollRect::MovementType::Clamped}};

} // namespace

// Also serves copying, as the copy constructor is deleted: a setting left out of this table would
// not reach a copy. Running state such as velocity and drag flags is absent, so a copy starts at
// rest.
void ScrollRect::DescribeProperties(Engine::PropertyTable<ScrollRect> aTable)
{
    // Builds the reader for whichever call list the member pointer names, so begin and end share
    // the code.
    auto calls = [](std::vector<PersistentCall> ScrollRect::*aCalls) {
        return [aCalls](ScrollRect& aScroll, const nlohmann::json& aJson, std::string& aProblem) {
            return TemplateMethods::Read(aJson, aScroll.*aCalls, aProblem);
        };
    };
    // Passes a list through the object map of a copy. Awake captures the calls by value, so this
    // has to happen before it.
    auto remap = [](std::vector<PersistentCall> ScrollRect::*aCalls) {
        return [aCalls](ScrollRect& aScroll, const Engine::ObjectMap& aMap) {
            TemplateMethods::Remap(aScroll.*aCalls, aMap);
        };
    };
    aTable.Reference("content", &ScrollRect::_content, &ScrollRect::SetContent)
        .Reference("viewport", &ScrollRect::_viewport, &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::IsHorizontal, &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::IsVertical, &ScrollRect::SetVertical)
        .Enum("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType, kMovementTypeNames)
        .Field("elasticity", &ScrollRect::GetElasticity, &ScrollRect::SetElasticity)
        .Field("inertia", &ScrollRect::GetInertia, &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::GetDecelerationRate, &ScrollRect::SetDecelerationRate)
        .Field("scrollSensitivity", &ScrollRect::GetScrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Reference("verticalScrollbar", &ScrollRect::_verticalScrollbar, &ScrollRect::SetVerticalScrollbar)
        .Custom("onBeginDrag", &ScrollRect::_persistentBeginDrag, calls(&ScrollRect::_persistentBeginDrag), {},
                remap(&ScrollRect::_persistentBeginDrag))
        .Custom("onEndDrag", &ScrollRect::_persistentEndDrag, calls(&ScrollRect::_persistentEndDrag), {},
                remap(&ScrollRect::_persistentEndDrag));
}

} // namespace UI
