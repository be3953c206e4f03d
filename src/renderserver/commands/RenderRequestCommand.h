#pragma once

#include "platform/mvc/SimpleCommand.h"


// Turns the queue notifications into render request proxy calls.
class RenderRequestCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

