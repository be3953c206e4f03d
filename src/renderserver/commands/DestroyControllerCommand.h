#pragma once

#include "platform/mvc/SimpleCommand.h"


// Removes the render server's proxies when the application ends.
class DestroyControllerCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

