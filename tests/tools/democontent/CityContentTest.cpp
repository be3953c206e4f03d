/*
 * Reads the generated city and overlay scenes as plain JSON and checks that the object names and
 * paths in them are present, without loading either scene into the engine. ReadScene parses a
 * file, and Child, At and ChildNames then walk the nested "children" arrays from the scene's first
 * root. The expected camera, look target and area names are built from CityContent::Areas(), so
 * they follow the generator's own table. The pointers the helpers return point into the parsed
 * document, which each test keeps alive as a local.
 */
#include "tools/democontent/CityContent.h"

#include "platform/os/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that cannot be read becomes an empty string, and parsing without exceptions turns that
// into a discarded value. Callers must therefore check is_object() before they index the result.
json ReadScene(const std::string& aName)
{
    const fs::path file = fs::path(DEMOCONTENT_TEST_OUT) / "resources/Scenes" / aName;
    return json::parse(Os::ReadFile(file).value_or(""), nullptr, false);
}

// Returns the first child of that name, so later duplicates are not reached. The pointer is into
// aObject and lives no longer than it does.
const json* Child(const json& aObject, const std::string& aName)
{
    if (!aObject.contains("children")) {
        return nullptr;
    }
    for (const json& child : aObject["children"]) {
        if (child.value("name", "") == aName) {
            return &child;
        }
    }
    return nullptr;
}

// The object at a slash path below aRoot, or null.
const json* At(const json& aRoot, const std::string& aPath)
{
    const json* object = &aRoot;
    std::size_t start = 0;
    while (object && start <= aPath.size()) {
        const std::size_t slash = aPath.find('/', start);
        object = Child(*object, aPath.substr(start, slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return object;
}

// Keeps document order and duplicates, and an unnamed child counts as an empty string, so
// comparing the result with a vector checks order and number as well as names.
std::vector<std::string> ChildNames(const json& aObject)
{
    std::vector<std::string> names;
    if (!aObject.contains("children")) {
        return names;
    }
    for (const json& child : aObject["children"]) {
        names.push_back(child.value("name", ""));
    }
    return names;
}

TEST(CityContentTest, TheCityHasEveryNameTheWorldMapFindsAndNoMainCamera)
{
    const json scene = ReadScene("Environment.scene");
    ASSERT_TRUE(scene.is_object());
    ASSERT_EQ(scene["roots"].size(), 1u);
    const json& root = scene["roots"][0];
    EXPECT_EQ(root["name"], "WorldMapView_Environment");

    // The overview first, then each area's carousel and info positions.
    std::vector<std::string> cameras{"Cam_Overview"};
    // Look targets are compared as a set, so their order in the scene is free, while the cameras
    // and areas are vectors and must come in the order of Areas().
    std::set<std::string> looks;
    std::vector<std::string> areas;
    for (const DemoContent::CityArea& area : DemoContent::CityContent::Areas()) {
        cameras.push_back("Cam_" + area.Code + "_Carousel");
        cameras.push_back("Cam_" + area.Code + "_Info");
        for (const char* suffix : {"_LookTarget", "_LookTarget_Zoom", "_LookTarget_Info"}) {
            looks.insert(area.Name + suffix);
        }
        areas.push_back(area.Name + "_Area");
        EXPECT_TRUE(Child(root, area.Name + "_Target")) << area.Name;
        EXPECT_TRUE(Child(root, area.Name + "_InfoTarget")) << area.Name;
    }
    // With 11 areas the lists above hold 1 + 2 * 11 = 23 cameras, 33 look targets and 11 areas.
    EXPECT_EQ(DemoContent::CityContent::Areas().size(), 11u);
    ASSERT_TRUE(Child(root, "Cameras"));
    EXPECT_EQ(ChildNames(*Child(root, "Cameras")), cameras);
    ASSERT_TRUE(Child(root, "LookTargets"));
    const std::vector<std::string> lookNames = ChildNames(*Child(root, "LookTargets"));
    EXPECT_EQ(std::set<std::string>(lookNames.begin(), lookNames.end()), looks);
    ASSERT_TRUE(Child(root, "Areas"));
    EXPECT_EQ(ChildNames(*Child(root, "Areas")), areas);
    EXPECT_TRUE(Child(root, "World Centre"));
    // The audio system's first city sound hangs below the root at this path.
    EXPECT_TRUE(At(root, "Environment/Circuita_NoLightmap/CR_Crowd_Numbers"));

    // The main scene's camera is the segment camera; the city has none of that name.
    std::function<void(const json&)> walk = [&](const json& aObject) {
        EXPECT_NE(aObject.value("name", ""), "Main Camera");
        if (aObject.contains("children")) {
            for (const json& child : aObject["children"]) {
                // The lambda can call itself because it captures the std::function that holds it
                // by reference.
                walk(child);
            }
        }
    };
    walk(root);

    // The overview flies to the main camera's field of view, the areas to the rig's.
    for (const json& camera : (*Child(root, "Cameras"))["children"]) {
        // The camera's field of view is carried in the z component of its scale. Both expected
        // values are whole numbers that a float holds exactly, so plain equality works.
        const float z = camera["transform"]["scale"][2].get<float>();
        EXPECT_EQ(z, camera["name"] == "Cam_Overview" ? 60.0f : 27.0f) << camera["name"];
    }
    // Camera blockers on every side, box colliders.
    int blockers = 0;
    // Only direct children of the root are counted, and the collider must be the blocker's first
    // component.
    for (const json& child : root["children"]) {
        if (child.value("name", "") == "Camera Blocker") {
            ++blockers;
            EXPECT_EQ(child["components"][0]["type"], "BoxCollider");
        }
    }
    EXPECT_EQ(blockers, 4);
}

TEST(CityContentTest, TheOverlayHasItsRootCanvasTitleAndBackButton)
{
    const json scene = ReadScene("UI.scene");
    ASSERT_TRUE(scene.is_object());
    const json& root = scene["roots"][0];
    EXPECT_EQ(root["name"], "WorldMapView_UI");
    // Comparing the whole list also means that the canvas is the root's only child.
    EXPECT_EQ(ChildNames(root), std::vector<std::string>{"Screen Space UI Canvas"});
    for (const char* path :
         {"Screen Space UI Canvas/Title/Line 1", "Screen Space UI Canvas/Title/Line 2",
          "Screen Space UI Canvas/Back Button/Image", "Screen Space UI Canvas/Back Button/Background"}) {
        EXPECT_TRUE(At(root, path)) << path;
    }
}

// Every object reference below aObject, as written.
void References(const json& aObject, std::vector<std::string>& aOut)
{
    // A string under "ref" is collected, then all the members are walked, so references nested at
    // any depth are found too. Strings and numbers end the recursion.
    if (aObject.is_object()) {
        if (aObject.contains("ref") && aObject["ref"].is_string()) {
            aOut.push_back(aObject["ref"]);
        }
        for (const auto& [key, value] : aObject.items()) {
            References(value, aOut);
        }
    } else if (aObject.is_array()) {
        for (const json& value : aObject) {
            References(value, aOut);
        }
    }
}

TEST(CityContentTest, TheOverlayHasTheCarouselInfoPanelAndIconByTheirNames)
{
    const json scene = ReadScene("UI.scene");
    ASSERT_TRUE(scene.is_object());
    const json& root = scene["roots"][0];
    for (const char* path :
         {"Carousel/Content", "Carousel/Bike Count/Text", "Title/FilterToggleButton/Items/ItemTemplate",
          "BikeloftButton/Text", "BikeloftButton/Dot/Count", "BikeloftButton/ConfigureShape", "Info/Button/Text",
          "Info/Button/Border", "Info/Title", "Info/Message", "Info/DownloadSizeLabel", "Info/Segment Panel/Border",
          "Info/Connector", "Info/Icon Position Placeholder", "Connecting Spot", "Connecting Line", "Icon"}) {
        EXPECT_TRUE(At(root, std::string("Screen Space UI Canvas/") + path)) << path;
    }
    // A scene's references name a root first: the bar's and the list's point into this overlay.
    std::vector<std::string> references;
    References(root, references);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(references.empty());
    for (const std::string& reference : references) {
        const std::string below = reference.substr(0, reference.find('/'));
        EXPECT_EQ(below, "WorldMapView_UI") << reference;
        // A reference to the root itself has no slash and is accepted first; for it find() + 1
        // would wrap to 0 and At would look for the root's name among its own children.
        // "WorldMapView_UI/Icon" is looked up as "Icon".
        EXPECT_TRUE(reference == "WorldMapView_UI" || At(root, reference.substr(reference.find('/') + 1))) << reference;
    }
}

} // namespace
