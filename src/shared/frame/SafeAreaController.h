#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"

#include <glm/vec2.hpp>

// The one fitter of UI panels to the screen's safe area, with a fixed side
// padding. Every frame it compares the padded area, screen size and
// orientation with what it applied last and refits every SafeArea panel on
// a change; a turn of the device refits even when the area stayed the same.
class SafeAreaController : public Engine::ComponentT<SafeAreaController> {
public:
    static void DescribeProperties(Engine::PropertyTable<SafeAreaController> aTable);
    static constexpr const char* SECOND_INSTANCE_WARNING =
        "You should only have a single instance of SafeAreaController";

    static SafeAreaController* GetInstance() { return _Instance.Get(); }

    int leftPadding = 40;
    int rightPadding = 40;
    // With it the area ends rightPadding inside the safe area's right edge;
    // without it it runs to the screen's right edge.
    bool applyRightSide = false;

    // The padded safe rectangle in pixels, origin bottom-left.
    Engine::Rect GetSafeArea() const;
    void Refresh();

    const Engine::Rect& GetLastSafeArea() const { return LastSafeArea; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Engine::Ref<SafeAreaController> _Instance;

    Engine::Rect LastSafeArea;
    glm::ivec2 LastScreenSize{0, 0};
    Engine::ScreenOrientation LastOrientation = Engine::ScreenOrientation::Unknown;
};
