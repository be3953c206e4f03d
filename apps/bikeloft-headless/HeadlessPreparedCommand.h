/*
 * Declares a command without parameters that carries its log text as a compile-time constant.
 */
#pragma once

#include "platform/mvc/Command.h"

class HeadlessPreparedCommand : public Mvc::Command<> {
public:
    static constexpr const char* MESSAGE = "CoreNotes.CoreApplicationPrepared: the core application is prepared";

    void Execute() override;
};
