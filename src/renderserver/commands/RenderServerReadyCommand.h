#pragma once

#include "platform/mvc/Command.h"

// Declares the server ready once every segment scene is loaded and every model bundle cached.
class RenderServerReadyCommand : public Mvc::Command<> {
public:
    void Execute() override;
};
