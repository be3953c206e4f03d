#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/EventInterfaces.h"

#include <memory>

namespace Render {
class Sprite;
}

namespace UI {

class Graphic;

// Colours of the states of a selectable, multiplied into its target graphic.
struct ColorBlock {
    Render::Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Render::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Render::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Render::Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Render::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
};

// Sprites an image target shows in the states other than normal.
struct SpriteState {
    std::shared_ptr<Render::Sprite> highlightedSprite;
    std::shared_ptr<Render::Sprite> pressedSprite;
    std::shared_ptr<Render::Sprite> selectedSprite;
    std::shared_ptr<Render::Sprite> disabledSprite;
};

// Base of the interactive widgets: the interactable flag (combined with the
// canvas groups above), the pointer and selection states, and their
// transition on the target graphic (colour tint or sprite swap).
class Selectable : public Engine::MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<Selectable> aTable);
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    ~Selectable() override = default;

    bool IsInteractable() const;
    bool GetInteractableFlag() const { return _interactable; }
    void SetInteractable(bool aInteractable);

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition aTransition);
    Graphic* GetTargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* aGraphic);
    const ColorBlock& GetColors() const { return _colors; }
    void SetColors(const ColorBlock& aColors);
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& aState);
    // Whether clicking selects it in the event system.
    bool GetNavigable() const { return _navigable; }
    void SetNavigable(bool aNavigable) { _navigable = aNavigable; }

    SelectionState GetCurrentSelectionState() const;
    bool IsPressed() const { return _pointerDown && _pointerInside; }
    bool IsPointerInside() const { return _pointerInside; }

    // Makes it the event system's selected object.
    virtual void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& aData) override;
    void OnPointerUp(PointerEventData& aData) override;
    void OnPointerEnter(PointerEventData& aData) override;
    void OnPointerExit(PointerEventData& aData) override;
    void OnSelect(BaseEventData& aData) override;
    void OnDeselect(BaseEventData& aData) override;

protected:
    Selectable() = default;
    // Copied by its property table (Instantiate).
    Selectable(const Selectable&) = delete;

    // Applies the state to the target; derived widgets add their own looks.
    virtual void DoStateTransition(SelectionState aState);
    void RefreshState();

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Engine::Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    SpriteState _spriteState;
    bool _navigable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    bool _lastInteractable = true;
    SelectionState _lastState = SelectionState::Normal;
    bool _stateApplied = false;

protected:
    // A copy starts with no state shown: the setters its table copied
    // through have run it once on the copy.
    void CopyState(const Engine::Component& aOriginal) override
    {
        Engine::MonoBehaviour::CopyState(aOriginal);
        _lastInteractable = true;
        _lastState = SelectionState::Normal;
        _stateApplied = false;
    }
};

} // namespace UI
