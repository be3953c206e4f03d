#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace UI {

// A selectable that raises onClick when it is clicked while interactable.
class Button : public Engine::ComponentT<Button, Selectable>, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button& aOther) : Engine::ComponentT<Button, Selectable>(aOther) {}

    Engine::Event<>& GetOnClick() { return _onClick; }
    // A click as the event system delivers it (also for tests and key presses).
    void Press();

    void OnPointerClick(PointerEventData& aData) override;

private:
    Engine::Event<> _onClick;
};

} // namespace UI
