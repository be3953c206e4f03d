/*
 * Builds one segment's showroom as source assets: meshes, materials, textures, lighting settings
 * and a scene document that ties them together by asset name. Write drives it all: it fills a mesh
 * builder per object, writes each mesh at once, collects the material specs on the side, and
 * gathers scene nodes in a list that becomes the children of a single root. The collected
 * materials, the lighting and the scene itself follow at the end, when every reference is known.
 * The segment's theme picks colours and props, its camera view places the anchor and turns the
 * props, and its lower-cased name selects extra objects for a few segments. A failed write does
 * not stop the run; it clears a shared flag that decides the result.
 */
#include "tools/democontent/ShowroomContent.h"
#include "platform/text/Ascii.h"

#include "tools/democontent/MaterialSpec.h"
#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/ModelContent.h"
#include "tools/democontent/SourceTree.h"

#include "platform/engine/Rotation.h"
#include "platform/render/Mesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace DemoContent {

namespace {

// The room is a cylinder round the origin with its floor at y = 0. Props and pictures are placed
// by fixed coordinates that assume this radius, so a smaller room would put the farthest of them
// through the wall.
constexpr float kRoomRadius = 11.0f;
constexpr float kRoomHeight = 6.0f;
const glm::vec3 kY(0, 1, 0);
const glm::vec3 kZ(0, 0, 1);

// Rounds to four decimals so that the JSON stays short and steady: 0.70711 becomes 7071 and then
// 0.7071. The division is done in double, since a float would print with a tail of stray digits,
// and passing through an integer also turns -0 into 0.
nlohmann::json Vec(const glm::vec3& aValue)
{
    const auto round = [](float aV) { return static_cast<double>(std::lround(aV * 10000.0f)) / 10000.0; };
    return nlohmann::json::array({round(aValue.x), round(aValue.y), round(aValue.z)});
}

// Writes x, y, z, w, while the glm::quat constructor takes w first; the identity quat(1, 0, 0, 0)
// therefore appears as [0, 0, 0, 1]. One decimal more than Vec is kept.
nlohmann::json Quat(const glm::quat& aValue)
{
    const auto round = [](float aV) { return static_cast<double>(std::lround(aV * 100000.0f)) / 100000.0; };
    return nlohmann::json::array({round(aValue.x), round(aValue.y), round(aValue.z), round(aValue.w)});
}

nlohmann::json Transform(const glm::vec3& aPosition, const glm::quat& aRotation = glm::quat(1, 0, 0, 0))
{
    return {{"position", Vec(aPosition)}, {"rotation", Quat(aRotation)}};
}

// Scales the colour but leaves alpha alone. Nothing is clamped, so a factor above 1 could push a
// channel past 1.
Render::Color Shade(const Render::Color& aColour, float aFactor)
{
    return {aColour.r * aFactor, aColour.g * aFactor, aColour.b * aFactor, aColour.a};
}

// Room surfaces are satin dielectrics: under the lamps a glossier one would
// shine white all over.
MaterialSpec Surface(const std::string& aName, const Render::Color& aColour, float aSpecular, float aShininess)
{
    MaterialSpec spec;
    spec.Name = aName;
    spec.Color = aColour;
    spec.SpecColor = Render::Color(aSpecular, aSpecular, aSpecular, 1.0f);
    spec.Shininess = aShininess;
    spec.Metallic = 0.0f;
    // Roughness falls by half the shininess but stops at 0.65: a shininess of 0.4 gives 0.8, 0.6
    // gives 0.7, and from 0.7 upwards the result stays at 0.65.
    spec.Roughness = std::max(0.65f, 1.0f - aShininess * 0.5f);
    return spec;
}

// The round backdrop is lit evenly all round, as wall washers light a
// cyclorama: most of its light is its own, and the key and fill lights, which
// reach only the side that faces them, shade a tenth of its colour, so the
// walls show one colour from every side.
MaterialSpec Backdrop(const std::string& aName, const Render::Color& aColour, float aSpecular, float aShininess)
{
    // The two shares are meant in linear light. The tenth must therefore be turned into an sRGB
    // factor, 0.1 to the power 1/2.2 or about 0.35, before it scales the sRGB colour.
    constexpr float kShaded = 0.1f;
    constexpr float kWashed = 0.55f;
    MaterialSpec spec = Surface(aName, aColour, aSpecular, aShininess);
    // Colours are written in sRGB and lit in linear light.
    const float shade = std::pow(kShaded, 1.0f / 2.2f);
    spec.Color = Render::Color(aColour.r * shade, aColour.g * shade, aColour.b * shade, aColour.a);
    // Emission is given in linear light, so each channel is raised to 2.2 before scaling: a wall
    // channel of 0.7 becomes about 0.456 and then 0.25. Scaling the sRGB value directly would make
    // the walls glow too brightly and wash out their hue.
    spec.Emission = Render::Color(std::pow(aColour.r, 2.2f) * kWashed, std::pow(aColour.g, 2.2f) * kWashed,
                                  std::pow(aColour.b, 2.2f) * kWashed, 1.0f);
    return spec;
}

// Uses an unlit shader so that the image keeps its own colours wherever it hangs, whatever the
// lamps do.
MaterialSpec Picture(const std::string& aName, const std::string& aTexture)
{
    MaterialSpec spec;
    spec.Name = aName;
    spec.Shader = "Unlit/Texture";
    spec.Color = Render::Color(1.0f);
    spec.MainTexture = aTexture;
    return spec;
}

// A framed picture facing aNormal: slot 0 the frame, aPictureSlot the canvas.
void FramedPicture(MeshBuilder& aBuilder, const glm::vec3& aCentre, const glm::vec3& aNormal, float aWidth,
                   float aHeight, int aPictureSlot, bool aOnPosts)
{
    // The normal may have any length but must be neither zero nor vertical: a vertical one makes
    // the cross product below zero, and normalising that yields NaN positions.
    const glm::vec3 normal = glm::normalize(aNormal);
    // For a normal of +Z this points to -X. The legs use it with both signs, so the direction does
    // not matter to the result.
    const glm::vec3 right = glm::normalize(glm::cross(normal, kY));
    aBuilder.SetSlot(aPictureSlot);
    // The frame is 0.05 deep, so its front lies 0.025 ahead of the centre; at 0.03 the canvas
    // clears it by 0.005 and does not flicker against it. The frame shows 0.08 beyond the canvas
    // on each side.
    aBuilder.Quad(aCentre + normal * 0.03f, normal, kY, aWidth, aHeight);
    aBuilder.SetSlot(0);
    const glm::quat turn = RotationBetween(kZ, normal);
    aBuilder.Box(aCentre, {aWidth + 0.16f, aHeight + 0.16f, 0.05f}, turn);
    // Posts run from the picture's lower edge straight down to y = 0. With the centre at 1.7 and a
    // height of 1.8 they start at 0.8. Subtracting aCentre.y reaches the floor only because the
    // centre is given in room coordinates.
    if (aOnPosts) {
        for (float side : {-0.4f, 0.4f})
            aBuilder.Bar(aCentre + right * (side * aWidth) - kY * (aHeight * 0.5f),
                         aCentre + right * (side * aWidth) - normal * 0.05f - kY * aCentre.y, 0.08f);
    } else {
        // An easel: two legs in front, one behind.
        const glm::vec3 foot = aCentre - kY * aCentre.y;
        // The front legs spread by a factor of 1.3 and step 0.35 forward at the foot, while the
        // single rear leg goes 0.6 back, so the easel stands on three separated points.
        for (float side : {-0.35f, 0.35f})
            aBuilder.Bar(aCentre + right * (side * aWidth) + kY * (aHeight * 0.4f),
                         foot + right * (side * aWidth * 1.3f) + normal * 0.35f, 0.05f);
        aBuilder.Bar(aCentre + kY * (aHeight * 0.45f) - normal * 0.05f, foot - normal * 0.6f, 0.05f);
        // A ledge nine tenths of the picture's width, set slightly forward at the lower edge so
        // that the picture appears to rest on it.
        aBuilder.Box(aCentre - kY * (aHeight * 0.5f + 0.05f) + normal * 0.06f, {aWidth * 0.9f, 0.06f, 0.12f}, turn);
    }
}

// Laid out along -Z, beyond where the showroom's cameras stand.
void Props(ShowroomProps aProps, MeshBuilder& b, bool aLarge)
{
    // Large vehicles get a wider turntable, so everything moves back with it. Depths below are
    // relative to this value, whereas the x positions are the same for both sizes.
    const float back = aLarge ? -7.5f : -6.2f;
    // Slots mean the same in each case and must match the material list in Write: 0 trim, 1
    // accent, 2 grey metal, 3 dark. There is no default, so a new enumerator without a case would
    // leave the mesh empty.
    switch (aProps) {
    case ShowroomProps::Workshop:
        b.SetSlot(0); // wood
        b.Box({-4.6f, 0.45f, back}, {2.4f, 0.08f, 0.9f});
        // Legs are 0.42 tall around 0.2, so they end at 0.41, exactly the underside of the 0.08
        // thick top centred at 0.45.
        for (float x : {-5.65f, -3.55f})
            for (float z : {back - 0.35f, back + 0.35f})
                b.Box({x, 0.2f, z}, {0.08f, 0.42f, 0.08f});
        b.SetSlot(1); // accent: tool chest
        b.Box({4.6f, 0.55f, back}, {1.2f, 1.1f, 0.6f});
        b.SetSlot(2);
        // Four thin strips mark the drawers. The chest's front is at back + 0.30, and strips 0.02
        // deep centred at 0.31 sit on it instead of inside it.
        for (int i = 0; i < 4; ++i)
            b.Box({4.6f, 0.2f + 0.25f * static_cast<float>(i), back + 0.31f}, {1.0f, 0.02f, 0.02f});
        for (float x : {-2.4f, -1.8f})
            b.Cylinder({x, 0.0f, back - 0.6f}, {x, 0.9f, back - 0.6f}, 0.29f, 0.29f, 20);
        break;
    case ShowroomProps::Street:
        b.SetSlot(2); // concrete
        for (float x : {-4.5f, -3.3f, 3.6f})
            b.Box({x, 0.3f, back}, {1.0f, 0.6f, 0.6f});
        b.SetSlot(1); // cones
        for (float x : {-2.2f, 2.4f, 4.8f})
            b.Cylinder({x, 0.0f, back + 1.2f}, {x, 0.7f, back + 1.2f}, 0.18f, 0.02f, 16);
        b.SetSlot(3);
        b.Cylinder({5.5f, 0.0f, back - 0.5f}, {5.5f, 4.2f, back - 0.5f}, 0.06f, 0.05f, 12);
        b.Box({5.1f, 4.2f, back - 0.5f}, {0.9f, 0.1f, 0.2f});
        break;
    case ShowroomProps::Circuit:
        // Kerbs on either side, tyre stacks at the back.
        for (int i = 0; i < 14; ++i) {
            b.SetSlot(i % 2 == 0 ? 1 : 2);
            // Angles run from 110 to 240 degrees in steps of 10, measured from +Z towards +X, so
            // the arc passes behind the stage: 110 lies at about (4.9, -1.8) and 180 at (0, -5.2)
            // in x and z.
            const float angle = glm::radians(110.0f + 10.0f * static_cast<float>(i));
            const glm::vec3 at(std::sin(angle) * 5.2f, 0.04f, std::cos(angle) * 5.2f);
            // Turning by the same angle lays the block's long side along the circle. Ten degrees
            // at radius 5.2 are about 0.91 of arc, so blocks of 0.87 leave a narrow gap.
            b.Box(at, {0.87f, 0.08f, 0.35f}, glm::angleAxis(angle, kY));
        }
        b.SetSlot(3);
        // A tube radius of 0.12 makes each tyre 0.24 thick; steps of 0.25 stack them almost
        // touching, with the lowest just above the floor.
        for (float x : {-5.5f, -4.7f, 4.7f, 5.5f})
            for (int level = 0; level < 4; ++level)
                b.Torus({x, 0.13f + 0.25f * static_cast<float>(level), back + 0.4f}, kY, 0.33f, 0.12f, 20, 8);
        break;
    case ShowroomProps::City:
        b.SetSlot(0); // benches
        for (float x : {-4.4f, 4.4f}) {
            b.Box({x, 0.45f, back}, {1.8f, 0.06f, 0.5f});
            b.Box({x, 0.75f, back - 0.22f}, {1.8f, 0.4f, 0.05f});
        }
        b.SetSlot(2);
        for (float x : {-5.1f, -3.7f, 3.7f, 5.1f})
            b.Box({x, 0.22f, back}, {0.06f, 0.44f, 0.46f});
        b.SetSlot(1); // planters with shrubs
        for (float x : {-2.2f, 2.2f}) {
            b.Cylinder({x, 0.0f, back - 0.4f}, {x, 0.6f, back - 0.4f}, 0.45f, 0.4f, 20);
            b.SetSlot(3);
            b.Ellipsoid({x, 1.0f, back - 0.4f}, {0.5f, 0.55f, 0.5f}, 16, 10);
            // Back to the accent slot for the next pass; otherwise the second planter would take
            // the shrub's dark material.
            b.SetSlot(1);
        }
        break;
    case ShowroomProps::Travel:
        b.SetSlot(1); // luggage
        b.Box({4.2f, 0.35f, back + 1.0f}, {0.75f, 0.7f, 0.3f});
        b.Box({4.9f, 0.25f, back + 1.1f}, {0.55f, 0.5f, 0.26f});
        b.SetSlot(2);
        b.Box({4.2f, 0.74f, back + 1.0f}, {0.3f, 0.04f, 0.06f});
        b.SetSlot(3); // a signpost
        b.Cylinder({-4.8f, 0.0f, back + 1.0f}, {-4.8f, 2.4f, back + 1.0f}, 0.05f, 0.05f, 12);
        b.SetSlot(0);
        b.Box({-4.4f, 2.1f, back + 1.0f}, {0.9f, 0.22f, 0.04f}, glm::angleAxis(0.3f, kY));
        b.Box({-5.2f, 1.7f, back + 1.0f}, {0.9f, 0.22f, 0.04f}, glm::angleAxis(-0.4f, kY));
        break;
    case ShowroomProps::Trail:
        b.SetSlot(3); // rocks
        b.Ellipsoid({-4.6f, 0.3f, back + 0.2f}, {1.1f, 0.6f, 0.8f}, 14, 8, glm::angleAxis(0.5f, kY));
        b.Ellipsoid({-3.4f, 0.2f, back + 0.9f}, {0.5f, 0.35f, 0.45f}, 12, 8);
        b.Ellipsoid({4.8f, 0.4f, back}, {1.3f, 0.8f, 1.0f}, 14, 8, glm::angleAxis(-0.3f, kY));
        b.SetSlot(0); // logs
        b.Cylinder({2.4f, 0.18f, back + 1.2f}, {3.9f, 0.2f, back + 0.7f}, 0.18f, 0.16f, 14);
        b.Cylinder({2.6f, 0.5f, back + 1.1f}, {3.8f, 0.5f, back + 0.8f}, 0.15f, 0.14f, 14);
        break;
    case ShowroomProps::Farm:
        b.SetSlot(1); // hay bales
        for (float x : {-5.0f, -3.8f})
            b.Cylinder({x, 0.6f, back - 0.6f}, {x, 0.6f, back + 0.6f}, 0.6f, 0.6f, 24);
        // The third bale rests in the hollow between the two below. Its centre is about 1.17 from
        // each of theirs, a little less than the two radii of 0.6 together, so it sinks in
        // slightly and shows no gap.
        b.Cylinder({-4.4f, 1.6f, back - 0.6f}, {-4.4f, 1.6f, back + 0.6f}, 0.6f, 0.6f, 24);
        b.SetSlot(0); // crates and a fence
        b.Box({4.4f, 0.4f, back + 0.4f}, {0.8f, 0.8f, 0.8f});
        b.Box({5.3f, 0.3f, back + 0.6f}, {0.6f, 0.6f, 0.6f});
        for (int i = 0; i < 6; ++i)
            b.Box({-2.5f + static_cast<float>(i), 0.5f, back - 1.5f}, {0.1f, 1.0f, 0.1f});
        // The posts stand from x = -2.5 to 2.5, one unit apart; rails 5.4 long reach 0.2 past the
        // outer post centres. Being thinner than the posts, they run through them without coplanar
        // faces.
        for (float y : {0.45f, 0.85f})
            b.Box({0.0f, y, back - 1.5f}, {5.4f, 0.1f, 0.05f});
        break;
    case ShowroomProps::Dunes:
        b.SetSlot(1); // dunes
        // Centred at floor height, so the lower half of each ellipsoid is hidden and the upper
        // half reads as a mound.
        b.Ellipsoid({-6.0f, 0.0f, back - 1.0f}, {3.5f, 1.2f, 2.0f}, 20, 10);
        b.Ellipsoid({6.5f, 0.0f, back - 0.5f}, {3.0f, 0.9f, 2.2f}, 20, 10);
        b.SetSlot(3);
        b.Cylinder({3.5f, 0.0f, back + 1.0f}, {3.7f, 3.2f, back + 1.0f}, 0.1f, 0.07f, 10);
        b.SetSlot(0);
        for (int i = 0; i < 5; ++i) {
            // Five leaves, 72 degrees apart, surround the top of the leaning trunk at (3.7, 3.2).
            // The rotation is negated because a positive turn about Y carries +X towards -Z, while
            // the offsets here go towards +Z; with the other sign the leaves would not point
            // outwards.
            const float angle = glm::radians(72.0f * static_cast<float>(i));
            b.Ellipsoid({3.7f + std::cos(angle) * 0.6f, 3.2f, back + 1.0f + std::sin(angle) * 0.6f},
                        {0.7f, 0.08f, 0.22f}, 10, 6, glm::angleAxis(-angle, kY));
        }
        break;
    case ShowroomProps::Rally:
        b.SetSlot(3); // tyre walls
        for (float x : {-6.0f, -5.2f, 5.2f, 6.0f})
            for (int level = 0; level < 3; ++level)
                b.Torus({x, 0.16f + 0.3f * static_cast<float>(level), back + 0.2f}, kY, 0.4f, 0.15f, 20, 8);
        b.SetSlot(2); // the start arch
        for (float x : {-3.8f, 3.8f})
            b.Cylinder({x, 0.0f, back - 1.0f}, {x, 4.0f, back - 1.0f}, 0.12f, 0.12f, 14);
        b.SetSlot(1);
        // The beam spans 3.75 to 4.45 in height and 4.0 to either side, so it swallows the tops of
        // the posts, which end at 4.0 and stand at 3.8.
        b.Box({0.0f, 4.1f, back - 1.0f}, {8.0f, 0.7f, 0.2f});
        break;
    }
}

} // namespace

// The segment is held by reference and must outlive this object, since Write still reads its name
// and title; the camera view is copied. The theme and the key are settled here once.
ShowroomContent::ShowroomContent(const CatalogueSegment& aSegment, const CameraView& aCamera, bool aLargeVehicles)
    : _segment(aSegment), _camera(aCamera), _large(aLargeVehicles), _theme(ThemeOfSegment(aSegment.Name)),
      _key(Text::ToLowerAscii(aSegment.Name))
{}

// Lower-casing makes the bundle name independent of how the segment is spelled: "LongHaul" gives
// "longhaul/scene". Two segments whose names differ only in case would share a bundle.
std::string ShowroomContent::SceneBundleName(const std::string& aSegmentName)
{
    return Text::ToLowerAscii(aSegmentName) + "/scene";
}

std::string ShowroomContent::AssetsBundleName(const std::string& aSegmentName)
{
    return Text::ToLowerAscii(aSegmentName) + "/assets";
}

// The showroom's own lighting settings: the default showroom's cubes (the
// built-in "Effects/Lighting/Showroom") with the horizon tinted by this
// room's walls and the ground by its floor, each keeping its brightness, so
// chrome and paint reflect the room they stand in.
std::string ShowroomContent::WriteLighting(SourceTree& aTree, const std::string& aBundle, const std::string& aPrefix,
                                           bool& aOk) const
{
    // Dividing the colour by its mean leaves only its hue, so the base keeps roughly its
    // brightness; aAmount blends from no tint at 0 to full tint at 1. A wall of (0.74, 0.68, 0.6)
    // at 0.5 turns the horizon (0.105, 0.099, 0.096) into (0.11, 0.099, 0.091). The lower limit of
    // 0.01 prevents a division by zero for black.
    const auto tint = [](const glm::vec3& aBase, const Render::Color& aColour, float aAmount) {
        const glm::vec3 colour(aColour.r, aColour.g, aColour.b);
        const float mean = std::max((colour.r + colour.g + colour.b) / 3.0f, 0.01f);
        const glm::vec3 tinted = aBase * glm::mix(glm::vec3(1.0f), colour / mean, aAmount);
        const auto round = [](float aV) { return static_cast<double>(std::lround(aV * 1000.0f)) / 1000.0; };
        return nlohmann::json::array({round(tinted.r), round(tinted.g), round(tinted.b), 1.0});
    };
    const auto cube = [&](const std::string& aName, int aSize, const glm::vec3& aTop, const glm::vec3& aHorizon,
                          const glm::vec3& aBottom) {
        const std::string asset = aPrefix + aName + ".json";
        const nlohmann::json document = {{"format", "bikeloft-cubemap"},
                                         {"version", 1},
                                         {"size", aSize},
                                         {"gradient",
                                          {{"top", tint(aTop, _theme.Wall, 0.2f)},
                                           {"horizon", tint(aHorizon, _theme.Wall, 0.5f)},
                                           {"bottom", tint(aBottom, _theme.Floor, 0.5f)}}}};
        // aOk is cleared on failure and never set, so an earlier failure survives. The name is
        // returned either way, which lets the settings be composed without a check after each
        // cube.
        if (!aTree.WriteJson(aBundle, asset, document))
            aOk = false;
        return asset;
    };
    const std::string light =
        cube("light", 16, {0.165f, 0.165f, 0.18f}, {0.105f, 0.099f, 0.096f}, {0.036f, 0.033f, 0.03f});
    const std::string sharp =
        cube("reflection_sharp", 32, {0.27f, 0.276f, 0.3f}, {0.18f, 0.174f, 0.165f}, {0.024f, 0.021f, 0.018f});
    const std::string soft =
        cube("reflection_soft", 16, {0.18f, 0.186f, 0.204f}, {0.126f, 0.12f, 0.114f}, {0.03f, 0.027f, 0.024f});
    // The base is equal in all directions, so the only differences left in this cube come from the
    // wall and floor tints.
    const std::string matte =
        cube("reflection_matte", 8, {0.09f, 0.087f, 0.084f}, {0.09f, 0.087f, 0.084f}, {0.09f, 0.087f, 0.084f});
    const std::string settings = aPrefix + "lighting.json";
    // The reflection cubes are listed from sharp to matte with falling thresholds, ending at 0.0;
    // keep name and threshold paired when changing the list.
    const nlohmann::json document = {
        {"format", "bikeloft-lighting-settings"},
        {"version", 1},
        {"LightingMap", light},
        {"ReflectionMaps", nlohmann::json::array({{{"Cubemap", sharp}, {"Threshold", 0.7}},
                                                  {{"Cubemap", soft}, {"Threshold", 0.35}},
                                                  {{"Cubemap", matte}, {"Threshold", 0.0}}})}};
    if (!aTree.WriteJson(aBundle, settings, document))
        aOk = false;
    return settings;
}

// Returns false if any write failed, with aError taken from the tree; on success aError is left
// untouched. Assets written before or after a failure stay in the tree.
bool ShowroomContent::Write(SourceTree& aTree, Fonts& aFonts, std::string& aError)
{
    const std::string bundle = SceneBundleName(_segment.Name);
    const std::string prefix = "showroom_" + _key + "_";
    aTree.AddBundle(bundle, "scene");

    std::vector<MaterialSpec> materials;
    // Stores a prefixed copy of the spec and returns the reference a renderer needs; the file
    // itself is written further down. Names must be unique within the room, since two equal ones
    // would lead to the same .mat asset.
    const auto material = [&](MaterialSpec aSpec) {
        aSpec.Name = prefix + aSpec.Name;
        materials.push_back(aSpec);
        return nlohmann::json{{"asset", aSpec.Name + ".mat"}};
    };
    bool ok = true;
    // Unlike materials, a mesh is written immediately. Both the mesh and its asset carry the
    // prefix, as in "showroom_circuita_floor_mesh.glb", which keeps the names of different
    // segments apart.
    const auto mesh = [&](const std::string& aName, const MeshBuilder& aBuilder) {
        auto built = aBuilder.ToMesh(prefix + aName);
        const std::string asset = prefix + aName + "_mesh.glb";
        if (built && !aTree.WriteBytes(bundle, asset, MeshToGlb(*built)))
            ok = false;
        return nlohmann::json{{"asset", asset}};
    };
    // The room only catches shadows: as a caster it would spread the shadow
    // maps over the whole room and hide the vehicle from the contact shadow.
    const auto renderer = [](const nlohmann::json& aMesh, const nlohmann::json& aMaterials) {
        return nlohmann::json::array(
            {{{"type", "MeshFilter"}, {"properties", {{"mesh", aMesh}}}},
             {{"type", "MeshRenderer"}, {"properties", {{"materials", aMaterials}, {"castShadows", false}}}}});
    };
    std::vector<nlohmann::json> children;

    // Floor with a ring marking the stage, and the turntable.
    const float stage = _large ? 3.1f : 1.8f;
    MeshBuilder floor(2);
    floor.SetSlot(0);
    // The disc reaches 0.3 beyond the wall, so no gap opens where the two meet.
    floor.Disc({0, 0, 0}, kY, 0.0f, kRoomRadius + 0.3f, 64);
    floor.SetSlot(1);
    // Lifted by 0.003 so that the ring does not flicker against the floor. It lies 0.9 outside the
    // turntable: from 2.7 to 2.8 for the small stage and from 4.0 to 4.1 for the large one.
    floor.Disc({0, 0.003f, 0}, kY, stage + 0.9f, stage + 1.0f, 64);
    children.push_back({{"name", "Floor"},
                        {"components", renderer(mesh("floor", floor),
                                                nlohmann::json::array(
                                                    {material(Surface("floor", _theme.Floor, 0.25f, 0.4f)),
                                                     material(Surface("floor_ring", _theme.Accent, 0.3f, 0.4f))}))}});
    MeshBuilder turntable(2);
    turntable.SetSlot(0);
    // The platform starts below the floor and rises 0.012 above it, so its top hides the floor
    // under it without showing a seam at the edge.
    turntable.Cylinder({0, -0.03f, 0}, {0, 0.012f, 0}, stage, stage, 64);
    turntable.SetSlot(1);
    turntable.Torus({0, 0.01f, 0}, kY, stage, 0.025f, 64, 6);
    // Unlit, so the torus round the rim shows the plain accent colour like a light strip, even on
    // the side the lamps do not reach.
    MaterialSpec glow;
    glow.Name = "turntable_glow";
    glow.Shader = "Unlit/Color";
    glow.Color = _theme.Accent;
    children.push_back(
        {{"name", "Turntable"},
         {"components",
          renderer(mesh("turntable", turntable),
                   nlohmann::json::array(
                       {material(Surface("turntable", Shade(_theme.Floor, 0.55f), 0.5f, 0.6f)), material(glow)}))}});
    // The round backdrop all around, with an accent band and a skirting.
    MeshBuilder wall(3);
    wall.SetSlot(0);
    wall.Wall({0, 0, 0}, kRoomRadius, kRoomHeight, 0.0f, 360.0f, 96);
    wall.SetSlot(1);
    // Band and skirting stand 0.02 inside the wall to avoid coplanar surfaces. They use the same
    // 96 segments, so their facets run parallel to the wall's and the distance holds all round.
    wall.Wall({0, 2.2f, 0}, kRoomRadius - 0.02f, 0.18f, 0.0f, 360.0f, 96);
    wall.SetSlot(2);
    wall.Wall({0, 0, 0}, kRoomRadius - 0.02f, 0.25f, 0.0f, 360.0f, 96);
    children.push_back({{"name", "Backdrop"},
                        {"components", renderer(mesh("backdrop", wall),
                                                nlohmann::json::array(
                                                    {material(Backdrop("wall", _theme.Wall, 0.05f, 0.1f)),
                                                     material(Backdrop("wall_band", _theme.Accent, 0.1f, 0.2f)),
                                                     material(Backdrop("wall_skirting", _theme.Trim, 0.2f, 0.3f))}))}});
    // The props stand behind the default camera, turned with it: its view
    // (and the showroom's other front views) shows the vehicle against the
    // bare backdrop, the rest of the room shows them and the vehicle's
    // metal reflects them.
    MeshBuilder props(4);
    // The builder's four slots are matched by position to the four materials below, so reordering
    // those repaints the props of every theme. The node is turned by the camera's yaw alone,
    // because its pitch would tip the props off the floor.
    Props(_theme.Props, props, _large);
    children.push_back(
        {{"name", "Props"},
         {"transform",
          Transform(glm::vec3(0.0f), Engine::QuaternionFromEuler(glm::vec3(0.0f, _camera.Attitude.x, 0.0f)))},
         {"components",
          renderer(mesh("props", props),
                   nlohmann::json::array({material(Surface("props_trim", _theme.Trim, 0.2f, 0.3f)),
                                          material(Surface("props_accent", _theme.Accent, 0.3f, 0.4f)),
                                          material(Surface("props_metal", {0.55f, 0.56f, 0.58f, 1}, 0.5f, 0.5f)),
                                          material(Surface("props_dark", {0.12f, 0.12f, 0.13f, 1}, 0.1f, 0.2f))}))}});

    // Lights: a key and a fill from above, two lamps near the stage.
    const auto light = [](const std::string& aName, int aType, const glm::vec3& aPosition, const glm::vec3& aDirection,
                          float aIntensity, const Render::Color& aColour, float aRange) {
        // Shadows are chosen by the name "KeyLight": renaming that light below would silently drop
        // the vehicle's shadow. The direction must not be zero, as it is normalised.
        nlohmann::json properties = {{"type", aType},
                                     {"intensity", aIntensity},
                                     {"range", aRange},
                                     {"color", nlohmann::json::array({aColour.r, aColour.g, aColour.b, 1.0})}};
        // The key light (the brightest directional one) casts the vehicle's shadow.
        if (aName == "KeyLight")
            properties["shadows"] = "Soft";
        return nlohmann::json{{"name", aName},
                              {"transform", Transform(aPosition, Engine::LookRotation(glm::normalize(aDirection)))},
                              {"components", nlohmann::json::array({{{"type", "Light"}, {"properties", properties}}})}};
    };
    children.push_back(
        {{"name", "Lights"},
         {"children",
          nlohmann::json::array(
              {light("KeyLight", 1, {2, 6, 5}, {-0.3f, -0.65f, -0.7f}, 0.95f, {1.0f, 0.97f, 0.92f, 1}, 10.0f),
               light("FillLight", 1, {-3, 5, -4}, {0.45f, -0.35f, 0.8f}, 0.4f, {0.85f, 0.9f, 1.0f, 1}, 10.0f),
               light("LampLeft", 2, {-3.0f, 3.2f, 1.5f}, {0, -1, 0}, 0.6f, {1.0f, 0.95f, 0.85f, 1}, 9.0f),
               light("LampRight", 2, {3.0f, 3.2f, -1.5f}, {0, -1, 0}, 0.5f, {0.9f, 0.95f, 1.0f, 1}, 9.0f)})}});

    // Where the segment's default camera looks from.
    const glm::quat orbit = Engine::QuaternionFromEuler(glm::vec3(_camera.Attitude.y, _camera.Attitude.x, 0.0f));
    // The camera starts on the -Z side of the pivot and is swung round it by yaw and pitch.
    // Unrotated, with a zoom of 4 and a pivot of (0, 0.6, 0), it stands at (0, 0.6, -4). A zoom of
    // zero would put it on the pivot, leaving no direction to normalise for the anchor.
    const glm::vec3 cameraPosition = orbit * glm::vec3(0.0f, 0.0f, -_camera.Zoom) + _camera.Pivot;
    children.push_back({{"name", "CameraAnchor"},
                        {"transform", Transform(cameraPosition, Engine::LookRotation(
                                                                    glm::normalize(_camera.Pivot - cameraPosition)))}});

    // The dressed objects of three showrooms.
    const float back = _large ? -7.0f : -5.6f;
    if (_key == "circuita") {
        const std::string texture = prefix + "screen.png";
        // The only use of aFonts: the other segments' showrooms draw no text here.
        if (!aTree.WriteBytes(bundle, texture, DrawShowroomScreen(aFonts, _segment.Title, _theme).ToPNG()))
            ok = false;
        MeshBuilder screen(2);
        screen.SetSlot(0);
        // The image lies 0.01 in front of the frame's face, which is at back + 0.03. At 4.8 by 2.7
        // it leaves a border of 0.1 on the 5.0 by 2.9 frame.
        screen.Quad({0, 2.3f, back + 0.04f}, kZ, kY, 4.8f, 2.7f);
        screen.SetSlot(1);
        screen.Box({0, 2.3f, back}, {5.0f, 2.9f, 0.06f});
        screen.Box({0, 0.45f, back}, {0.3f, 0.9f, 0.2f});
        const nlohmann::json hologram = {
            {"name", "HologramScreen"},
            {"components", renderer(mesh("hologram_screen", screen),
                                    nlohmann::json::array(
                                        {material(Picture("hologram_screen", texture)),
                                         material(Surface("hologram_frame", {0.08f, 0.08f, 0.09f, 1}, 0.6f, 0.7f))}))}};
        // The nesting and the names spell out ShowroomPaths::HologramScreen below the root; a
        // change to either must be made in both places.
        children.push_back({{"name", "CR_Environment"},
                            {"children", nlohmann::json::array({{{"name", "Environment_CR"},
                                                                 {"children", nlohmann::json::array({hologram})}}})}});
    }
    if (_key == "longhaul" || _key == "dunerig") {
        // Both segments show the same three pictures; this flag switches between posts and easels
        // and selects the node and mesh names, which have to agree with ShowroomPaths.
        const bool posts = _key == "dunerig";
        std::vector<std::string> textures;
        for (int n = 1; n <= 3; ++n) {
            textures.push_back(prefix + "painting" + std::to_string(n) + ".png");
            if (!aTree.WriteBytes(bundle, textures.back(), DrawShowroomPainting(_theme, n).ToPNG()))
                ok = false;
        }
        // Slot 3 is the first picture (the middle one), 2 the left, 1 the right.
        MeshBuilder holders(4);
        FramedPicture(holders, {0.0f, 1.7f, back + 0.2f}, kZ, 2.4f, 1.8f, 3, posts);
        // The side pictures stand further forward and are turned inwards by about 27 degrees,
        // towards the middle of the room. Their normals are not unit vectors; FramedPicture
        // normalises them.
        FramedPicture(holders, {-3.4f, 1.5f, back + 1.0f}, glm::vec3(0.5f, 0.0f, 1.0f), 2.0f, 1.5f, 2, posts);
        FramedPicture(holders, {3.4f, 1.5f, back + 1.0f}, glm::vec3(-0.5f, 0.0f, 1.0f), 2.0f, 1.5f, 1, posts);
        // Materials go by slot, so the paintings appear in reverse: slot 1 takes painting3
        // (textures[2]), slot 2 painting2 and slot 3 painting1.
        children.push_back(
            {{"name", posts ? "SbS_Accessories" : "LH_Accessories"},
             {"components", renderer(mesh(posts ? "sbs_accessories" : "lh_accessories", holders),
                                     nlohmann::json::array({material(Surface("holders", _theme.Trim, 0.2f, 0.3f)),
                                                            material(Picture("painting3", textures[2])),
                                                            material(Picture("painting2", textures[1])),
                                                            material(Picture("painting1", textures[0]))}))}});
    }

    // Must come after the last call of material, or specs added later would be referenced by the
    // scene but have no file. spec.Name already holds the prefix.
    for (const MaterialSpec& spec : materials) {
        if (!aTree.WriteJson(bundle, spec.Name + ".mat", spec.ToDocument()))
            ok = false;
    }
    const std::string lighting = WriteLighting(aTree, bundle, prefix, ok);
    const nlohmann::json probe = {{"type", "EnvironmentProbe"},
                                  {"properties", {{"OutputSettings", {{"asset", lighting}}}}}};
    const nlohmann::json scene = {{"format", "bikeloft-scene"},
                                  {"version", 1},
                                  {"roots", nlohmann::json::array({{{"name", ShowroomPaths::Root},
                                                                    {"components", nlohmann::json::array({probe})},
                                                                    {"children", children}}})}};
    // The scene file keeps the segment's own spelling while the bundle is lower-case: "LongHaul"
    // gives "Scenes/LongHaul.scene" in "longhaul/scene".
    if (!aTree.WriteJson(bundle, "Scenes/" + _segment.Name + ".scene", scene))
        ok = false;
    if (!ok)
        aError = aTree.GetError();
    return ok;
}

} // namespace DemoContent
