/*
 * Holds the parts of a radio group theme, which RadioGroupThemer applies alike to each button of
 * the group.
 */
#pragma once

#include "src/shared/themes/BaseThemeVO.h"

#include <memory>

namespace Render {
class Sprite;
}
// Named only, as shared pointers need no more; users of the contents include the full headers.
class ColorThemeVO;
class LabelThemeVO;

// Colour, label and the active and inactive marks of a radio group; each may be none.
class RadioGroupThemeVO : public BaseThemeVO {
public:
    RadioGroupThemeVO(std::string aId, std::shared_ptr<ColorThemeVO> aColorTheme,
                      std::shared_ptr<LabelThemeVO> aLabelTheme, std::shared_ptr<Render::Sprite> aActiveSprite,
                      std::shared_ptr<Render::Sprite> aInactiveSprite)
        : BaseThemeVO(std::move(aId), ThemeType::THEME_RADIO_GROUP), colorTheme(std::move(aColorTheme)),
          labelTheme(std::move(aLabelTheme)), activeSprite(std::move(aActiveSprite)),
          inactiveSprite(std::move(aInactiveSprite))
    {}

    // Tints both marks; the labels take their colour from labelTheme instead.
    std::shared_ptr<ColorThemeVO> colorTheme;
    std::shared_ptr<LabelThemeVO> labelTheme;
    // When either sprite is none, that mark keeps the one it has.
    std::shared_ptr<Render::Sprite> activeSprite;
    std::shared_ptr<Render::Sprite> inactiveSprite;
};
