#pragma once

#include "platform/mvc/Command.h"

namespace ReviewTool {

// Binds the shared notifications the review tool answers, in table order.
class PrepareControllerCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace ReviewTool
