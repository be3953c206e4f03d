#pragma once

#include "platform/engine/ComponentT.h"
#include "src/shared/themes/BaseThemer.h"

// Font, size and colour of the text on its object.
class LabelThemer : public Engine::ComponentT<LabelThemer, BaseThemer> {
public:
    std::shared_ptr<BaseThemeVO> ApplyTheme() override;
};
