#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace ReviewTool {

// Asks the model loader to keep the bundles of every catalogue model in memory.
class LoadModelsCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace ReviewTool
