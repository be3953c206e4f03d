#pragma once

#include "platform/mvc/SimpleCommand.h"


// Declares the server ready once every segment scene is loaded and every model bundle cached.
class RenderServerReadyCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

