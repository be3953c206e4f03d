#pragma once

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Render {

// Linear RGBA with float channels in 0..1; glm's vector maths apply.
using Color = glm::vec4;

// RGBA with 8-bit channels, the pixel of textures and image files.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t aR, std::uint8_t aG, std::uint8_t aB, std::uint8_t aA) : r(aR), g(aG), b(aB), a(aA)
    {}
    explicit Color32(const Color& aColor)
        : r(ToByte(aColor.r)), g(ToByte(aColor.g)), b(ToByte(aColor.b)), a(ToByte(aColor.a))
    {}

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend bool operator==(const Color32&, const Color32&) = default;

    static std::uint8_t ToByte(float aValue)
    {
        return static_cast<std::uint8_t>(std::lround(std::clamp(aValue, 0.0f, 1.0f) * 255.0f));
    }
};

} // namespace Render
