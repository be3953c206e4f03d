/*
 * Declares a radio button group that keeps its buttons in a list filled by Awake and its selection
 * as an index into that list. Before Awake the list is empty, so GetButtonCount gives 0 and
 * GetButton gives null.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <memory>
#include <string>
#include <vector>

namespace UI {
class Button;
class Text;
} // namespace UI
// A shared_ptr member accepts an incomplete type, so the header does not need the theme's
// definition.
class RadioGroupThemeVO;

// Radio buttons found as the children "RadioButton_0", "RadioButton_1", ...;
// with CanHaveNoSelection a tap on the selected button clears the selection.
class RadioButtonGroupBehavior : public Engine::ComponentT<RadioButtonGroupBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<RadioButtonGroupBehavior> aTable);
    // The parts of one button, looked up by child name; a part that was not found is null, so
    // check before use.
    struct RADIO_BUTTON {
        Engine::Ref<Engine::GameObject> gameObject;
        Engine::Ref<Engine::GameObject> activeImage;
        Engine::Ref<Engine::GameObject> inactiveImage;
        Engine::Ref<UI::Text> label;
        Engine::Ref<UI::Button> buttonCmp;
    };

    // (fromIndex, toIndex)
    FreshOnCopy<Engine::Event<int, int>> OnSelectionChanged;
    // Also decides the start: Awake selects nothing when true and button 0 when false.
    bool CanHaveNoSelection = true;
    bool HideInactiveImage = true;

    int GetSelected() const { return _selected; }
    // Pass -1 to clear the selection. Setting the current index again raises no event.
    void SetSelected(int aIndex);
    int GetButtonCount() const { return static_cast<int>(_buttons.size()); }

    void SetLabels(const std::vector<std::string>& aLabels);
    void ApplyTheme();
    void SetButtonVisible(int aIndex, bool aShow);
    // Spreads the active buttons evenly over the group's width.
    void SetButtonEvenSpacing();
    void SetInteractable(bool aInteractable);
    Engine::GameObject* GetButton(int aIndex) const;

    void Awake() override;

private:
    void Tap(int aIndex);
    void UpdateButtonStates();
    void ApplyLabels();

    // Kept so that texts set before Awake can be applied once the buttons are known.
    std::vector<std::string> _labelData;
    int _selected = -1;
    FreshOnCopy<std::vector<RADIO_BUTTON>> _buttons;
    std::shared_ptr<RadioGroupThemeVO> _theme;
};
