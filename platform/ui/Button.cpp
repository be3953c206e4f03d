#include "platform/ui/Button.h"

namespace UI {

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& aData)
{
    if (aData.button != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

} // namespace UI
