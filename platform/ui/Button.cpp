#include "platform/ui/Button.h"

namespace UI {

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    _onClick.Invoke();
}

void Button::Awake()
{
    Selectable::Awake();
    for (const PersistentCall& call : _persistentOnClick) {
        _onClick.AddListener([call] { TemplateMethods::Invoke(call); });
    }
}

void Button::RemapReferences(const Engine::ObjectMap& aMap)
{
    Selectable::RemapReferences(aMap);
    TemplateMethods::Remap(_persistentOnClick, aMap);
}

void Button::OnPointerClick(PointerEventData& aData)
{
    if (aData.button != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

} // namespace UI
