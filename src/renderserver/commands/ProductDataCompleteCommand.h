#pragma once

#include "platform/mvc/Command.h"

// Once the catalogue is built: the asset update check (once per process),
// "CoreNotes.AppliationReady", then the preload as soon as the assets allow.
class ProductDataCompleteCommand : public Mvc::Command<> {
public:
    void Execute() override;

    static bool IsUpdateSkipped() { return skipUpdate; }
    // A fresh process's state, for tests that start the server more than once.
    static void ResetProcessState() { skipUpdate = false; }

private:
    static inline bool skipUpdate = false;
};
