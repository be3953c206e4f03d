#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Bikeloft {

// Constructs and registers the consumer view mediators; mediators that hear
// the same notification are told in this order.
class PrepareViewCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Bikeloft
