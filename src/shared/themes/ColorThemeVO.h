#pragma once

#include "platform/render/Color.h"
#include "src/shared/themes/BaseThemeVO.h"

// A colour and its counterpart for pressed or selected states.
class ColorThemeVO : public BaseThemeVO {
public:
    ColorThemeVO(std::string aId, const Render::Color& aColor, const Render::Color& aInvertColor)
        : BaseThemeVO(std::move(aId), ThemeType::THEME_COLOR), color(aColor), invertColor(aInvertColor)
    {}

    Render::Color color;
    Render::Color invertColor;
};
