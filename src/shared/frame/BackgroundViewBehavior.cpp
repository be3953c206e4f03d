/*
 * Computes a local scale that makes a picture cover the screen and applies it to the image's
 * transform. It runs once on awake with the current screen size, and a caller can run it again
 * with another size, such as half the screen.
 */
#include "src/shared/frame/BackgroundViewBehavior.h"

#include "platform/engine/PropertyTable.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"

#include <algorithm>

void BackgroundViewBehavior::OnAwake()
{
    UpdateScale(0, 0);
}

void BackgroundViewBehavior::UpdateScale(int aScreenWidth, int aScreenHeight)
{
    UI::Image* image = BackgroundViewImage.Get();
    if (!image) {
        image = GetComponent<UI::Image>();
    }
    if (!image) {
        return;
    }
    const int width = aScreenWidth != 0 ? aScreenWidth : Engine::Screen::GetWidth();
    const int height = aScreenHeight != 0 ? aScreenHeight : Engine::Screen::GetHeight();
    // These values are divisors below, width by way of the screen aspect; the scale stays
    // unchanged if one is 0.
    if (width == 0 || height == 0 || targetHeight == 0.0f) {
        return;
    }
    const float target = targetWidth / targetHeight;
    const float screen = static_cast<float>(width) / static_cast<float>(height);
    uiScale = 1.0f;
    if (target < screen || allowScaleAllRatios) {
        // One of the two ratios is at least 1, so the picture never shrinks here. A 1024 by 768
        // design on 1920 by 1080 gives max(0.75, 1.33), so 1.33.
        uiScale = std::max(target / screen, screen / target);
    }
    // The texture edge is divided crosswise (x by the design height, y by the
    // width); the pictures are made for exactly that.
    float fx = 1.0f;
    float fy = 1.0f;
    if (textureSize > 0.0f && targetWidth != 0.0f) {
        // With a texture edge of 1024 and the default design size, fx is 1.33 and fy is 1.
        fx = textureSize / targetHeight;
        fy = textureSize / targetWidth;
    }
    image->GetTransform()->SetLocalScale({uiScale * uiScaleX * fx, uiScale * uiScaleY * fy, 1.0f});
}

void BackgroundViewBehavior::DescribeProperties(Engine::PropertyTable<BackgroundViewBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Field("targetWidth", &BackgroundViewBehavior::targetWidth)
        .Field("targetHeight", &BackgroundViewBehavior::targetHeight)
        .Field("textureSize", &BackgroundViewBehavior::textureSize)
        .Reference("BackgroundViewImage", &BackgroundViewBehavior::BackgroundViewImage)
        .Field("uiScaleX", &BackgroundViewBehavior::uiScaleX)
        .Field("uiScaleY", &BackgroundViewBehavior::uiScaleY)
        .Field("allowScaleAllRatios", &BackgroundViewBehavior::allowScaleAllRatios);
}
