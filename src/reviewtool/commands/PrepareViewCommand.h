#pragma once

#include "platform/mvc/Command.h"

namespace ReviewTool {

// Registers the review tool's mediators in their order; the views of later stages join the list.
class PrepareViewCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};

} // namespace ReviewTool
