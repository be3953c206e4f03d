#pragma once

#include "platform/mvc/Command.h"

// The world map's start-up is complete: "applicationReady".
class ApplicationReadyCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};
