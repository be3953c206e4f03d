#pragma once

#include "platform/render/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Render {
class Sprite;
}

// The ring sprite of the colour wheel: equal sectors clockwise from twelve
// o'clock in list order, with soft inner and outer edges. Radii are
// fractions of the texture size measured as diameters.
class ColorWheelTexture {
public:
    struct ColorTextureData {
        std::shared_ptr<Render::Sprite> Tex;
        int PartCount = 0;
    };

    static std::shared_ptr<Render::Sprite> CreateColorsTexture(const std::vector<Render::Color32>& aColors,
                                                               int aTexSize, float aInnerRadius = 0.2f,
                                                               float aOuterRadius = 0.2f);
    // Widens the selected colour to at least 360 / aPartSize degrees by
    // repeating it; without aUpdateTexture only PartCount is computed.
    static ColorTextureData CreateColorsTextureWithGap(const std::vector<Render::Color32>& aColors, int aTexSize,
                                                       float aInnerRadius = 0.2f, float aOuterRadius = 0.2f,
                                                       int aPartSize = 4, int aSelectedIndex = 0,
                                                       bool aUpdateTexture = false);
    // Alpha of a pixel at a distance from the centre, both radii in pixels.
    static std::uint8_t SmoothAlpha(float distance, float inner_radius, float outer_radius);

    // The colour list the gap builder draws.
    static std::vector<Render::Color32> WidenSelected(const std::vector<Render::Color32>& aColors, int aPartSize,
                                                      int aSelectedIndex);

private:
    static std::shared_ptr<Render::Sprite> Draw(const std::vector<Render::Color32>& aColors, int aTexSize,
                                                float aInnerRadius, float aOuterRadius);
};
