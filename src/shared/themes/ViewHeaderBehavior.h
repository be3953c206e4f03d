#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "src/shared/themes/BaseThemer.h"

namespace UI {
class Image;
class Text;
} // namespace UI

// Themes a view's header text (or shows its header image when there is no
// text) with ThemeId and its body text with SubThemeId.
class ViewHeaderBehavior : public Engine::ComponentT<ViewHeaderBehavior, BaseThemer> {
public:
    static void DescribeProperties(Engine::PropertyTable<ViewHeaderBehavior> aTable);
    Engine::Ref<UI::Text> HeaderText;
    Engine::Ref<UI::Text> BodyText;
    Engine::Ref<UI::Image> HeaderImage;
    std::string SubThemeId;

    // The SubThemeId theme, whatever happened to the header.
    std::shared_ptr<BaseThemeVO> ApplyTheme() override;
};
