#pragma once

#include "platform/mvc/Command.h"

// Bound to the server's log notifications; they have no action of their own.
class RenderServerLogCommand : public Mvc::Command<> {
public:
    void Execute() override;
};
