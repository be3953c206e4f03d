#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentT.h"

#include <vector>

namespace UI {

class RectTransform;

// The root of a tree of UI elements drawn over the cameras in screen pixels.
// A root canvas covers the screen: its rectangle is the screen divided by the
// scale factor and its world units are screen pixels (origin bottom-left).
// Canvases nested in another draw as part of that one.
class Canvas : public Engine::ComponentT<Canvas, Engine::Behaviour> {
public:
    static void DescribeProperties(Engine::PropertyTable<Canvas> aTable);
    Canvas() = default;
    Canvas(const Canvas&) = default;

    void Awake() override;

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int aOrder) { _sortingOrder = aOrder; }
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float aFactor);

    bool IsRootCanvas() const;
    Canvas* GetRootCanvas() const;
    RectTransform* GetRectTransform() const;

    // Places the root canvas over the current screen size.
    void UpdatePlacement();

    // Root canvases active and enabled, in drawing order (sorting order, then
    // the order of the hierarchy).
    static std::vector<Canvas*> GetRootCanvases();
    // Placement and layout of every canvas, now (the player does it once a
    // frame before drawing).
    static void ForceUpdateCanvases();

private:
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
};

} // namespace UI
