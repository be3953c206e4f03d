#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace WorldMapView {

// The world map's commands: blackout, scene loading, overlay, reset.
class PrepareControllerCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace WorldMapView
