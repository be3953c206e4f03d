#pragma once

#include "platform/engine/ComponentT.h"
#include "src/shared/themes/BaseThemer.h"

// Sprite and colour of the button's image, its pressed sprite, and the font,
// size and colour of its first active text.
class ButtonThemer : public Engine::ComponentT<ButtonThemer, BaseThemer> {
public:
    std::shared_ptr<BaseThemeVO> ApplyTheme() override;
};
