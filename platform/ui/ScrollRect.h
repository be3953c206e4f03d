#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Rect.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/TemplateMethods.h"

#include <vector>

#include <glm/vec2.hpp>

namespace UI {

class RectTransform;
class Scrollbar;

// Moves a content rectangle inside a viewport by dragging and scrolling,
// with inertia after a release and, for elastic movement, a spring back from
// beyond the edges. The normalised position is 0 at the left/bottom end of
// the content and 1 at the right/top.
//
// A vertical scroll rect also follows Page Up / Page Down (one viewport
// height) when it is the one last pressed or wheeled, else the one under the
// mouse, else the first active one to see the key; and it drives an optional
// vertical `Scrollbar` (hidden while the content fits the view).
class ScrollRect : public Engine::ComponentT<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<ScrollRect> aTable);
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // Copied by its property table (Instantiate).
    ScrollRect(const ScrollRect&) = delete;

    RectTransform* GetContent() const { return _content.Get(); }
    void SetContent(RectTransform* aContent);
    // The rectangle the content shows through; the scroll rect's own when unset.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* aViewport);
    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool aOn) { _horizontal = aOn; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool aOn) { _vertical = aOn; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType aType) { _movementType = aType; }
    float GetElasticity() const { return _elasticity; }
    void SetElasticity(float aValue) { _elasticity = aValue; }
    bool GetInertia() const { return _inertia; }
    void SetInertia(bool aOn) { _inertia = aOn; }
    // Part of the velocity left after one second.
    float GetDecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float aRate) { _decelerationRate = aRate; }
    float GetScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float aValue) { _scrollSensitivity = aValue; }
    Scrollbar* GetVerticalScrollbar() const { return _verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* aScrollbar);

    glm::vec2 GetVelocity() const { return _velocity; }
    void SetVelocity(glm::vec2 aVelocity) { _velocity = aVelocity; }
    bool IsDragging() const { return _dragging; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    glm::vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 aPosition);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float aValue);
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float aValue);
    // Moves the content by aPages viewport heights, down the content for a
    // positive count, within its ends; stops any movement.
    void ScrollPages(float aPages);
    // Moves the content the least so that the content's vertical span
    // [aTop, aTop - aHeight] (content units from its top edge, downwards)
    // shows whole in the viewport.
    void RevealVertical(float aTop, float aHeight);

    Engine::Event<glm::vec2>& GetOnValueChanged() { return _onValueChanged; }
    // Drag begin and end for views that track swipes of the list.
    Engine::Event<>& GetOnBeginDrag() { return _onBeginDrag; }
    Engine::Event<>& GetOnEndDrag() { return _onEndDrag; }
    // Calls a template binds to the drag begin and end (added on creation).
    void SetPersistentDragCalls(std::vector<PersistentCall> aBegin, std::vector<PersistentCall> aEnd);

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& aData) override;
    void OnBeginDrag(PointerEventData& aData) override;
    void OnDrag(PointerEventData& aData) override;
    void OnEndDrag(PointerEventData& aData) override;
    void OnScroll(PointerEventData& aData) override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 GetSize() const { return max - min; }
        glm::vec2 GetCenter() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };

    void UpdateBounds();
    Bounds GetContentBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 aDelta) const;
    void SetContentAnchoredPosition(glm::vec2 aPosition);
    void SetNormalizedAxis(float aValue, int aAxis);
    float GetNormalizedAxis(int aAxis) const;
    static float RubberDelta(float aOverStretching, float aViewSize);
    void UpdateScrollbar();
    void HandlePageKeys();
    bool IsKeyTarget() const;

    Engine::Ref<RectTransform> _content;
    Engine::Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 1.0f;

    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    bool _scrolling = false;
    glm::vec2 _pointerStartLocalCursor{0.0f};
    glm::vec2 _contentStartPosition{0.0f};
    Bounds _viewBounds;
    Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    glm::vec2 _prevPosition{0.0f};
    bool _hasPrev = false;
    Engine::Event<glm::vec2> _onValueChanged;
    Engine::Event<> _onBeginDrag;
    Engine::Event<> _onEndDrag;
    std::vector<PersistentCall> _persistentBeginDrag;
    std::vector<PersistentCall> _persistentEndDrag;
    Engine::Ref<Scrollbar> _verticalScrollbar;
    // Only compared: the bar a listener was added to.
    const Scrollbar* _wiredScrollbar = nullptr;
};

} // namespace UI
