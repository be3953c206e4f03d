#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"

#include <glm/vec2.hpp>

namespace UI {

class RectTransform;

// A vertical scroll bar: a handle inside a track (the handle's parent). The
// handle's length is `size` (0..1 of the track, never below `minHandleSize`)
// and its place `value`: 1 at the top, 0 at the bottom, as a scroll rect's
// vertical normalised position. Dragging the handle, or a press on the track
// beside it, changes the value and reports it.
class Scrollbar : public Engine::ComponentT<Scrollbar>,
                  public IPointerDownHandler,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<Scrollbar> aTable);

    Scrollbar() = default;
    // Copied by its property table (Instantiate).
    Scrollbar(const Scrollbar&) = delete;

    RectTransform* GetHandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* aRect);
    float GetValue() const { return _value; }
    // Clamped to 0..1; reports a change.
    void SetValue(float aValue);
    void SetValueWithoutNotify(float aValue);
    float GetSize() const { return _size; }
    void SetSize(float aSize);
    float GetMinHandleSize() const { return _minHandleSize; }
    void SetMinHandleSize(float aSize);
    Engine::Event<float>& GetOnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& aData) override;
    void OnInitializePotentialDrag(PointerEventData& aData) override;
    void OnBeginDrag(PointerEventData& aData) override;
    void OnDrag(PointerEventData& aData) override;

private:
    void Set(float aValue, bool aNotify);
    void UpdateVisuals();
    RectTransform* GetTrack() const;
    float EffectiveSize() const;
    // The value that puts the handle's centre at aLocalY of the track, less
    // the grab offset.
    float ValueAt(float aLocalY) const;
    bool LocalPoint(const PointerEventData& aData, glm::vec2& aLocal) const;

    Engine::Ref<RectTransform> _handleRect;
    float _value = 1.0f;
    float _size = 1.0f;
    float _minHandleSize = 0.05f;
    float _grabOffset = 0.0f;
    Engine::Event<float> _onValueChanged;
};

} // namespace UI
