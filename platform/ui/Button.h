#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TemplateMethods.h"

#include <vector>

namespace UI {

// A selectable that raises onClick when it is clicked while interactable.
class Button : public Engine::ComponentT<Button, Selectable>, public IPointerClickHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<Button> aTable);
    Button() = default;
    // Copied by its property table (Instantiate).
    Button(const Button&) = delete;

    // Code listeners, and the template's calls (added on creation, so
    // RemoveAllListeners removes those too).
    Engine::Event<>& GetOnClick() { return _onClick; }
    void SetPersistentOnClick(std::vector<PersistentCall> aCalls) { _persistentOnClick = std::move(aCalls); }
    // A click as the event system delivers it (also for tests and key presses).
    void Press();

    void OnPointerClick(PointerEventData& aData) override;
    void Awake() override;

private:
    Engine::Event<> _onClick;
    std::vector<PersistentCall> _persistentOnClick;
};

} // namespace UI
