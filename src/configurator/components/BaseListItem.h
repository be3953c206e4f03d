#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/render/Color.h"
#include "platform/ui/Font.h"

#include <memory>
#include <string>

namespace Render {
class Sprite;
}
namespace UI {
class Image;
class Text;
} // namespace UI

// The base of every list row: small setters that skip a row's missing parts.
class BaseListItem : public Engine::ComponentT<BaseListItem> {
public:
    void SetLabel(UI::Text* aText, const std::string& aValue);
    void SetLabelStyle(UI::Text* aText, UI::FontStyle aStyle);
    void SetColor(UI::Text* aText, const Render::Color& aColor);
    void SetImage(UI::Image* aImage, std::shared_ptr<Render::Sprite> aSprite);
};
