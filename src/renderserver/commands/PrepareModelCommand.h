#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Server {

// The render server has no models of its own to register.
class PrepareModelCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Server
