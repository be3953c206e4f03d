#pragma once

#include "platform/mvc/Command.h"

namespace ReviewTool {

// Registers the review tool's proxies.
class PrepareModelCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace ReviewTool
