/*
 * Keeps the switch's cursor as wide as the active label plus a margin: a new label string or state
 * updates the target width, and BeforeStep applies it to the cursor.
 */
#include "src/shared/widgets/KeyFeaturesToggleButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "src/shared/widgets/WidgetUtility.h"

void KeyFeaturesToggleButtonBehavior::SetLeftSideString(const std::string& aValue, Engine::GameObject* aLeftSideLabel)
{
    ToggleButtonBehavior::SetLeftSideString(aValue, aLeftSideLabel);
    UpdateCursorSize();
}

void KeyFeaturesToggleButtonBehavior::SetRightSideString(const std::string& aValue, Engine::GameObject* aRightSideLabel)
{
    ToggleButtonBehavior::SetRightSideString(aValue, aRightSideLabel);
    UpdateCursorSize();
}

void KeyFeaturesToggleButtonBehavior::UpdateCursorSize()
{
    Engine::GameObject* active = _state == TOGGLE_STATE_ON ? _rightSideLabel.Get() : _leftSideLabel.Get();
    Engine::GameObject* cursor = _cursor.Get();
    if (!active || !cursor) {
        return;
    }
    const float scale = cursor->GetTransform()->GetLocalScale().x;
    // A zero scale cannot be divided by, so the previous target stays.
    if (scale == 0.0f) {
        return;
    }
    // Dividing cancels the cursor's own scale: a label 100 wide at scale 0.5 gives (100 + 40) /
    // 0.5 = 280.
    _targetXSize = (WidgetUtility::GetWidth(active) + CURSOR_MARGIN) / scale;
}

void KeyFeaturesToggleButtonBehavior::BeforeStep()
{
    if (_targetXSize == 100.0f) {
        UpdateCursorSize();
    }
    WidgetUtility::SetWidth(_cursor.Get(), _targetXSize);
}
