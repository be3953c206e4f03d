#pragma once

#include "src/shared/themes/BaseThemeVO.h"

#include <memory>

namespace UI {
class Font;
}
class ColorThemeVO;

// Font, size and colour of a text; the colour theme and the font may be none.
class LabelThemeVO : public BaseThemeVO {
public:
    static constexpr int DEFAULT_FONT_SIZE = 24;

    LabelThemeVO(std::string aId, std::shared_ptr<ColorThemeVO> aColorTheme, std::shared_ptr<UI::Font> aFont,
                 int aFontSize)
        : BaseThemeVO(std::move(aId), ThemeType::THEME_LABEL), colorTheme(std::move(aColorTheme)),
          font(std::move(aFont)), fontSize(aFontSize)
    {}

    std::shared_ptr<ColorThemeVO> colorTheme;
    std::shared_ptr<UI::Font> font;
    int fontSize;
};
