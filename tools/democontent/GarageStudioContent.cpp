/*
 * Builds a segment's garage twice from the same numbers: as a studio prefab in JSON and as a
 * painted background PNG. Write asks SlotsOf for 4 or 8 slots, takes the matching table from
 * Layout and puts a reference point at each spot, then paints a pad around the pixel that Project
 * gives for that same spot. Prefab and picture agree because both use one camera position, pitch
 * and field of view. After a change to these or to a layout, both outputs have to be written
 * again.
 */
#include "tools/democontent/GarageStudioContent.h"

#include "tools/democontent/Canvas.h"

#include "src/catalogue/Segments.h"

#include "platform/engine/Rotation.h"
#include "platform/os/Files.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace DemoContent {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The studio's garage camera: high and looking down on two rows of bikes.
const glm::vec3 kCameraPosition{0.0f, 3.0f, 0.0f};
// Degrees. CameraRotation uses it for the projection and Write stores it in the prefab's "Camera",
// so the painted pads and the studio share one tilt.
constexpr float kCameraPitch = 18.0f;
constexpr float kFieldOfView = 38.0f;
// The comparison stage, behind the garage camera: a side view filling the frame.
const glm::vec3 kComparePoint{0.0f, 0.0f, -30.0f};
// 4.4 units in front of the compare point, looking along +z without tilt. At 30 degrees the view
// there is 2 * 4.4 * tan(15) = about 2.36 high, centred on y = 0.65.
const glm::vec3 kCompareCamera{0.0f, 0.65f, -34.4f};
constexpr float kCompareFieldOfView = 30.0f;
// The bikes show their right side, turned a little towards the camera.
constexpr float kCompareYaw = -90.0f;

glm::quat CameraRotation()
{
    return Engine::QuaternionFromEuler(glm::vec3(kCameraPitch, 0.0f, 0.0f));
}

json Vec(const glm::vec3& aValue)
{
    // Rounds to three decimals in double, so that 0.65f is written as 0.65 and not with its float
    // digits.
    const auto round = [](float aV) { return static_cast<double>(std::lround(aV * 1000.0f)) / 1000.0; };
    return json::array({round(aValue.x), round(aValue.y), round(aValue.z)});
}

json Transform(const glm::vec3& aPosition, const glm::vec3& aEuler)
{
    return {{"position", Vec(aPosition)}, {"euler", Vec(aEuler)}};
}

// The far plane of 40 serves both cameras: the garage camera at z = 0 reaches past the back row at
// z = 14, while the comparison camera's view ends at -34.4 + 40 = 5.6, before the front row's
// spots at z = 7.
json CameraObject(const std::string& aName, const glm::vec3& aPosition, const glm::vec3& aEuler, float aFieldOfView)
{
    // Disabled: the studio renders them itself, never into the window.
    return {{"name", aName},
            {"transform", Transform(aPosition, aEuler)},
            {"components",
             json::array(
                 {{{"type", "Camera"},
                   {"enabled", false},
                   {"properties", {{"fieldOfView", aFieldOfView}, {"nearClipPlane", 0.3}, {"farClipPlane", 40.0}}}}})}};
}

// The point itself stays unrotated at the floor position; the yaw goes on its child "bike".
json ReferencePoint(const std::string& aName, const glm::vec3& aFloor, float aYaw)
{
    return {{"name", aName},
            {"transform", Transform(aFloor, {0.0f, 0.0f, 0.0f})},
            {"children", json::array({{{"name", "bike"}, {"transform", Transform({}, {0.0f, aYaw, 0.0f})}}})}};
}

json PointLight(const std::string& aName, const glm::vec3& aPosition, float aIntensity, float aRange)
{
    return {{"name", aName},
            {"transform", Transform(aPosition, {})},
            {"components", json::array({{{"type", "Light"},
                                         {"properties",
                                          {{"type", 2},
                                           {"intensity", aIntensity},
                                           {"range", aRange},
                                           {"color", json::array({1.0, 0.98, 0.94, 1.0})}}}}})}};
}

// Linear blend from aFrom (0) to aTo (1); the result is opaque whatever alpha the inputs have.
// With black as aTo, 0.35 keeps 65 percent of each channel.
Render::Color Mix(const Render::Color& aFrom, const Render::Color& aTo, float aAmount)
{
    return {aFrom.r + (aTo.r - aFrom.r) * aAmount, aFrom.g + (aTo.g - aFrom.g) * aAmount,
            aFrom.b + (aTo.b - aFrom.b) * aAmount, 1.0f};
}

// The projected outline of a floor disc, filled pixel by pixel.
void FloorPad(Canvas& aCanvas, const glm::vec3& aCentre, float aRadius, const Render::Color& aColour)
{
    const glm::vec2 centre = GarageStudioContent::Project(aCentre);
    const glm::vec2 right = GarageStudioContent::Project(aCentre + glm::vec3(aRadius, 0.0f, 0.0f));
    const glm::vec2 back = GarageStudioContent::Project(aCentre + glm::vec3(0.0f, 0.0f, aRadius));
    const glm::vec2 front = GarageStudioContent::Project(aCentre - glm::vec3(0.0f, 0.0f, aRadius));
    const float rx = std::abs(right.x - centre.x);
    // At least one pixel, so the division by ry below cannot be by zero for a very flat pad.
    const float ry = std::max(1.0f, std::abs(front.y - back.y) * 0.5f);
    // Perspective moves the projected centre towards the far edge, so the ellipse is centred
    // halfway between the front and back edges instead.
    const float cy = (front.y + back.y) * 0.5f;
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y) {
        for (int x = static_cast<int>(centre.x - rx) - 1; x <= static_cast<int>(centre.x + rx) + 1; ++x) {
            // Samples at the pixel's centre and scales by the radii, so d is 1 on the outline.
            const float dx = (static_cast<float>(x) + 0.5f - centre.x) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            // One pixel of soft edge.
            const float coverage = std::clamp((1.0f - d) * rx, 0.0f, 1.0f);
            if (coverage > 0.0f) {
                aCanvas.Blend(x, y, aColour, coverage);
            }
        }
    }
}

} // namespace

// The yaws mirror about -90, the plain side view: slot 0 has -65 and slot 3 has -115, so bikes
// left and right of the middle turn opposite ways. The tables are static, so the returned
// reference stays valid.
const std::vector<GarageStudioContent::Spot>& GarageStudioContent::Layout(int aSlots)
{
    // Slots 0..3 (0..1) in the back row from the left, then the front row.
    static const std::vector<Spot> eight = {
        {{-6.0f, 0.0f, 14.0f}, -65.0f}, {{-2.1f, 0.0f, 14.0f}, -70.0f}, {{2.1f, 0.0f, 14.0f}, -110.0f},
        {{6.0f, 0.0f, 14.0f}, -115.0f}, {{-3.3f, 0.0f, 7.0f}, -60.0f},  {{-1.1f, 0.0f, 7.0f}, -70.0f},
        {{1.1f, 0.0f, 7.0f}, -110.0f},  {{3.3f, 0.0f, 7.0f}, -120.0f},
    };
    static const std::vector<Spot> four = {
        {{-3.5f, 0.0f, 14.0f}, -70.0f},
        {{3.5f, 0.0f, 14.0f}, -110.0f},
        {{-2.3f, 0.0f, 7.5f}, -65.0f},
        {{2.3f, 0.0f, 7.5f}, -115.0f},
    };
    // A count other than 4 gets the table of eight; callers must not index past the count they
    // asked for.
    return aSlots == 4 ? four : eight;
}

int GarageStudioContent::SlotsOf(const std::string& aSegmentName)
{
    return SegmentTables::IsSideBySide(SegmentTables::EnumByName(aSegmentName)) ? 4 : 8;
}

// Moves the point into camera space, divides by depth and maps -1..1 to pixels, with y flipped to
// run downwards. The point must lie in front of the camera (view.z above 0). Slot 0 of eight, (-6,
// 0, 14), lands near pixel (199, 252).
glm::vec2 GarageStudioContent::Project(const glm::vec3& aPoint)
{
    const glm::vec3 view = glm::inverse(CameraRotation()) * (aPoint - kCameraPosition);
    const float t = std::tan(glm::radians(kFieldOfView) * 0.5f);
    const float aspect = static_cast<float>(PICTURE_WIDTH) / static_cast<float>(PICTURE_HEIGHT);
    const float ndcX = view.x / (view.z * t * aspect);
    const float ndcY = view.y / (view.z * t);
    return {(ndcX + 1.0f) * 0.5f * PICTURE_WIDTH, (1.0f - ndcY) * 0.5f * PICTURE_HEIGHT};
}

bool GarageStudioContent::Write(const fs::path& aResources, const std::string& aSegmentName, const SegmentTheme& aTheme,
                                std::string& aError)
{
    const int slots = SlotsOf(aSegmentName);
    const std::vector<Spot>& layout = Layout(slots);
    const fs::path folder = aResources / "Segments" / aSegmentName / "Resources";

    json children = json::array();
    const glm::vec3 cameraEuler{kCameraPitch, 0.0f, 0.0f};
    children.push_back(CameraObject("Camera", kCameraPosition, cameraEuler, kFieldOfView));
    children.push_back(CameraObject("CompareCamera", kCompareCamera, {0.0f, 0.0f, 0.0f}, kCompareFieldOfView));
    for (int i = 0; i < slots; ++i) {
        children.push_back(ReferencePoint("BikeReferencePoint_" + std::to_string(i), layout[i].floor, layout[i].yaw));
    }
    children.push_back(ReferencePoint("BikeReferencePoint_compare", kComparePoint, kCompareYaw));
    children.push_back({{"name", "Lights"},
                        {"children", json::array({PointLight("KeyLight", {2.0f, 8.0f, 4.0f}, 1.6f, 30.0f),
                                                  PointLight("FillLight", {-4.0f, 5.0f, 2.0f}, 0.8f, 30.0f),
                                                  PointLight("CompareKey", {2.5f, 4.0f, -33.0f}, 1.4f, 12.0f),
                                                  PointLight("CompareFill", {-2.5f, 3.0f, -33.5f}, 0.6f, 12.0f)})}});
    const json studio = {
        {"format", "bikeloft-template"},
        {"version", 1},
        {"root",
         {{"name", "StudioSetup"},
          {"components", json::array({{{"type", "CameraStudioController"},
                                       {"properties",
                                        {{"ReferencePointCount", slots},
                                         {"pictureAspect",
                                          static_cast<float>(PICTURE_WIDTH) / static_cast<float>(PICTURE_HEIGHT)}}}}})},
          {"children", children}}}};
    const fs::path studioFile = folder / "Environment" / "StudioSetup.prefab";
    // The error code is not read: if the folder could not be made, the write below fails and
    // reports it.
    std::error_code ec;
    fs::create_directories(studioFile.parent_path(), ec);
    std::string error;
    if (!Os::WriteFileAtomic(studioFile, studio.dump(2) + "\n", &error)) {
        aError = studioFile.string() + ": " + error;
        return false;
    }

    // The garage picture: wall and floor in the segment's colours, an empty
    // pad where each slot's bike will stand.
    const Render::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    Canvas canvas(PICTURE_WIDTH, PICTURE_HEIGHT);
    // The wall meets the floor at depth 22, behind the back row at 14, which puts the line about
    // 171 pixels from the top.
    const float horizon = Project({0.0f, 0.0f, 22.0f}).y;
    canvas.VerticalGradient(Mix(aTheme.Wall, black, 0.5f), aTheme.Wall);
    canvas.FillRect(0.0f, horizon, PICTURE_WIDTH, PICTURE_HEIGHT - horizon, Mix(aTheme.Floor, black, 0.2f));
    canvas.FillRect(0.0f, horizon - 5.0f, PICTURE_WIDTH, 5.0f, aTheme.Trim);
    canvas.FillRect(0.0f, PICTURE_HEIGHT * 0.08f, PICTURE_WIDTH, 14.0f, aTheme.Accent);
    // Two discs per spot: the larger one in the trim colour first, then a smaller one over it,
    // which leaves a ring. The reverse order would cover the inner disc.
    for (const Spot& spot : layout) {
        FloorPad(canvas, spot.floor, slots == 4 ? 1.6f : 1.05f, Mix(aTheme.Trim, black, 0.35f));
        FloorPad(canvas, spot.floor, slots == 4 ? 1.45f : 0.92f, Mix(aTheme.Floor, black, 0.45f));
    }
    // The prefab is already on disk here, so a failure leaves a new studio next to a missing or
    // older picture.
    return canvas.WritePNG(folder / "UI" / "Views" / "BikeloftBackground.png", aError);
}

} // namespace DemoContent
