#pragma once

#include "platform/mvc/Command.h"

namespace Server {

// The render server has no views.
class PrepareViewCommand : public Mvc::Command<> {
public:
    void Execute() override;
};

} // namespace Server
