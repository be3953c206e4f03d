#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"

namespace UI {
class Image;
}

// Scales a picture so that it covers the screen (or a part of it, for views
// that show it in half the screen): the design aspect targetWidth :
// targetHeight is stretched by the larger of the two aspect ratios.
class BackgroundViewBehavior : public Engine::ComponentT<BackgroundViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BackgroundViewBehavior> aTable);

    float targetWidth = 1024.0f;
    float targetHeight = 768.0f;
    // Above 0: the picture's texture edge length, which scales the result.
    float textureSize = 0.0f;
    // The component's own image when not set.
    Engine::Ref<UI::Image> BackgroundViewImage;
    // Last cover factor.
    float uiScale = 1.0f;
    float uiScaleX = 1.0f;
    float uiScaleY = 1.0f;
    // Also scale on screens narrower than the design aspect.
    bool allowScaleAllRatios = true;

    // 0 stands for the current screen width or height.
    void UpdateScale(int aScreenWidth = 0, int aScreenHeight = 0);

protected:
    void OnAwake() override;
};
