#pragma once

#include "platform/mvc/Command.h"

// Takes the offline road of the applications' start: the catalogue loads from
// the built-in feed copies only. For tools that run the real start-up headless.
class LoadBuiltInCatalogueCommand : public Mvc::Command<> {
public:
    void Execute() override;
};
