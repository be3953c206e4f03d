/*
 * Walks the numbered radio buttons under this object and gives each the same marks and label look
 * from one theme. The theme is fetched once before the walk, and a button lacking a mark or label
 * is still themed in its other parts.
 */
#include "src/shared/themes/RadioGroupThemer.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/themes/RadioGroupThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "src/shared/widgets/WidgetUtility.h"

#include <memory>

namespace {

// Sprite and colour are independent, so a theme with only a colour still tints the mark.
void ApplyMark(UI::Image* aImage, const std::shared_ptr<Render::Sprite>& aSprite,
               const std::shared_ptr<ColorThemeVO>& aColor)
{
    if (!aImage) {
        return;
    }
    if (aSprite) {
        aImage->SetSprite(aSprite);
    }
    if (aColor) {
        aImage->SetColor(aColor->color);
    }
}

} // namespace

std::shared_ptr<BaseThemeVO> RadioGroupThemer::ApplyTheme()
{
    ThemesProxy* proxy = GetThemesProxy();
    std::shared_ptr<RadioGroupThemeVO> theme = proxy ? proxy->GetRadioGroupTheme(ThemeId) : nullptr;
    if (!theme) {
        return nullptr;
    }
    for (int index = 0;; ++index) {
        Engine::GameObject* button = WidgetUtility::FindChild(GetGameObject(), "RadioButton_" + std::to_string(index));
        // The first gap ends the walk: with buttons 0, 1 and 3 present, 3 is never reached.
        if (!button) {
            break;
        }
        ApplyMark(WidgetUtility::FindChildComponent<UI::Image>(button, "ActiveImage"), theme->activeSprite,
                  theme->colorTheme);
        ApplyMark(WidgetUtility::FindChildComponent<UI::Image>(button, "InactiveImage"), theme->inactiveSprite,
                  theme->colorTheme);
        auto* label = WidgetUtility::FindChildComponent<UI::Text>(button, "Label");
        if (label && theme->labelTheme) {
            // The font is passed on even when it is none, and the size is set regardless.
            label->SetFont(theme->labelTheme->font);
            label->SetFontSize(theme->labelTheme->fontSize);
            if (theme->labelTheme->colorTheme) {
                label->SetColor(theme->labelTheme->colorTheme->color);
            }
        }
    }
    // Also returned when no button was found.
    return theme;
}
