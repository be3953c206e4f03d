#pragma once

#include "src/renderserver/records/RenderError.h"

#include "platform/mvc/SimpleCommand.h"

#include <string>

// Turns a render error into the requester's message and hands both to the
// request channel, which reports them for the request they belong to. It
// reads the body itself: an unreadable one still fails the request (as an
// internal error) instead of leaving the requester waiting for the watchdog.
class RenderRequestErrorCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;

    static std::string HandleRenderRequestError(RenderError aError);
};
