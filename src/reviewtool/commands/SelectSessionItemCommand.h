#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class SessionItem;

namespace ReviewTool {

// Stores the time spent on the current item (added to the item's own total,
// posted unless it is under half a second), makes the given item current
// (none keeps the current one) with a fresh clock, and announces it.
class SelectSessionItemCommand : public Mvc::Command<std::shared_ptr<SessionItem>> {
protected:
    void Execute(const std::shared_ptr<SessionItem>& aItem) override;
};

} // namespace ReviewTool
