#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/EventInterfaces.h"
#include "src/configurator/ColorWheelParams.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace UI {
class Image;
}

// The turning ring of the part colour wheel: one sector per colour under a
// fixed indicator. A drag that starts on the wheel turns the ring with the
// finger; the colour under the indicator becomes the selection at once and
// the ring settles on its sector when the finger lets go.
class ColorWheelBehavior : public Engine::ComponentT<ColorWheelBehavior>,
                           public UI::IBeginDragHandler,
                           public UI::IDragHandler,
                           public UI::IEndDragHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<ColorWheelBehavior> aTable);

    static constexpr const char* PALETTE_PATH = "DownwardsPalette/ColorPalette";

    enum class STATES : int { IDLE = 0, ROTATING = 1 };

    // Fractions of the texture size.
    float InnerRadius = 0.2f;
    float OuterRadius = 0.2f;
    // The selected sector is widened to at least 360 / PartSize degrees.
    int PartSize = 4;
    int ColorsTexSize = 256;
    // Fraction of the remaining turn covered per frame.
    float Speed = 0.2f;
    int MaxColors = 100;
    // (the new selected index)
    FreshOnCopy<Engine::Event<int>> OnSelectionChanged;
    // (turning by finger) when a drag on the wheel starts and ends, so the
    // screen behind can leave the drag alone.
    FreshOnCopy<Engine::Event<bool>> OnRotatingChanged;
    // Turned so that the widened sector stays under the indicator.
    Engine::Ref<Engine::GameObject> PaletteContainer;

    void SetColorData(const ColorWheelParams& aData, int aSelected);
    // Turns the ring onto colour aIndex at once; an index outside the list changes nothing.
    void SetSelection(int aIndex);
    void UpdateRotation(bool aUpdateTexture);
    // [0, 360) for every angle the wheel produces.
    static float GetNormalizedAngle(float aAngle);

    int GetSelected() const { return _selected; }
    STATES GetState() const { return _state; }
    const ColorWheelParams& GetColorData() const { return _colorData; }
    // The Z angles of the ring now and of the turn it eases towards.
    float GetCurrentAngle() const;
    float GetTargetAngle() const;

    void OnBeginDrag(UI::PointerEventData& aData) override;
    void OnDrag(UI::PointerEventData& aData) override;
    void OnEndDrag(UI::PointerEventData& aData) override;

    void Start() override;
    void Update() override;

private:
    void StartStep();
    float SectorSize() const;
    glm::quat RotationOfColor(int aIndex) const;
    // The pointer's angle in the wheel's rectangle: 0 at the top, clockwise.
    bool PointerAngle(const UI::PointerEventData& aData, float& aAngle) const;

    ColorWheelParams _colorData;
    int _selected = 0;
    Engine::Ref<Engine::GameObject> _colorPalette;
    Engine::Ref<UI::Image> _colorPaletteImg;
    std::vector<Render::Color32> _colorList;
    STATES _state = STATES::IDLE;
    glm::quat _currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _initialToolRotation = 0.0f;
    float _currentToolRotation = 0.0f;
    float _initialRotation = 0.0f;
    bool _hasStarted = false;
};
