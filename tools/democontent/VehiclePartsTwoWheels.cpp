/*
 * Builds the geometry of one motorcycle or scooter part at a time. BuildTwoWheelerPart picks a
 * builder by role, and that builder places primitives through the MeshBuilder at offsets from the
 * VehicleShape's points, then returns a list of finishes. The position of a finish in that list is
 * the slot number chosen with SetSlot before the geometry was added, so the two must change
 * together. The current slot is state on the builder and stays in force until the next SetSlot.
 * Tank, fairing and scooter body outlines come from three section functions that several builders
 * share, which keeps caps, lamps, screens and decals on the painted surface.
 */
#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/VehicleParts.h"
#include "tools/democontent/VehiclePartsCommon.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

// Motorcycles and scooters, modelled in the vehicle's frame (front +X, right
// side -Z). Every part only knows the shape's key points, so replacements of
// one part line up with the others.

namespace DemoContent {

namespace {

using namespace PartGeometry;

// Goes by Kind and not by Style: a shape whose Style is MaxiScooter but whose Kind is not Scooter
// takes the motorcycle branches wherever this test decides.
bool IsScooter(const VehicleShape& aShape)
{
    return aShape.Kind == VehicleKind::Scooter;
}

// Unit vector up the steering axis, from the wheel towards the bars. Rake is in degrees from the
// vertical, so 0 gives (0, 1, 0) and 25 gives about (-0.42, 0.91, 0), which is up and towards the
// rear.
glm::vec3 ForkDirection(const VehicleShape& aShape)
{
    // The trigonometric functions take radians, while the shape stores degrees.
    const float rake = glm::radians(aShape.Rake);
    return {-std::sin(rake), std::cos(rake), 0.0f};
}

// Builds the head tube, then one of three frame layouts, then the swing arm, axle, shocks and pegs
// that the layouts have in common. The layouts end at upperRear or seatRear, so moving either
// point shifts the frame and its rear section together.
std::vector<Finish> Frame(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3 dir = ForkDirection(s);
    const glm::vec3 upperRear(s.SwingPivot.x + 0.02f, s.SwingPivot.y + 0.24f, 0.0f);
    const glm::vec3 seatRear(s.SeatRearX + 0.04f, s.SeatHeight - 0.1f, 0.0f);
    b.SetSlot(0);
    // Runs slightly past both head points, 0.04 below and 0.01 above, along the steering axis so
    // that it stays in line with the fork whatever the rake.
    b.Cylinder(s.HeadBottom - dir * 0.04f, s.HeadTop + dir * 0.01f, 0.036f, 0.036f, 14);
    if (IsScooter(s)) {
        // Underbone: down from the head to the floor and back up under the seat.
        for (float z : {-0.06f, 0.06f}) {
            // Five points per side at a constant z: head, floor front, floor rear, up behind the
            // pivot, seat rear. The floor run lies 0.06 below DeckHeight, under the floor panel
            // that Body centres on DeckHeight.
            b.Tube({WithZ(s.HeadBottom, z),
                    {s.HeadBottom.x - 0.12f, s.DeckHeight - 0.06f, z},
                    {s.SwingPivot.x + 0.05f, s.DeckHeight - 0.06f, z},
                    {s.SwingPivot.x - 0.05f, s.SeatHeight - 0.2f, z},
                    WithZ(seatRear, z)},
                   0.022f, 10);
        }
    } else if (s.Style == VehicleStyle::Superbike) {
        // Twin aluminium spars from the head down to the swing arm pivot.
        b.SetSlot(1);
        for (float z : {-0.12f, 0.12f}) {
            // The spar starts at half its final offset, z of 0.06 against 0.12, so the pair is
            // narrow at the head and spreads out around the engine.
            b.Tube({WithZ(s.HeadTop - dir * 0.06f, z * 0.5f),
                    {s.TankRearX + 0.02f, s.TankTop - 0.2f, z},
                    WithZ(s.SwingPivot + glm::vec3(0.03f, 0.05f, 0.0f), z)},
                   0.035f, 8);
            // The seat support is black and the spar metal. Slot 1 has to be restored before the
            // loop repeats, or the second spar would come out black.
            b.SetSlot(0);
            b.Bar(WithZ(upperRear, z * 0.8f), WithZ(seatRear + glm::vec3(0.0f, 0.05f, 0.0f), z * 0.6f), 0.025f);
            b.SetSlot(1);
        }
        b.SetSlot(0);
    } else {
        // Radius of the main tubes. The seat tubes below scale from it by 0.8 and 0.7, so a 0.021
        // frame gets seat tubes of about 0.017 and 0.015.
        const float tube = s.Style == VehicleStyle::Enduro ? 0.016f : 0.021f;
        // engineFront and engineBottom lie just outside the engine's bounds, which takes the lower
        // cradle tube around the crankcase instead of through it.
        const glm::vec3 engineFront(s.EngineCentre.x + s.EngineSize.x * 0.55f, s.EngineCentre.y - 0.02f, 0.0f);
        const glm::vec3 engineBottom(s.EngineCentre.x + 0.05f, s.EngineCentre.y - s.EngineSize.y * 0.5f - 0.04f, 0.0f);
        for (float z : {-0.07f, 0.07f}) {
            b.Tube({WithZ(s.HeadTop - dir * 0.04f, z * 0.3f),
                    {s.TankRearX + 0.05f, s.TankTop - 0.16f, z},
                    WithZ(upperRear, z)},
                   tube, 10);
            // Cradle: down in front of the engine, under it, and up behind the pivot to upperRear,
            // where the top tube built just before also ends. Both need the same z there for the
            // joint to close.
            b.Tube({WithZ(s.HeadBottom, z * 0.3f),
                    WithZ(engineFront, z * 1.1f),
                    WithZ(engineBottom, z * 1.1f),
                    {s.SwingPivot.x + 0.02f, s.SwingPivot.y - 0.1f, z * 1.1f},
                    WithZ(upperRear, z)},
                   tube, 10);
            b.Tube({WithZ(upperRear, z), WithZ(seatRear, z * 1.2f)}, tube * 0.8f, 8);
            b.Tube({{s.SwingPivot.x - 0.02f, s.SwingPivot.y + 0.02f, z * 1.2f}, WithZ(seatRear, z * 1.2f)}, tube * 0.7f,
                   8);
        }
    }
    // Swing arm and the pivot.
    b.SetSlot(1);
    b.Cylinder(WithZ(s.SwingPivot, -0.13f), WithZ(s.SwingPivot, 0.13f), 0.025f, 0.025f, 12);
    const float arm = s.Style == VehicleStyle::Superbike ? 0.07f : 0.045f;
    for (float z : {-0.1f, 0.1f}) {
        if (IsScooter(s) && z > 0.0f)
            continue; // the engine unit is the left arm
        // Scooters get the arm on the negative z side alone. The opposite side is filled by the
        // belt case in Engine, or by the bar that ElectricDrive adds at z 0.1.
        b.Bar(WithZ(s.SwingPivot, z), WithZ(s.RearAxle, z), arm);
    }
    b.Cylinder(WithZ(s.RearAxle, -0.13f), WithZ(s.RearAxle, 0.13f), 0.014f, 0.014f, 10);
    // Shocks: two on the classics, one under the seat on the rest.
    b.SetSlot(2);
    // Draws a damper body with six coil rings around it. The rings sit at fractions 0.25 to 0.75
    // of the length, leaving both ends bare. The two ends must differ, since the axis comes from
    // normalising their difference; the callers below use fixed offsets that guarantee this.
    const auto shock = [&](const glm::vec3& aFrom, const glm::vec3& aTo) {
        b.Cylinder(aFrom, aTo, 0.018f, 0.018f, 10);
        const glm::vec3 axis = glm::normalize(aTo - aFrom);
        for (int i = 1; i < 7; ++i)
            b.Torus(glm::mix(aFrom, aTo, 0.15f + 0.1f * static_cast<float>(i)), axis, 0.03f, 0.006f, 12, 5);
    };
    if (s.Style == VehicleStyle::Classic || s.Style == VehicleStyle::Cruiser || IsScooter(s)) {
        for (float z : IsScooter(s) ? std::vector<float>{-0.12f, 0.12f} : std::vector<float>{-0.12f, 0.12f})
            shock({s.RearAxle.x + 0.06f, s.RearAxle.y + 0.05f, z}, {s.RearAxle.x + 0.16f, s.SeatHeight - 0.12f, z});
    } else {
        shock({s.SwingPivot.x - 0.12f, s.SwingPivot.y + 0.03f, 0.0f},
              {s.SwingPivot.x - 0.02f, s.SwingPivot.y + 0.32f, 0.0f});
    }
    // Foot pegs come with the frame.
    b.SetSlot(1);
    // The loop value is the outer end of each peg and half of it the inner end, so a peg runs from
    // 0.1 to 0.2 on either side.
    for (float z : {-0.2f, 0.2f})
        b.Cylinder({s.SwingPivot.x + 0.06f, s.SwingPivot.y - 0.02f, z * 0.5f},
                   {s.SwingPivot.x + 0.06f, s.SwingPivot.y - 0.02f, z}, 0.012f, 0.012f, 8);
    return {Finish::Black, Finish::Metal, Finish::Accent};
}

// Scooters return early with their own swing unit. Motorcycles get a common crankcase, then
// cylinders chosen by Style, then side covers. Both paths return the same finish order, so slot 0
// is metal, 1 black and 2 chrome in either case.
std::vector<Finish> Engine(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3& c = s.EngineCentre;
    const glm::vec3& size = s.EngineSize;
    // Adds a barrel, its cooling fins and a head block along any axis. It switches slots while
    // working and ends on slot 0, so a caller that wants black or chrome afterwards must set the
    // slot again.
    const auto finnedCylinder = [&](const glm::vec3& aBase, const glm::vec3& aTop, float aRadius) {
        b.SetSlot(0);
        b.Cylinder(aBase, aTop, aRadius, aRadius * 0.95f, 16);
        b.SetSlot(1);
        const glm::vec3 axis = glm::normalize(aTop - aBase);
        for (int i = 1; i <= 6; ++i) {
            // Dividing by 7 spreads the six fins from 1/7 to 6/7 of the barrel, so none coincides
            // with the base or the head.
            const glm::vec3 at = glm::mix(aBase, aTop, static_cast<float>(i) / 7.0f);
            b.Cylinder(at - axis * 0.004f, at + axis * 0.004f, aRadius * 1.35f, aRadius * 1.35f, 16);
        }
        b.SetSlot(0);
        // The block is 0.07 tall and centred 0.03 past the barrel's end, so it overlaps the barrel
        // by 0.005 and leaves no gap. The rotation turns its height to follow the leaning
        // cylinder.
        b.Box(aTop + axis * 0.03f, {aRadius * 2.2f, 0.07f, aRadius * 2.2f}, RotationBetween(kY, axis));
    };
    if (IsScooter(s)) {
        // Swing engine: a rounded belt case on the left from the pivot to the axle.
        b.SetSlot(0);
        std::vector<Section> sections;
        // The sections run from behind the axle forward to just past the pivot, so the case
        // encloses both points and t grows towards the front.
        const float from = s.RearAxle.x - 0.1f;
        const float to = s.SwingPivot.x + 0.05f;
        for (int i = 0; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            // Each section is a centre, a half height, a half width and an exponent. The centre
            // line climbs from 0.02 to 0.06 above the axle's height on its way forward, at z 0.12
            // beside the wheel.
            sections.push_back({{from + (to - from) * t, s.RearAxle.y + 0.02f + 0.04f * t, 0.12f},
                                0.06f + 0.05f * Bump(t * 0.9f),
                                0.035f + 0.02f * Bump(t),
                                3.0f});
        }
        b.Loft(sections, 18);
        b.Box({s.SwingPivot.x - 0.02f, s.SwingPivot.y + 0.04f, 0.02f}, {0.24f, 0.2f, 0.2f});
        b.SetSlot(1);
        b.Box({s.SwingPivot.x + 0.04f, s.SwingPivot.y + 0.2f, 0.04f}, {0.14f, 0.1f, 0.12f});
        b.SetSlot(2);
        // Round cover on the outside of the case, starting at z 0.13 so that its base is sunk into
        // the case wall.
        b.Cylinder({s.RearAxle.x, s.RearAxle.y, 0.13f}, {s.RearAxle.x, s.RearAxle.y, 0.16f}, 0.07f, 0.06f, 18);
        return {Finish::Metal, Finish::Black, Finish::Chrome};
    }
    // Crankcase and gearbox.
    b.SetSlot(0);
    // The two boxes scale with EngineSize and overlap lengthwise, so engine and gearbox join
    // without a seam for any size.
    b.Box({c.x, c.y - size.y * 0.18f, c.z}, {size.x, size.y * 0.55f, size.z});
    b.Box({c.x - size.x * 0.45f, c.y - size.y * 0.05f, c.z}, {size.x * 0.4f, size.y * 0.5f, size.z * 0.8f});
    const float top = c.y + size.y * 0.5f;
    switch (s.Style) {
    case VehicleStyle::Cruiser: {
        for (float lean : {-32.0f, 32.0f}) {
            const float a = glm::radians(lean);
            const glm::vec3 base(c.x + lean * 0.002f, c.y + size.y * 0.05f, 0.0f);
            finnedCylinder(base, base + glm::vec3(-std::sin(a), std::cos(a), 0.0f) * (size.y * 0.7f), 0.065f);
        }
        break;
    }
    case VehicleStyle::Classic: {
        for (float z : {-0.06f, 0.06f}) {
            // The twin cylinders sit 0.12 apart, while each fin has a radius of 0.05 * 1.35 =
            // 0.0675. The fins of the two therefore overlap in the middle and form one block.
            const glm::vec3 base(c.x + 0.04f, c.y + size.y * 0.05f, z);
            finnedCylinder(base, base + glm::vec3(0.08f, size.y * 0.55f, 0.0f), 0.05f);
        }
        break;
    }
    case VehicleStyle::Enduro: {
        const glm::vec3 base(c.x + 0.03f, c.y + size.y * 0.05f, 0.0f);
        finnedCylinder(base, base + glm::vec3(0.06f, size.y * 0.6f, 0.0f), 0.055f);
        // Needed because finnedCylinder leaves slot 0 selected; without it the radiator would be
        // metal.
        b.SetSlot(1);
        b.Box({c.x + size.x * 0.5f + 0.04f, top - 0.05f, 0.0f}, {0.04f, 0.2f, 0.26f}); // radiator
        break;
    }
    default: {
        // Inline four, leant forward, with the radiator in front.
        b.SetSlot(0);
        // A negative turn about Z tips the top towards +X: at -28 degrees the local up axis
        // becomes about (0.47, 0.88, 0). The block and its cover share this rotation, so they stay
        // parallel.
        const glm::quat lean = glm::angleAxis(glm::radians(-28.0f), kZ);
        b.Box({c.x + 0.06f, top - 0.06f, 0.0f}, {size.x * 0.52f, size.y * 0.45f, size.z * 0.95f}, lean);
        b.SetSlot(1);
        b.Box({c.x + 0.12f, top + 0.06f, 0.0f}, {size.x * 0.5f, 0.08f, size.z * 0.9f}, lean);
        // Wider than the engine by a fifth and tilted less than the block, 12 degrees against 28.
        // Its x follows half the engine length, so it stays ahead of a longer engine.
        b.Box({c.x + size.x * 0.5f + 0.08f, top + 0.04f, 0.0f}, {0.05f, 0.3f, size.z * 1.2f},
              glm::angleAxis(glm::radians(-12.0f), kZ));
        break;
    }
    }
    // Side covers.
    b.SetSlot(2);
    // The loop value is a sign that mirrors both the position and the outward direction. The
    // covers start at half the engine width, where the crankcase faces lie as long as
    // EngineCentre.z is zero, and stand out by 0.025.
    for (float z : {-1.0f, 1.0f}) {
        const glm::vec3 at(c.x - 0.02f, c.y - size.y * 0.15f, z * (size.z * 0.5f));
        b.Cylinder(at, at + glm::vec3(0.0f, 0.0f, z * 0.025f), 0.1f, 0.09f, 20);
    }
    return {Finish::Metal, Finish::Black, Finish::Chrome};
}

// Lofts the shared outline, then places the cap and badges by asking the same sections for surface
// points. Moving the tank's shape therefore moves them as well.
std::vector<Finish> Tank(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    const std::vector<Section> sections = TankSections(v, s);
    b.SetSlot(0);
    b.Loft(sections, 24);
    b.SetSlot(1);
    // An angle of half pi is the top of a section, and 0 and pi are its sides. The sections run
    // rear to front, so 0.62 lies a little ahead of the middle.
    const glm::vec3 cap = MeshBuilder::LoftPoint(sections, 0.62f, kPi * 0.5f);
    // Starts 0.012 below the surface point so that the flat cap leaves no gap over the tank's
    // curve.
    b.Cylinder(cap - glm::vec3(0.0f, 0.012f, 0.0f), cap + glm::vec3(0.0f, 0.014f, 0.0f), 0.04f, 0.036f, 16);
    // An angle and pi minus that angle give mirrored points on the two sides. The same pairing
    // recurs in the fairing parts.
    for (float angle : {0.15f, kPi - 0.15f}) {
        const glm::vec3 badge = MeshBuilder::LoftPoint(sections, 0.55f, angle, 0.002f);
        b.Box(badge, {0.11f, 0.035f, 0.008f});
    }
    return {Finish::Paint, Finish::Chrome};
}

// Lofts a cushion from the rear to the front of the seat over a thin base plate. The variant flags
// set length, thickness, width and height first, and the loop then shapes the profile from those
// values alone.
std::vector<Finish> Seat(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    float front = s.SeatFrontX;
    float rear = s.SeatRearX;
    if (v.Solo)
        rear = front - (front - rear) * 0.55f;
    // Comfort wins over Sport when both are set. The scooter factor applies on top, so a comfort
    // scooter seat is 0.13 * 1.2 = 0.156 thick.
    const float thickness = (v.Comfort ? 0.13f : v.Sport ? 0.06f : 0.09f) * (IsScooter(s) ? 1.2f : 1.0f);
    const float halfWidth = (v.Comfort ? 0.17f : 0.14f) * (IsScooter(s) ? 1.25f : 1.0f);
    const bool stepped =
        v.Comfort || s.Style == VehicleStyle::Tourer || IsScooter(s) || s.Style == VehicleStyle::Cruiser;
    // Height of the cushion's underside before any lift. Low and High each shift it by 0.04 and
    // cancel out if both are set.
    const float base = s.SeatHeight - thickness * 0.6f - (v.Low ? 0.04f : 0.0f) + (v.High ? 0.04f : 0.0f);
    std::vector<Section> sections;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps); // 0 rear .. 1 front
        const float x = rear + (front - rear) * t;
        float lift = 0.0f;
        // Raises the passenger's part by 0.05. The lift is full up to t 0.30 and fades to nothing
        // at 0.42: at t 0.25 it is 0.05, at t 4/12 about 0.036. A solo seat has no passenger part
        // and skips it.
        if (stepped && !v.Solo && t < 0.42f)
            lift = 0.05f * std::clamp((0.42f - t) / 0.12f, 0.0f, 1.0f);
        if (t > 0.85f)
            lift += (t - 0.85f) * 0.5f; // rises to meet the tank
        const float h = thickness * (0.5f + 0.5f * Bump(0.1f + 0.8f * t)) * 0.5f + 0.01f;
        // Past t 0.8 the seat narrows in a straight line to 0.56 of its half width at the front,
        // which takes 0.14 down to about 0.078. The lower bound of 0.04 in the next statement
        // keeps a steeper taper from collapsing the section.
        const float w = halfWidth * (t > 0.8f ? 1.0f - (t - 0.8f) * 2.2f : 0.85f + 0.15f * Bump(t * 1.25f));
        // The centre is raised by the half height h, so the underside follows base + lift however
        // thick the cushion is at that point.
        sections.push_back({{x, base + lift + h, 0.0f}, h, std::max(w, 0.04f), 3.2f});
    }
    b.SetSlot(0);
    b.Loft(sections, 22);
    b.SetSlot(1);
    b.Box({(front + rear) * 0.5f, base - 0.012f, 0.0f}, {(front - rear) * 0.95f, 0.025f, halfWidth * 1.5f});
    return {Finish::Leather, Finish::Black};
}

// Each leg is two cylinders that meet at the same point, axle + dir * lower, so the joint closes
// for any length. The upper one is aimed at the head top and not along dir, which makes it reach
// the clamp whatever the axle position.
std::vector<Finish> Fork(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3 dir = ForkDirection(s);
    const float spread = IsScooter(s) ? 0.07f : 0.095f;
    // Length of the lower leg from the axle; Enduro gets the longer one.
    const float lower = s.Style == VehicleStyle::Enduro ? 0.42f : 0.3f;
    for (float z : {-spread, spread}) {
        const glm::vec3 axle = WithZ(s.FrontAxle, z);
        b.SetSlot(1);
        b.Cylinder(axle - dir * 0.03f, axle + dir * lower, 0.032f, 0.03f, 14);
        b.SetSlot(0);
        b.Cylinder(axle + dir * lower, WithZ(s.HeadTop + dir * 0.02f, z), 0.024f, 0.024f, 14);
    }
    b.SetSlot(2);
    for (const glm::vec3& at : {s.HeadBottom, s.HeadTop})
        b.Box(at, {0.09f, 0.035f, spread * 2.0f + 0.07f}, RotationBetween(kY, dir));
    b.SetSlot(1);
    b.Cylinder(WithZ(s.FrontAxle, -spread - 0.02f), WithZ(s.FrontAxle, spread + 0.02f), 0.012f, 0.012f, 10);
    return {Finish::Chrome, Finish::Black, Finish::Metal};
}

// Two layouts: separate clip-ons for a Superbike without the High flag, and one continuous bar for
// the rest. With High a Superbike falls into the second layout. The instruments are placed from
// BarCentre in both.
std::vector<Finish> Handlebar(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3& c = s.BarCentre;
    const float half = s.BarHalfWidth;
    b.SetSlot(0);
    std::vector<glm::vec3> left;
    std::vector<glm::vec3> right;
    if (s.Style == VehicleStyle::Superbike && !v.High) {
        // Clip-ons below the top clamp.
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 from(s.HeadTop.x - 0.01f, s.HeadTop.y - 0.04f, side * 0.1f);
            const glm::vec3 to(s.HeadTop.x - 0.13f, s.HeadTop.y - 0.08f, side * half);
            b.Tube({from, to}, 0.011f, 10);
            // Grip and lever use slots 1 and 2, and slot 0 is restored at the end of the pass so
            // the second side's bar is black again.
            b.SetSlot(1);
            b.Cylinder(to - glm::vec3(0.0f, 0.0f, side * 0.12f), to, 0.017f, 0.017f, 12);
            b.SetSlot(2);
            b.Bar(to + glm::vec3(0.04f, 0.0f, -side * 0.1f), to + glm::vec3(0.05f, -0.01f, side * 0.04f), 0.01f);
            b.SetSlot(0);
        }
    } else {
        const float sweep = s.Style == VehicleStyle::Cruiser ? 0.18f : 0.07f;
        // Added to every height of the one-piece bar. High and Low together leave 0.02.
        const float rise = (v.High ? 0.06f : 0.0f) + (v.Low ? -0.04f : 0.0f);
        std::vector<glm::vec3> points;
        for (float side : {-1.0f, 1.0f}) {
            const std::vector<glm::vec3> half_points = {
                {c.x - sweep, c.y + rise + 0.04f, side * half},
                {c.x - sweep * 0.5f, c.y + rise + 0.035f, side * half * 0.7f},
                {c.x, c.y + rise, side * half * 0.35f},
            };
            // The half is listed from the grip inwards. Taking it forwards for the -Z side and
            // backwards for the other gives a single path from grip to grip: for a half width of
            // 0.4, z runs -0.4, -0.28, -0.14, 0.14, 0.28, 0.4. Using the same order twice would
            // fold the tube back across itself.
            if (side < 0.0f) {
                points.insert(points.end(), half_points.begin(), half_points.end());
            } else {
                points.insert(points.end(), half_points.rbegin(), half_points.rend());
            }
        }
        b.Tube(points, 0.012f, 10);
        b.Bar(WithZ(c + glm::vec3(0.0f, rise * 0.5f, 0.0f), -0.05f), WithZ(s.HeadTop, -0.05f), 0.025f);
        b.Bar(WithZ(c + glm::vec3(0.0f, rise * 0.5f, 0.0f), 0.05f), WithZ(s.HeadTop, 0.05f), 0.025f);
        for (float side : {-1.0f, 1.0f}) {
            // Repeats the outermost point of half_points. A change to one has to be made in the
            // other, or the grips and levers leave the ends of the bar.
            const glm::vec3 end(c.x - sweep, c.y + rise + 0.04f, side * half);
            b.SetSlot(1);
            b.Cylinder(end - glm::vec3(0.0f, 0.0f, side * 0.12f), end + glm::vec3(0.0f, 0.0f, side * 0.01f), 0.018f,
                       0.018f, 12);
            b.SetSlot(2);
            b.Bar(end + glm::vec3(0.05f, -0.005f, -side * 0.14f), end + glm::vec3(0.07f, -0.01f, side * 0.02f), 0.01f);
            b.Box(end - glm::vec3(0.0f, 0.0f, side * 0.15f), {0.05f, 0.04f, 0.04f});
            b.SetSlot(0);
        }
    }
    // Instruments; a scooter's bars sit in a cowl.
    b.SetSlot(2);
    b.Box(c + glm::vec3(0.04f, 0.06f, 0.0f), {0.07f, 0.08f, 0.16f}, glm::angleAxis(glm::radians(25.0f), kZ));
    if (IsScooter(s)) {
        b.SetSlot(0);
        // The cowl reaches from 0.1 behind BarCentre to 0.12 in front of it, and its width follows
        // the bar, so a wider bar gets a wider cowl.
        std::vector<Section> cowl;
        for (int i = 0; i <= 4; ++i) {
            const float u = static_cast<float>(i) / 4.0f;
            cowl.push_back({{c.x - 0.1f + 0.22f * u, c.y + 0.02f, 0.0f},
                            0.05f + 0.02f * Bump(u),
                            half * 0.55f * (0.7f + 0.3f * Bump(u)),
                            2.6f});
        }
        b.Loft(cowl, 16);
    }
    return {Finish::Black, Finish::Rubber, Finish::Metal};
}

// Each branch lays the header pipe and chooses canFrom, canTo and radius; the silencer and its tip
// are then built once from those values. The order of the tests matters: a scooter ignores the
// variant, and High beats Sport and the Superbike default.
std::vector<Finish> Exhaust(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3& c = s.EngineCentre;
    // Negative z is the right side. The pipe and silencer run 0.1 beyond the RearTyre offset, so
    // they widen with the tyre.
    const float z = -(s.RearTyre + 0.1f);
    // port, under and below are the stations of a low header: out of the engine's front, under it,
    // and back to the pivot. The branches that share them differ in where the pipe ends.
    const glm::vec3 port(c.x + s.EngineSize.x * 0.5f, c.y + s.EngineSize.y * 0.2f, -0.05f);
    const glm::vec3 under(c.x + s.EngineSize.x * 0.45f, c.y - s.EngineSize.y * 0.55f, -0.06f);
    const glm::vec3 below(s.SwingPivot.x, c.y - s.EngineSize.y * 0.55f, -0.1f);
    b.SetSlot(0);
    glm::vec3 canFrom;
    glm::vec3 canTo;
    float radius = 0.055f;
    if (IsScooter(s)) {
        b.Tube({{s.SwingPivot.x, s.SwingPivot.y - 0.06f, -0.04f},
                {s.SwingPivot.x - 0.1f, s.RearAxle.y - 0.08f, -0.1f},
                {s.RearAxle.x + 0.25f, s.RearAxle.y - 0.02f, z}},
               0.02f, 10);
        canFrom = {s.RearAxle.x + 0.25f, s.RearAxle.y, z};
        canTo = {s.RearAxle.x - 0.08f, s.RearAxle.y + 0.08f, z};
    } else if (s.Style == VehicleStyle::Enduro || v.High) {
        b.Tube({port,
                port + glm::vec3(0.04f, -0.08f, -0.03f),
                {c.x - 0.05f, c.y + 0.05f, z + 0.02f},
                {s.SwingPivot.x - 0.08f, s.SeatHeight - 0.22f, z}},
               0.021f, 10);
        // Same point as the end of the header above, so pipe and silencer join. Both ends hang
        // from SeatHeight, which keeps the high silencer near the seat on tall machines.
        canFrom = {s.SwingPivot.x - 0.08f, s.SeatHeight - 0.22f, z};
        canTo = {s.RearAxle.x + 0.02f, s.SeatHeight - 0.1f, z};
        radius = 0.05f;
    } else if (v.Sport || s.Style == VehicleStyle::Superbike) {
        b.Tube({port, under, below, {s.RearAxle.x + 0.36f, s.RearAxle.y + 0.08f, z}}, 0.022f, 10);
        canFrom = {s.RearAxle.x + 0.36f, s.RearAxle.y + 0.09f, z};
        canTo = {s.RearAxle.x - 0.02f, s.RearAxle.y + 0.3f, z};
        radius = 0.052f;
    } else {
        b.Tube({port, under, below, {s.RearAxle.x + 0.45f, s.RearAxle.y - 0.04f, z}}, 0.022f, 10);
        canFrom = {s.RearAxle.x + 0.45f, s.RearAxle.y - 0.03f, z};
        canTo = {s.RearAxle.x - 0.12f, s.RearAxle.y + 0.08f, z};
        radius = s.Style == VehicleStyle::Classic ? 0.045f : 0.06f;
        if (s.Style == VehicleStyle::Classic || s.Style == VehicleStyle::Cruiser) {
            // Twin pipes: the left one mirrors the right.
            b.Tube({WithZ(port, 0.05f),
                    WithZ(under, 0.06f),
                    WithZ(below, 0.1f),
                    {s.RearAxle.x + 0.45f, s.RearAxle.y - 0.04f, -z}},
                   0.022f, 10);
            b.SetSlot(1);
            b.Cylinder(WithZ(canFrom, -z), WithZ(canTo, -z), radius, radius * 0.9f, 18);
        }
    }
    b.SetSlot(1);
    b.Cylinder(canFrom, canTo, radius, radius * 0.9f, 18);
    b.SetSlot(2);
    // The two ends differ by a fixed x or y offset in every branch, so the normalisation never
    // meets a zero vector.
    const glm::vec3 axis = glm::normalize(canTo - canFrom);
    // The tip begins 0.01 inside the silencer with 0.92 of the radius, just over the silencer's
    // own end at 0.9, so it wraps the edge before it narrows to 0.6.
    b.Cylinder(canTo - axis * 0.01f, canTo + axis * 0.02f, radius * 0.92f, radius * 0.6f, 18);
    return {Finish::Chrome, Finish::Black, Finish::Metal};
}

// Settles base point, lean, height and width by vehicle type, applies the variant to those
// numbers, and then builds one curved sheet and its two brackets from them.
std::vector<Finish> Screen(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    const bool faired = s.Style == VehicleStyle::Superbike || s.Style == VehicleStyle::Tourer;
    glm::vec3 base;
    float lean = 25.0f;
    float height = 0.24f;
    float width = 0.3f;
    if (faired) {
        // Takes the default variant because v describes the screen and not the fairing. Passing v
        // would let a Comfort screen pick the touring outline and move its own base.
        const std::vector<Section> sections = FairingSections(PartVariant{}, s);
        base = MeshBuilder::LoftPoint(sections, 0.7f, kPi * 0.5f, -0.01f);
        // The side point's z is the fairing's half width there, so 1.7 times it makes the screen
        // 85 percent as wide as the fairing.
        width = std::abs(MeshBuilder::LoftPoint(sections, 0.7f, 0.0f).z) * 1.7f;
        lean = s.Style == VehicleStyle::Superbike ? 55.0f : 32.0f;
        height = s.Style == VehicleStyle::Superbike ? 0.2f : 0.3f;
    } else if (IsScooter(s)) {
        base = s.HeadTop + glm::vec3(0.08f, -0.05f, 0.0f);
        width = s.Style == VehicleStyle::MaxiScooter ? 0.42f : 0.34f;
        height = s.Style == VehicleStyle::MaxiScooter ? 0.3f : 0.2f;
        lean = 28.0f;
    } else {
        base = s.HeadBottom + glm::vec3(0.2f, 0.1f, 0.0f);
        height = s.Style == VehicleStyle::Enduro ? 0.3f : 0.22f;
        lean = 22.0f;
    }
    if (v.High) {
        // The variants multiply: a High screen on a Tourer goes from 0.3 to 0.57, and if Sport or
        // Short is set too, to about 0.40 with 10 degrees more lean.
        height *= faired ? 1.9f : 1.8f;
        width *= 1.15f;
        base += glm::vec3(0.006f, 0.0f, 0.0f); // just in front of the standard screen
    }
    if (v.Sport || v.Short) {
        height *= 0.7f;
        lean += 10.0f;
    }
    const float angle = glm::radians(lean);
    // Direction up the sheet, leaning towards the rider as lean grows; it has the same form as
    // ForkDirection.
    const glm::vec3 up(-std::sin(angle), std::cos(angle), 0.0f);
    b.SetSlot(0);
    b.Surface(
        [&](float aU, float aV) {
            // aU runs across and aV up. The sheet narrows to 70 percent at the top. The wrap term
            // is 0 in the middle and 0.07 at either edge, which pulls the sides back, and the top
            // edge curls back by a further 0.03.
            const float z = (aU - 0.5f) * width * (1.0f - 0.3f * aV * aV);
            const float wrap = 4.0f * (aU - 0.5f) * (aU - 0.5f) * 0.07f;
            return base + up * (aV * height) - kX * (wrap + 0.03f * aV * aV) + kZ * z;
        },
        9, 5, kX, true);
    b.SetSlot(1);
    for (float side : {-1.0f, 1.0f}) {
        // The brackets start 0.02 up the sheet and at 0.28 of its width from the centre, so they
        // keep to the screen when its size or lean changes.
        const glm::vec3 foot = base + kZ * (side * width * 0.28f) + up * 0.02f;
        b.Bar(foot, foot - kX * 0.08f - kY * 0.03f, 0.014f);
    }
    return {Finish::Glass, Finish::Black};
}

// Band angles start at +X and grow over the top towards the rear. The low fender hugs the wheel
// from 15 to 150 degrees, while the high one hangs from the steering head and ignores the wheel's
// position.
std::vector<Finish> FrontFender(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    const float halfWidth = s.FrontTyre + 0.025f;
    if (s.Style == VehicleStyle::Enduro || v.High) {
        const glm::vec3 centre = s.HeadBottom + glm::vec3(0.1f, -0.16f, 0.0f);
        // The arc's centre lies 0.51 below HeadBottom and its radius is 0.36, so the highest point
        // of the fender ends up 0.15 under the head.
        b.Band(centre - glm::vec3(0.0f, 0.35f, 0.0f), 0.36f, halfWidth, 0.01f, 25.0f, 120.0f, 14);
    } else {
        b.Band(s.FrontAxle, s.FrontRadius + 0.035f, halfWidth, 0.008f, 15.0f, 150.0f, 18);
    }
    b.SetSlot(1);
    for (float z : {-halfWidth, halfWidth})
        b.Bar(WithZ(s.FrontAxle, z * 1.05f), s.FrontAxle + glm::vec3(0.05f, s.FrontRadius + 0.03f, z * 1.05f), 0.012f);
    return {Finish::Paint, Finish::Black};
}

// Builds either a tail unit with a short hugger or a long fender around the wheel. Each branch
// must set lamp, since the tail lamp and the indicators are placed from it afterwards.
std::vector<Finish> RearFender(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    const float halfWidth = s.RearTyre + 0.03f;
    const bool cowl = s.Style == VehicleStyle::Superbike || s.Style == VehicleStyle::Naked || v.Sport ||
                      s.Style == VehicleStyle::Tourer || s.Style == VehicleStyle::Enduro;
    glm::vec3 lamp;
    if (cowl) {
        // Tail unit: a wedge under the seat, rising to its tip.
        b.SetSlot(0);
        std::vector<Section> sections;
        const float from = s.SeatRearX - 0.1f;
        const float to = s.SwingPivot.x + 0.05f;
        const float rise = s.Style == VehicleStyle::Superbike ? 0.07f : 0.02f;
        constexpr int kSteps = 8;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kSteps); // 0 tail tip .. 1 front
            const float x = from + (to - from) * t;
            const float top = s.SeatHeight - 0.05f + rise * (1.0f - t);
            const float h = 0.035f + 0.075f * t;
            // Subtracting the half height h from top keeps the upper edge on the planned line
            // while the wedge deepens from 0.035 to 0.11. The square root makes it widen quickly
            // behind the tip.
            sections.push_back({{x, top - h, 0.0f}, h, 0.045f + 0.1f * std::sqrt(t), 2.6f});
        }
        b.Loft(sections, 18);
        // This is the centre of the section at t 0: top is SeatHeight - 0.05 + rise, minus the
        // half height of 0.035. Changing either number in the loop means changing it here.
        lamp = {from - 0.005f, s.SeatHeight - 0.085f + rise, 0.0f};
        // Hugger over the wheel.
        b.SetSlot(1);
        b.Band(s.RearAxle, s.RearRadius + 0.03f, halfWidth, 0.008f, 50.0f, 120.0f, 10);
    } else {
        b.SetSlot(0);
        const float reach = s.Style == VehicleStyle::Cruiser ? 200.0f : 185.0f;
        b.Band(s.RearAxle, s.RearRadius + 0.045f, halfWidth, 0.008f, 60.0f, reach, 18);
        // The lamp sits 8 degrees before the fender's rear edge and 0.015 outside its surface, so
        // it moves along when reach changes.
        const float a = glm::radians(reach - 8.0f);
        lamp = s.RearAxle + glm::vec3(std::cos(a), std::sin(a), 0.0f) * (s.RearRadius + 0.06f);
    }
    b.SetSlot(2);
    b.Box(lamp, {0.04f, 0.05f, 0.12f});
    b.SetSlot(1);
    // Placed from the lamp, so the indicators follow whichever branch was taken.
    for (float side : {-1.0f, 1.0f})
        b.Cylinder(lamp + glm::vec3(0.02f, -0.04f, side * 0.07f), lamp + glm::vec3(-0.03f, -0.04f, side * 0.13f), 0.01f,
                   0.012f, 8);
    return {Finish::Paint, Finish::Black, Finish::TailLamp};
}

// Lofts the outline for this variant, then puts one dark panel on each flank at points looked up
// on the same sections. The offset of 0.003 holds the panels just clear of the paint.
std::vector<Finish> Fairing(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    b.Loft(FairingSections(v, s), 26);
    b.SetSlot(1);
    // The dark inner panel behind the nose and the mirror stubs' bases.
    const std::vector<Section> sections = FairingSections(v, s);
    for (float angle : {0.35f, kPi - 0.35f})
        b.Box(MeshBuilder::LoftPoint(sections, 0.35f, angle, 0.003f), {0.16f, 0.05f, 0.01f});
    return {Finish::Paint, Finish::Black};
}

// Places the lamps on the fairing outline near its nose. They lie on the surface when v selects
// the same outline as the fairing's own variant; of its flags, FairingSections reads Comfort.
std::vector<Finish> FairingLamps(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    const std::vector<Section> sections = FairingSections(v, s);
    b.SetSlot(0);
    for (float angle : {0.45f, kPi - 0.45f}) {
        const glm::vec3 lamp = MeshBuilder::LoftPoint(sections, 0.88f, angle, 0.002f);
        // The comparison tells the two sides apart: 0.45 is below 1, pi - 0.45 is about 2.69. The
        // sides thus get opposite turns and the lamps mirror each other.
        b.Ellipsoid(lamp, {0.03f, 0.028f, 0.05f}, 16, 8,
                    glm::angleAxis(glm::radians(angle < 1.0f ? 25.0f : -25.0f), kY));
    }
    return {Finish::Lamp};
}

// A loft under the engine from just ahead of the pivot to the engine's front. Its centre line
// starts 0.02 below the engine's lower bound and climbs 0.06 towards the front.
std::vector<Finish> BellyPan(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    std::vector<Section> sections;
    const float from = s.SwingPivot.x + 0.02f;
    const float to = s.EngineCentre.x + s.EngineSize.x * 0.55f;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        sections.push_back(
            {{from + (to - from) * t, s.EngineCentre.y - s.EngineSize.y * 0.5f - 0.02f + 0.06f * t, 0.0f},
             0.04f + 0.03f * Bump(t),
             s.EngineSize.z * 0.55f * (0.7f + 0.3f * Bump(t)),
             2.5f});
    }
    b.Loft(sections, 18);
    b.SetSlot(1);
    b.Box({(from + to) * 0.5f, s.EngineCentre.y - s.EngineSize.y * 0.5f - 0.07f, 0.0f}, {0.2f, 0.01f, 0.12f});
    return {Finish::Paint, Finish::Black};
}

// Motorcycles get two small side panels and return early; the rest builds a scooter's shield,
// nose, rear body and floor.
std::vector<Finish> Body(const VehicleShape& s, MeshBuilder& b)
{
    if (!IsScooter(s)) {
        // Side panels under the seat.
        b.SetSlot(0);
        for (float side : {-1.0f, 1.0f}) {
            std::vector<Section> sections;
            for (int i = 0; i <= 4; ++i) {
                const float t = static_cast<float>(i) / 4.0f;
                sections.push_back({{s.SwingPivot.x - 0.18f + 0.26f * t, s.SeatHeight - 0.2f, side * 0.11f},
                                    0.08f * (0.6f + 0.4f * Bump(t)),
                                    0.02f,
                                    3.0f});
            }
            b.Loft(sections, 12);
        }
        b.SetSlot(1);
        b.Box({s.SwingPivot.x - 0.05f, s.SeatHeight - 0.3f, 0.0f}, {0.2f, 0.06f, 0.2f});
        return {Finish::Paint, Finish::Black};
    }
    const float floorY = s.DeckHeight;
    const float floorFront = s.HeadBottom.x - 0.18f;
    const float floorRear = s.SeatFrontX + 0.02f;
    // ScooterBodySections works out the same half width and floor height for itself. They have to
    // stay equal, or the shield and floor no longer match the rear body.
    const float halfWidth = s.Style == VehicleStyle::MaxiScooter ? 0.22f : 0.18f;
    b.SetSlot(0);
    // Leg shield and front apron, rising along the steering head.
    b.Surface(
        [&](float aU, float aV) {
            // aV climbs from the floor to just under the head top while the width shrinks to 65
            // percent. bulge is 0.09 in the middle and 0 at the edges, which curves the shield
            // forward around the steering head.
            const glm::vec3 bottom(floorFront + 0.02f, floorY + 0.02f, 0.0f);
            const glm::vec3 top = s.HeadTop + glm::vec3(0.04f, -0.04f, 0.0f);
            const glm::vec3 spine = glm::mix(bottom, top, aV) + kX * (0.1f * Bump(aV));
            const float z = (aU - 0.5f) * 2.0f * halfWidth * (1.0f - 0.35f * aV);
            const float bulge = (1.0f - 4.0f * (aU - 0.5f) * (aU - 0.5f)) * 0.09f;
            return spine + kX * bulge + kZ * z;
        },
        9, 8, kX, true);
    // The nose in front of the steering head.
    std::vector<Section> nose;
    for (int i = 0; i <= 6; ++i) {
        const float u = static_cast<float>(i) / 6.0f; // 0 rear .. 1 front
        const float x = s.HeadBottom.x - 0.04f + 0.2f * u;
        nose.push_back({{x, s.HeadBottom.y + 0.02f - 0.04f * u, 0.0f},
                        0.24f - 0.1f * u * u,
                        halfWidth * (0.85f - 0.45f * u * u),
                        2.6f});
    }
    b.Loft(nose, 18);
    // Rear body from the floor up under the seat to the tail.
    const std::vector<Section> rear = ScooterBodySections(s);
    b.Loft(rear, 22);
    b.SetSlot(1);
    b.Box({(floorFront + floorRear) * 0.5f + 0.02f, floorY, 0.0f},
          {floorRear - floorFront + 0.08f, 0.05f, halfWidth * 2.0f});
    b.SetSlot(2);
    b.Box({s.SeatRearX - 0.09f, s.SeatHeight - 0.12f, 0.0f}, {0.03f, 0.05f, 0.16f});
    return {Finish::Paint, Finish::Black, Finish::TailLamp};
}

// One tube per side, in order from below the head, forward past the engine's upper front, down,
// and in under it. Only the two middle points stand out by the full distance, so the ends tuck
// back in to the frame.
std::vector<Finish> CrashBars(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    const glm::vec3& c = s.EngineCentre;
    // Clearance from the side of the engine. The side covers take up 0.025 of the 0.09 and the
    // tube radius 0.013, which leaves about 0.05 free.
    const float out = s.EngineSize.z * 0.5f + 0.09f;
    for (float side : {-1.0f, 1.0f}) {
        b.Tube({{s.HeadBottom.x - 0.12f, s.HeadBottom.y - 0.12f, side * 0.06f},
                {c.x + s.EngineSize.x * 0.55f, c.y + s.EngineSize.y * 0.35f, side * out},
                {c.x + s.EngineSize.x * 0.62f, c.y - s.EngineSize.y * 0.1f, side * out},
                {c.x + s.EngineSize.x * 0.3f, c.y - s.EngineSize.y * 0.45f, side * (out - 0.04f)},
                {c.x + 0.05f, c.y - s.EngineSize.y * 0.55f, side * 0.08f}},
               0.013f, 10);
    }
    return {Finish::Black};
}

// A flat plate below the engine with a second plate rising at its front. Lengths and widths scale
// with EngineSize, and y lies 0.05 under the engine's lower bound.
std::vector<Finish> SkidPlate(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3& c = s.EngineCentre;
    b.SetSlot(0);
    const float y = c.y - s.EngineSize.y * 0.5f - 0.05f;
    b.Box({c.x, y, 0.0f}, {s.EngineSize.x * 0.9f, 0.012f, s.EngineSize.z * 0.9f});
    // Turned by -30 degrees, so its top tips forward and the plate slopes up ahead of the engine.
    b.Box({c.x + s.EngineSize.x * 0.5f, y + 0.06f, 0.0f}, {0.012f, 0.13f, s.EngineSize.z * 0.85f},
          glm::angleAxis(glm::radians(-30.0f), kZ));
    b.SetSlot(1);
    for (float z : {-0.08f, 0.08f})
        b.Bar({c.x - 0.12f, y + 0.01f, z}, {c.x - 0.14f, y + 0.12f, z}, 0.015f);
    return {Finish::Metal, Finish::Black};
}

// Both the shield and its bracket are measured from the bar's half width, so they follow wider or
// narrower bars. The handlebar's High and Low offsets are not taken into account.
std::vector<Finish> HandGuards(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3& c = s.BarCentre;
    for (float side : {-1.0f, 1.0f}) {
        b.SetSlot(0);
        b.Surface(
            [&](float aU, float aV) {
                // aU runs outwards along the bar, from 0.16 inside its end to 0.04 beyond it. The
                // squared term below drops the outer edge by 0.05.
                const float z = side * (s.BarHalfWidth - 0.16f + 0.2f * aU);
                return glm::vec3(c.x + 0.04f + 0.05f * Bump(aU), c.y - 0.02f + 0.12f * aV - 0.05f * aU * aU, z);
            },
            6, 4, kX, true);
        b.SetSlot(1);
        b.Tube({{c.x, c.y + 0.01f, side * (s.BarHalfWidth - 0.18f)},
                {c.x + 0.08f, c.y + 0.0f, side * (s.BarHalfWidth - 0.05f)},
                {c.x - 0.06f, c.y + 0.04f, side * (s.BarHalfWidth + 0.01f)}},
               0.008f, 8);
    }
    return {Finish::Black, Finish::Metal};
}

// Carrier behind the seat, reaching from 0.12 ahead of SeatRearX to 0.24 behind it, with two stays
// down to the seat frame.
std::vector<Finish> Rack(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    const float y = s.SeatHeight + 0.02f;
    const float from = s.SeatRearX + 0.12f;
    const float to = s.SeatRearX - 0.24f;
    for (float z : {-0.1f, 0.1f})
        b.Tube({{from, y - 0.06f, z}, {from - 0.05f, y, z}, {to, y, z}, {to, y, -z}}, 0.01f, 8);
    // The three slats fall on the quarter points of the flat stretch, which starts 0.05 behind
    // from. Relative to SeatRearX they sit at about -0.008, -0.085 and -0.163.
    for (int i = 1; i < 4; ++i) {
        const float x = from - 0.05f + (to - from + 0.05f) * static_cast<float>(i) / 4.0f;
        b.Bar({x, y, -0.1f}, {x, y, 0.1f}, 0.012f);
    }
    b.SetSlot(1);
    for (float z : {-0.1f, 0.1f})
        b.Bar({from, y - 0.06f, z}, {s.SeatRearX + 0.05f, s.SeatHeight - 0.14f, z * 1.2f}, 0.014f);
    return {Finish::Black, Finish::Metal};
}

// The uprights start ahead of SeatRearX and below the seat, pass its rear edge and lean back
// slightly. They are chrome, hence slot 1 comes first here; the order of calls is free as long as
// the numbers match the returned list.
std::vector<Finish> Backrest(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(1);
    const float x = s.SeatRearX + 0.02f;
    for (float z : {-0.1f, 0.1f})
        b.Tube({{x + 0.08f, s.SeatHeight - 0.12f, z * 1.2f},
                {x, s.SeatHeight + 0.05f, z},
                {x - 0.03f, s.SeatHeight + 0.32f, z}},
               0.01f, 8);
    b.SetSlot(0);
    b.Ellipsoid({x - 0.01f, s.SeatHeight + 0.25f, 0.0f}, {0.04f, 0.1f, 0.13f}, 16, 10);
    return {Finish::Leather, Finish::Chrome};
}

std::vector<Finish> Footrests(const VehicleShape& s, MeshBuilder& b)
{
    for (float side : {-1.0f, 1.0f}) {
        for (float x : {s.SwingPivot.x + 0.08f, s.SwingPivot.x - 0.22f}) {
            // The comparison separates the two x values of the inner loop: the front peg lies 0.03
            // below the pivot's height, the rear one 0.06 above it.
            const float y = x < s.SwingPivot.x ? s.SwingPivot.y + 0.06f : s.SwingPivot.y - 0.03f;
            b.SetSlot(0);
            b.Cylinder({x, y, side * 0.1f}, {x, y, side * 0.2f}, 0.013f, 0.013f, 8);
            b.SetSlot(1);
            // The rubber is thicker than the peg and ends 0.01 beyond it, so it covers the metal
            // tip.
            b.Cylinder({x, y, side * 0.14f}, {x, y, side * 0.21f}, 0.018f, 0.018f, 10);
        }
    }
    return {Finish::Metal, Finish::Rubber};
}

std::vector<Finish> NumberPlate(const VehicleShape& s, MeshBuilder& b)
{
    // Behind the axle by 0.55 of the wheel radius and 0.1 higher than the top of the wheel, so the
    // position scales with wheel size.
    const glm::vec3 at(s.RearAxle.x - s.RearRadius * 0.55f, s.RearAxle.y + s.RearRadius + 0.1f, 0.0f);
    b.SetSlot(0);
    b.Bar({s.SeatRearX - 0.05f, s.SeatHeight - 0.1f, 0.0f}, at + glm::vec3(0.02f, 0.04f, 0.0f), 0.03f);
    b.SetSlot(1);
    // The two direction vectors are perpendicular, as 0.9 * 0.35 cancels out in their dot product.
    // Tilting the plate means changing both together.
    b.Quad(at, {-0.9f, -0.35f, 0.0f}, {-0.35f, 0.9f, 0.0f}, 0.18f, 0.13f, true);
    b.SetSlot(2);
    b.Box(at + glm::vec3(0.0f, 0.09f, 0.0f), {0.03f, 0.02f, 0.06f});
    return {Finish::Black, Finish::Accent, Finish::TailLamp};
}

std::vector<Finish> PassengerPegs(const VehicleShape& s, MeshBuilder& b)
{
    const float x = s.SwingPivot.x - 0.24f;
    const float y = s.SwingPivot.y + 0.08f;
    for (float side : {-1.0f, 1.0f}) {
        b.SetSlot(0);
        // The bracket ends exactly where the peg begins, at z 0.13, so both have to move together.
        b.Bar({x + 0.08f, y + 0.12f, side * 0.1f}, {x, y, side * 0.13f}, 0.02f);
        b.Cylinder({x, y, side * 0.13f}, {x, y, side * 0.2f}, 0.011f, 0.011f, 8);
        b.SetSlot(1);
        b.Cylinder({x, y, side * 0.15f}, {x, y, side * 0.21f}, 0.016f, 0.016f, 10);
    }
    return {Finish::Metal, Finish::Rubber};
}

// Colour graphics: two stripes along the sides of the painted bodywork, a
// hair above its surface.
std::vector<Finish> Decal(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    // Picks the outline that carries the paint on this type of vehicle, along with the range and
    // angle at which the stripes fit. The default variant is used for fairing and tank, so the
    // stripes follow the standard outline and not a variant's.
    std::vector<Section> body;
    float from = 0.12f;
    float to = 0.88f;
    float angle = 0.25f;
    if (IsScooter(s)) {
        body = ScooterBodySections(s);
        from = 0.2f;
        to = 0.8f;
        angle = 0.1f;
    } else if (s.Style == VehicleStyle::Superbike || s.Style == VehicleStyle::Tourer) {
        body = FairingSections(PartVariant{}, s);
        from = 0.15f;
        to = 0.7f;
        angle = 0.0f;
    } else {
        body = TankSections(PartVariant{}, s);
    }
    // Seed widens the main stripe: 0 gives 0.09 and 1 gives 0.14.
    const float wide = 0.09f + 0.05f * v.Seed;
    BuildDecalStripes(
        b, body,
        {.From = from, .To = to, .Angle = angle, .Width = wide, .Gap = 0.05f, .SecondWidth = 0.035f, .Lift = 0.003f});
    return {Finish::Accent, Finish::Black};
}

std::vector<Finish> LegCover(const VehicleShape& s, MeshBuilder& b)
{
    // Wider by 0.04 than the scooter body's half width in either case, so the cover hangs over its
    // sides.
    const float halfWidth = s.Style == VehicleStyle::MaxiScooter ? 0.26f : 0.22f;
    b.SetSlot(0);
    b.Surface(
        [&](float aU, float aV) {
            const glm::vec3 top = s.HeadTop + glm::vec3(0.04f, -0.1f, 0.0f);
            const glm::vec3 bottom(s.SeatFrontX - 0.05f, s.SeatHeight - 0.05f, 0.0f);
            const glm::vec3 front(s.HeadBottom.x + 0.06f, s.DeckHeight + 0.05f, 0.0f);
            // Over the knees from the shield to the seat, then down in front.
            const glm::vec3 knee = glm::mix(top, bottom, 0.5f) + glm::vec3(0.05f, 0.12f, 0.0f);
            // Two straight runs joined at aV 0.5: front to knee, then knee to seat. Both
            // expressions yield knee at the joint, so the sheet has no tear there. top serves just
            // to work out the knee point.
            const glm::vec3 p = aV < 0.5f ? glm::mix(front, knee, aV * 2.0f) : glm::mix(knee, bottom, aV * 2.0f - 1.0f);
            const float z = (aU - 0.5f) * 2.0f * halfWidth * (1.0f - 0.2f * aV);
            return p + kY * (0.06f * Bump(aU)) + kZ * z;
        },
        8, 8, kY, true);
    b.SetSlot(1);
    b.Box({s.SeatFrontX - 0.06f, s.SeatHeight - 0.06f, 0.0f}, {0.04f, 0.03f, halfWidth * 1.8f});
    return {Finish::Leather, Finish::Black};
}

std::vector<Finish> Basket(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3 centre = s.HeadBottom + glm::vec3(0.24f, 0.05f, 0.0f);
    const glm::vec3 half(0.13f, 0.09f, 0.17f);
    b.SetSlot(0);
    for (float y : {-half.y, half.y}) {
        // The first corner is repeated at the end to close the ring. One ring is made at the lower
        // edge and one at the upper.
        b.Tube({centre + glm::vec3(-half.x, y, -half.z), centre + glm::vec3(half.x, y, -half.z),
                centre + glm::vec3(half.x, y, half.z), centre + glm::vec3(-half.x, y, half.z),
                centre + glm::vec3(-half.x, y, -half.z)},
               0.006f, 6);
    }
    for (int i = 0; i <= 4; ++i) {
        // Five evenly spaced uprights from -0.17 to 0.17 in steps of 0.085, on both the front and
        // the rear face.
        const float z = -half.z + 2.0f * half.z * static_cast<float>(i) / 4.0f;
        for (float x : {-half.x, half.x})
            b.Bar(centre + glm::vec3(x, -half.y, z), centre + glm::vec3(x, half.y, z), 0.006f);
    }
    b.SetSlot(1);
    b.Box(centre - glm::vec3(0.0f, half.y, 0.0f), {half.x * 2.0f, 0.01f, half.z * 2.0f});
    b.Bar(centre - glm::vec3(half.x, half.y, 0.0f), s.HeadBottom + glm::vec3(0.05f, -0.02f, 0.0f), 0.02f);
    return {Finish::Chrome, Finish::Black};
}

// Battery box, hub motor and a single arm. The arm stands at z 0.1, the side on which Frame leaves
// the swing arm out for scooters, and clears the motor, whose end is at 0.07.
std::vector<Finish> ElectricDrive(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    // Battery box in the floor and the hub motor in the rear wheel.
    b.Box({(s.HeadBottom.x + s.SwingPivot.x) * 0.5f, s.DeckHeight - 0.08f, 0.0f}, {0.5f, 0.14f, 0.24f});
    b.SetSlot(1);
    b.Cylinder({s.RearAxle.x, s.RearAxle.y, -0.07f}, {s.RearAxle.x, s.RearAxle.y, 0.07f}, 0.1f, 0.1f, 24);
    b.Bar({s.SwingPivot.x, s.SwingPivot.y, 0.1f}, {s.RearAxle.x, s.RearAxle.y, 0.1f}, 0.06f);
    b.SetSlot(2);
    b.Box({s.SwingPivot.x - 0.05f, s.SwingPivot.y + 0.05f, 0.1f}, {0.16f, 0.1f, 0.05f});
    return {Finish::Black, Finish::Metal, Finish::Accent};
}

} // namespace

// Tank outline from rear to front, shared by Tank and Decal. A scooter has no such tank, so it
// gets its body outline instead and both callers still receive usable sections.
std::vector<Section> TankSections(const PartVariant& v, const VehicleShape& s)
{
    if (s.Kind == VehicleKind::Scooter)
        return ScooterBodySections(s);
    const float rearTop = s.SeatHeight + 0.04f;
    const float depth = s.Style == VehicleStyle::Tourer ? 0.26f : 0.22f;
    const float exponent =
        s.Style == VehicleStyle::Classic || s.Style == VehicleStyle::Cruiser || v.Classic ? 2.2f : 2.8f;
    const float front = s.TankFrontX + (v.Short ? -0.05f : 0.0f);
    std::vector<Section> sections;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps);
        const float x = s.TankRearX + (front - s.TankRearX) * t;
        // The square root lets the top line rise early: a quarter of the way along it has already
        // gained half the height between rearTop and TankTop.
        const float topY = rearTop + (s.TankTop - rearTop) * std::sqrt(t);
        // With ten steps, t above 0.92 is true for the last section alone, as is the matching test
        // on halfWidth. Both shrink to 0.8 there, which rounds off the front end.
        const float height = depth * (0.55f + 0.45f * std::sqrt(t)) * (t > 0.92f ? 0.8f : 1.0f);
        const float halfWidth =
            s.TankHalfWidth * (0.55f + 0.45f * Bump(0.25f + 0.6f * t)) * (i == kSteps ? 0.8f : 1.0f);
        // Placing the centre half a height below topY keeps the upper line fixed while the depth
        // varies underneath it.
        sections.push_back({{x, topY - height * 0.5f, 0.0f}, height * 0.5f, halfWidth, exponent});
    }
    return sections;
}

// Fairing outline from the engine to the nose, used for the fairing, its lamps, the screen's base
// and the decals. It is worked out in two stretches that meet at head, then pushed clear of the
// front wheel. Comfort switches any style to the touring proportions.
std::vector<Section> FairingSections(const PartVariant& v, const VehicleShape& s)
{
    const bool touring = s.Style == VehicleStyle::Tourer || v.Comfort;
    const float rear = s.EngineCentre.x - (touring ? 0.1f : 0.0f);
    const float head = s.HeadBottom.x + 0.02f;
    const float nose = s.HeadBottom.x + (touring ? 0.27f : 0.33f);
    const float headHalfWidth = touring ? 0.34f : 0.22f;
    // Height of a circle 0.07 larger than the front wheel at a given x. With a wheel radius of
    // 0.30 the reach is 0.37; farther from the axle than that it returns 0, so the wheel sets no
    // limit there.
    const auto wheelTop = [&](float aX) {
        const float reach = s.FrontRadius + 0.07f;
        const float dx = aX - s.FrontAxle.x;
        return std::abs(dx) < reach ? s.FrontAxle.y + std::sqrt(reach * reach - dx * dx) : 0.0f;
    };
    std::vector<Section> sections;
    constexpr int kSteps = 14;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps);
        const float x = rear + (nose - rear) * t;
        float upper;
        float lower;
        float halfWidth;
        if (x < head) {
            // Reached only for x between rear and head, so the divisor is positive. At u near 1
            // the heights equal those the other branch has at u 0, which keeps the outline
            // continuous; edit the two as a pair.
            const float u = (x - rear) / (head - rear);
            upper = glm::mix(s.TankTop - 0.17f, s.HeadTop.y + (touring ? 0.06f : -0.02f), u * u);
            lower = glm::mix(s.EngineCentre.y - 0.1f, s.HeadTop.y - 0.3f, u * u * u);
            halfWidth = glm::mix(headHalfWidth * 0.85f, headHalfWidth, u);
        } else {
            const float u = (x - head) / (nose - head);
            upper = glm::mix(s.HeadTop.y + (touring ? 0.06f : -0.02f), s.HeadTop.y - 0.13f, u * u);
            lower = glm::mix(s.HeadTop.y - 0.3f, s.HeadTop.y - 0.2f, u);
            // Quarter ellipse that closes the nose to a half width of 0.03. The max guards the
            // square root, because rounding can push u slightly above 1 at the last section.
            halfWidth = headHalfWidth * std::sqrt(std::max(0.0f, 1.0f - u * u)) * 0.9f + 0.03f;
        }
        // The lower edge is raised over the wheel first and the upper edge is then held at least
        // 0.06 above it. In the reverse order a high wheel could leave the section inverted.
        lower = std::max(lower, wheelTop(x) + 0.03f);
        upper = std::max(upper, lower + 0.06f);
        sections.push_back({{x, (upper + lower) * 0.5f, 0.0f}, (upper - lower) * 0.5f, halfWidth, 2.4f});
    }
    return sections;
}

// Rear body outline of a scooter, from tail to floor, shared by Body, Decal and, through
// TankSections, Tank. The underside is blended between three heights: under the seat, over the
// wheel and down at the floor.
std::vector<Section> ScooterBodySections(const VehicleShape& s)
{
    const float floorY = s.DeckHeight;
    const float floorRear = s.SeatFrontX + 0.02f;
    const float tail = s.SeatRearX - 0.06f;
    const float halfWidth = s.Style == VehicleStyle::MaxiScooter ? 0.22f : 0.18f;
    const float overWheel = s.RearAxle.y + s.RearRadius + 0.05f;
    // Eases from 0 to 1 between aFrom and aTo with zero slope at both ends, and holds 0 or 1
    // outside them. The two limits must differ because their difference is the divisor.
    const auto smooth = [](float aFrom, float aTo, float aT) {
        const float u = std::clamp((aT - aFrom) / (aTo - aFrom), 0.0f, 1.0f);
        return u * u * (3.0f - 2.0f * u);
    };
    std::vector<Section> rear;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps); // 0 tail .. 1 floor
        const float x = tail + (floorRear - tail) * t;
        const float top = s.SeatHeight - 0.08f - 0.03f * t;
        // The first blend is complete at t 0.35 and the second begins at 0.55, so the underside
        // stays at overWheel in between, above the wheel. With the seat at 0.78 and overWheel at
        // 0.55 it starts at 0.58, holds 0.55, then sinks to the floor.
        float bottom = glm::mix(s.SeatHeight - 0.2f, overWheel, smooth(0.0f, 0.35f, t));
        bottom = glm::mix(bottom, floorY - 0.02f, smooth(0.55f, 1.0f, t));
        // Half width along the body: for 0.18 it is 0.09 at the tail, the full 0.18 from t 0.4 to
        // 0.7, and 0.153 at the floor.
        const float width = halfWidth * (0.5f + 0.5f * smooth(0.0f, 0.4f, t)) * (1.0f - 0.15f * smooth(0.7f, 1.0f, t));
        // The minimum half height of 0.03 keeps a section from vanishing or inverting when a large
        // wheel pushes the underside up to the seat.
        rear.push_back({{x, (top + bottom) * 0.5f, 0.0f}, std::max((top - bottom) * 0.5f, 0.03f), width, 2.6f});
    }
    return rear;
}

// Entry point: adds one part to aBuilder and returns its finishes in slot order. The builders work
// from the shape and variant without reading each other's output, so roles can be built in any
// order. aVariant is passed on just to those builders that react to it.
std::vector<Finish> BuildTwoWheelerPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                                        MeshBuilder& aBuilder)
{
    switch (aRole) {
    case PartRole::Frame:
        return Frame(aShape, aBuilder);
    case PartRole::Engine:
        return Engine(aShape, aBuilder);
    case PartRole::Tank:
        return Tank(aVariant, aShape, aBuilder);
    case PartRole::Seat:
        return Seat(aVariant, aShape, aBuilder);
    case PartRole::Fork:
        return Fork(aShape, aBuilder);
    case PartRole::Handlebar:
        return Handlebar(aVariant, aShape, aBuilder);
    case PartRole::Exhaust:
        return Exhaust(aVariant, aShape, aBuilder);
    case PartRole::Screen:
        return Screen(aVariant, aShape, aBuilder);
    case PartRole::FrontFender:
        return FrontFender(aVariant, aShape, aBuilder);
    case PartRole::RearFender:
        return RearFender(aVariant, aShape, aBuilder);
    case PartRole::Fairing:
        return Fairing(aVariant, aShape, aBuilder);
    case PartRole::BellyPan:
        return BellyPan(aShape, aBuilder);
    case PartRole::Body:
        return Body(aShape, aBuilder);
    case PartRole::CrashBars:
        return CrashBars(aShape, aBuilder);
    case PartRole::SkidPlate:
        return SkidPlate(aShape, aBuilder);
    case PartRole::HandGuards:
        return HandGuards(aShape, aBuilder);
    case PartRole::Rack:
        return Rack(aShape, aBuilder);
    case PartRole::Backrest:
        return Backrest(aShape, aBuilder);
    case PartRole::Footrests:
        return Footrests(aShape, aBuilder);
    case PartRole::NumberPlate:
        return NumberPlate(aShape, aBuilder);
    case PartRole::PassengerPegs:
        return PassengerPegs(aShape, aBuilder);
    case PartRole::Decal:
        return Decal(aVariant, aShape, aBuilder);
    case PartRole::LegCover:
        return LegCover(aShape, aBuilder);
    case PartRole::Basket:
        return Basket(aShape, aBuilder);
    case PartRole::FairingLamps:
        return FairingLamps(aVariant, aShape, aBuilder);
    case PartRole::ElectricDrive:
        return ElectricDrive(aShape, aBuilder);
    // A role without a builder here adds no geometry and yields an empty list, which a caller can
    // tell apart from a built part, since each builder returns at least one finish.
    default:
        return {};
    }
}

} // namespace DemoContent
