#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Server {

// Chooses the feed and asset roots by build environment and starts the catalogue load.
class StartApplicationCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Server
