#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/configurator/ColorWheelParams.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

class ColorWheelBehavior;
namespace UI {
class RectTransform;
class Text;
} // namespace UI

// The part colour wheel's view: the wheel ("ColorWheel") with the colour
// name under its indicator and the confirm button, whose click the template
// binds to OnButtonClickHandler with the id "confirm_color".
class ColorWheelViewBehavior : public Engine::ComponentT<ColorWheelViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ColorWheelViewBehavior> aTable);

    static constexpr const char* WHEEL_PATH = "ColorWheel";
    static constexpr const char* LABEL_PATH = "ColorWheel/ColorIndicator/ColorNameLabel";

    // (button id)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;
    // (selected index)
    FreshOnCopy<Engine::Event<int>> OnSelectionChanged;

    void PopulateColorWheel(const ColorWheelParams& aData, int aSelected);
    // Places the wheel where aRect is; nothing without one.
    void SetRectTransform(const UI::RectTransform* aRect);
    // -1 without a wheel.
    int GetSelectedColor() const;
    void OnColorSelectionChanged(int aIndex);
    void OnButtonClickHandler(const std::string& aButtonId);
    void SetUIData(const nlohmann::json&) {}
    void ApplyTheme() {}

    ColorWheelBehavior* GetColorWheel() const { return _colorWheelCmp.Get(); }
    UI::Text* GetColorNameLabel() const { return _colorNameLabelCmp.Get(); }

protected:
    void OnAwake() override;

private:
    Engine::Ref<Engine::GameObject> _colorWheel;
    Engine::Ref<ColorWheelBehavior> _colorWheelCmp;
    Engine::Ref<Engine::GameObject> _colorNameLabel;
    Engine::Ref<UI::Text> _colorNameLabelCmp;
    ColorWheelParams _colorData;
};
