#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/configurator/ColorWheelParams.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {
class Sprite;
}
namespace UI {
class CanvasGroup;
class Image;
class Text;
} // namespace UI

// The strip of colour swatches on the configurator's main screen: one equally
// wide swatch per model colour and a frame over the selected one. A tap on
// another swatch raises OnColorChanged; the bar fades in and out.
class ColorSelectBar : public Engine::ComponentT<ColorSelectBar> {
public:
    static void DescribeProperties(Engine::PropertyTable<ColorSelectBar> aTable);

    static constexpr int SELECTION_WIDTH = 6;
    static constexpr float ALPHA_ANIM_TIMER = 0.2f;

    enum class STATE : int { ACTIVE = 0, HIDDEN = 1, HIDING = 2, SHOWING = 3 };

    // One swatch.
    struct ColorItem {
        Engine::Ref<Engine::GameObject> gameObject;
        Engine::Ref<UI::Text> colorNameCmp;
        Engine::Ref<UI::Image> colorImageCmp;
    };

    // (colour key)
    FreshOnCopy<Engine::Event<const std::string&>> OnColorChanged;

    ColorSelectBar() = default;
    // Copied by its property table (Instantiate): the swatches made at run time stay with the original; the
    // found parts are remapped to the copy's.
    ColorSelectBar(const ColorSelectBar&) = delete;

    STATE GetState() const { return _state; }
    const std::shared_ptr<ColorWheelParams>& GetColorData() const { return _colorData; }
    void SetColorData(std::shared_ptr<ColorWheelParams> aColors);
    int GetSelected() const { return _selected; }
    // Moves the frame without raising the event.
    void SetSelected(int aIndex) { SetSelection(aIndex, false); }
    void SetSelection(int aIndex, bool aUserChange);
    void OnColorItemClick(int aIndex) { SetSelection(aIndex, true); }
    // In list mode the bar stands half the overview's width to the left.
    void Show(bool aShow, bool aListMode, float aOverviewMenuWidth);

    const std::vector<ColorItem>& GetColors() const { return _colors; }
    float GetColorItemWidth() const { return _colorItemWidth; }

    // A W x H frame: opaque white within aBorder of the edges, clear inside
    // (rows bottom-up). The texture keeps no copy of its pixels once uploaded.
    static std::vector<Render::Color32> BuildSelectionPixels(int aWidth, int aHeight, int aBorder);
    static std::shared_ptr<Render::Sprite> BuildSelectionTexture(int aWidth, int aHeight, int aBorder);

    void Awake() override;
    void Update() override;

private:
    void AddColorItem(const ColorWheelParams::ColorWheelColor& aColor, int aIndex, float aWidth);
    void PlaceSelection(int aIndex);

    STATE _state = STATE::HIDDEN;
    Engine::Ref<Engine::GameObject> _colorBarContainer;
    Engine::Ref<Engine::GameObject> _colorItemTemplate;
    Engine::Ref<Engine::GameObject> _colorSelection;
    Engine::Ref<UI::Image> _colorSelectionCmp;
    Engine::Ref<UI::CanvasGroup> _canvasGroup;
    std::shared_ptr<ColorWheelParams> _colorData;
    int _selected = 0;
    std::vector<ColorItem> _colors;
    float _colorItemWidth = 1.0f;
    float _timer = 0.0f;
};
