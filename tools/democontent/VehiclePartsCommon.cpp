/*
 * Builds the triangles for wheels, luggage, lamps, mirrors and small accessories straight into a
 * MeshBuilder, placed from the measurements in a VehicleShape. BuildCommonPart picks a branch by
 * role; the wheel roles hand over to BuildWheel, which the four-wheeler builders also call for
 * their own axles. Geometry goes into whichever slot was set last with SetSlot, and the returned
 * list names the finish for slot 0, 1, 2 in that order, so slot numbers and list order have to
 * change together. BuildDecalStripes is separate: it lays stripes over a body the caller describes
 * with sections.
 */
#include "tools/democontent/VehiclePartsCommon.h"

#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/VehicleParts.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace DemoContent {

namespace {

using namespace PartGeometry;

// Styles whose tyres get raised blocks in BuildWheel. The list mixes two-wheeled and four-wheeled
// styles, so the block count is chosen there by vehicle kind and not here.
bool Knobbly(VehicleStyle aStyle)
{
    return aStyle == VehicleStyle::Enduro || aStyle == VehicleStyle::Quad || aStyle == VehicleStyle::Leisure ||
           aStyle == VehicleStyle::Utility || aStyle == VehicleStyle::Rally;
}

// Styles with thin wire spokes. BuildWheel tests this before it looks at the number of wheels, so
// a style added here gets wires in place of a steel face or cast spokes.
bool Wired(VehicleStyle aStyle)
{
    return aStyle == VehicleStyle::Classic || aStyle == VehicleStyle::Enduro;
}

// Closed super-ellipse around (aRadial, 0) in the (radial, axial) plane.
std::vector<glm::vec2> TyreProfile(float aInner, float aOuter, float aHalfWidth, float aExponent)
{
    // The ellipse is centred midway between the inner and outer radius: 0.2 and 0.3 give a centre
    // of 0.25 and a radial half-size of 0.05. aHalfWidth is measured from the wheel's centre plane
    // to one side.
    const float centre = (aInner + aOuter) * 0.5f;
    const float half = (aOuter - aInner) * 0.5f;
    std::vector<glm::vec2> profile;
    constexpr int kSteps = 14;
    for (int i = 0; i < kSteps; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kSteps);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        // An exponent of 2 gives a plain ellipse and larger values square off the shoulders. With
        // 3.2 the power is 0.625, so a cosine of 0.707 grows to about 0.805. The exponent must be
        // above zero.
        const float power = 2.0f / aExponent;
        // The power is taken of the absolute value and the sign put back afterwards, because
        // std::pow of a negative base with a fractional exponent is NaN. The first point is not
        // repeated at the end.
        profile.emplace_back(centre + half * std::copysign(std::pow(std::abs(c), power), c),
                             aHalfWidth * std::copysign(std::pow(std::abs(s), power), s));
    }
    return profile;
}

} // namespace

// Builds one complete wheel around aAxle with its axis along Z, filling slots 0 to 2 and leaving
// slot 2 selected. aTyre is half the tyre's width, since the profile runs from -aTyre to +aTyre.
// aFront matters only for the brakes of two-wheelers; aSeed changes only cast spokes, so wheels
// built with one seed match.
void BuildWheel(MeshBuilder& aBuilder, const glm::vec3& aAxle, float aRadius, float aTyre, VehicleStyle aStyle,
                bool aFront, float aSeed)
{
    const bool fourWheels = IsFourWheeler(KindOfStyle(aStyle));
    // The sidewall height follows the tyre width but stays between 5 cm and 55% of the radius, so
    // a wide tyre can't swallow the rim. A two-wheeler with radius 0.3 and tyre 0.06 gets 0.078,
    // leaving a rim of 0.222. std::clamp needs its lower bound not to exceed the upper one, so
    // aRadius must be at least about 0.091.
    const float height = std::clamp(aTyre * (fourWheels ? 1.6f : 1.3f), 0.05f, aRadius * 0.55f);
    const float rim = aRadius - height;
    const float width = aTyre;

    // Slot 0: rim and spokes; slot 1: tyre; slot 2: hub and brake.
    aBuilder.SetSlot(1);
    // The tyre starts 1 cm inside the rim radius so that it overlaps the barrel and leaves no gap
    // between them. Four-wheelers get the squarer exponent.
    aBuilder.Lathe(aAxle, kZ, TyreProfile(rim - 0.01f, aRadius, width, fourWheels ? 3.2f : 2.3f), 40, true);
    if (Knobbly(aStyle)) {
        const int knobs = fourWheels ? 22 : 26;
        for (int i = 0; i < knobs; ++i) {
            // Odd knobs are pushed on by half a step, so positions run 0, 1.5, 2, 3.5 steps around
            // the tyre. Together with the alternating Z offset below this gives a staggered tread
            // of two rows.
            const float angle =
                2.0f * kPi * (static_cast<float>(i) + 0.5f * static_cast<float>(i % 2)) / static_cast<float>(knobs);
            const glm::vec3 radial(std::cos(angle), std::sin(angle), 0.0f);
            // Turning about Z by the same angle points the box's own X axis along the radius, so
            // its first size is the depth of the knob and its third the width across the tyre.
            const glm::quat turn = glm::angleAxis(angle, kZ);
            aBuilder.Box(aAxle + radial * (aRadius - 0.004f) + kZ * (width * (i % 2 == 0 ? 0.35f : -0.35f)),
                         {0.03f, 0.035f, width * 1.1f}, turn);
        }
    }

    aBuilder.SetSlot(0);
    const float barrel = width * 0.78f;
    // The outline is in (radius, axial) pairs: a raised lip at both edges, 0.012 above the rim
    // radius, and a bed sunk 0.008 below it between them. The barrel reaches 78% of the tyre's
    // half-width, so the tyre bulges past the rim.
    aBuilder.Lathe(aAxle, kZ,
                   {{rim - 0.02f, -barrel},
                    {rim + 0.012f, -barrel},
                    {rim + 0.012f, -barrel + 0.012f},
                    {rim - 0.008f, -barrel + 0.02f},
                    {rim - 0.008f, barrel - 0.02f},
                    {rim + 0.012f, barrel - 0.012f},
                    {rim + 0.012f, barrel},
                    {rim - 0.02f, barrel}},
                   40, true);
    const float hubRadius = fourWheels ? 0.07f : 0.055f;
    if (Wired(aStyle)) {
        constexpr int kSpokes = 32;
        for (int i = 0; i < kSpokes; ++i) {
            const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kSpokes);
            // Spokes lean alternately forwards and backwards and start on opposite sides of the
            // hub. Neighbours are 0.196 rad apart at the rim, so with twists of +0.25 and -0.25
            // their hub ends change order and the two cross, as on a laced wheel.
            const float twist = (i % 2 == 0 ? 0.25f : -0.25f);
            const glm::vec3 inner(std::cos(angle + twist) * hubRadius, std::sin(angle + twist) * hubRadius,
                                  (i % 2 == 0 ? 0.035f : -0.035f));
            const glm::vec3 outer(std::cos(angle) * (rim - 0.01f), std::sin(angle) * (rim - 0.01f), 0.0f);
            aBuilder.Bar(aAxle + inner, aAxle + outer, 0.006f);
        }
    } else if (fourWheels) {
        // Steel wheel face with a ring of holes suggested by a raised ring.
        aBuilder.Disc(aAxle + kZ * (barrel - 0.01f), kZ, hubRadius, rim - 0.005f, 32);
        aBuilder.Disc(aAxle - kZ * (barrel - 0.01f), -kZ, hubRadius, rim - 0.005f, 32);
        aBuilder.Torus(aAxle + kZ * (barrel - 0.005f), kZ, (rim + hubRadius) * 0.5f, 0.012f, 24, 6);
        aBuilder.Torus(aAxle - kZ * (barrel - 0.005f), kZ, (rim + hubRadius) * 0.5f, 0.012f, 24, 6);
    } else {
        // The two scooter styles keep five spokes whatever the seed. For the rest, a seed below
        // 0.5 gives five and the others three.
        const int spokes = aStyle == VehicleStyle::UrbanScooter || aStyle == VehicleStyle::MaxiScooter ? 5
                           : aSeed < 0.5f                                                              ? 5
                                                                                                       : 3;
        for (int i = 0; i < spokes; ++i) {
            // The seed is also added as radians, which turns the spoke pattern so that variants
            // don't line up.
            const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(spokes) + aSeed;
            for (float split : {-0.09f, 0.09f}) {
                const glm::vec3 inner(std::cos(angle) * hubRadius, std::sin(angle) * hubRadius, 0.0f);
                // A spoke is a pair of bars that share their hub end and spread at the rim. Five
                // spokes open by 0.09 rad to either side; three open by 0.144, to fill the wider
                // gaps.
                const glm::vec3 outer(std::cos(angle + split * (spokes == 3 ? 1.6f : 1.0f)) * (rim - 0.005f),
                                      std::sin(angle + split * (spokes == 3 ? 1.6f : 1.0f)) * (rim - 0.005f), 0.0f);
                aBuilder.Bar(aAxle + inner, aAxle + outer, 0.024f);
            }
        }
    }

    aBuilder.SetSlot(2);
    aBuilder.Cylinder(aAxle - kZ * (barrel * 0.9f), aAxle + kZ * (barrel * 0.9f), hubRadius, hubRadius, 16);
    if (!fourWheels) {
        // The brake disc shrinks on small wheels to stay 3 cm inside the rim: a rim of 0.222
        // allows the full front radius of 0.15, while a rim of 0.12 cuts it to 0.09.
        const float disc = std::min(rim - 0.03f, aFront ? 0.15f : 0.11f);
        const bool twin = aFront && aStyle != VehicleStyle::UrbanScooter && aStyle != VehicleStyle::Enduro &&
                          aStyle != VehicleStyle::Classic;
        // A single disc goes on the -Z side. Both branches have to be std::vector, as a
        // conditional expression needs one common type; the range-for keeps the temporary alive
        // for the whole loop.
        for (float side : twin ? std::vector<float>{-1.0f, 1.0f} : std::vector<float>{-1.0f}) {
            const glm::vec3 centre = aAxle + kZ * (side * (barrel * 0.62f));
            aBuilder.Cylinder(centre - kZ * 0.003f, centre + kZ * 0.003f, disc, disc, 28);
            // The calliper sits behind the disc on the front, below it on the rear.
            const float angle = aFront ? 0.85f * kPi : 1.35f * kPi;
            const glm::vec3 calliper = centre + glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * (disc - 0.02f);
            aBuilder.Box(calliper + kZ * (side * 0.012f), {0.07f, 0.05f, 0.03f});
        }
    }
}

// Lays a main stripe in slot 0 and a second one in slot 1 on both sides of a lofted body. aBody
// should be the very sections the body was lofted from, or the stripes won't follow its surface.
// From and To run along the body; Angle and the widths are angles around it.
void BuildDecalStripes(MeshBuilder& aBuilder, const std::vector<Section>& aBody, const DecalStripes& aStripes)
{
    const DecalStripes& d = aStripes;
    for (int stripe = 0; stripe < 2; ++stripe) {
        aBuilder.SetSlot(stripe);
        // The second stripe begins where the first ends plus the gap. With Angle 0.05, Width
        // 0.105, Gap 0.04 and SecondWidth 0.03, the stripes cover 0.05 to 0.155 and 0.195 to
        // 0.225.
        const float lower = d.Angle + (stripe == 0 ? 0.0f : d.Width + d.Gap);
        const float upper = lower + (stripe == 0 ? d.Width : d.SecondWidth);
        for (float side : {1.0f, -1.0f}) {
            aBuilder.Surface(
                [&](float aU, float aV) {
                    const float around = lower + (upper - lower) * aV;
                    // Pi minus the angle has the same sine and the opposite cosine, so the -Z
                    // stripe sits at the same height as its partner on +Z.
                    return MeshBuilder::LoftPoint(aBody, d.From + (d.To - d.From) * aU,
                                                  side > 0.0f ? around : kPi - around, d.Lift);
                },
                10, 2, kZ * side);
        }
    }
}

// Appends the part to aBuilder in vehicle coordinates and returns its finishes by slot. Roles
// without a case of their own end in the default branch and get the accessory box, so a role added
// elsewhere still yields geometry here.
std::vector<Finish> BuildCommonPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                                    MeshBuilder& aBuilder)
{
    const glm::vec3& bar = aShape.BarCentre;
    switch (aRole) {
    case PartRole::FrontWheel:
        BuildWheel(aBuilder, aShape.FrontAxle, aShape.FrontRadius, aShape.FrontTyre, aShape.Style, true, aVariant.Seed);
        return {Finish::Black, Finish::Rubber, Finish::Metal};
    case PartRole::RearWheel:
        BuildWheel(aBuilder, aShape.RearAxle, aShape.RearRadius, aShape.RearTyre, aShape.Style, false, aVariant.Seed);
        return {Finish::Black, Finish::Rubber, Finish::Metal};
    case PartRole::Wheels:
        BuildWheel(aBuilder, aShape.FrontAxle, aShape.FrontRadius, aShape.FrontTyre, aShape.Style, true, aVariant.Seed);
        BuildWheel(aBuilder, aShape.RearAxle, aShape.RearRadius, aShape.RearTyre, aShape.Style, false, aVariant.Seed);
        return {Finish::Black, Finish::Rubber, Finish::Metal};
    case PartRole::Mirrors: {
        const bool barEnd = aVariant.Sport || aVariant.Short;
        const bool faired = aShape.Style == VehicleStyle::Superbike || aShape.Style == VehicleStyle::Tourer;
        // The sections come from a default PartVariant, so the mirror feet are placed on the
        // standard fairing and not on one shaped by this part's own variant.
        const std::vector<Section> fairing = faired ? FairingSections(PartVariant{}, aShape) : std::vector<Section>{};
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 base(bar.x - 0.03f, bar.y + 0.02f, side * (aShape.BarHalfWidth - 0.09f));
            glm::vec3 head(bar.x - 0.06f, bar.y + 0.2f, side * (aShape.BarHalfWidth + 0.01f));
            // Bar-end mounting wins over the fairing: a sport or short variant puts its mirrors
            // outside the grips even on a faired style.
            if (barEnd) {
                base = glm::vec3(bar.x - 0.06f, bar.y + 0.03f, side * (aShape.BarHalfWidth + 0.04f));
                head = glm::vec3(bar.x - 0.07f, bar.y + 0.02f, side * (aShape.BarHalfWidth + 0.13f));
            } else if (faired) {
                // On the fairing's flanks, ahead of the rider.
                base = MeshBuilder::LoftPoint(fairing, 0.62f, side > 0.0f ? 0.55f : kPi - 0.55f, -0.01f);
                head = base + glm::vec3(-0.02f, 0.06f, side * 0.1f);
            }
            aBuilder.SetSlot(2);
            aBuilder.Tube({base, glm::mix(base, head, 0.6f) + glm::vec3(0.0f, 0.0f, side * 0.02f), head}, 0.008f, 8);
            aBuilder.SetSlot(0);
            const glm::vec3 radii =
                aVariant.Classic ? glm::vec3(0.025f, 0.05f, 0.05f) : glm::vec3(0.025f, 0.04f, 0.07f);
            aBuilder.Ellipsoid(head, radii, 16, 10);
            aBuilder.SetSlot(1);
            // The glass sits at 85% of the housing's depth, facing rearwards. The ellipsoid has
            // narrowed to about 53% of its full size there, so a disc of 85% stands clear of the
            // housing and stays visible.
            aBuilder.Disc(head - glm::vec3(radii.x * 0.85f, 0.0f, 0.0f), {-1.0f, 0.0f, 0.0f}, 0.0f,
                          std::min(radii.y, radii.z) * 0.85f, 20);
        }
        return {Finish::Black, Finish::Glass, Finish::Metal};
    }
    case PartRole::Headlight: {
        const glm::vec3 centre =
            IsFourWheeler(aShape.Kind) ? glm::vec3(aShape.FrontAxle.x + 0.28f, aShape.DeckHeight + 0.36f, 0.0f)
            : aShape.Kind == VehicleKind::Scooter ? aShape.HeadBottom + glm::vec3(0.2f, -0.02f, 0.0f)
                                                  : aShape.HeadBottom + glm::vec3(0.16f, 0.02f, 0.0f);
        const float radius = aVariant.Classic || aShape.Style == VehicleStyle::Classic ? 0.09f : 0.07f;
        // Four-wheelers carry a lamp on either side at 60% of the body's half-width; the others
        // get one in the middle. The slot is set afresh inside the loop because the first lamp
        // ends on the lens slot.
        const std::vector<float> sides =
            IsFourWheeler(aShape.Kind) ? std::vector<float>{-aShape.BodyHalfWidth * 0.6f, aShape.BodyHalfWidth * 0.6f}
                                       : std::vector<float>{0.0f};
        for (float z : sides) {
            const glm::vec3 lamp = centre + glm::vec3(0.0f, 0.0f, z);
            aBuilder.SetSlot(0);
            aBuilder.Lathe(lamp, {1.0f, 0.0f, 0.0f},
                           {{0.0f, -0.09f},
                            {radius * 0.6f, -0.085f},
                            {radius, -0.02f},
                            {radius + 0.006f, 0.02f},
                            {radius * 0.9f, 0.025f}},
                           24);
            aBuilder.SetSlot(1);
            aBuilder.Ellipsoid(lamp + glm::vec3(0.015f, 0.0f, 0.0f), {0.02f, radius * 0.9f, radius * 0.9f}, 20, 8);
        }
        return {Finish::Chrome, Finish::Lamp};
    }
    case PartRole::Panniers: {
        const bool rugged = aVariant.Rugged || aShape.Style == VehicleStyle::Enduro;
        const glm::vec3 size = rugged ? glm::vec3(0.46f, 0.38f, 0.2f) : glm::vec3(0.5f, 0.34f, 0.21f);
        for (float side : {-1.0f, 1.0f}) {
            // The offset counts outwards from the tyre's side: 0.08 of clearance, then half the
            // case's thickness. The rail below runs at 0.07, inside that clearance, so changing
            // one number means checking the other.
            const glm::vec3 centre(aShape.RearAxle.x + 0.14f, aShape.RearRadius + 0.2f,
                                   side * (aShape.RearTyre + 0.08f + size.z * 0.5f));
            aBuilder.SetSlot(0);
            if (rugged) {
                aBuilder.Box(centre, size);
            } else {
                std::vector<Section> sections;
                for (int i = 0; i <= 6; ++i) {
                    const float t = static_cast<float>(i) / 6.0f;
                    // An end taper: 0 at both ends and nearly 1 between them. At t = 1/6 the base
                    // is -2/3, its eighth power 0.039 and the result 0.98, so just the end
                    // sections shrink noticeably. The max keeps a rounding error from reaching
                    // sqrt as a negative number.
                    const float round = std::sqrt(std::max(0.0f, 1.0f - std::pow(2.0f * t - 1.0f, 8.0f)));
                    sections.push_back(
                        {{centre.x - size.x * 0.5f + size.x * t, centre.y - 0.02f * (1.0f - t), centre.z},
                         size.y * 0.5f * (0.55f + 0.45f * round),
                         size.z * 0.5f * (0.6f + 0.4f * round),
                         4.0f});
                }
                aBuilder.Loft(sections, 20);
            }
            aBuilder.SetSlot(1);
            aBuilder.Box(centre + glm::vec3(0.0f, size.y * 0.5f - 0.03f, side * 0.004f),
                         {size.x * 0.98f, 0.02f, size.z * 1.04f});
            aBuilder.SetSlot(2);
            aBuilder.Box(centre + glm::vec3(size.x * 0.25f, size.y * 0.32f, side * (size.z * 0.5f + 0.006f)),
                         {0.05f, 0.03f, 0.012f});
            // The rail the case hangs on.
            aBuilder.Tube({{aShape.SwingPivot.x - 0.05f, aShape.SeatHeight - 0.12f, side * (aShape.RearTyre + 0.07f)},
                           {aShape.RearAxle.x - 0.08f, aShape.SeatHeight - 0.16f, side * (aShape.RearTyre + 0.07f)},
                           {aShape.RearAxle.x + 0.02f, aShape.RearRadius + 0.02f, side * (aShape.RearTyre + 0.07f)}},
                          0.011f, 8);
        }
        return {Finish::Black, Finish::Black, Finish::Metal};
    }
    case PartRole::Topcase: {
        const glm::vec3 centre = IsFourWheeler(aShape.Kind)
                                     ? glm::vec3(aShape.RearAxle.x + 0.05f, aShape.SeatHeight + 0.2f, 0.0f)
                                     : glm::vec3(aShape.SeatRearX - 0.1f, aShape.SeatHeight + 0.2f, 0.0f);
        const glm::vec3 size(0.36f, 0.3f, aVariant.Short ? 0.34f : 0.42f);
        aBuilder.SetSlot(0);
        std::vector<Section> sections;
        for (int i = 0; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            // Same taper as on the panniers with a lower power, so the ends round off sooner:
            // 0.955 at t = 1/6.
            const float round = std::sqrt(std::max(0.0f, 1.0f - std::pow(2.0f * t - 1.0f, 6.0f)));
            sections.push_back({{centre.x - size.x * 0.5f + size.x * t, centre.y + 0.02f * t, centre.z},
                                size.y * 0.5f * (0.5f + 0.5f * round),
                                size.z * 0.5f * (0.6f + 0.4f * round),
                                3.5f});
        }
        aBuilder.Loft(sections, 20);
        aBuilder.SetSlot(1);
        aBuilder.Box(centre + glm::vec3(0.0f, -size.y * 0.5f - 0.02f, 0.0f), {size.x * 0.8f, 0.04f, size.z * 0.6f});
        aBuilder.SetSlot(2);
        aBuilder.Box(centre + glm::vec3(-size.x * 0.5f - 0.002f, 0.0f, 0.0f), {0.01f, 0.04f, size.z * 0.5f});
        return {Finish::Black, Finish::Black, Finish::TailLamp};
    }
    case PartRole::TopcasePad: {
        // Repeats the two-wheeler numbers of the Topcase case: its centre at SeatRearX - 0.1 plus
        // half its length of 0.36. The pad therefore lands on the front of the case, and moving
        // the case means moving this too.
        const float x = aShape.SeatRearX - 0.1f + 0.18f;
        aBuilder.SetSlot(0);
        aBuilder.Ellipsoid({x + 0.025f, aShape.SeatHeight + 0.2f, 0.0f}, {0.03f, 0.1f, 0.14f}, 18, 10);
        aBuilder.SetSlot(1);
        aBuilder.Box({x + 0.004f, aShape.SeatHeight + 0.2f, 0.0f}, {0.01f, 0.16f, 0.22f});
        return {Finish::Leather, Finish::Black};
    }
    case PartRole::SideBag: {
        for (float side : {-1.0f, 1.0f}) {
            // At 0.17 from the tyre's side with a half-depth of 0.08, the bag's inner face is at
            // 0.09. That leaves room for the BagHolder tube, which is centred at 0.075 with a
            // radius of 0.01.
            const glm::vec3 centre(aShape.RearAxle.x + 0.12f, aShape.RearRadius + 0.24f,
                                   side * (aShape.RearTyre + 0.17f));
            aBuilder.SetSlot(0);
            std::vector<Section> sections;
            for (int i = 0; i <= 6; ++i) {
                const float t = static_cast<float>(i) / 6.0f;
                const float round = std::sqrt(std::max(0.0f, 1.0f - std::pow(2.0f * t - 1.0f, 4.0f)));
                sections.push_back({{centre.x - 0.22f + 0.44f * t, centre.y - 0.03f * (1.0f - t), centre.z},
                                    0.14f * (0.5f + 0.5f * round),
                                    0.08f * (0.6f + 0.4f * round),
                                    3.0f});
            }
            aBuilder.Loft(sections, 18);
            aBuilder.SetSlot(1);
            for (float x : {-0.1f, 0.1f})
                aBuilder.Box(centre + glm::vec3(x, 0.02f, side * 0.08f), {0.025f, 0.2f, 0.008f});
        }
        return {Finish::Leather, Finish::Metal};
    }
    case PartRole::BagHolder: {
        aBuilder.SetSlot(0);
        for (float side : {-1.0f, 1.0f}) {
            const float z = side * (aShape.RearTyre + 0.075f);
            // The last point repeats the first, which closes the tube into a hoop.
            aBuilder.Tube({{aShape.SwingPivot.x - 0.02f, aShape.SeatHeight - 0.12f, z},
                           {aShape.RearAxle.x - 0.1f, aShape.SeatHeight - 0.12f, z},
                           {aShape.RearAxle.x - 0.02f, aShape.RearRadius + 0.08f, z},
                           {aShape.RearAxle.x + 0.3f, aShape.RearRadius + 0.1f, z},
                           {aShape.SwingPivot.x - 0.02f, aShape.SeatHeight - 0.12f, z}},
                          0.01f, 8);
        }
        return {Finish::Chrome};
    }
    case PartRole::ExhaustInsert: {
        aBuilder.SetSlot(0);
        const glm::vec3 tip(aShape.RearAxle.x - 0.06f, aShape.RearRadius + 0.2f, -0.2f);
        aBuilder.Cylinder(tip, tip + glm::vec3(-0.04f, 0.01f, 0.0f), 0.028f, 0.028f, 14);
        return {Finish::Metal};
    }
    case PartRole::LightBar: {
        const glm::vec3 centre = IsFourWheeler(aShape.Kind) ? glm::vec3(0.1f, aShape.CageHeight + 0.05f, 0.0f)
                                                            : aShape.HeadBottom + glm::vec3(0.02f, -0.12f, 0.0f);
        const float half = IsFourWheeler(aShape.Kind) ? aShape.BodyHalfWidth * 0.8f : 0.16f;
        aBuilder.SetSlot(0);
        aBuilder.Box(centre, {0.06f, 0.06f, half * 2.0f});
        aBuilder.SetSlot(1);
        const int lamps = IsFourWheeler(aShape.Kind) ? 4 : 2;
        for (int i = 0; i < lamps; ++i) {
            // Lamps sit in the middle of equal shares of the bar. With half = 0.16 and two lamps
            // they land at -0.08 and +0.08.
            const float z = -half + half * 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(lamps);
            aBuilder.Disc(centre + glm::vec3(0.031f, 0.0f, z), {1.0f, 0.0f, 0.0f}, 0.0f, 0.026f, 16);
        }
        return {Finish::Black, Finish::Lamp};
    }
    case PartRole::Generic:
    default: {
        // A small, tidy accessory box somewhere plausible, found by the name.
        const float t = aVariant.Seed;
        // The seed slides the box along the vehicle, so accessories with different seeds don't all
        // coincide: on four wheels from x = -0.2 at seed 0 to +0.2 at seed 1.
        const glm::vec3 centre =
            IsFourWheeler(aShape.Kind)
                ? glm::vec3(-0.2f + 0.4f * t, aShape.DeckHeight + 0.3f, aShape.BodyHalfWidth + 0.02f)
                : glm::vec3(aShape.SwingPivot.x + 0.1f - 0.3f * t, aShape.SeatHeight - 0.22f, 0.13f);
        aBuilder.SetSlot(0);
        aBuilder.Box(centre, {0.14f, 0.09f, 0.04f});
        aBuilder.SetSlot(1);
        aBuilder.Box(centre + glm::vec3(0.0f, 0.0f, 0.022f), {0.1f, 0.05f, 0.006f});
        return {Finish::Black, Finish::Metal};
    }
    }
}

} // namespace DemoContent
