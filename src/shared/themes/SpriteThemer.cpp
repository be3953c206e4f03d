/*
 * Tints the image on this object with the colour of the theme named by ThemeId.
 */
#include "src/shared/themes/SpriteThemer.h"

#include "platform/ui/Image.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/SpriteThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/WidgetUtility.h"

std::shared_ptr<BaseThemeVO> SpriteThemer::ApplyTheme()
{
    ThemesProxy* proxy = GetThemesProxy();
    std::shared_ptr<SpriteThemeVO> theme = proxy ? proxy->GetSpriteTheme(ThemeId) : nullptr;
    if (!theme) {
        return nullptr;
    }
    // A theme without a colour changes nothing but is still returned, so a result does not prove a
    // tint.
    if (theme->colorTheme) {
        WidgetUtility::SetColorKeepAlpha(GetComponent<UI::Image>(), theme->colorTheme->color);
    }
    return theme;
}
