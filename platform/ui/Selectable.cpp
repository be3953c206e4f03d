/*
 * Reduces the interactable flag, the canvas groups above and the pointer and selection events to a
 * single state, and shows that state on the target graphic. Event handlers and setters change a
 * flag and then call RefreshState, which works out the state and calls DoStateTransition when it
 * differs from the one last shown. Setters that change the look itself clear _stateApplied first,
 * because the state may be the same while its appearance is not. The functions at the end read and
 * write the colours and sprites as JSON for the property table.
 */
#include "platform/ui/Selectable.h"
#include "platform/render/Sprite.h"
#include "platform/content/TemplateReferences.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace UI {

bool Selectable::IsInteractable() const
{
    // Both must agree: a true flag here still gives false while the canvas groups above forbid
    // interaction.
    return _interactable && CanvasGroup::IsInteractableAt(GetGameObject());
}

void Selectable::SetInteractable(bool aInteractable)
{
    if (_interactable == aInteractable) {
        return;
    }
    _interactable = aInteractable;
    if (!aInteractable) {
        // The selection is given up only if this object holds it; another object's selection stays
        // untouched.
        if (EventSystem* system = EventSystem::GetCurrent();
            system && system->GetCurrentSelectedGameObject() == GetGameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    RefreshState();
}

void Selectable::SetTransition(Transition aTransition)
{
    _transition = aTransition;
    // Without this, RefreshState would find the state unchanged and leave the old look in place
    // until the next state change.
    _stateApplied = false;
    RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* aGraphic)
{
    _targetGraphic = Engine::Ref<Graphic>(aGraphic);
    _stateApplied = false;
    RefreshState();
}

void Selectable::SetColors(const ColorBlock& aColors)
{
    _colors = aColors;
    _stateApplied = false;
    RefreshState();
}

void Selectable::SetSpriteState(const SpriteState& aState)
{
    _spriteState = aState;
    _stateApplied = false;
    RefreshState();
}

Selectable::SelectionState Selectable::GetCurrentSelectionState() const
{
    // The order of the tests is the precedence. A widget that is selected and hovered shows
    // Selected, and one that is pressed while not interactable shows Disabled.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // The pointer need not be inside: dragging off with the button held keeps the pressed look,
    // whereas IsPressed turns false.
    if (_pointerDown) {
        return SelectionState::Pressed;
    }
    if (_hasSelection) {
        return SelectionState::Selected;
    }
    if (_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::Select()
{
    if (EventSystem* system = EventSystem::GetCurrent()) {
        system->SetSelectedGameObject(GetGameObject());
    }
}

void Selectable::Awake()
{
    // A target assigned beforehand wins; otherwise a graphic on the same object serves.
    if (!_targetGraphic.IsSet()) {
        _targetGraphic = Engine::Ref<Graphic>(GetComponent<Graphic>());
    }
}

void Selectable::OnEnable()
{
    _stateApplied = false;
    RefreshState();
}

void Selectable::OnDisable()
{
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    // Called directly, since RefreshState could settle on Disabled instead of Normal. The
    // remembered state is not updated by this call, so _stateApplied is cleared after it to keep a
    // later refresh from trusting it.
    DoStateTransition(SelectionState::Normal);
    _stateApplied = false;
}

void Selectable::Update()
{
    // Canvas groups above may change their flag at any time.
    if (IsInteractable() != _lastInteractable) {
        RefreshState();
    }
}

void Selectable::RefreshState()
{
    // Recorded before the early return, or Update could see the same difference again in every
    // frame.
    _lastInteractable = IsInteractable();
    const SelectionState state = GetCurrentSelectionState();
    if (_stateApplied && state == _lastState) {
        return;
    }
    // Stored before the virtual call, so an override that ends up in RefreshState with the same
    // state returns at once instead of recursing.
    _lastState = state;
    _stateApplied = true;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState aState)
{
    Graphic* target = _targetGraphic.Get();
    if (!target) {
        return;
    }
    if (_transition == Transition::ColorTint) {
        Render::Color color = _colors.normalColor;
        switch (aState) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            color = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            color = _colors.pressedColor;
            break;
        case SelectionState::Selected:
            color = _colors.selectedColor;
            break;
        case SelectionState::Disabled:
            color = _colors.disabledColor;
            break;
        }
        target->SetTintColor(color * _colors.colorMultiplier);
    } else if (_transition == Transition::SpriteSwap) {
        // Only an Image can take a replacement sprite; with another kind of graphic the swap does
        // nothing.
        auto* image = dynamic_cast<Image*>(target);
        if (!image) {
            return;
        }
        // Stays null for Normal, and also for a state whose sprite is not set.
        std::shared_ptr<Render::Sprite> sprite;
        switch (aState) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            sprite = _spriteState.highlightedSprite;
            break;
        case SelectionState::Pressed:
            sprite = _spriteState.pressedSprite;
            break;
        case SelectionState::Selected:
            sprite = _spriteState.selectedSprite;
            break;
        case SelectionState::Disabled:
            sprite = _spriteState.disabledSprite;
            break;
        }
        image->SetOverrideSprite(sprite);
    } else {
        // With no transition the tint is set to white, replacing a state colour left over from
        // ColorTint.
        target->SetTintColor(Render::Color(1.0f));
    }
}

void Selectable::OnPointerDown(PointerEventData& aData)
{
    if (aData.button != PointerEventData::InputButton::Left) {
        return;
    }
    // Selecting needs an interactable, navigable widget, but the press is recorded regardless. If
    // the widget becomes interactable while the button is still held, it then shows Pressed.
    if (IsInteractable() && _navigable) {
        Select();
    }
    _pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& aData)
{
    if (aData.button != PointerEventData::InputButton::Left) {
        return;
    }
    _pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    _pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    _pointerInside = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&)
{
    // This flag follows the selection callbacks, not the Select call itself, which merely asks the
    // event system.
    _hasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&)
{
    _hasSelection = false;
    RefreshState();
}

namespace {

constexpr std::pair<const char*, Selectable::Transition> kTransitionNames[] = {
    {"None", Selectable::Transition::None},
    {"ColorTint", Selectable::Transition::ColorTint},
    {"SpriteSwap", Selectable::Transition::SpriteSwap}};

// Works on a copy of the current colours and hands it over at the end, so a bad entry leaves the
// widget unchanged and an absent key keeps its present colour. On failure aProblem holds a phrase
// for the caller to put after a subject.
bool ReadColors(Selectable& aSelectable, const nlohmann::json& aJson, std::string& aProblem)
{
    if (!aJson.is_object()) {
        aProblem = "is not an object of colours";
        return false;
    }
    ColorBlock block = aSelectable.GetColors();
    for (auto [key, color] :
         {std::pair{"normalColor", &block.normalColor}, std::pair{"highlightedColor", &block.highlightedColor},
          std::pair{"pressedColor", &block.pressedColor}, std::pair{"selectedColor", &block.selectedColor},
          std::pair{"disabledColor", &block.disabledColor}}) {
        if (aJson.contains(key) && !Engine::PropertyValue<Render::Color>::Read(aJson[key], *color, aProblem)) {
            // Wraps the reader's own phrase: "is wrong" for pressedColor would become: has
            // "pressedColor" that is wrong.
            aProblem = std::string("has \"") + key + "\" that " + aProblem;
            return false;
        }
    }
    if (aJson.contains("colorMultiplier") &&
        !Engine::PropertyValue<float>::Read(aJson["colorMultiplier"], block.colorMultiplier, aProblem)) {
        aProblem = "has \"colorMultiplier\" that " + aProblem;
        return false;
    }
    // Goes through the setter so that the new colours are shown even though the state has not
    // changed.
    aSelectable.SetColors(block);
    return true;
}

// Writes the complete block, defaults included, under the keys that ReadColors accepts.
void WriteColors(const Selectable& aSelectable, nlohmann::json& aJson)
{
    using V = Engine::PropertyValue<Render::Color>;
    const ColorBlock& colors = aSelectable.GetColors();
    aJson["colors"] = {
        {"normalColor", V::Write(colors.normalColor)},     {"highlightedColor", V::Write(colors.highlightedColor)},
        {"pressedColor", V::Write(colors.pressedColor)},   {"selectedColor", V::Write(colors.selectedColor)},
        {"disabledColor", V::Write(colors.disabledColor)}, {"colorMultiplier", colors.colorMultiplier}};
}

// The sprites are assets of the document: {"pressedSprite": {"asset": name}, ...}.
bool ReadSpriteState(Selectable& aSelectable, const nlohmann::json& aJson, std::string& aProblem)
{
    if (!aJson.is_object()) {
        aProblem = "is not an object of sprites";
        return false;
    }
    // Starts from the current sprites and is stored only after every key has passed, so a failure
    // halfway changes nothing.
    SpriteState state = aSelectable.GetSpriteState();
    for (auto [key, sprite] :
         {std::pair{"highlightedSprite", &state.highlightedSprite}, std::pair{"pressedSprite", &state.pressedSprite},
          std::pair{"selectedSprite", &state.selectedSprite}, std::pair{"disabledSprite", &state.disabledSprite}}) {
        if (!aJson.contains(key)) {
            continue;
        }
        const nlohmann::json& value = aJson[key];
        // An absent key keeps the current sprite, while an explicit null clears it; other values
        // must be asset references.
        if (!value.is_null() && !Engine::TemplateReferences::IsAssetReference(value)) {
            aProblem = std::string("has \"") + key + "\" that is not an asset reference {\"asset\": name}";
            return false;
        }
        *sprite = value.is_null() ? nullptr : Engine::TemplateReferences::GetAsset<Render::Sprite>(value);
    }
    aSelectable.SetSpriteState(state);
    return true;
}

} // namespace

void Selectable::DescribeProperties(Engine::PropertyTable<Selectable> aTable)
{
    aTable.Field("interactable", &Selectable::GetInteractableFlag, &Selectable::SetInteractable)
        .Enum("transition", &Selectable::GetTransition, &Selectable::SetTransition, kTransitionNames)
        .Reference("targetGraphic", &Selectable::_targetGraphic, &Selectable::SetTargetGraphic)
        .Custom("colors", &Selectable::_colors, &ReadColors, &WriteColors)
        .Custom("spriteState", &Selectable::_spriteState, &ReadSpriteState)
        .Field("navigable", &Selectable::GetNavigable, &Selectable::SetNavigable);
}

} // namespace UI
