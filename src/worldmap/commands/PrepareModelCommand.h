#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace WorldMapView {

// The world map's proxies, in order: DataProxy, CameraProxy, the offline
// request queue.
class PrepareModelCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace WorldMapView
