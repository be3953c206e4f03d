#pragma once

#include "platform/mvc/SimpleCommand.h"

// The world map's start-up, as far as it exists: the offline queue stand-in
// and the world-map stand-in mediator, then "applicationReady". The world map
// subsystem adds "DataProxy", "CameraProxy", its mediators and commands.
class ApplicationStartCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* APPLICATION_READY = "applicationReady";

    void Execute(const Mvc::Notification& aNotification) override;
};
