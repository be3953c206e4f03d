/*
 * Declares a slider that adds a range, a direction and a value to the states and transitions of
 * Selectable. Its public setters keep the value and the rectangles' anchors in step, so callers
 * need no separate redraw.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace UI {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle and a
// handle and changed by pressing or dragging along the slider.
class Slider : public Engine::ComponentT<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<Slider> aTable);
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    // Copied by its property table (Instantiate).
    Slider(const Slider&) = delete;

    float GetMinValue() const { return _minValue; }
    // Changing a bound or the whole-number setting clamps the value again and reports it if it
    // moved.
    void SetMinValue(float aValue);
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float aValue);
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool aWhole);
    Direction GetDirection() const { return _direction; }
    // Changes just the mapping to the screen; the value stays and nothing is reported.
    void SetDirection(Direction aDirection);

    float GetValue() const { return _value; }
    void SetValue(float aValue);
    void SetValueWithoutNotify(float aValue);
    float GetNormalizedValue() const;
    // Takes a fraction of the range, clamped to 0..1: 0.25 in a range of 10 to 20 sets 12.5, or 13
    // with whole numbers.
    void SetNormalizedValue(float aValue);
    Engine::Event<float>& GetOnValueChanged() { return _onValueChanged; }

    RectTransform* GetFillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* aRect);
    RectTransform* GetHandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* aRect);

    void Start() override;
    void OnPointerDown(PointerEventData& aData) override;
    void OnDrag(PointerEventData& aData) override;
    void OnInitializePotentialDrag(PointerEventData& aData) override;

private:
    void Set(float aValue, bool aNotify);
    float ClampValue(float aValue) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& aData);
    // An index into the x and y of vectors: 0 for the horizontal directions, 1 for the vertical
    // ones.
    int GetAxis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
    // True where the minimum lies at the right or the top, against the growth of the anchor
    // coordinates.
    bool IsReverse() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    // Kept in the units of the range, not as a fraction; changes go through Set.
    float _value = 0.0f;
    Engine::Ref<RectTransform> _fillRect;
    Engine::Ref<RectTransform> _handleRect;
    Engine::Event<float> _onValueChanged;
};

} // namespace UI
