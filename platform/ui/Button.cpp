/*
 * Raises the click event for a left click or a direct Press call, provided the button is active,
 * enabled and interactable.
 */
#include "platform/ui/Button.h"
#include "platform/engine/PropertyTable.h"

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
    // Each listener captures its own copy of the call, so changing _persistentOnClick after Awake
    // does not alter what a click runs.
    for (const PersistentCall& call : _persistentOnClick) {
        _onClick.AddListener([call] { TemplateMethods::Invoke(call); });
    }
}

void Button::OnPointerClick(PointerEventData& aData)
{
    // The mouse button is checked here and not in Press, which callers without pointer data can
    // use.
    if (aData.button != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

void Button::DescribeProperties(Engine::PropertyTable<Button> aTable)
{
    Selectable::DescribeProperties(aTable);
    aTable.Custom(
        "onClick", &Button::_persistentOnClick,
        [](Button& aButton, const nlohmann::json& aJson, std::string& aProblem) {
            return TemplateMethods::Read(aJson, aButton._persistentOnClick, aProblem);
        },
        {},
        [](Button& aButton, const Engine::ObjectMap& aMap) {
            TemplateMethods::Remap(aButton._persistentOnClick, aMap);
        });
}

} // namespace UI
