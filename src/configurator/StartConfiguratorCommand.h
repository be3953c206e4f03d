#pragma once

#include "platform/mvc/Command.h"

#include <memory>

class ModelConfigVO;

// Opens the configurator for the bike on show: makes a configuration current
// (a new empty one without body) and asks for the configurator state.
class StartConfiguratorCommand : public Mvc::Command<std::shared_ptr<ModelConfigVO>> {
protected:
    void Execute(const std::shared_ptr<ModelConfigVO>& aConfig) override;
};
