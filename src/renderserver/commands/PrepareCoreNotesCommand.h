#pragma once

#include "platform/mvc/Command.h"

// Binds the shared notifications the render server answers with its own commands.
class PrepareCoreNotesCommand : public Mvc::Command<> {
public:
    void Execute() override;
};
