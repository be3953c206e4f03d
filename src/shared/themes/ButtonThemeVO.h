/*
 * Holds what a button theme is made of, by shared pointers to other themes and sprites.
 */
#pragma once

#include "src/shared/themes/BaseThemeVO.h"

#include <memory>

namespace Render {
class Sprite;
}
// Forward declarations are enough for shared pointers; code that reads the colour or font needs
// the full headers.
class ColorThemeVO;
class LabelThemeVO;

// Colour, label and state sprites of a button; each may be none.
class ButtonThemeVO : public BaseThemeVO {
public:
    ButtonThemeVO(std::string aId, std::shared_ptr<ColorThemeVO> aColorTheme, std::shared_ptr<LabelThemeVO> aLabelTheme,
                  std::shared_ptr<Render::Sprite> aDefaultStateSprite,
                  std::shared_ptr<Render::Sprite> aPressedStateSprite)
        : BaseThemeVO(std::move(aId), ThemeType::THEME_BUTTON), colorTheme(std::move(aColorTheme)),
          labelTheme(std::move(aLabelTheme)), defaultStateSprite(std::move(aDefaultStateSprite)),
          pressedStateSprite(std::move(aPressedStateSprite))
    {}

    // ButtonThemer puts this on the image; the text's colour comes from labelTheme's own colour
    // theme.
    std::shared_ptr<ColorThemeVO> colorTheme;
    std::shared_ptr<LabelThemeVO> labelTheme;
    // When none, ButtonThemer leaves the image's sprite as it is.
    std::shared_ptr<Render::Sprite> defaultStateSprite;
    std::shared_ptr<Render::Sprite> pressedStateSprite;
};
