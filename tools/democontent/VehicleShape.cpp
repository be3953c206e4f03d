/*
 * Turns a vehicle style, a model code and an engine size into a set of proportions and anchor
 * points for a vehicle. A segment name is first mapped to a style, the style gives the kind, and
 * the kind decides which of two layouts Make uses: fixed positions for four-wheelers, or a chain
 * worked out from the front fork for two-wheelers. Small differences between models come from
 * hashing the code, not from a random generator, so the same inputs give the same shape on each
 * run. Nothing here keeps state between calls.
 */
#include "tools/democontent/VehicleShape.h"
#include "platform/text/Ascii.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace DemoContent {

namespace {

// Base figures per style before the per-model variation.
struct StyleFigures {
    // FiguresOf fills these fields by position, so reordering or inserting one silently shifts the
    // values of every row. Rake is in degrees and is converted to radians in Make.
    float Wheelbase, FrontRadius, RearRadius, FrontTyre, RearTyre, Rake, ForkLength, BarRise, BarHalfWidth;
    float SeatHeight, TankLength, TankHeight, TankHalfWidth;
};

// Covers the two-wheeled styles only. Quad, Leisure, Utility and Rally get all zeros from the
// default case, which does no harm because Make returns from its four-wheeler branch before
// calling this.
StyleFigures FiguresOf(VehicleStyle aStyle)
{
    switch (aStyle) {
    case VehicleStyle::Classic:
        return {1.42f, 0.33f, 0.33f, 0.055f, 0.07f, 26.0f, 0.78f, 0.14f, 0.38f, 0.80f, 0.52f, 0.20f, 0.16f};
    case VehicleStyle::Cruiser:
        return {1.62f, 0.34f, 0.32f, 0.06f, 0.09f, 32.0f, 0.84f, 0.22f, 0.42f, 0.70f, 0.56f, 0.20f, 0.17f};
    case VehicleStyle::Naked:
        return {1.44f, 0.30f, 0.31f, 0.06f, 0.09f, 24.5f, 0.76f, 0.10f, 0.38f, 0.82f, 0.50f, 0.22f, 0.18f};
    case VehicleStyle::Superbike:
        return {1.42f, 0.30f, 0.31f, 0.06f, 0.10f, 23.5f, 0.72f, -0.02f, 0.30f, 0.84f, 0.46f, 0.20f, 0.18f};
    case VehicleStyle::Tourer:
        return {1.58f, 0.32f, 0.33f, 0.06f, 0.09f, 27.0f, 0.80f, 0.16f, 0.42f, 0.84f, 0.56f, 0.24f, 0.21f};
    case VehicleStyle::MaxiScooter:
        return {1.58f, 0.26f, 0.25f, 0.06f, 0.07f, 27.0f, 0.70f, 0.16f, 0.36f, 0.78f, 0.40f, 0.14f, 0.20f};
    case VehicleStyle::UrbanScooter:
        return {1.32f, 0.23f, 0.22f, 0.05f, 0.055f, 27.0f, 0.64f, 0.14f, 0.33f, 0.78f, 0.34f, 0.12f, 0.18f};
    case VehicleStyle::Enduro:
        return {1.48f, 0.37f, 0.35f, 0.045f, 0.06f, 27.0f, 1.00f, 0.14f, 0.40f, 0.95f, 0.44f, 0.16f, 0.15f};
    default:
        return {};
    }
}

} // namespace

// Make branches on the result, so moving a style to another kind can also switch it to the other
// layout.
VehicleKind KindOfStyle(VehicleStyle aStyle)
{
    switch (aStyle) {
    case VehicleStyle::Classic:
    case VehicleStyle::Cruiser:
    case VehicleStyle::Naked:
        return VehicleKind::Street;
    case VehicleStyle::Superbike:
        return VehicleKind::Sport;
    case VehicleStyle::Tourer:
        return VehicleKind::Touring;
    case VehicleStyle::MaxiScooter:
    case VehicleStyle::UrbanScooter:
        return VehicleKind::Scooter;
    case VehicleStyle::Enduro:
        return VehicleKind::OffRoad;
    case VehicleStyle::Quad:
        return VehicleKind::Quad;
    case VehicleStyle::Leisure:
    case VehicleStyle::Utility:
    case VehicleStyle::Rally:
        return VehicleKind::SideBySide;
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return VehicleKind::Street;
}

// Matches the whole segment name, ignoring ASCII case. The product type matters only for
// "vintaro", where "cruiser" anywhere in it selects Cruiser; an unknown or empty segment falls
// back to Naked.
VehicleStyle StyleOfSegment(std::string_view aSegmentName, std::string_view aProductType)
{
    const std::string segment = Text::ToLowerAscii(aSegmentName);
    const std::string type = Text::ToLowerAscii(aProductType);
    if (segment == "vintaro")
        return type.find("cruiser") != std::string::npos ? VehicleStyle::Cruiser : VehicleStyle::Classic;
    if (segment == "sx")
        return VehicleStyle::Naked;
    if (segment == "circuita")
        return VehicleStyle::Superbike;
    if (segment == "maxirolls")
        return VehicleStyle::MaxiScooter;
    if (segment == "longhaul")
        return VehicleStyle::Tourer;
    if (segment == "citiflux")
        return VehicleStyle::UrbanScooter;
    if (segment == "trailwild")
        return VehicleStyle::Enduro;
    if (segment == "quadruns")
        return VehicleStyle::Quad;
    if (segment == "dunerig")
        return VehicleStyle::Leisure;
    if (segment == "workrig")
        return VehicleStyle::Utility;
    if (segment == "rallyrig")
        return VehicleStyle::Rally;
    return VehicleStyle::Naked;
}

const char* KindName(VehicleKind aKind)
{
    switch (aKind) {
    case VehicleKind::Street:
        return "street";
    case VehicleKind::Sport:
        return "sport";
    case VehicleKind::Touring:
        return "touring";
    case VehicleKind::Scooter:
        return "scooter";
    case VehicleKind::OffRoad:
        return "off-road";
    case VehicleKind::Quad:
        return "quad";
    case VehicleKind::SideBySide:
        return "side-by-side";
    }
    return "street";
}

// Chooses the layout in Make, so a new four-wheeled kind has to be added here too, or it would be
// built around a fork from all-zero figures.
bool IsFourWheeler(VehicleKind aKind)
{
    return aKind == VehicleKind::Quad || aKind == VehicleKind::SideBySide;
}

// 32-bit FNV-1a: xor the byte in, then multiply, with unsigned wrap-around as part of the method.
// Unlike std::hash, the result does not depend on the standard library. Changing it would alter
// the proportions of practically every model.
std::uint32_t StableHash(std::string_view aText)
{
    std::uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII characters from being sign-extended on platforms
    // where char is signed.
    for (unsigned char c : aText) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Gives a repeatable value from 0 up to but not including 1, in steps of 1/10007. Different salts
// give one key separate values for separate measurements.
float Jitter(std::string_view aKey, std::string_view aSalt)
{
    std::string text(aKey);
    // The separator keeps key "ab" with salt "c" apart from key "a" with salt "bc".
    text += '#';
    text += aSalt;
    return static_cast<float>(StableHash(text) % 10007u) / 10007.0f;
}

// Later figures are built from earlier ones, so the order of assignments matters throughout.
VehicleShape VehicleShape::Make(VehicleStyle aStyle, const std::string& aCode, int aEngineSize)
{
    VehicleShape shape;
    shape.Style = aStyle;
    shape.Kind = KindOfStyle(aStyle);
    shape.Code = aCode;
    // Up to a few per cent either way, so that the models of a segment differ.
    const auto vary = [&](const char* aSalt, float aAmount) {
        // Maps 0..1 to a factor around 1: with an amount of 0.03, a jitter of 0.75 gives 1.015.
        // Using the same salt twice gives the same relative shift, which is how both wheels scale
        // together.
        return 1.0f + (Jitter(aCode, aSalt) * 2.0f - 1.0f) * aAmount;
    };
    // Size against the style's typical engine: -1 small .. +1 big.
    float reference = 600.0f;
    switch (aStyle) {
    case VehicleStyle::Classic:
        reference = 800.0f;
        break;
    case VehicleStyle::Cruiser:
        reference = 1200.0f;
        break;
    case VehicleStyle::Naked:
        reference = 500.0f;
        break;
    case VehicleStyle::Superbike:
        reference = 750.0f;
        break;
    case VehicleStyle::Tourer:
        reference = 1250.0f;
        break;
    case VehicleStyle::MaxiScooter:
        reference = 300.0f;
        break;
    case VehicleStyle::UrbanScooter:
        reference = 100.0f;
        break;
    case VehicleStyle::Enduro:
        reference = 450.0f;
        break;
    case VehicleStyle::Quad:
        reference = 550.0f;
        break;
    default:
        reference = 1000.0f;
        break;
    }
    // Logarithmic, so doubling and halving weigh the same: a 1500 Superbike against 750 gives 0.5,
    // and four times the reference or more gives 1. Zero or negative sizes count as typical and
    // never reach the logarithm.
    const float size =
        aEngineSize > 0 ? std::clamp(std::log2(static_cast<float>(aEngineSize) / reference) * 0.5f, -1.0f, 1.0f) : 0.0f;
    // With size 0.5, an amount of 0.05 gives a factor of 1.025.
    const auto grow = [&](float aAmount) { return 1.0f + size * aAmount; };

    if (IsFourWheeler(shape.Kind)) {
        const bool quad = shape.Kind == VehicleKind::Quad;
        shape.Wheelbase = (quad                              ? 1.26f
                           : aStyle == VehicleStyle::Utility ? 2.05f
                                                             : 2.25f) *
                          vary("wb", 0.03f) * grow(0.05f);
        shape.FrontRadius = shape.RearRadius = (quad                            ? 0.29f
                                                : aStyle == VehicleStyle::Rally ? 0.42f
                                                                                : 0.37f) *
                                               vary("wheel", 0.05f);
        shape.FrontTyre = shape.RearTyre = quad ? 0.11f : 0.13f;
        shape.Track = (quad                            ? 0.47f
                       : aStyle == VehicleStyle::Rally ? 0.78f
                                                       : 0.68f) *
                      vary("track", 0.03f) * grow(0.04f);
        // The origin lies on the ground midway between the axles, with x forwards and y up. An
        // axle height equal to the wheel radius makes the wheel touch y = 0.
        shape.FrontAxle = {shape.Wheelbase * 0.5f, shape.FrontRadius, 0.0f};
        shape.RearAxle = {-shape.Wheelbase * 0.5f, shape.RearRadius, 0.0f};
        shape.BodyHalfWidth = quad ? 0.34f : shape.Track - 0.12f;
        // Must be set before the seat and bar heights, which are offsets from it on side-by-sides.
        // An unvaried Rally gets a deck at 0.46, hence a seat at 0.82.
        shape.DeckHeight =
            (quad ? 0.42f : 0.38f + (aStyle == VehicleStyle::Rally ? 0.08f : 0.0f)) * vary("deck", 0.05f);
        shape.SeatHeight = quad ? 0.86f * vary("seat", 0.04f) : shape.DeckHeight + 0.36f;
        shape.CageHeight = (aStyle == VehicleStyle::Rally ? 1.82f : 1.86f) * vary("cage", 0.03f);
        shape.EngineCentre = {quad ? -0.02f : -shape.Wheelbase * 0.22f, quad ? 0.42f : 0.55f, 0.0f};
        shape.EngineSize = quad ? glm::vec3(0.42f, 0.36f, 0.30f) : glm::vec3(0.50f, 0.40f, 0.50f);
        shape.SeatFrontX = quad ? 0.06f : -0.05f;
        shape.SeatRearX = quad ? -0.52f : -0.55f;
        shape.TankFrontX = quad ? 0.38f : 0.0f;
        shape.TankRearX = quad ? 0.06f : 0.0f;
        shape.TankTop = quad ? 0.88f : 0.0f;
        shape.TankHalfWidth = 0.2f;
        shape.BarCentre = quad ? glm::vec3(0.30f, 1.04f, 0.0f) : glm::vec3(0.28f, shape.DeckHeight + 0.62f, 0.0f);
        shape.BarHalfWidth = quad ? 0.44f : 0.18f;
        // Here the head follows from the bar, the reverse of the two-wheeler layout.
        shape.HeadTop = shape.BarCentre - glm::vec3(0.0f, 0.08f, 0.0f);
        shape.HeadBottom = {shape.FrontAxle.x - 0.12f, 0.5f, 0.0f};
        shape.SwingPivot = {shape.RearAxle.x + 0.45f, 0.35f, 0.0f};
        return shape;
    }

    const StyleFigures f = FiguresOf(aStyle);
    shape.Wheelbase = f.Wheelbase * vary("wb", 0.03f) * grow(0.05f);
    shape.FrontRadius = f.FrontRadius * vary("wheel", 0.03f);
    shape.RearRadius = f.RearRadius * vary("wheel", 0.03f);
    shape.FrontTyre = f.FrontTyre;
    shape.RearTyre = f.RearTyre * vary("tyre", 0.05f) * grow(0.18f);
    shape.Rake = f.Rake * vary("rake", 0.05f);
    shape.FrontAxle = {shape.Wheelbase * 0.5f, shape.FrontRadius, 0.0f};
    shape.RearAxle = {-shape.Wheelbase * 0.5f, shape.RearRadius, 0.0f};

    const float rake = glm::radians(shape.Rake);
    // Unit vector up the fork, leaning backwards as the rake grows. For an unvaried Classic, 26
    // degrees and a length of 0.78 put HeadTop near x 0.37, y 1.03.
    const glm::vec3 forkDirection(-std::sin(rake), std::cos(rake), 0.0f);
    const float forkLength = f.ForkLength * vary("fork", 0.03f);
    shape.HeadTop = shape.FrontAxle + forkDirection * forkLength;
    shape.HeadBottom = shape.FrontAxle + forkDirection * (forkLength * 0.74f);
    shape.BarCentre = shape.HeadTop + glm::vec3(-0.06f, f.BarRise, 0.0f);
    shape.BarHalfWidth = f.BarHalfWidth;

    shape.SeatHeight = f.SeatHeight * vary("seat", 0.03f);
    shape.TankFrontX = shape.HeadTop.x - 0.04f;
    shape.TankRearX = shape.TankFrontX - f.TankLength * vary("tank", 0.06f);
    // The tank reaches at least just above the head, or higher if the seat demands it. The
    // unvaried Classic compares about 1.05 with 0.92 and takes the first.
    shape.TankTop = std::max(shape.HeadTop.y + 0.02f, shape.SeatHeight + f.TankHeight * 0.6f);
    shape.TankHalfWidth = f.TankHalfWidth * vary("tankw", 0.04f) * grow(0.08f);
    // Starts the seat 0.04 ahead of the tank's rear end, so the two overlap without a gap.
    shape.SeatFrontX = shape.TankRearX + 0.04f;
    shape.SeatRearX = shape.RearAxle.x + (aStyle == VehicleStyle::Superbike ? 0.14f : 0.02f);

    shape.SwingPivot = {shape.RearAxle.x + shape.Wheelbase * 0.36f, shape.RearRadius + 0.06f, 0.0f};
    shape.EngineSize = glm::vec3(0.44f * vary("engine", 0.05f), 0.40f, 0.30f) * grow(0.14f);
    shape.EngineCentre = {shape.SwingPivot.x + 0.26f, shape.RearRadius + 0.04f, 0.0f};
    // Overrides the general figures above, so it has to come after them. The replaced engine sizes
    // leave out the "engine" variation and depend only on the engine size.
    switch (aStyle) {
    case VehicleStyle::Cruiser:
        shape.EngineSize = glm::vec3(0.56f, 0.46f, 0.30f) * grow(0.12f);
        shape.EngineCentre.y = 0.38f;
        shape.SeatRearX = shape.RearAxle.x + 0.12f;
        break;
    case VehicleStyle::Enduro:
        shape.EngineSize = glm::vec3(0.34f, 0.36f, 0.24f) * grow(0.14f);
        shape.EngineCentre.y = shape.RearRadius + 0.12f;
        break;
    case VehicleStyle::MaxiScooter:
    case VehicleStyle::UrbanScooter:
        shape.EngineSize = glm::vec3(0.50f, 0.24f, 0.20f) * grow(0.1f);
        // The engine moves back towards the rear wheel and slightly off the centre line, with the
        // pivot reset to suit.
        shape.EngineCentre = {shape.RearAxle.x + 0.26f, shape.RearRadius + 0.02f, 0.05f};
        shape.SwingPivot = {shape.RearAxle.x + 0.52f, shape.RearRadius + 0.04f, 0.0f};
        shape.TankTop = shape.SeatHeight - 0.04f;
        shape.SeatFrontX = shape.RearAxle.x + shape.Wheelbase * 0.48f;
        shape.SeatRearX = shape.RearAxle.x - 0.04f;
        shape.DeckHeight = shape.FrontRadius + 0.10f;
        break;
    default:
        break;
    }
    // Taken from the final tank width, so it carries the same variation and growth.
    shape.BodyHalfWidth = shape.TankHalfWidth + 0.04f;
    return shape;
}

} // namespace DemoContent
