#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Server {

// Registers the render server's proxies.
class PrepareControllerCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Server
