/*
 * Declares a button component that a view fills through SetData and listens to through OnClick,
 * without touching the UI::Button underneath. The parts are held as Refs that may be empty, so the
 * getters can return null. Label colour depends on the theme, the pressed flag and the swap flag
 * together.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <memory>
#include <string>

namespace UI {
class Button;
class Image;
class Text;
} // namespace UI
class ButtonThemeVO;

// The large themed button: a label, an optional icon, clicks reported with
// the id the view gave, and a label colour that follows press and release.
class BigIconButtonBehavior : public Engine::ComponentT<BigIconButtonBehavior>,
                              public UI::IPointerUpHandler,
                              public UI::IPointerDownHandler,
                              public UI::IPointerEnterHandler,
                              public UI::IPointerExitHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<BigIconButtonBehavior> aTable);
    static constexpr const char* ICON_PATH = "Components/Buttons/BigIcons/";
    static constexpr const char* BUTTON_ICON_PATH = "UI/Buttons/BigIcons/";

    // (id)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;
    std::string ID;

    // Keys "id", "icon", "label", "buttonIcon", all optional.
    void SetData(const WidgetData& aData);
    // Changes the label alone; it runs Create first if no text is known yet, which also rewires
    // the click.
    void UpdateLabel(const std::string& aLabel);
    void ApplyTheme();
    // Exchanges the roles of the normal and inverted label colours and repaints the label as
    // released at once.
    void SwapColors(bool aEnable);
    // With aChangeUI false only the input state changes and the alphas stay.
    void SetInteractable(bool aInteractable, bool aChangeUI = true);
    void SetTextColor(bool aPressed);

    UI::Image* GetButtonSprite() const { return _ButtonSprite.Get(); }
    UI::Image* GetButtonIcon() const { return _Icon.Get(); }
    UI::Text* GetButtonText() const { return _Text.Get(); }
    UI::Button* GetButton() const { return _Button.Get(); }
    const std::shared_ptr<ButtonThemeVO>& GetTheme() const { return _Theme; }
    bool IsPressed() const { return _pressed; }

    void Awake() override;

    void OnPointerUp(UI::PointerEventData& aData) override;
    void OnPointerDown(UI::PointerEventData& aData) override;
    void OnPointerEnter(UI::PointerEventData& aData) override;
    void OnPointerExit(UI::PointerEventData& aData) override;

private:
    void Create();
    bool IsButtonInteractable() const;

    Engine::Ref<UI::Button> _Button;
    Engine::Ref<UI::Image> _Icon;
    // Filled in by SetData, unlike the other parts, which Create finds.
    Engine::Ref<UI::Image> _ButtonSprite;
    Engine::Ref<UI::Text> _Text;
    std::shared_ptr<ButtonThemeVO> _Theme;
    // Stays true while a held pointer is dragged off the button.
    bool _pressed = false;
    bool _swapColorsOnClick = false;
    bool _created = false;
};
