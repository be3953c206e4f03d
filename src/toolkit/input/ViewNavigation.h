#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "platform/input/KeyCode.h"

#include <vector>

namespace UI {
class Selectable;
}

// Moves the UI selection through a fixed list of elements when one of the
// configured keys is pressed (keyboard use of kiosk builds).
class ViewNavigation : public Engine::ComponentT<ViewNavigation> {
public:
    static void DescribeProperties(Engine::PropertyTable<ViewNavigation> aTable);
    ViewNavigation() = default;
    ViewNavigation(const ViewNavigation&) = default;

    std::vector<Input::KeyCode> KeyCodes;
    std::vector<Engine::Ref<UI::Selectable>> SelectableItems;
    int currentIndex = 0;

    void NextItem();
    void PreviousItem();
    // Selects the element at currentIndex after wrapping it into range.
    void SetItem();

    void Start() override;
    void Update() override;

private:
    bool IsConfigured() const { return !KeyCodes.empty() && !SelectableItems.empty(); }
};
