#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <memory>
#include <string>

namespace UI {
class Button;
class Image;
} // namespace UI
class ButtonThemeVO;

// The small themed icon button (close, back, menu, ...); clicks report the
// button object's name, which "id" in SetData renames.
class SmallIconButtonBehavior : public Engine::ComponentT<SmallIconButtonBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SmallIconButtonBehavior> aTable);
    static constexpr const char* ICON_PATH = "Components/Buttons/SmallIcons/";
    static constexpr const char* BUTTON_ICON_PATH = "UI/Buttons/SmallIcons/";

    // (the button object's name)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;

    // Keys "id", "label", "icon", "buttonIcon", all optional.
    void SetData(const WidgetData& aData);
    void ApplyTheme();
    UI::Image* GetIcon() const { return _Icon.Get(); }
    const std::shared_ptr<ButtonThemeVO>& GetTheme() const { return _Theme; }

    // The button's own image takes aColor1, its direct children's images
    // aColor2 and, with aChangeLabelColor, their texts aColor3.
    static void ApplyColor(UI::Button* aButton, const Render::Color& aColor1, const Render::Color& aColor2,
                           const Render::Color& aColor3, bool aChangeLabelColor = false);

    void Awake() override;

private:
    Engine::Ref<UI::Button> _Button;
    Engine::Ref<UI::Image> _Icon;
    std::shared_ptr<ButtonThemeVO> _Theme;
};
