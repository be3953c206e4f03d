/*
 * Builds the ring pixel by pixel: distance from the centre decides whether a pixel is drawn and
 * how opaque it is, and its angle selects the colour. Sectors are equal in size, so a wider one is
 * made by repeating its colour in the list before drawing. The gap builder does this through
 * WidenSelected and returns the resulting number of sectors, which callers need to work out
 * angles.
 */
#include "src/shared/animations/ColorWheelTexture.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Nearest whole number, halves to even (the default rounding mode).
float RoundHalfEven(float aValue)
{
    return std::nearbyint(aValue);
}

// The range is checked before the cast, because converting a float outside the byte range is
// undefined.
std::uint8_t ToByte(float aValue)
{
    if (aValue <= 0.0f) {
        return 0;
    }
    return aValue >= 255.0f ? 255 : static_cast<std::uint8_t>(aValue);
}

} // namespace

// Each edge fades over 5 percent of the ring's width. With radii 40 and 100 the band is 3 pixels:
// distance 41 gives 85, the middle gives 255, and 98.5 gives 255 - 128 = 127.
std::uint8_t ColorWheelTexture::SmoothAlpha(float distance, float inner_radius, float outer_radius)
{
    const float w = (outer_radius - inner_radius) * 0.05f;
    float alpha = 255.0f;
    if (distance > outer_radius - w) {
        alpha = 255.0f - RoundHalfEven((distance - outer_radius + w) / w * 255.0f);
    } else if (distance < inner_radius + w) {
        alpha = RoundHalfEven((distance - inner_radius) / w * 255.0f);
    }
    return ToByte(alpha);
}

std::shared_ptr<Render::Sprite> ColorWheelTexture::Draw(const std::vector<Render::Color32>& aColors, int aTexSize,
                                                        float aInnerRadius, float aOuterRadius)
{
    // Also keeps the sector size below from dividing by zero.
    if (aColors.empty()) {
        return nullptr;
    }
    std::shared_ptr<Render::Texture2D> texture = Render::Texture2D::Create(aTexSize, aTexSize);
    if (!texture) {
        return nullptr;
    }
    const int half = aTexSize / 2;
    // Radii are fractions of half the texture: 0.5 on a 200 pixel texture gives 50 pixels.
    const float inner = aInnerRadius * static_cast<float>(aTexSize) / 2.0f;
    const float outer = aOuterRadius * static_cast<float>(aTexSize) / 2.0f;
    const float sector = 360.0f / static_cast<float>(aColors.size());
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(aTexSize) * static_cast<std::size_t>(aTexSize));
    for (int row = 0; row < aTexSize; ++row) {
        for (int column = 0; column < aTexSize; ++column) {
            const float x = static_cast<float>(column - half);
            const float y = static_cast<float>(row - half);
            const float distance = std::sqrt(x * x + y * y);
            // Skipped pixels keep the value the vector was created with.
            if (distance > outer || distance < inner) {
                continue;
            }
            // With x passed first, the angle is zero along increasing rows and grows towards
            // increasing columns. Negative results are then moved up, so -90 becomes 270.
            float angle = std::atan2(x, y) * 180.0f / std::numbers::pi_v<float>;
            if (angle < 0.0f) {
                angle += 360.0f;
            }
            // The half sector shift centres the first colour on angle zero. With four colours a
            // sector is 90 degrees: angle 350 gives 395, wraps to 35 and selects index 0, while
            // angle 45 gives 90 and selects index 1.
            auto index = static_cast<std::size_t>(std::floor(std::fmod(sector * 0.5f + angle, 360.0f) / sector));
            // Guards against float rounding that could push the quotient up to the list size.
            index = std::min(index, aColors.size() - 1);
            const Render::Color32& color = aColors[index];
            pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(aTexSize) +
                   static_cast<std::size_t>(column)] =
                Render::Color32(color.r, color.g, color.b, SmoothAlpha(distance, inner, outer));
        }
    }
    texture->SetPixels32(pixels);
    // Without a device the renderer uploads on first use.
    if (Render::GraphicsDevice::IsReady()) {
        texture->Apply(false);
    }
    return Render::Sprite::Create(
        texture, Engine::Rect{0.0f, 0.0f, static_cast<float>(aTexSize), static_cast<float>(aTexSize)}, glm::vec2(0.5f));
}

std::shared_ptr<Render::Sprite> ColorWheelTexture::CreateColorsTexture(const std::vector<Render::Color32>& aColors,
                                                                       int aTexSize, float aInnerRadius,
                                                                       float aOuterRadius)
{
    return Draw(aColors, aTexSize, aInnerRadius, aOuterRadius);
}

std::vector<Render::Color32> ColorWheelTexture::WidenSelected(const std::vector<Render::Color32>& aColors,
                                                              int aPartSize, int aSelectedIndex)
{
    const int n = static_cast<int>(aColors.size());
    // Whole degrees, so 7 parts give 51. Zero parts give a minimum of 0, which every sector
    // already meets, and the list comes back unchanged.
    const int minimumAngle = aPartSize != 0 ? 360 / aPartSize : 0;
    if (n == 0 || 360.0f / static_cast<float>(n) >= static_cast<float>(minimumAngle) || aSelectedIndex < 0 ||
        aSelectedIndex >= n) {
        return aColors;
    }
    // Six colours with aPartSize 4 need 90 degrees but have 60. The others share 270, or 45 each,
    // so b is 360 / 45 = 8 and the selected colour gets 8 - 6 = 2 copies. The list then has 7
    // entries, and the selected one covers about 103 degrees.
    const int b =
        static_cast<int>(std::ceil(360.0f / ((360.0f - static_cast<float>(minimumAngle)) / static_cast<float>(n))));
    std::vector<Render::Color32> widened;
    for (int i = 0; i < n; ++i) {
        const int copies = i == aSelectedIndex ? b - n : 1;
        for (int c = 0; c < copies; ++c) {
            // Copies are added next to each other, so they draw as one wide sector.
            widened.push_back(aColors[static_cast<std::size_t>(i)]);
        }
    }
    return widened;
}

ColorWheelTexture::ColorTextureData
ColorWheelTexture::CreateColorsTextureWithGap(const std::vector<Render::Color32>& aColors, int aTexSize,
                                              float aInnerRadius, float aOuterRadius, int aPartSize, int aSelectedIndex,
                                              bool aUpdateTexture)
{
    ColorTextureData data;
    const std::vector<Render::Color32> colors = WidenSelected(aColors, aPartSize, aSelectedIndex);
    if (aUpdateTexture) {
        data.Tex = Draw(colors, aTexSize, aInnerRadius, aOuterRadius);
    }
    // Counts the repeated entries too, and is set even when no texture is drawn.
    data.PartCount = static_cast<int>(colors.size());
    return data;
}
