/*
 * Keeps a value within a range and maps it to anchors of a fill and a handle, and maps pointer
 * positions back to a value. Changes pass through Set, which clamps, stores, redraws and then
 * notifies. Pointer input takes the opposite path: UpdateDrag finds the fraction along the area,
 * and SetNormalizedValue scales it to the range. The visuals work on the normalised value, so they
 * depend on the range and direction as well as on the value.
 */
#include "platform/ui/Slider.h"
#include "platform/engine/PropertyTable.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace UI {

void Slider::Start()
{
    UpdateVisuals();
}

void Slider::SetMinValue(float aValue)
{
    _minValue = aValue;
    // Set returns early if the value still fits, yet its fraction of the range has moved, hence
    // the separate UpdateVisuals. Raising the maximum from 10 to 20 leaves a value of 5 alone but
    // takes the handle from 0.5 to 0.25.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float aValue)
{
    _maxValue = aValue;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool aWhole)
{
    _wholeNumbers = aWhole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction aDirection)
{
    _direction = aDirection;
    UpdateVisuals();
}

float Slider::ClampValue(float aValue) const
{
    // The bounds are sorted first, since std::clamp requires the lower one first and a range may
    // run downwards, with the minimum above the maximum.
    float value = std::clamp(aValue, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) {
        value = std::round(value);
    }
    return value;
}

void Slider::SetValue(float aValue)
{
    Set(aValue, true);
}

void Slider::SetValueWithoutNotify(float aValue)
{
    Set(aValue, false);
}

void Slider::Set(float aValue, bool aNotify)
{
    const float value = ClampValue(aValue);
    // An unchanged value causes neither a redraw nor an event, so a drag within the same whole
    // number stays silent.
    if (value == _value) {
        return;
    }
    _value = value;
    UpdateVisuals();
    if (aNotify) {
        _onValueChanged.Invoke(_value);
    }
}

float Slider::GetNormalizedValue() const
{
    // An empty range would divide by zero; it counts as the start of the slider.
    if (_minValue == _maxValue) {
        return 0.0f;
    }
    // Works for a downward range too: from 10 to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float aValue)
{
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(aValue, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* aRect)
{
    _fillRect = Engine::Ref<RectTransform>(aRect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* aRect)
{
    _handleRect = Engine::Ref<RectTransform>(aRect);
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = GetAxis();
    const float value = GetNormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        // A reversed fill grows from the far end: at 0.25 it covers 0.75 to 1, where a forward one
        // covers 0 to 0.25.
        if (IsReverse()) {
            anchorMin[axis] = 1.0f - value;
        } else {
            anchorMax[axis] = value;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        // Both anchors meet at one point along the axis, while across it they stay at 0 and 1 and
        // span the parent.
        anchorMin[axis] = anchorMax[axis] = IsReverse() ? 1.0f - value : value;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& aData)
{
    // The area measured is the handle's parent, then the fill's parent, then the slider's own
    // rectangle, whichever is found first.
    RectTransform* area = nullptr;
    if (RectTransform* handle = _handleRect.Get()) {
        area = dynamic_cast<RectTransform*>(handle->GetParent());
    }
    if (!area) {
        if (RectTransform* fill = _fillRect.Get()) {
            area = dynamic_cast<RectTransform*>(fill->GetParent());
        }
    }
    if (!area) {
        area = RectTransform::Of(GetGameObject());
    }
    glm::vec2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, aData.position, local)) {
        return;
    }
    const Engine::Rect rect = area->GetRect();
    const int axis = GetAxis();
    if (rect.GetSize()[axis] <= 0.0f) {
        return;
    }
    // In an area from -50 with length 200, a local position of 0 gives 50 / 200 = 0.25. Reversed
    // it becomes 0.75, which in a range of 0 to 10 is 7.5.
    const float t = std::clamp((local[axis] - rect.GetMin()[axis]) / rect.GetSize()[axis], 0.0f, 1.0f);
    SetNormalizedValue(IsReverse() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& aData)
{
    // The base handles selection and the pressed state before the value moves.
    Selectable::OnPointerDown(aData);
    if (aData.button == PointerEventData::InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(aData);
    }
}

void Slider::OnDrag(PointerEventData& aData)
{
    if (aData.button == PointerEventData::InputButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(aData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& aData)
{
    // Lets a drag begin without first covering the threshold distance.
    aData.useDragThreshold = false;
}

namespace {

constexpr std::pair<const char*, Slider::Direction> kDirectionNames[] = {
    {"LeftToRight", Slider::Direction::LeftToRight},
    {"RightToLeft", Slider::Direction::RightToLeft},
    {"BottomToTop", Slider::Direction::BottomToTop},
    {"TopToBottom", Slider::Direction::TopToBottom}};

} // namespace

void Slider::DescribeProperties(Engine::PropertyTable<Slider> aTable)
{
    Selectable::DescribeProperties(aTable);
    // The value depends on the range and whole-number settings listed before it: under the default
    // range of 0 to 1, a value of 50 would be cut to 1. It is set without notifying.
    aTable.Reference("fillRect", &Slider::_fillRect, &Slider::SetFillRect)
        .Reference("handleRect", &Slider::_handleRect, &Slider::SetHandleRect)
        .Enum("direction", &Slider::GetDirection, &Slider::SetDirection, kDirectionNames)
        .Field("minValue", &Slider::GetMinValue, &Slider::SetMinValue)
        .Field("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::GetWholeNumbers, &Slider::SetWholeNumbers)
        .Field("value", &Slider::GetValue, &Slider::SetValueWithoutNotify);
}

} // namespace UI
