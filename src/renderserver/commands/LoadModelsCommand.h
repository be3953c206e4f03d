#pragma once

#include "platform/mvc/Command.h"

namespace Server {

// Asks the model loader to keep the bundles of every catalogue model in memory.
class LoadModelsCommand : public Mvc::Command<> {
public:
    void Execute() override;
};

} // namespace Server
