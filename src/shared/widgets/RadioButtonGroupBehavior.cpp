/*
 * Runs a group of radio buttons in which at most one index is selected, -1 standing for none.
 * Awake collects the numbered children and hooks their clicks to Tap, which turns a click into a
 * new index for SetSelected. SetSelected stores the index, redraws through UpdateButtonStates and
 * then raises OnSelectionChanged. Labels and theme are stored in the group, so that they can be
 * applied to the buttons separately from being set. Layout and visibility are separate calls that
 * leave the selection alone.
 */
#include "src/shared/widgets/RadioButtonGroupBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include <algorithm>
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/themes/RadioGroupThemeVO.h"
#include "src/shared/themes/RadioGroupThemer.h"
#include "src/shared/widgets/WidgetUtility.h"

void RadioButtonGroupBehavior::Awake()
{
    _buttons.clear();
    // The search ends at the first missing number: with RadioButton_0, RadioButton_1 and
    // RadioButton_3 the group has two buttons.
    for (int index = 0;; ++index) {
        Engine::GameObject* object = WidgetUtility::FindChild(GetGameObject(), "RadioButton_" + std::to_string(index));
        if (!object) {
            break;
        }
        RADIO_BUTTON button;
        button.gameObject = Engine::Ref<Engine::GameObject>(object);
        button.activeImage = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(object, "ActiveImage"));
        button.inactiveImage = Engine::Ref<Engine::GameObject>(WidgetUtility::FindChild(object, "InactiveImage"));
        button.label = Engine::Ref<UI::Text>(WidgetUtility::FindChildComponent<UI::Text>(object, "Label"));
        button.buttonCmp =
            Engine::Ref<UI::Button>(WidgetUtility::FindChildComponent<UI::Button>(object, "InputButton"));
        if (UI::Button* input = button.buttonCmp.Get()) {
            // The listener holds a Ref and checks it at each click instead of relying on a bare
            // this. The index is captured by value, so each button keeps its own number.
            Engine::Ref<RadioButtonGroupBehavior> self(this);
            input->GetOnClick().AddListener([self, index] {
                if (RadioButtonGroupBehavior* group = self.Get()) {
                    group->Tap(index);
                }
            });
        }
        _buttons.push_back(button);
    }
    // Set directly and not through SetSelected, so the initial selection raises no event.
    _selected = CanHaveNoSelection ? -1 : 0;
    UpdateButtonStates();
    // Labels given before the buttons were collected reached none of them; this applies them now.
    if (!_labelData.empty()) {
        ApplyLabels();
    }
}

// With CanHaveNoSelection, a tap on selected button 2 passes on -1 and listeners get (2, -1).
// Without it the same tap reaches SetSelected as 2, which ignores it as no change.
void RadioButtonGroupBehavior::Tap(int aIndex)
{
    if (CanHaveNoSelection && aIndex == _selected) {
        aIndex = -1;
    }
    SetSelected(aIndex);
}

void RadioButtonGroupBehavior::SetSelected(int aIndex)
{
    if (aIndex == _selected) {
        return;
    }
    const int previous = _selected;
    _selected = aIndex;
    // State and images are updated before the event, so a listener calling GetSelected already
    // sees the new index.
    UpdateButtonStates();
    OnSelectionChanged.Invoke(previous, _selected);
}

// Derives the look of the whole group from _selected; at -1 no index matches and the buttons show
// as inactive. A button lacking either image is skipped, label colour included.
void RadioButtonGroupBehavior::UpdateButtonStates()
{
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        const RADIO_BUTTON& button = _buttons[static_cast<std::size_t>(i)];
        Engine::GameObject* active = button.activeImage.Get();
        Engine::GameObject* inactive = button.inactiveImage.Get();
        if (!active || !inactive) {
            continue;
        }
        const bool selected = i == _selected;
        active->SetActive(selected);
        // Without HideInactiveImage the inactive image stays on for the selected button as well,
        // together with the active one.
        inactive->SetActive(HideInactiveImage ? !selected : true);
        UI::Text* label = button.label.Get();
        if (_theme && label && _theme->labelTheme && _theme->labelTheme->colorTheme) {
            const ColorThemeVO& colors = *_theme->labelTheme->colorTheme;
            label->SetColor(selected ? colors.invertColor : colors.color);
        }
    }
}

void RadioButtonGroupBehavior::SetLabels(const std::vector<std::string>& aLabels)
{
    _labelData = aLabels;
    ApplyLabels();
}

void RadioButtonGroupBehavior::ApplyLabels()
{
    // The shorter list decides: three texts for two buttons set two labels, and one text for two
    // buttons leaves the second label as it was.
    const std::size_t count = std::min(_labelData.size(), _buttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (UI::Text* label = _buttons[i].label.Get()) {
            label->SetText(_labelData[i]);
        }
    }
}

void RadioButtonGroupBehavior::ApplyTheme()
{
    if (auto* themer = GetComponent<RadioGroupThemer>()) {
        // The cast gives null for a theme of another type, and UpdateButtonStates then leaves
        // label colours alone. A new theme reaches the labels the next time that method runs.
        _theme = std::dynamic_pointer_cast<RadioGroupThemeVO>(themer->ApplyTheme());
    }
}

// An index out of range is ignored, as GetButton then returns null. The remaining buttons keep
// their places until SetButtonEvenSpacing is called.
void RadioButtonGroupBehavior::SetButtonVisible(int aIndex, bool aShow)
{
    WidgetUtility::SetActive(GetButton(aIndex), aShow);
}

void RadioButtonGroupBehavior::SetButtonEvenSpacing()
{
    int active = 0;
    for (const RADIO_BUTTON& button : _buttons) {
        if (button.gameObject && button.gameObject->IsActiveSelf()) {
            ++active;
        }
    }
    // With three active buttons each gets a third of the width: 0 to 1/3, 1/3 to 2/3, 2/3 to 1.
    // The fallback avoids a division by zero when none is active.
    const float width = active > 0 ? 1.0f / static_cast<float>(active) : 1.0f;
    int k = 0;
    for (const RADIO_BUTTON& button : _buttons) {
        Engine::GameObject* object = button.gameObject.Get();
        if (!object || !object->IsActiveSelf()) {
            continue;
        }
        if (UI::RectTransform* rect = WidgetUtility::RectOf(object)) {
            rect->SetAnchors(glm::vec2(static_cast<float>(k) * width, 0.0f),
                             glm::vec2(static_cast<float>(k + 1) * width, 1.0f));
        }
        // Counts active buttons, not list indices, so a hidden one leaves no gap: if button 1 of
        // three is hidden, button 2 takes the slot from 0.5 to 1.
        ++k;
    }
}

// Dims the images and label to half opacity and blocks input on the buttons; SetSelected still
// works from code.
void RadioButtonGroupBehavior::SetInteractable(bool aInteractable)
{
    const float alpha = aInteractable ? 1.0f : 0.5f;
    for (const RADIO_BUTTON& button : _buttons) {
        for (Engine::GameObject* image : {button.activeImage.Get(), button.inactiveImage.Get()}) {
            WidgetUtility::SetAlpha(image ? image->GetComponent<UI::Graphic>() : nullptr, alpha);
        }
        WidgetUtility::SetAlpha(button.label.Get(), alpha);
        if (UI::Button* input = button.buttonCmp.Get()) {
            input->SetInteractable(aInteractable);
        }
    }
}

Engine::GameObject* RadioButtonGroupBehavior::GetButton(int aIndex) const
{
    if (aIndex < 0 || aIndex >= static_cast<int>(_buttons.size())) {
        return nullptr;
    }
    return _buttons[static_cast<std::size_t>(aIndex)].gameObject.Get();
}

void RadioButtonGroupBehavior::DescribeProperties(Engine::PropertyTable<RadioButtonGroupBehavior> aTable)
{
    aTable.Field("CanHaveNoSelection", &RadioButtonGroupBehavior::CanHaveNoSelection)
        .Field("HideInactiveImage", &RadioButtonGroupBehavior::HideInactiveImage);
}
