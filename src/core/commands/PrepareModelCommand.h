/*
 * Declares a simple command that does its work in Execute.
 */
#pragma once

#include "platform/mvc/SimpleCommand.h"

namespace Core {

class PrepareModelCommand : public Mvc::SimpleCommand {
public:
    void Execute(const Mvc::Notification& aNotification) override;
};

} // namespace Core
