#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"

namespace UI {
class RectTransform;
}

// A UI panel kept inside the safe area: its anchors follow the rectangle
// SafeAreaController hands out, per axis unless ConformX or ConformY is off.
class SafeArea : public Engine::ComponentT<SafeArea> {
public:
    static void DescribeProperties(Engine::PropertyTable<SafeArea> aTable);
    static constexpr const char* NO_RECT_TRANSFORM_ERROR = "Cannot apply safe area - no RectTransform found on ";

    bool ConformX = true;
    bool ConformY = true;

    UI::RectTransform* GetPanel() const { return _Panel.Get(); }
    // A rectangle that would turn the panel inside out or reach below the
    // screen's origin leaves its anchors as they are.
    void ApplySafeArea(Engine::Rect aArea);

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // The controller's area, when it exists: a panel made before it waits
    // for its first refresh, which fits every panel.
    void ApplyCurrent();

    Engine::Ref<UI::RectTransform> _Panel;
};
