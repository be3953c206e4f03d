#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Bikeloft {

// "Bikeloft.RequestApplicationUpdate": there is no updater; the request is logged.
class UpdateApplicationCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Bikeloft
