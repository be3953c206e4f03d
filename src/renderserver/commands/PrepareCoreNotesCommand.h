#pragma once

#include "platform/mvc/SimpleCommand.h"


// Binds the shared notifications the render server answers with its own commands.
class PrepareCoreNotesCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

