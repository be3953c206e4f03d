#pragma once

#include "platform/mvc/Command.h"

// Loads the city again; registered for "applicationReset", which nothing sends.
class ApplicationResetCommand : public Mvc::Command<> {
protected:
    void Execute() override;
};
