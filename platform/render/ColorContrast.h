#pragma once

#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace Render {

// Relative luminance of a colour whose channels are sRGB values 0..1 (alpha
// left out), as the contrast of text against its background is measured.
inline double RelativeLuminance(double aRed, double aGreen, double aBlue)
{
    const auto linear = [](double aValue) {
        return aValue <= 0.03928 ? aValue / 12.92 : std::pow((aValue + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(aRed) + 0.7152 * linear(aGreen) + 0.0722 * linear(aBlue);
}

inline double RelativeLuminance(const Color& aColor)
{
    return RelativeLuminance(aColor.r, aColor.g, aColor.b);
}

// 1 (the same) to 21 (black on white); text wants 3 and more.
inline double ContrastRatio(double aLuminanceA, double aLuminanceB)
{
    return (std::max(aLuminanceA, aLuminanceB) + 0.05) / (std::min(aLuminanceA, aLuminanceB) + 0.05);
}

inline double ContrastRatio(const Color& aA, const Color& aB)
{
    return ContrastRatio(RelativeLuminance(aA), RelativeLuminance(aB));
}

// aPreferred when it reads on aBackground (3:1 and more), else whichever of
// white and near black reads better; the alpha of aPreferred is kept.
inline Color ReadableOn(const Color& aBackground, const Color& aPreferred)
{
    if (ContrastRatio(aPreferred, aBackground) >= 3.0) {
        return aPreferred;
    }
    const Color white{1.0f, 1.0f, 1.0f, aPreferred.a};
    const Color dark{0.1f, 0.1f, 0.1f, aPreferred.a};
    return ContrastRatio(white, aBackground) >= ContrastRatio(dark, aBackground) ? white : dark;
}

} // namespace Render
