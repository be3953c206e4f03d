#pragma once

#include "platform/mvc/Command.h"

// Removes the render server's proxies when the application ends.
class DestroyControllerCommand : public Mvc::Command<> {
public:
    void Execute() override;
};
