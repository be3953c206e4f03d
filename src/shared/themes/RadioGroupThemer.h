#pragma once

#include "platform/engine/ComponentT.h"
#include "src/shared/themes/BaseThemer.h"

// The marks and labels of the children "RadioButton_0", "RadioButton_1", ...
// up to the first index that is missing.
class RadioGroupThemer : public Engine::ComponentT<RadioGroupThemer, BaseThemer> {
public:
    std::shared_ptr<BaseThemeVO> ApplyTheme() override;
};
