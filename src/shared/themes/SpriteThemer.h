#pragma once

#include "platform/engine/ComponentT.h"
#include "src/shared/themes/BaseThemer.h"

// The colour of the image on its object; the image keeps its alpha.
class SpriteThemer : public Engine::ComponentT<SpriteThemer, BaseThemer> {
public:
    std::shared_ptr<BaseThemeVO> ApplyTheme() override;
};
