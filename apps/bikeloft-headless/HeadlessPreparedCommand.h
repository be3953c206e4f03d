#pragma once

#include "platform/mvc/SimpleCommand.h"

class HeadlessPreparedCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* MESSAGE = "CoreNotes.CoreApplicationPrepared: the core application is prepared";

    void Execute(const Mvc::Notification& aNotification) override;
};
