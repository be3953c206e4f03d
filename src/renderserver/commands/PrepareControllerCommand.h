#pragma once

#include "platform/mvc/Command.h"

namespace Server {

// Registers the render server's proxies.
class PrepareControllerCommand : public Mvc::Command<> {
public:
    void Execute() override;
};

} // namespace Server
