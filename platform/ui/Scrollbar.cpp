/*
 * Turns presses and drags along a track into a value from 0 to 1, and places the handle through
 * its anchors to match. The pointer handlers convert the screen position into the track's local
 * space, ValueAt turns that height into a value, and SetValue stores it, moves the handle and
 * reports a change. A press also fixes the grab offset that the following drag events subtract, so
 * it has to come before them.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/engine/PropertyTable.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace UI {

void Scrollbar::SetHandleRect(RectTransform* aRect)
{
    _handleRect = Engine::Ref<RectTransform>(aRect);
    UpdateVisuals();
}

void Scrollbar::SetValue(float aValue)
{
    Set(aValue, true);
}

void Scrollbar::SetValueWithoutNotify(float aValue)
{
    Set(aValue, false);
}

void Scrollbar::Set(float aValue, bool aNotify)
{
    // std::clamp would let NaN through, so a non-finite input keeps the current value.
    const float value = std::isfinite(aValue) ? std::clamp(aValue, 0.0f, 1.0f) : _value;
    const bool changed = value != _value;
    _value = value;
    UpdateVisuals();
    // Listeners run last, so a handler that reads the value back or looks at the handle finds both
    // up to date.
    if (aNotify && changed) {
        _onValueChanged.Invoke(_value);
    }
}

void Scrollbar::SetSize(float aSize)
{
    _size = std::isfinite(aSize) ? std::clamp(aSize, 0.0f, 1.0f) : 1.0f;
    UpdateVisuals();
}

void Scrollbar::SetMinHandleSize(float aSize)
{
    _minHandleSize = std::isfinite(aSize) ? std::clamp(aSize, 0.0f, 1.0f) : 0.0f;
    UpdateVisuals();
}

float Scrollbar::EffectiveSize() const
{
    return std::max(_size, _minHandleSize);
}

RectTransform* Scrollbar::GetTrack() const
{
    if (RectTransform* handle = _handleRect.Get()) {
        if (auto* track = dynamic_cast<RectTransform*>(handle->GetParent())) {
            return track;
        }
    }
    return nullptr;
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = _handleRect.Get();
    if (!handle) {
        return;
    }
    const float size = EffectiveSize();
    // The bottom edge moves over the part of the track the handle leaves free. With size 0.25 and
    // value 0.5 it is 0.75 * 0.5 = 0.375, so the handle spans 0.375 to 0.625.
    const float bottom = (1.0f - size) * _value;
    handle->SetAnchors({0.0f, bottom}, {1.0f, bottom + size});
    // Zero vertical offsets leave the handle's height and place to the anchors alone; the
    // horizontal offsets keep their values.
    handle->SetOffsetMin({handle->GetOffsetMin().x, 0.0f});
    handle->SetOffsetMax({handle->GetOffsetMax().x, 0.0f});
}

bool Scrollbar::LocalPoint(const PointerEventData& aData, glm::vec2& aLocal) const
{
    RectTransform* track = GetTrack();
    return track && RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, aData.position, aLocal);
}

float Scrollbar::ValueAt(float aLocalY) const
{
    RectTransform* track = GetTrack();
    if (!track) {
        return _value;
    }
    const Engine::Rect rect = track->GetRect();
    const float size = EffectiveSize();
    const float travel = rect.GetSize().y * (1.0f - size);
    // A handle as long as the track has no travel; keeping the current value avoids a division by
    // zero.
    if (travel <= 0.0f) {
        return _value;
    }
    // With a track 200 high starting at -100, size 0.25 and no grab offset, a point at 0 gives 0 -
    // 25 + 100 = 75 of 150 travel, hence 0.5.
    const float handleBottom = aLocalY - _grabOffset - rect.GetSize().y * size * 0.5f - rect.GetMin().y;
    return std::clamp(handleBottom / travel, 0.0f, 1.0f);
}

void Scrollbar::OnPointerDown(PointerEventData& aData)
{
    if (aData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled()) {
        return;
    }
    glm::vec2 local;
    RectTransform* handle = _handleRect.Get();
    if (!handle || !LocalPoint(aData, local)) {
        return;
    }
    // A press on the handle keeps the point grabbed; beside it the handle
    // centres on the press.
    _grabOffset = 0.0f;
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, aData.position)) {
        glm::vec2 onHandle;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, aData.position, onHandle)) {
            // Measured from the handle's centre, positive above it.
            _grabOffset = onHandle.y - handle->GetRect().GetCenter().y;
        }
        return;
    }
    SetValue(ValueAt(local.y));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& aData)
{
    aData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& aData)
{
    OnDrag(aData);
}

void Scrollbar::OnDrag(PointerEventData& aData)
{
    glm::vec2 local;
    if (aData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !LocalPoint(aData, local)) {
        return;
    }
    SetValue(ValueAt(local.y));
}

void Scrollbar::DescribeProperties(Engine::PropertyTable<Scrollbar> aTable)
{
    aTable.Reference("handleRect", &Scrollbar::_handleRect, &Scrollbar::SetHandleRect)
        .Field("value", &Scrollbar::GetValue, &Scrollbar::SetValueWithoutNotify)
        .Field("size", &Scrollbar::GetSize, &Scrollbar::SetSize)
        .Field("minHandleSize", &Scrollbar::GetMinHandleSize, &Scrollbar::SetMinHandleSize);
}

} // namespace UI
