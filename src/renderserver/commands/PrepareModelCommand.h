#pragma once

#include "platform/mvc/Command.h"

namespace Server {

// The render server has no models of its own to register.
class PrepareModelCommand : public Mvc::Command<> {
public:
    void Execute() override;
};

} // namespace Server
