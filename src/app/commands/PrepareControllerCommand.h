#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Bikeloft {

// Binds the consumer start-up's notification -> command pairs, after the
// tables of BikeloftNotes; a later binding of a name replaces an earlier one.
class PrepareControllerCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Bikeloft
