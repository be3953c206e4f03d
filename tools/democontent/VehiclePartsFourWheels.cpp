/*
 * Draws the parts of quads and side-by-sides into a MeshBuilder, with +X forwards, +Y up and
 * lengths taken from a VehicleShape. BuildFourWheelerPart maps a role to a builder, and many
 * builders branch once more between the two kinds of vehicle. Separate parts fit together because
 * they are computed from shared shapes: CageOf for cage, roof, screen, doors and mirrors, and
 * QuadFenderSections and HoodSections for bodywork and its decals. A builder selects a slot before
 * drawing and returns the finishes in slot order. Wheels come from BuildWheel, and a few quad
 * roles are passed on to the two-wheeler builder.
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

// Quads and side-by-sides: two axles, four wheels at z = ±Track; the driver
// of a side-by-side sits on the left (+Z).

namespace DemoContent {

namespace {

using namespace PartGeometry;

// Decides between the two layouts throughout; whatever isn't a quad is built as a side-by-side, so
// this part set expects no third kind.
bool IsQuad(const VehicleShape& aShape)
{
    return aShape.Kind == VehicleKind::Quad;
}

// Cage corners of a side-by-side.
struct Cage {
    // These are the corners on the +Z side only, ordered from the dash over the roof to the rear.
    // Users mirror them by flipping z, so z has to stay positive.
    glm::vec3 DashFoot, RoofFront, RoofRear, RearFoot;
};

Cage CageOf(const VehicleShape& s)
{
    const float w = s.BodyHalfWidth - 0.02f;
    return {{0.52f, s.DeckHeight + 0.42f, w},
            {0.06f, s.CageHeight, w - 0.06f},
            {-0.86f, s.CageHeight - 0.02f, w - 0.06f},
            {-0.92f, s.DeckHeight + 0.12f, w}};
}

// Builds the pair of wheels on one axle. Both axles use the front radius and tyre, so RearRadius
// and RearTyre have no effect on these wheels; aFront mainly selects the axle position.
void Wheel(MeshBuilder& b, const VehicleShape& s, bool aFront, float aSeed)
{
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 axle = WithZ(aFront ? s.FrontAxle : s.RearAxle, side * s.Track);
        BuildWheel(b, axle, s.FrontRadius, s.FrontTyre, s.Style, aFront, aSeed);
    }
}

// Builds arms, upright and sprung damper for both sides of one axle, in slots 1 and 2. Slot 0 is
// left to the caller: Frame puts its tubes there, and the Fork role returns the same three
// finishes so the numbering still holds.
void Suspension(MeshBuilder& b, const VehicleShape& s, bool aFront)
{
    const glm::vec3 axle = aFront ? s.FrontAxle : s.RearAxle;
    const float inner = IsQuad(s) ? 0.16f : s.BodyHalfWidth - 0.15f;
    for (float side : {-1.0f, 1.0f}) {
        // The upright sits just inside the wheel. FrontTyre is half the tyre's width, so Track
        // minus FrontTyre is the tyre's inner face, and another 0.02 keeps clear of it.
        const glm::vec3 hub = WithZ(axle, side * (s.Track - s.FrontTyre - 0.02f));
        b.SetSlot(1);
        // The lower and the upper arm are both a V: two bars start apart on the chassis and meet
        // at the upright.
        for (float dx : {-0.12f, 0.12f}) {
            b.Bar({axle.x + dx, axle.y - 0.06f, side * inner}, hub - glm::vec3(0.0f, 0.05f, 0.0f), 0.03f);
            b.Bar({axle.x + dx * 0.8f, axle.y + 0.08f, side * inner}, hub + glm::vec3(0.0f, 0.07f, 0.0f), 0.026f);
        }
        b.Box(hub, {0.08f, 0.18f, 0.06f});
        b.SetSlot(2);
        const glm::vec3 low = hub + glm::vec3(0.0f, -0.02f, -side * 0.1f);
        // The damper's top leans towards the middle of the vehicle, backwards at the front axle
        // and forwards at the rear.
        const glm::vec3 high(axle.x + (aFront ? -0.08f : 0.08f), s.DeckHeight + (IsQuad(s) ? 0.32f : 0.5f),
                             side * (inner + 0.04f));
        b.Cylinder(low, high, 0.025f, 0.025f, 10);
        const glm::vec3 axis = glm::normalize(high - low);
        // Seven rings stand in for the coil spring, spaced from 20% to 80% of the damper's length
        // so that both ends stay bare. Their axis is the normalized damper direction, so the two
        // end points must differ.
        for (int i = 1; i < 8; ++i)
            b.Torus(glm::mix(low, high, 0.1f + 0.1f * static_cast<float>(i)), axis, 0.04f, 0.008f, 12, 5);
    }
}

// The chassis with both axles' suspension. Suspension comes last because it changes the selected
// slot, and it supplies the slot 2 geometry that the Accent finish is meant for.
std::vector<Finish> Frame(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    if (IsQuad(s)) {
        for (float z : {-0.17f, 0.17f}) {
            b.Tube({{s.FrontAxle.x + 0.2f, 0.3f, z},
                    {s.FrontAxle.x - 0.1f, 0.24f, z},
                    {s.RearAxle.x + 0.1f, 0.26f, z},
                    {s.RearAxle.x - 0.12f, 0.36f, z}},
                   0.022f, 10);
            // The upper run starts and ends on the same points as the lower one, so the two tubes
            // close into a side loop. Its middle is drawn in to 80% of the track between the
            // rails, from 0.17 to 0.136.
            b.Tube({{s.FrontAxle.x + 0.2f, 0.3f, z},
                    {s.FrontAxle.x + 0.05f, 0.7f, z * 0.8f},
                    {0.1f, 0.72f, z * 0.8f},
                    {s.RearAxle.x - 0.1f, 0.74f, z * 0.8f},
                    {s.RearAxle.x - 0.12f, 0.36f, z}},
                   0.02f, 10);
        }
        b.SetSlot(1);
        // The rear axle tube is drawn for quads alone and stops 0.1 short of either wheel centre.
        b.Cylinder(WithZ(s.RearAxle, -s.Track + 0.1f), WithZ(s.RearAxle, s.Track - 0.1f), 0.035f, 0.035f, 12);
    } else {
        // Centred 0.03 below DeckHeight with a thickness of 0.06, so the upper face lies exactly
        // at DeckHeight, the level other parts measure from.
        b.Box({0.0f, s.DeckHeight - 0.03f, 0.0f}, {s.Wheelbase - 0.3f, 0.06f, s.BodyHalfWidth * 2.0f});
        for (float z : {-s.BodyHalfWidth, s.BodyHalfWidth})
            b.Tube({{s.FrontAxle.x + 0.25f, s.DeckHeight + 0.05f, z * 0.8f},
                    {s.FrontAxle.x - 0.3f, s.DeckHeight, z},
                    {s.RearAxle.x + 0.3f, s.DeckHeight, z},
                    {s.RearAxle.x - 0.3f, s.DeckHeight + 0.1f, z * 0.8f}},
                   0.03f, 10);
    }
    Suspension(b, s, true);
    Suspension(b, s, false);
    return {Finish::Black, Finish::Metal, Finish::Accent};
}

std::vector<Finish> Engine(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3& c = s.EngineCentre;
    b.SetSlot(0);
    b.Box(c, s.EngineSize);
    b.SetSlot(1);
    b.Box(c + glm::vec3(0.0f, s.EngineSize.y * 0.55f, 0.0f), {s.EngineSize.x * 0.6f, 0.08f, s.EngineSize.z * 0.7f});
    // z is a sign here, not a position: it places a shallow round cover on either side face,
    // growing 0.03 outwards from it.
    for (float z : {-1.0f, 1.0f})
        b.Cylinder(c + glm::vec3(-0.05f, -0.05f, z * s.EngineSize.z * 0.5f),
                   c + glm::vec3(-0.05f, -0.05f, z * (s.EngineSize.z * 0.5f + 0.03f)), 0.1f, 0.09f, 18);
    return {Finish::Metal, Finish::Black};
}

// The two flags let one builder serve the whole body and the single fenders. Three finishes are
// returned in each case, so slot numbers mean the same for whichever piece is built.
std::vector<Finish> QuadBody(const VehicleShape& s, MeshBuilder& b, bool aFront, bool aRear)
{
    // Must equal the height used in QuadFenderSections, since the lamps are placed from it. A
    // radius of 0.3 gives 0.68, and top - 0.02 is the centre height of a fender's outer end.
    const float top = 2.0f * s.FrontRadius + 0.08f;
    b.SetSlot(0);
    if (aFront)
        b.Loft(QuadFenderSections(s, true), 26);
    if (aRear)
        b.Loft(QuadFenderSections(s, false), 26);
    b.SetSlot(1);
    // The foot boards bridge the gap between the fenders, so they belong to the full body and are
    // left out when one fender is built alone.
    if (aFront && aRear) {
        for (float z : {-0.3f, 0.3f})
            b.Box({0.0f, 0.32f, z}, {0.5f, 0.03f, 0.2f});
    }
    b.SetSlot(2);
    if (aFront) {
        // The front fender ends at 0.38 ahead of the axle and the lamps sit at 0.385, just proud
        // of it. The rear lamps below do the same with 0.36 and 0.365.
        for (float z : {-0.18f, 0.18f})
            b.Disc({s.FrontAxle.x + 0.385f, top - 0.02f, z}, kX, 0.0f, 0.045f, 16);
    }
    if (aRear) {
        for (float z : {-0.2f, 0.2f})
            b.Box({s.RearAxle.x - 0.365f, top - 0.02f, z}, {0.01f, 0.03f, 0.08f});
    }
    return {Finish::Paint, Finish::Black, Finish::Lamp};
}

// Builds the hood, wheel arches, rear deck, dashboard and lamps. As in QuadBody, the flags select
// the front or rear pieces without altering the slot order.
std::vector<Finish> SideBySideBody(const VehicleShape& s, MeshBuilder& b, bool aFront, bool aRear)
{
    const float w = s.BodyHalfWidth;
    b.SetSlot(0);
    if (aFront) {
        const std::vector<Section> hood = HoodSections(s);
        b.Loft(hood, 24);
    }
    for (int axle = 0; axle < 2; ++axle) {
        const bool front = axle == 0;
        if ((front && !aFront) || (!front && !aRear))
            continue;
        // The arches clear the tyre by 0.07 in radius. Their angle ranges mirror each other about
        // 90 degrees: 10 to 140 at the front becomes 40 to 170 at the rear.
        for (float side : {-1.0f, 1.0f})
            b.Band(WithZ(front ? s.FrontAxle : s.RearAxle, side * s.Track), s.FrontRadius + 0.07f, s.FrontTyre + 0.04f,
                   0.012f, front ? 10.0f : 40.0f, front ? 140.0f : 170.0f, 14);
    }
    if (aRear) {
        std::vector<Section> rear;
        // The deck runs forwards from behind the rear axle to x = -0.98, just behind the cage's
        // rear feet at -0.92 and level with the front of CargoBed. The rear axle must lie behind x
        // = -0.56 for the sections to advance in +X.
        const float from = s.RearAxle.x - 0.42f;
        const float to = -0.98f;
        for (int i = 0; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4.0f;
            rear.push_back(
                {{from + (to - from) * t, s.DeckHeight + 0.2f, 0.0f}, 0.16f, w * (0.92f + 0.05f * Bump(t)), 4.0f});
        }
        b.Loft(rear, 20);
    }
    b.SetSlot(1);
    if (aFront) {
        b.Box({0.42f, s.DeckHeight + 0.52f, 0.0f}, {0.14f, 0.16f, w * 1.9f});                 // dashboard
        b.Box({s.FrontAxle.x + 0.44f, s.DeckHeight + 0.16f, 0.0f}, {0.04f, 0.14f, w * 1.3f}); // grille
    }
    b.SetSlot(2);
    if (aFront) {
        for (float z : {-w * 0.62f, w * 0.62f})
            b.Disc({s.FrontAxle.x + 0.43f, s.DeckHeight + 0.33f, z}, kX, 0.0f, 0.06f, 18);
    }
    if (aRear) {
        for (float z : {-w * 0.8f, w * 0.8f})
            b.Box({s.RearAxle.x - 0.425f, s.DeckHeight + 0.25f, z}, {0.01f, 0.06f, 0.12f});
    }
    return {Finish::Paint, Finish::Black, Finish::Lamp};
}

std::vector<Finish> Tank(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    // A side-by-side gets a plain box low down near the seats. Slot 1 stays unused then, but its
    // finish is still returned so that both kinds have the same slots.
    if (!IsQuad(s)) {
        b.Box({-0.45f, s.DeckHeight + 0.1f, 0.0f}, {0.3f, 0.16f, 0.3f});
        return {Finish::Paint, Finish::Black};
    }
    std::vector<Section> sections;
    // Sections run from the rear of the tank to the front, swelling in the middle through Bump.
    // Their centres fall by 0.04 on the way, so the tank slopes down towards the handlebar.
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        const float x = s.TankRearX + (s.TankFrontX - s.TankRearX) * t;
        sections.push_back({{x, s.TankTop - 0.1f - 0.04f * t, 0.0f},
                            0.1f * (0.7f + 0.3f * Bump(t)),
                            0.17f * (0.8f + 0.2f * Bump(t)),
                            2.8f});
    }
    b.Loft(sections, 20);
    b.SetSlot(1);
    b.Cylinder({s.TankRearX + 0.12f, s.TankTop - 0.01f, 0.0f}, {s.TankRearX + 0.12f, s.TankTop + 0.015f, 0.0f}, 0.035f,
               0.03f, 14);
    return {Finish::Paint, Finish::Black};
}

std::vector<Finish> Seat(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    if (IsQuad(s)) {
        std::vector<Section> sections;
        for (int i = 0; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8.0f;
            const float x = s.SeatRearX + (s.SeatFrontX - s.SeatRearX) * t;
            // h is half the cushion's thickness. Adding it to the section's centre as well keeps
            // the underside in place, so Comfort's extra 0.02 raises the top by 0.04 and leaves
            // the base line where it was.
            const float h = 0.05f * (0.6f + 0.4f * Bump(t)) + (v.Comfort ? 0.02f : 0.0f);
            sections.push_back(
                {{x, s.SeatHeight - 0.05f + h + 0.03f * t, 0.0f}, h, 0.15f * (0.85f + 0.15f * Bump(t)), 3.0f});
        }
        b.SetSlot(0);
        b.Loft(sections, 20);
        b.SetSlot(1);
        // The base plate's length is the plain difference of the seat ends, so SeatFrontX must be
        // greater than SeatRearX.
        b.Box({(s.SeatFrontX + s.SeatRearX) * 0.5f, s.SeatHeight - 0.07f, 0.0f},
              {s.SeatFrontX - s.SeatRearX, 0.03f, 0.24f});
        return {Finish::Leather, Finish::Black};
    }
    const float w = s.BodyHalfWidth;
    // Two separate seats centred at half the body's half-width. With w = 0.7 a seat is centred at
    // 0.35 and its cushion reaches 0.266 to either side at most, leaving a gap in the middle.
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * w * 0.5f;
        const float halfWidth = w * 0.38f;
        b.SetSlot(0);
        std::vector<Section> base;
        for (int i = 0; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4.0f;
            base.push_back({{-0.72f + 0.44f * t, s.DeckHeight + 0.22f + 0.03f * t, z},
                            0.06f,
                            halfWidth * (0.85f + 0.15f * Bump(t)),
                            3.0f});
        }
        b.Loft(base, 16);
        // The back, leant rearwards, with bolsters.
        b.Box({-0.76f, s.DeckHeight + 0.56f, z}, {0.1f, 0.6f, halfWidth * 1.7f},
              glm::angleAxis(glm::radians(12.0f), kZ));
        b.SetSlot(1);
        for (float edge : {-1.0f, 1.0f})
            b.Box({-0.74f, s.DeckHeight + 0.5f, z + edge * halfWidth * 0.95f}, {0.14f, 0.5f, 0.05f},
                  glm::angleAxis(glm::radians(12.0f), kZ));
        b.Box({-0.5f, s.DeckHeight + 0.1f, z}, {0.4f, 0.12f, halfWidth * 1.6f});
    }
    return {Finish::Leather, Finish::Black};
}

// Draws both side hoops, the cross tubes and a rear diagonal from the corners CageOf supplies.
std::vector<Finish> RollCage(const VehicleShape& s, MeshBuilder& b)
{
    const Cage c = CageOf(s);
    b.SetSlot(0);
    for (float side : {-1.0f, 1.0f}) {
        // Takes the point by value, so the mirrored copy leaves the corners in c unchanged for the
        // second side and for the cross tubes.
        const auto z = [&](glm::vec3 aPoint) {
            aPoint.z *= side;
            return aPoint;
        };
        b.Tube({z(c.DashFoot), z(c.RoofFront), z(c.RoofRear), z(c.RearFoot)}, 0.025f, 12);
        // A side brace from a fifth of the way up the front pillar to 70% of the way down the rear
        // leg.
        b.Tube({z(glm::mix(c.DashFoot, c.RoofFront, 0.2f)), z(glm::mix(c.RoofRear, c.RearFoot, 0.7f))}, 0.02f, 10);
    }
    // Joins a corner to its own mirror image, which works because the corners keep a positive z.
    const auto across = [&](const glm::vec3& aPoint) {
        b.Tube({WithZ(aPoint, -aPoint.z), WithZ(aPoint, aPoint.z)}, 0.022f, 10);
    };
    across(c.RoofFront);
    across(c.RoofRear);
    across(glm::mix(c.RoofRear, c.RearFoot, 0.55f));
    b.SetSlot(1);
    // The diagonal drops from the -Z roof corner to the +Z side at the height of the lower cross
    // tube. It takes the roof's z at both ends, so it stays slightly inside the leg there.
    b.Bar(WithZ(c.RoofRear, -c.RoofRear.z), WithZ(glm::mix(c.RoofRear, c.RearFoot, 0.55f), c.RoofRear.z), 0.03f);
    return {Finish::Black, Finish::Metal};
}

// The panel overhangs the cage's roof corners by 0.06 fore and aft and by 0.05 at the sides. It is
// built from CageOf, so it follows when the cage changes.
std::vector<Finish> Roof(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    const Cage c = CageOf(s);
    const float from = c.RoofRear.x - 0.06f;
    const float to = c.RoofFront.x + 0.06f;
    const float half = c.RoofFront.z + 0.05f;
    b.SetSlot(0);
    if (v.Soft) {
        // A fabric top that sags a little between the cage tubes.
        b.Surface(
            [&](float aU, float aV) {
                const float x = from + (to - from) * aU;
                const float z = (aV * 2.0f - 1.0f) * half;
                // Bump is 0 at the borders and 1 in the middle, so the edges stay at CageHeight +
                // 0.03, level with the side bars drawn next, while the centre sinks to exactly
                // CageHeight.
                return glm::vec3(x, s.CageHeight + 0.03f - 0.03f * Bump(aU) * Bump(aV), z);
            },
            8, 6, kY, true);
        b.SetSlot(1);
        for (float z : {-half, half})
            b.Bar({from, s.CageHeight + 0.03f, z}, {to, s.CageHeight + 0.03f, z}, 0.02f);
        return {Finish::Black, Finish::Metal};
    }
    b.Box({(from + to) * 0.5f, s.CageHeight + 0.04f, 0.0f}, {to - from, 0.035f, half * 2.0f});
    b.SetSlot(1);
    b.Box({(from + to) * 0.5f, s.CageHeight + 0.065f, 0.0f}, {to - from - 0.22f, 0.015f, half * 1.4f});
    return {Finish::Paint, Finish::Black};
}

// A small tilted pane above the handlebar on a quad, or a full pane between the front pillars on a
// side-by-side.
std::vector<Finish> Screen(const VehicleShape& s, MeshBuilder& b)
{
    if (IsQuad(s)) {
        b.SetSlot(0);
        // The two direction vectors are perpendicular (-0.3 + 0.3 = 0); a change to one has to be
        // matched in the other to keep the pane square.
        b.Quad(s.BarCentre + glm::vec3(0.12f, 0.14f, 0.0f), {1.0f, 0.3f, 0.0f}, {-0.3f, 1.0f, 0.0f}, 0.38f, 0.24f,
               true);
        b.SetSlot(1);
        b.Bar(s.BarCentre + glm::vec3(0.1f, 0.03f, 0.0f), s.BarCentre + glm::vec3(0.0f, -0.02f, 0.0f), 0.02f);
        return {Finish::Glass, Finish::Black};
    }
    const Cage c = CageOf(s);
    b.SetSlot(0);
    b.Surface(
        [&](float aU, float aV) {
            const glm::vec3 p =
                glm::mix(c.DashFoot + glm::vec3(-0.04f, 0.08f, 0.0f), c.RoofFront - glm::vec3(0.0f, 0.05f, 0.0f), aV);
            // aU sweeps the width from -Z to +Z and aV climbs the pillar. The half-width follows
            // p.z less 0.04, so the pane narrows with the cage: for a BodyHalfWidth of 0.7, 0.64
            // at the bottom and 0.58 at the top.
            return glm::vec3(p.x, p.y, (aU * 2.0f - 1.0f) * (p.z - 0.04f));
        },
        4, 4, kX, true);
    b.SetSlot(1);
    b.Bar(WithZ(c.DashFoot + glm::vec3(-0.04f, 0.08f, 0.0f), -c.DashFoot.z),
          WithZ(c.DashFoot + glm::vec3(-0.04f, 0.08f, 0.0f), c.DashFoot.z), 0.03f);
    return {Finish::Glass, Finish::Black};
}

std::vector<Finish> Mirrors(const VehicleShape& s, MeshBuilder& b)
{
    const Cage c = CageOf(s);
    for (float side : {-1.0f, 1.0f}) {
        // The foot lies a quarter of the way up the front pillar; multiplying by (1, 1, side)
        // mirrors it. Slots are chosen out of order below, but their numbers still match Black,
        // Glass, Metal.
        const glm::vec3 base = glm::mix(c.DashFoot, c.RoofFront, 0.25f) * glm::vec3(1.0f, 1.0f, side);
        const glm::vec3 head = base + glm::vec3(-0.04f, 0.03f, side * 0.14f);
        b.SetSlot(2);
        b.Bar(base, head, 0.015f);
        b.SetSlot(0);
        b.Ellipsoid(head, {0.03f, 0.06f, 0.09f}, 16, 10);
        b.SetSlot(1);
        b.Disc(head - glm::vec3(0.026f, 0.0f, 0.0f), -kX, 0.0f, 0.05f, 18);
    }
    return {Finish::Black, Finish::Glass, Finish::Metal};
}

// Returns an empty list and draws nothing on a quad. Handlebar forwards here for side-by-sides,
// while this function never calls back, so the two can't loop.
std::vector<Finish> SteeringWheel(const VehicleShape& s, MeshBuilder& b)
{
    if (IsQuad(s))
        return {};
    const float z = s.BodyHalfWidth * 0.5f;
    const glm::vec3 centre(0.2f, s.DeckHeight + 0.66f, z);
    // The axis points back and up towards the driver. The column later runs along its negative,
    // forwards and down into the dash.
    const glm::vec3 axis = glm::normalize(glm::vec3(-1.0f, 0.55f, 0.0f));
    b.SetSlot(0);
    b.Torus(centre, axis, 0.17f, 0.018f, 28, 8);
    // u lies in the plane of the wheel and points up and slightly forwards. The axis has no Z
    // part, so the cross product with kZ can't be zero. The third spoke works out as -Z, towards
    // the middle of the vehicle.
    glm::vec3 u = glm::normalize(glm::cross(axis, kZ));
    for (const glm::vec3& spoke : {u, -u, glm::normalize(glm::cross(axis, u))})
        b.Bar(centre, centre + spoke * 0.16f, 0.02f);
    b.SetSlot(1);
    b.Cylinder(centre, centre - axis * 0.3f, 0.022f, 0.03f, 10);
    return {Finish::Black, Finish::Metal};
}

std::vector<Finish> Handlebar(const VehicleShape& s, MeshBuilder& b)
{
    if (!IsQuad(s))
        return SteeringWheel(s, b);
    const glm::vec3& c = s.BarCentre;
    b.SetSlot(0);
    // The grips sit 0.05 further back and 0.03 higher than the middle of the bar. The rubber
    // cylinders below repeat these offsets, so sweep and rise have to be changed in both places.
    b.Tube({{c.x - 0.05f, c.y + 0.03f, -s.BarHalfWidth},
            {c.x, c.y, -0.15f},
            {c.x, c.y, 0.15f},
            {c.x - 0.05f, c.y + 0.03f, s.BarHalfWidth}},
           0.013f, 10);
    // The stem ends at a fixed point on the centre line, not at one taken from the shape, so its
    // length and slope change with BarCentre.
    b.Tube({c + glm::vec3(0.0f, -0.02f, 0.0f), {0.4f, 0.62f, 0.0f}}, 0.022f, 10);
    b.SetSlot(1);
    for (float side : {-1.0f, 1.0f})
        b.Cylinder({c.x - 0.05f, c.y + 0.03f, side * (s.BarHalfWidth - 0.12f)},
                   {c.x - 0.05f, c.y + 0.03f, side * (s.BarHalfWidth + 0.01f)}, 0.018f, 0.018f, 12);
    b.SetSlot(2);
    b.Box(c + glm::vec3(0.06f, 0.04f, 0.0f), {0.12f, 0.1f, 0.26f});
    return {Finish::Black, Finish::Rubber, Finish::Black};
}

std::vector<Finish> Exhaust(const VehicleShape& s, MeshBuilder& b)
{
    const glm::vec3& c = s.EngineCentre;
    b.SetSlot(0);
    const float z = IsQuad(s) ? -0.2f : -s.BodyHalfWidth * 0.6f;
    const glm::vec3 can(s.RearAxle.x - 0.05f, IsQuad(s) ? 0.62f : s.DeckHeight + 0.3f, z);
    // The pipe leaves the engine, dips on its way to the -Z side and meets the silencer's front
    // end at can.x + 0.3.
    b.Tube(
        {c + glm::vec3(0.1f, 0.1f, -0.1f), c + glm::vec3(0.0f, -0.05f, z * 0.7f), can + glm::vec3(0.3f, -0.02f, 0.0f)},
        0.025f, 10);
    b.SetSlot(1);
    // Subtracting a negative y raises the rear end: the silencer finishes 0.12 behind can and 0.02
    // above it. The tail pipe starts from that same point, so both lines share the offset.
    b.Cylinder(can + glm::vec3(0.3f, 0.0f, 0.0f), can - glm::vec3(0.12f, -0.02f, 0.0f), 0.065f, 0.06f, 18);
    b.SetSlot(2);
    b.Cylinder(can - glm::vec3(0.12f, -0.02f, 0.0f), can - glm::vec3(0.16f, -0.025f, 0.0f), 0.03f, 0.03f, 12);
    return {Finish::Chrome, Finish::Black, Finish::Metal};
}

// Builds a front or rear carrier. The Topcase role of a side-by-side also ends up here, as a rear
// rack.
std::vector<Finish> Rack(const VehicleShape& s, MeshBuilder& b, bool aFront)
{
    // The last 0.1 is the length of the legs drawn at the end; on a quad they come down to the
    // fender height of 2 * FrontRadius + 0.08.
    const float top = (IsQuad(s) ? 2.0f * s.FrontRadius + 0.08f : s.DeckHeight + 0.55f) + 0.1f;
    // from is the rearward end and to the forward one at both axles, so the inner end is from at
    // the front and to at the rear.
    const float from = aFront ? (IsQuad(s) ? 0.25f : 0.6f) : s.RearAxle.x - 0.3f;
    const float to = aFront ? s.FrontAxle.x + 0.3f : (IsQuad(s) ? -0.25f : -0.95f);
    const float w = IsQuad(s) ? 0.3f : s.BodyHalfWidth * 0.8f;
    b.SetSlot(0);
    b.Tube({{from, top, -w}, {to, top, -w}, {to, top, w}, {from, top, w}, {from, top, -w}}, 0.013f, 8);
    for (int i = 1; i < 4; ++i) {
        const float x = from + (to - from) * static_cast<float>(i) / 4.0f;
        b.Bar({x, top, -w}, {x, top, w}, 0.014f);
    }
    b.SetSlot(1);
    for (float x : {from, to})
        for (float z : {-w, w})
            b.Bar({x, top, z}, {x, top - 0.1f, z}, 0.015f);
    return {Finish::Black, Finish::Metal};
}

// One tube follows the whole front outline and is symmetrical in z, narrowing to 70% at the top.
// Quads also get this for the RollCage role, so both roles give them the same mesh.
std::vector<Finish> Bumper(const VehicleShape& s, MeshBuilder& b)
{
    const float nose = s.FrontAxle.x + (IsQuad(s) ? 0.42f : 0.5f);
    const float w = IsQuad(s) ? 0.22f : s.BodyHalfWidth * 0.75f;
    const float low = IsQuad(s) ? 0.3f : s.DeckHeight + 0.02f;
    const float high = IsQuad(s) ? 0.62f : s.DeckHeight + 0.3f;
    b.SetSlot(0);
    b.Tube({{nose - 0.15f, low, -w},
            {nose, low + 0.02f, -w},
            {nose + 0.04f, high, -w * 0.7f},
            {nose + 0.04f, high, w * 0.7f},
            {nose, low + 0.02f, w},
            {nose - 0.15f, low, w}},
           0.022f, 10);
    b.SetSlot(1);
    b.Box({nose + 0.02f, low + 0.05f, 0.0f}, {0.05f, 0.05f, w * 1.8f});
    return {Finish::Black, Finish::Metal};
}

std::vector<Finish> Winch(const VehicleShape& s, MeshBuilder& b)
{
    // WinchMount keeps its own copy of these positions: its plate lies 0.08 below the drum's axis
    // on a quad and 0.09 on a side-by-side. Move the two together.
    const float nose = s.FrontAxle.x + (IsQuad(s) ? 0.38f : 0.46f);
    const float y = IsQuad(s) ? 0.36f : s.DeckHeight + 0.1f;
    b.SetSlot(0);
    b.Cylinder({nose, y, -0.12f}, {nose, y, 0.12f}, 0.05f, 0.05f, 16);
    b.SetSlot(1);
    // The motor box spans z = -0.195 to -0.125 and so sits right beside the drum, which ends at
    // -0.12.
    b.Box({nose, y, -0.16f}, {0.1f, 0.1f, 0.07f});
    b.Box({nose + 0.06f, y, 0.0f}, {0.02f, 0.04f, 0.12f});
    return {Finish::Black, Finish::Metal};
}

std::vector<Finish> CargoBed(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    // A utility style or a High variant raises the walls from 0.18 to 0.28. The longer bed applies
    // to side-by-sides alone, as a quad's bed has a fixed length of 0.55.
    const bool big = s.Style == VehicleStyle::Utility || v.High;
    const float front = -0.98f;
    const float rear = s.RearAxle.x - (big ? 0.5f : 0.35f);
    const float floorY = s.DeckHeight + (IsQuad(s) ? 0.45f : 0.38f);
    const float wall = big ? 0.28f : 0.18f;
    const float w = IsQuad(s) ? 0.3f : s.BodyHalfWidth - 0.02f;
    // Here from is the front end and to the rear, the reverse of Rack, because from - to is used
    // as the box length and has to be positive. On a side-by-side the rear axle must therefore lie
    // well behind the cage.
    const float from = IsQuad(s) ? s.RearAxle.x + 0.25f : front;
    const float to = IsQuad(s) ? s.RearAxle.x - 0.3f : rear;
    b.SetSlot(0);
    b.Box({(from + to) * 0.5f, floorY, 0.0f}, {from - to, 0.03f, w * 2.0f});
    // Walls are centred half their height above the floor so they stand on it; the rails drawn
    // afterwards cap the long sides at full height.
    for (float z : {-w, w})
        b.Box({(from + to) * 0.5f, floorY + wall * 0.5f, z}, {from - to, wall, 0.025f});
    for (float x : {from, to})
        b.Box({x, floorY + wall * 0.5f, 0.0f}, {0.025f, wall, w * 2.0f});
    b.SetSlot(1);
    for (float z : {-w, w})
        b.Box({(from + to) * 0.5f, floorY + wall, z}, {from - to + 0.03f, 0.02f, 0.04f});
    return {Finish::Paint, Finish::Black};
}

std::vector<Finish> Doors(const VehicleShape& s, MeshBuilder& b)
{
    const Cage c = CageOf(s);
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * (s.BodyHalfWidth + 0.01f);
        b.SetSlot(0);
        b.Surface(
            [&](float aU, float aV) {
                // aU runs from the front edge, 0.08 behind the dash foot, to 0.25 ahead of the
                // rear foot: x = 0.44 to -0.67 with the values from CageOf.
                const float x = c.DashFoot.x - 0.08f + (c.RearFoot.x + 0.25f - (c.DashFoot.x - 0.08f)) * aU;
                // The upper edge falls towards the rear, from 0.47 above the deck to 0.41, and the
                // bar below uses the same two heights. Bump bows the panel outwards by 0.03 at
                // mid-height and leaves its upper and lower edges flat.
                return glm::vec3(x, s.DeckHeight + 0.05f + 0.42f * aV - 0.06f * aU * aV, z + side * 0.03f * Bump(aV));
            },
            6, 3, glm::vec3(0.0f, 0.0f, side), true);
        b.SetSlot(1);
        b.Bar({c.DashFoot.x - 0.08f, s.DeckHeight + 0.47f, z}, {c.RearFoot.x + 0.25f, s.DeckHeight + 0.41f, z}, 0.025f);
    }
    return {Finish::Paint, Finish::Black};
}

std::vector<Finish> SkidPlate(const VehicleShape& s, MeshBuilder& b)
{
    b.SetSlot(0);
    const float y = IsQuad(s) ? 0.2f : s.DeckHeight - 0.08f;
    b.Box({0.0f, y, 0.0f}, {s.Wheelbase * 0.8f, 0.012f, IsQuad(s) ? 0.34f : s.BodyHalfWidth * 1.7f});
    b.SetSlot(1);
    for (float x : {-0.4f, 0.0f, 0.4f})
        b.Box({x * s.Wheelbase * 0.5f, y - 0.008f, 0.0f}, {0.04f, 0.006f, IsQuad(s) ? 0.3f : s.BodyHalfWidth * 1.5f});
    return {Finish::Metal, Finish::Black};
}

std::vector<Finish> SpareWheel(const VehicleShape& s, MeshBuilder& b, float aSeed)
{
    // Adding the radius puts the bottom of the tyre at 0.42 above the deck, whatever the wheel
    // size. The wheel stands upright in line with the vehicle, as BuildWheel turns about Z.
    const glm::vec3 axle(IsQuad(s) ? s.RearAxle.x : -1.1f, s.DeckHeight + 0.42f + s.FrontRadius, 0.0f);
    BuildWheel(b, axle, s.FrontRadius, s.FrontTyre, s.Style, false, aSeed);
    // The carrier shares slot 2 with the hub, so it takes the Metal finish and needs no fourth
    // entry in the list.
    b.SetSlot(2);
    b.Box(axle + glm::vec3(0.0f, -s.FrontRadius - 0.05f, 0.0f), {0.1f, 0.1f, 0.3f});
    return {Finish::Black, Finish::Rubber, Finish::Metal};
}

std::vector<Finish> WinchMount(const VehicleShape& s, MeshBuilder& b)
{
    const float nose = s.FrontAxle.x + (IsQuad(s) ? 0.36f : 0.44f);
    const float y = IsQuad(s) ? 0.33f : s.DeckHeight + 0.06f;
    b.SetSlot(0);
    b.Box({nose, y - 0.05f, 0.0f}, {0.16f, 0.012f, 0.34f});
    b.SetSlot(1);
    for (float z : {-0.15f, 0.15f})
        b.Bar({nose - 0.08f, y - 0.05f, z}, {nose - 0.22f, y - 0.1f, z * 0.8f}, 0.02f);
    return {Finish::Black, Finish::Metal};
}

// The stripes are laid on the same section lists the bodywork is lofted from, so a change to a
// fender or the hood carries over to its decals.
std::vector<Finish> Decal(const PartVariant& v, const VehicleShape& s, MeshBuilder& b)
{
    // The seed varies the main stripe's width: 0.08 at seed 0, 0.105 at 0.5 and 0.13 at 1.
    const float wide = 0.08f + 0.05f * v.Seed;
    const auto stripes = [&](const std::vector<Section>& aBody, float aFrom, float aTo, float aAngle) {
        BuildDecalStripes(b, aBody,
                          {.From = aFrom,
                           .To = aTo,
                           .Angle = aAngle,
                           .Width = wide,
                           .Gap = 0.04f,
                           .SecondWidth = 0.03f,
                           .Lift = 0.004f});
    };
    if (IsQuad(s)) {
        stripes(QuadFenderSections(s, true), 0.15f, 0.85f, 0.05f);
        stripes(QuadFenderSections(s, false), 0.15f, 0.85f, 0.05f);
    } else {
        stripes(HoodSections(s), 0.05f, 0.9f, 0.2f);
    }
    return {Finish::Accent, Finish::Black};
}

} // namespace

// Cross-sections for one quad fender, in order of rising x for front and rear alike. QuadBody
// lofts them and Decal puts stripes on them, and QuadBody's lamps rely on the end positions used
// here.
std::vector<Section> QuadFenderSections(const VehicleShape& s, bool aFront)
{
    const float top = 2.0f * s.FrontRadius + 0.08f;
    const float from = aFront ? 0.18f : s.RearAxle.x - 0.36f;
    const float to = aFront ? s.FrontAxle.x + 0.38f : -0.2f;
    std::vector<Section> sections;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps);
        const float x = from + (to - from) * t;
        // Because x rises in both cases, the end away from the rider is t = 1 at the front and t =
        // 0 at the rear. This turns both into one measure for the taper and droop.
        const float end = aFront ? t : 1.0f - t; // 1 at the outer end
        const float hh = 0.05f + 0.05f * Bump(t);
        // The fender covers the tyre nearly to its outer face, then narrows by a quarter at the
        // outer end. Track 0.45 and tyre 0.12 give 0.558 at the inner end and 0.4185 at the outer.
        const float hw = (s.Track + s.FrontTyre * 0.9f) * (1.0f - 0.25f * end * end);
        sections.push_back({{x, top - 0.02f * end, 0.0f}, hh, hw, 3.6f});
    }
    return sections;
}

// Cross-sections of the side-by-side's hood from the dash to the nose, shared by SideBySideBody
// and Decal.
std::vector<Section> HoodSections(const VehicleShape& s)
{
    const float w = s.BodyHalfWidth;
    std::vector<Section> hood;
    const float nose = s.FrontAxle.x + 0.42f;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSteps); // 0 dash .. 1 nose
        const float x = 0.45f + (nose - 0.45f) * t;
        const float topY = s.DeckHeight + 0.62f - 0.26f * t;
        const float bottom = s.DeckHeight + 0.06f;
        // A section is stored as a centre and half-sizes, so the two edge heights are converted.
        // At the dash, edges 0.62 and 0.06 above the deck give centre 0.34 and half-height 0.28;
        // at the nose, 0.36 and 0.06 give 0.21 and 0.15.
        hood.push_back({{x, (topY + bottom) * 0.5f, 0.0f}, (topY - bottom) * 0.5f, w * (0.95f - 0.15f * t * t), 3.2f});
    }
    return hood;
}

// Picks the builder for a role on four wheels. An empty result means nothing was drawn for that
// role, while a list with one finish and no geometry marks a deliberately empty part; the two
// results differ for the caller, so keep them apart.
std::vector<Finish> BuildFourWheelerPart(PartRole aRole, const PartVariant& aVariant, const VehicleShape& aShape,
                                         MeshBuilder& aBuilder)
{
    const bool quad = IsQuad(aShape);
    switch (aRole) {
    case PartRole::Frame:
        return Frame(aShape, aBuilder);
    case PartRole::Engine:
        return Engine(aShape, aBuilder);
    case PartRole::Tank:
        return Tank(aShape, aBuilder);
    case PartRole::Seat:
        return Seat(aVariant, aShape, aBuilder);
    case PartRole::FrontWheel:
        Wheel(aBuilder, aShape, true, aVariant.Seed);
        return {Finish::Black, Finish::Rubber, Finish::Metal};
    case PartRole::RearWheel:
        Wheel(aBuilder, aShape, false, aVariant.Seed);
        return {Finish::Black, Finish::Rubber, Finish::Metal};
    case PartRole::Wheels:
        Wheel(aBuilder, aShape, true, aVariant.Seed);
        Wheel(aBuilder, aShape, false, aVariant.Seed);
        return {Finish::Black, Finish::Rubber, Finish::Metal};
    case PartRole::Fork:
        Suspension(aBuilder, aShape, true);
        return {Finish::Black, Finish::Metal, Finish::Accent};
    case PartRole::Handlebar:
        return Handlebar(aShape, aBuilder);
    case PartRole::SteeringWheel:
        // The test is needed because SteeringWheel draws nothing on a quad; this way the role
        // still gives a quad its handlebar.
        return quad ? Handlebar(aShape, aBuilder) : SteeringWheel(aShape, aBuilder);
    case PartRole::Exhaust:
        return Exhaust(aShape, aBuilder);
    case PartRole::Mirrors:
        if (quad)
            return {};
        return Mirrors(aShape, aBuilder);
    case PartRole::Screen:
        return Screen(aShape, aBuilder);
    case PartRole::Body:
    case PartRole::Fairing:
        // The full body already includes both fenders, so the fender roles below repeat pieces of
        // this mesh.
        return quad ? QuadBody(aShape, aBuilder, true, true) : SideBySideBody(aShape, aBuilder, true, true);
    case PartRole::FrontFender:
        return quad ? QuadBody(aShape, aBuilder, true, false) : SideBySideBody(aShape, aBuilder, true, false);
    case PartRole::RearFender:
        return quad ? QuadBody(aShape, aBuilder, false, true) : SideBySideBody(aShape, aBuilder, false, true);
    case PartRole::RollCage:
        return quad ? Bumper(aShape, aBuilder) : RollCage(aShape, aBuilder);
    case PartRole::Roof:
        return quad ? std::vector<Finish>{} : Roof(aVariant, aShape, aBuilder);
    case PartRole::Rack:
        return Rack(aShape, aBuilder, aVariant.Front);
    case PartRole::Topcase:
        if (quad)
            return {};
        return Rack(aShape, aBuilder, false);
    case PartRole::CargoBed:
    case PartRole::Panniers:
        return CargoBed(aVariant, aShape, aBuilder);
    case PartRole::Bumper:
    case PartRole::CrashBars:
        return Bumper(aShape, aBuilder);
    case PartRole::Winch:
        return Winch(aShape, aBuilder);
    case PartRole::Doors:
        return quad ? std::vector<Finish>{} : Doors(aShape, aBuilder);
    case PartRole::SkidPlate:
    case PartRole::BellyPan:
        return SkidPlate(aShape, aBuilder);
    case PartRole::SpareWheel:
        return SpareWheel(aShape, aBuilder, aVariant.Seed);
    case PartRole::WinchMount:
        return WinchMount(aShape, aBuilder);
    case PartRole::Decal:
        return Decal(aVariant, aShape, aBuilder);
    case PartRole::Basket:
    case PartRole::LegCover:
    case PartRole::FairingLamps:
    case PartRole::ElectricDrive:
    case PartRole::PassengerPegs:
        return {Finish::Black}; // nothing of the kind on four wheels; an empty template
    case PartRole::HandGuards:
    case PartRole::Footrests:
        // Quads borrow these parts from the two-wheeler builder, which receives the same shape and
        // builder; side-by-sides get nothing.
        return quad ? BuildTwoWheelerPart(aRole, aVariant, aShape, aBuilder) : std::vector<Finish>{};
    default:
        return {};
    }
}

} // namespace DemoContent
