/*
 * Each setter does nothing when its widget is null, so callers can pass on the result of a lookup
 * without testing it.
 */
#include "src/configurator/components/BaseListItem.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BaseListItem::SetLabel(UI::Text* aText, const std::string& aValue)
{
    if (aText) {
        aText->SetText(aValue);
    }
}

void BaseListItem::SetLabelStyle(UI::Text* aText, UI::FontStyle aStyle)
{
    if (aText) {
        aText->SetFontStyle(aStyle);
    }
}

void BaseListItem::SetColor(UI::Text* aText, const Render::Color& aColor)
{
    if (aText) {
        aText->SetColor(aColor);
    }
}

void BaseListItem::SetImage(UI::Image* aImage, std::shared_ptr<Render::Sprite> aSprite)
{
    if (aImage) {
        // Only the image is tested; a null sprite is passed on as it is.
        aImage->SetSprite(std::move(aSprite));
    }
}
