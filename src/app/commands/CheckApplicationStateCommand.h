#pragma once

#include "platform/mvc/Command.h"

#include <memory>

namespace Bikeloft {

class AppStateVO;

// Starts the next loading step for each new start-up state and, at "Start",
// moves the app into the world map. Registered before any view mediator, so it
// hears every state announcement first.
class CheckApplicationStateCommand : public Mvc::Command<std::shared_ptr<AppStateVO>> {
public:
    void Execute(const std::shared_ptr<AppStateVO>& aState) override;
};

} // namespace Bikeloft
