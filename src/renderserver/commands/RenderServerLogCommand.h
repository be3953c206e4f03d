#pragma once

#include "platform/mvc/SimpleCommand.h"


// Bound to the server's log notifications; they have no action of their own.
class RenderServerLogCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

