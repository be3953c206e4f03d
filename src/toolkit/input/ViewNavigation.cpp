/*
 * Steps the UI selection through a list, either on a configured key or through NextItem and
 * PreviousItem. Both routes move currentIndex first and leave the wrapping to SetItem, which also
 * does the selecting. Start selects the initial element.
 */
#include "src/toolkit/input/ViewNavigation.h"
#include "platform/engine/PropertyTable.h"

#include "platform/input/InputState.h"
#include "platform/ui/Selectable.h"

void ViewNavigation::Start()
{
    if (IsConfigured()) {
        SetItem();
    }
}

void ViewNavigation::Update()
{
    if (!IsConfigured()) {
        return;
    }
    for (Input::KeyCode key : KeyCodes) {
        if (Input::InputState::GetKeyDown(key)) {
            ++currentIndex;
            SetItem();
            // One step per frame at most, even if several configured keys go down together.
            return;
        }
    }
}

void ViewNavigation::NextItem()
{
    ++currentIndex;
    SetItem();
}

void ViewNavigation::PreviousItem()
{
    --currentIndex;
    SetItem();
}

void ViewNavigation::SetItem()
{
    if (SelectableItems.empty()) {
        return;
    }
    const int count = static_cast<int>(SelectableItems.size());
    // The wrapped index is stored back: with three items, 2 + 1 = 3 becomes 0, and 0 - 1 = -1
    // becomes 2.
    if (currentIndex >= count) {
        currentIndex = 0;
    }
    if (currentIndex < 0) {
        currentIndex = count - 1;
    }
    if (UI::Selectable* item = SelectableItems[static_cast<std::size_t>(currentIndex)].Get()) {
        item->Select();
    }
}

void ViewNavigation::DescribeProperties(Engine::PropertyTable<ViewNavigation> aTable)
{
    aTable.Field("KeyCodes", &ViewNavigation::KeyCodes);
}
