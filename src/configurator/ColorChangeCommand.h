#pragma once

#include "platform/mvc/SimpleCommand.h"

#include <memory>

class ColorChangeParams;

// Recolours the bike or one part through the model loader, records the
// choice in the current configuration or the part, marks the configuration
// changed and announces it.
class ColorChangeCommand : public Mvc::SimpleCommand {
public:
    void OnBikeColorChange(const std::shared_ptr<ColorChangeParams>& aParams);
    void OnPartColorChange(const std::shared_ptr<ColorChangeParams>& aParams);
};
