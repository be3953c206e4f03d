#pragma once

#include "platform/mvc/Command.h"

namespace ReviewTool {

// Removes the review tool's proxies at shut-down; the core's stay with the facade.
class DestroyControllerCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace ReviewTool
