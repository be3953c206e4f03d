/*
 * Applies the label theme named by ThemeId to the text on the same object.
 */
#include "src/shared/themes/LabelThemer.h"

#include "platform/ui/Text.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"

std::shared_ptr<BaseThemeVO> LabelThemer::ApplyTheme()
{
    ThemesProxy* proxy = GetThemesProxy();
    std::shared_ptr<LabelThemeVO> theme = proxy ? proxy->GetLabelTheme(ThemeId) : nullptr;
    if (!theme) {
        return nullptr;
    }
    if (auto* text = GetComponent<UI::Text>()) {
        // The size goes with the font: a theme of size 30 without a font leaves the text's size
        // alone, though its colour still applies.
        if (theme->font) {
            text->SetFont(theme->font);
            text->SetFontSize(theme->fontSize);
        }
        if (theme->colorTheme) {
            text->SetColor(theme->colorTheme->color);
        }
    }
    return theme;
}
