#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"

// Scales its canvas by the screen's density: the canvas scaler on the same
// object takes DPIUtility's UI scale when the component wakes, on each
// UpdateScale and when the screen's size changed (a resized window).
class UIScaleBehavior : public Engine::ComponentT<UIScaleBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<UIScaleBehavior> aTable);

    // Last values read.
    float uiScale = 1.0f;
    float uiDPI = 0.0f;

    void UpdateScale();

    void Awake() override;
    void Update() override;

private:
    int _screenWidth = 0;
    int _screenHeight = 0;
};
