#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Server {

// The render server has no views.
class PrepareViewCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Server
