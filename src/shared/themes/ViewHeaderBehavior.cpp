/*
 * Applies two label themes to a view, one to the header and one to the body, each fetched by id
 * from ThemesProxy. The header step also decides which of header text and header image is visible.
 * Without a ThemeId or a proxy nothing is touched, the body included.
 */
#include "src/shared/themes/ViewHeaderBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"

namespace {

void ApplyLabel(UI::Text& aText, const LabelThemeVO& aTheme)
{
    // A theme without a colour leaves the text's colour as it is, while size and font are set in
    // either case.
    if (aTheme.colorTheme) {
        aText.SetColor(aTheme.colorTheme->color);
    }
    aText.SetFontSize(aTheme.fontSize);
    aText.SetFont(aTheme.font);
}

} // namespace

std::shared_ptr<BaseThemeVO> ViewHeaderBehavior::ApplyTheme()
{
    if (ThemeId.empty()) {
        return nullptr;
    }
    ThemesProxy* proxy = GetThemesProxy();
    if (!proxy) {
        return nullptr;
    }
    if (std::shared_ptr<LabelThemeVO> header = proxy->GetLabelTheme(ThemeId)) {
        if (UI::Text* text = HeaderText.Get()) {
            text->GetGameObject()->SetActive(true);
            ApplyLabel(*text, *header);
        }
        // Reached only when the header theme was found; otherwise the image keeps its state.
        if (UI::Image* image = HeaderImage.Get()) {
            image->GetGameObject()->SetActive(!HeaderText.Get());
        }
    }
    std::shared_ptr<LabelThemeVO> body = proxy->GetLabelTheme(SubThemeId);
    if (body && BodyText.Get()) {
        ApplyLabel(*BodyText.Get(), *body);
    }
    return body;
}

void ViewHeaderBehavior::DescribeProperties(Engine::PropertyTable<ViewHeaderBehavior> aTable)
{
    BaseThemer::DescribeProperties(aTable);
    aTable.Field("SubThemeId", &ViewHeaderBehavior::SubThemeId)
        .Reference("HeaderText", &ViewHeaderBehavior::HeaderText)
        .Reference("BodyText", &ViewHeaderBehavior::BodyText)
        .Reference("HeaderImage", &ViewHeaderBehavior::HeaderImage);
}
