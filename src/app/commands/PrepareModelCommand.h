#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Bikeloft {

// Constructs and registers the consumer proxies, "WebApiProxy" first and
// "ApplicationStateProxy" last.
class PrepareModelCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Bikeloft
