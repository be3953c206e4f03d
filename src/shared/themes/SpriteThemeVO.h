#pragma once

#include "src/shared/themes/BaseThemeVO.h"

#include <memory>

class ColorThemeVO;

// The tint of an image; the colour theme may be none.
class SpriteThemeVO : public BaseThemeVO {
public:
    SpriteThemeVO(std::string aId, std::shared_ptr<ColorThemeVO> aColorTheme)
        : BaseThemeVO(std::move(aId), ThemeType::THEME_SPRITE), colorTheme(std::move(aColorTheme))
    {}

    std::shared_ptr<ColorThemeVO> colorTheme;
};
