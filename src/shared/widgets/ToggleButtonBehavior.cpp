/*
 * Drives a two-state switch whose cursor and label colours follow _state. Awake finds the children
 * and snaps to the current state; after that SetState sets the targets and Update moves the cursor
 * and colours a step closer on each call. A tap goes through Tap, which changes the state and
 * raises OnToggled, while SetState and SetStateProperty raise nothing. Cursor and both labels have
 * to exist for SetState or Update to do anything, which HasParts checks.
 */
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <algorithm>

namespace {

// Clamping aT keeps the result between the two colours, even for a ToggleSpeed above 1.
Render::Color Lerp(const Render::Color& aFrom, const Render::Color& aTo, float aT)
{
    const float t = std::clamp(aT, 0.0f, 1.0f);
    return aFrom + (aTo - aFrom) * t;
}

// Equal anchor and pivot keep the cursor inside its area: at 0 its left edge lies on the area's
// left edge, at 0.5 it is centred, at 1 its right edge lies on the right edge.
void Place(UI::RectTransform& aCursor, float aAnchorX, float aPivotX)
{
    aCursor.SetAnchors(glm::vec2(aAnchorX, 0.5f), glm::vec2(aAnchorX, 0.5f));
    aCursor.SetAnchoredPosition(glm::vec2(0.0f));
    aCursor.SetPivot(glm::vec2(aPivotX, 0.5f));
}

} // namespace

void ToggleButtonBehavior::Awake()
{
    Engine::GameObject* self = GetGameObject();
    _inputButton = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(self, "InputAreaButton"));
    if (auto* button = _inputButton ? _inputButton->GetComponent<UI::Button>() : nullptr) {
        Engine::Ref<ToggleButtonBehavior> owner(this);
        button->GetOnClick().AddListener([owner] {
            if (ToggleButtonBehavior* toggle = owner.Get()) {
                toggle->Tap();
            }
        });
    }
    _leftSideLabel = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(self, "LeftSideLabel"));
    _rightSideLabel = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(self, "RightSideLabel"));
    _leftSideLabelCmp = Engine::Ref<UI::Text>(_leftSideLabel ? _leftSideLabel->GetComponent<UI::Text>() : nullptr);
    _rightSideLabelCmp = Engine::Ref<UI::Text>(_rightSideLabel ? _rightSideLabel->GetComponent<UI::Text>() : nullptr);
    if (_leftSideLabelCmp) {
        _leftSideString = _leftSideLabelCmp->GetText();
    }
    if (_rightSideLabelCmp) {
        _rightSideString = _rightSideLabelCmp->GetText();
    }
    _cursor = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(self, "CursorArea/Cursor"));
    // Placed last because SetState needs the cursor and labels found above; the immediate form
    // avoids a slide on start.
    SetState(_state, true);
}

bool ToggleButtonBehavior::HasParts() const
{
    return _cursor && _leftSideLabelCmp && _rightSideLabelCmp;
}

void ToggleButtonBehavior::SetStateProperty(std::uint32_t aState)
{
    // Stored here as well because SetState returns early while the parts are missing; Awake then
    // applies the stored state.
    _state = aState;
    SetState(aState);
}

void ToggleButtonBehavior::SetLeftSideString(const std::string& aValue, Engine::GameObject* aLeftSideLabel)
{
    _leftSideString = aValue;
    if (auto* text = aLeftSideLabel ? aLeftSideLabel->GetComponent<UI::Text>() : nullptr) {
        text->SetText(aValue);
    }
}

void ToggleButtonBehavior::SetRightSideString(const std::string& aValue, Engine::GameObject* aRightSideLabel)
{
    _rightSideString = aValue;
    if (auto* text = aRightSideLabel ? aRightSideLabel->GetComponent<UI::Text>() : nullptr) {
        text->SetText(aValue);
    }
}

void ToggleButtonBehavior::SetState(std::uint32_t aNewState, bool aImmediately)
{
    if (!HasParts()) {
        return;
    }
    _state = aNewState;
    // A value other than TOGGLE_STATE_ON counts as off and sends the cursor to the left.
    const float x = aNewState == TOGGLE_STATE_ON ? 1.0f : 0.0f;
    _targetXAnchor = x;
    _targetXPivot = x;
    if (aImmediately) {
        if (UI::RectTransform* cursor = WidgetUtility::RectOf(_cursor.Get())) {
            Place(*cursor, x, x);
        }
        const bool off = aNewState != TOGGLE_STATE_ON;
        // OnLabelColor belongs to the label under the cursor, not to the on state: when off, the
        // cursor is at the left, so the left label gets it.
        _leftSideLabelCmp->SetColor(off ? OnLabelColor : OffLabelColor);
        _rightSideLabelCmp->SetColor(off ? OffLabelColor : OnLabelColor);
    }
    // Runs after the targets and any snap are set, so an override sees the new state and can
    // adjust the cursor.
    OnStateSet();
}

void ToggleButtonBehavior::Update()
{
    if (!HasParts()) {
        return;
    }
    // Comes before the cursor is read, so changes made by an override enter this step.
    BeforeStep();
    if (UI::RectTransform* cursor = WidgetUtility::RectOf(_cursor.Get())) {
        // Linear steps: at a ToggleSpeed of 0.1 the way from 0 to 1 takes about ten calls. The
        // minimum anchor is enough, as Place sets both anchors alike.
        const float anchor = WidgetUtility::MoveTowards(cursor->GetAnchorMin().x, _targetXAnchor, ToggleSpeed);
        const float pivot = WidgetUtility::MoveTowards(cursor->GetPivot().x, _targetXPivot, ToggleSpeed);
        Place(*cursor, anchor, pivot);
    }
    const bool on = _state == TOGGLE_STATE_ON;
    // Starts from the current colour, so each call covers a share of what is left: at 0.1 a
    // channel going from 0 to 1 reads 0.1, 0.19, 0.271. The colours ease out while the cursor
    // moves evenly.
    _leftSideLabelCmp->SetColor(Lerp(_leftSideLabelCmp->GetColor(), on ? OffLabelColor : OnLabelColor, ToggleSpeed));
    _rightSideLabelCmp->SetColor(Lerp(_rightSideLabelCmp->GetColor(), on ? OnLabelColor : OffLabelColor, ToggleSpeed));
}

void ToggleButtonBehavior::Tap()
{
    const std::uint32_t next = _state != TOGGLE_STATE_ON ? TOGGLE_STATE_ON : TOGGLE_STATE_OFF;
    // Before the event, so listeners find the switch already set to the new state.
    SetState(next);
    OnToggled.Invoke(next);
}

void ToggleButtonBehavior::GetThemeableElements(Engine::GameObject*& aFrame, Engine::GameObject*& aCursor) const
{
    aFrame = GetGameObject();
    aCursor = _cursor.Get();
}

void ToggleButtonBehavior::DescribeProperties(Engine::PropertyTable<ToggleButtonBehavior> aTable)
{
    aTable.Field("ToggleSpeed", &ToggleButtonBehavior::ToggleSpeed)
        .Field("OffLabelColor", &ToggleButtonBehavior::OffLabelColor)
        .Field("OnLabelColor", &ToggleButtonBehavior::OnLabelColor);
}
