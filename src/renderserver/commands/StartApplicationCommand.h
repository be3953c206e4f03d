#pragma once

#include "platform/mvc/Command.h"

namespace Server {

// Chooses the feed and asset roots by build environment and starts the catalogue load.
class StartApplicationCommand : public Mvc::Command<> {
public:
    void Execute() override;
};

} // namespace Server
