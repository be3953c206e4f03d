#pragma once

#include "platform/mvc/Command.h"
#include "src/shell/model/MenuState.h"

// The one writer of the menu state: hands the requested value to the state
// proxy, when it is registered.
class SetMenuStateCommand : public Mvc::Command<MenuState> {
public:
    void Execute(const MenuState& aState) override;
};
