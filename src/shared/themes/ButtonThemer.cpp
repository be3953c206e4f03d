/*
 * Looks up a button theme by ThemeId and spreads it over the image and button on this object and a
 * text at or below it. Each part is applied on its own, so a missing component or theme part skips
 * only that step.
 */
#include "src/shared/themes/ButtonThemer.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/ButtonThemeVO.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/WidgetUtility.h"

std::shared_ptr<BaseThemeVO> ButtonThemer::ApplyTheme()
{
    ThemesProxy* proxy = GetThemesProxy();
    std::shared_ptr<ButtonThemeVO> theme = proxy ? proxy->GetButtonTheme(ThemeId) : nullptr;
    if (!theme) {
        return nullptr;
    }
    auto* image = GetComponent<UI::Image>();
    if (image) {
        if (theme->defaultStateSprite) {
            image->SetSprite(theme->defaultStateSprite);
        }
        if (theme->colorTheme) {
            // Uses the alpha-keeping helper, whereas the label's colour below is set whole.
            WidgetUtility::SetColorKeepAlpha(image, theme->colorTheme->color);
        }
    }
    if (auto* button = GetComponent<UI::Button>()) {
        button->SetTargetGraphic(image);
        if (theme->pressedStateSprite) {
            // A fresh state with only the pressed sprite filled in; the other states go over at
            // their defaults.
            UI::SpriteState state;
            state.pressedSprite = theme->pressedStateSprite;
            button->SetSpriteState(state);
        }
    }
    if (theme->labelTheme) {
        if (auto* text = GetComponentInChildren<UI::Text>(false)) {
            // The font is taken as it is, also none (the default face).
            text->SetFont(theme->labelTheme->font);
            text->SetFontSize(theme->labelTheme->fontSize);
            if (theme->labelTheme->colorTheme) {
                text->SetColor(theme->labelTheme->colorTheme->color);
            }
        }
    }
    // Returned even if the object had nothing to apply it to.
    return theme;
}
