#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>

namespace ReviewTool {

class AppStateVO;

// Maps the notifications of the state ladder to the state each asks for,
// whatever the current state; a name it does not map changes nothing.
class SetApplicationStateCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

    // The state a notification asks for; null for none.
    static std::shared_ptr<AppStateVO> MapToState(const Mvc::Notification& aNotification);

protected:
    void SetApplicationState(const std::shared_ptr<AppStateVO>& aState);
};

} // namespace ReviewTool
