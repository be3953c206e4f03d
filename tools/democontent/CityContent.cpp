#include "tools/democontent/CityContent.h"

#include "tools/democontent/MaterialSpec.h"
#include "tools/democontent/MeshBuilder.h"
#include "tools/democontent/ModelContent.h"
#include "tools/democontent/WorldMapSprites.h"

#include "src/catalogue/ProductDataProxy.h"
#include "src/shared/themes/ThemesProxy.h"

#include "platform/engine/Rotation.h"
#include "platform/os/Files.h"
#include "platform/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>

namespace fs = std::filesystem;

namespace DemoContent {

namespace {

using nlohmann::json;

constexpr const char* kAssetFolder = "City";
const glm::vec3 kY(0, 1, 0);

json Vec(const glm::vec3& aValue)
{
    const auto round = [](float aV) { return static_cast<double>(std::lround(aV * 1000.0f)) / 1000.0; };
    return json::array({round(aValue.x), round(aValue.y), round(aValue.z)});
}

json At(const glm::vec3& aPosition)
{
    return {{"position", Vec(aPosition)}};
}

// The field of view of the main scene's "Main Camera" (the camera's default)
// and of the world-map rig's camera.
constexpr float kOverviewFieldOfView = 60.0f;
constexpr float kAreaFieldOfView = 27.0f;

json AtWithView(const glm::vec3& aPosition, float aFieldOfView)
{
    return {{"position", Vec(aPosition)}, {"scale", json::array({1, 1, aFieldOfView})}};
}

// Tall walls just outside the reach of the camera positions and their pan,
// on every side, so that a pan meets one before it leaves the city.
json CameraBlockers()
{
    struct Wall {
        glm::vec3 centre;
        glm::vec3 size;
    };
    const Wall walls[] = {
        {{-190.0f, 150.0f, -25.0f}, {10.0f, 300.0f, 310.0f}},
        {{190.0f, 150.0f, -25.0f}, {10.0f, 300.0f, 310.0f}},
        {{0.0f, 150.0f, 125.0f}, {390.0f, 300.0f, 10.0f}},
        {{0.0f, 150.0f, -175.0f}, {390.0f, 300.0f, 10.0f}},
    };
    json blockers = json::array();
    for (const Wall& wall : walls) {
        blockers.push_back(
            {{"name", "Camera Blocker"},
             {"transform", At(wall.centre)},
             {"components", json::array({{{"type", "BoxCollider"}, {"properties", {{"size", Vec(wall.size)}}}}})}});
    }
    return blockers;
}

json RectOf(const glm::vec2& aAnchorMin, const glm::vec2& aAnchorMax, const glm::vec2& aPivot,
            const glm::vec2& aPosition, const glm::vec2& aSize)
{
    return {{"anchorMin", {aAnchorMin.x, aAnchorMin.y}},
            {"anchorMax", {aAnchorMax.x, aAnchorMax.y}},
            {"pivot", {aPivot.x, aPivot.y}},
            {"anchoredPosition", {aPosition.x, aPosition.y}},
            {"sizeDelta", {aSize.x, aSize.y}}};
}

// The dark backing that keeps white text readable over any part of the city.
constexpr float kBackingAlpha = 0.45f;

json TitleLine(const std::string& aName, float aTop, float aHeight, int aSize)
{
    return {{"name", aName},
            {"layer", 5},
            {"rectTransform", RectOf({0, 1}, {1, 1}, {1, 1}, {-40, -aTop}, {-80, aHeight})},
            {"components", json::array({{{"type", "Text"},
                                         {"properties",
                                          {{"text", ""},
                                           {"fontSize", aSize},
                                           {"alignment", "UpperRight"},
                                           {"color", json::array({1, 1, 1, 1})},
                                           {"raycastTarget", false}}}}})}};
}

json Label(const std::string& aName, const json& aRect, int aSize, const std::string& aAlignment, const json& aColour)
{
    return {{"name", aName},
            {"layer", 5},
            {"rectTransform", aRect},
            {"components", json::array({{{"type", "Text"},
                                         {"properties",
                                          {{"text", ""},
                                           {"fontSize", aSize},
                                           {"alignment", aAlignment},
                                           {"color", aColour},
                                           {"raycastTarget", false}}}}})}};
}

json SpriteImage(const std::string& aSprite, const Render::Color& aColour, bool aTakesTaps)
{
    return {{"sprite", {{"asset", WorldMapSprites::PathOf(aSprite)}}},
            {"color", json::array({aColour.r, aColour.g, aColour.b, aColour.a})},
            {"raycastTarget", aTakesTaps}};
}

// One floating button per world-map segment, placed on the screen by its
// area's "<name>_Target": a dark plate with the marker, the name and the
// counter badge the animator fades in with a count. The plate stays narrower
// than the areas lie apart on a 4:3 screen (240 px), its badge within its
// right end, so neighbours never overlap, and holds the longest name on one
// line.
json SegmentButton(const std::string& aName)
{
    const json marker = {
        {"name", "SegmentMarker"},
        {"layer", 5},
        {"rectTransform", RectOf({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {26, 0}, {24, 24})},
        {"components",
         json::array({{{"type", "Image"}, {"properties", SpriteImage("SegmentMarker", {1, 1, 1, 1}, false)}}})}};
    const json counter = {
        {"name", "CounterShape"},
        {"layer", 5},
        {"rectTransform", RectOf({1, 1}, {1, 1}, {0.5f, 0.5f}, {-22, -6}, {40, 40})},
        {"components",
         json::array({{{"type", "Image"}, {"properties", SpriteImage("CounterBadge", {1, 1, 1, 1}, false)}},
                      {{"type", "CanvasGroup"}, {"properties", {{"alpha", 0}}}}})},
        {"children", json::array({Label("CounterLabel", RectOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 22,
                                        "MiddleCenter", json::array({0, 0, 0, 1}))})}};
    return {{"name", aName},
            {"layer", 5},
            {"rectTransform", RectOf({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {236, 56})},
            {"components",
             json::array({{{"type", "Image"},
                           {"properties", SpriteImage("SegmentButtonPlate", {0.08f, 0.09f, 0.11f, 0.85f}, true)}},
                          {{"type", "Button"}, {"properties", {{"transition", "None"}}}},
                          {{"type", "CanvasGroup"}, {"properties", {{"alpha", 0}}}},
                          {{"type", "Animator"}, {"properties", {{"controller", "Prefabs/Animations/SegmentButton"}}}},
                          {{"type", "WorldMapView.SegmentButtonComponent"}}})},
            {"children", json::array({marker,
                                      Label("Text", RectOf({0, 0}, {1, 1}, {0, 0.5f}, {44, 0}, {-68, 0}), 18,
                                            "MiddleLeft", json::array({1, 1, 1, 1})),
                                      counter})}};
}

json Plain(const std::string& aName, const json& aRect, const json& aComponents = json::array(),
           const json& aChildren = json::array())
{
    json object = {{"name", aName}, {"layer", 5}, {"rectTransform", aRect}};
    if (!aComponents.empty()) {
        object["components"] = aComponents;
    }
    if (!aChildren.empty()) {
        object["children"] = aChildren;
    }
    return object;
}

json ImageOf(const json& aProperties)
{
    return {{"type", "Image"}, {"properties", aProperties}};
}

// A scene's references start at a root: the template's, relative to its
// own root, get the path the template is placed at.
void Rebase(json& aValue, const std::string& aPath)
{
    if (aValue.is_object()) {
        if (aValue.contains("ref") && aValue["ref"].is_string()) {
            const std::string ref = aValue["ref"];
            aValue["ref"] = ref == "." ? aPath : aPath + "/" + ref;
        }
        for (auto& [key, child] : aValue.items()) {
            Rebase(child, aPath);
        }
    } else if (aValue.is_array()) {
        for (json& child : aValue) {
            Rebase(child, aPath);
        }
    }
}

// The committed multi-toggle bar, below the area title's lines at its right
// (its items may run a little past its own right edge: kept clear of the carousel).
std::optional<json> FilterBar(const fs::path& aContentDir)
{
    std::ifstream in(aContentDir / "Prefabs/Components/MultiToggleButton.prefab");
    const json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.contains("root")) {
        return std::nullopt;
    }
    json bar = document["root"];
    bar["name"] = "FilterToggleButton";
    bar["rectTransform"] = RectOf({1, 0}, {1, 0}, {1, 1}, {-90, 0}, {400, 60});
    Rebase(bar, "WorldMapView_UI/Screen Space UI Canvas/Title/FilterToggleButton");
    return bar;
}

// The bike carousel at the screen's right: an endless list whose pivot, the
// middle of the screen's height 225 px in from its right edge, is where the
// selected card rests; the cards' layout steps a card's measure less the
// list's start shift (197 - 18.7 for a card at its smallest, 260 high), the
// counter at the list's left. The list shows its cards between the area
// title's lines and a band as high at the bottom, clipped there, so that no
// card runs off the screen or over the title and the floating buttons.
json CarouselPart()
{
    // The clipped rectangle reaches left over the counter; the cards' column
    // keeps its middle at the list's pivot.
    constexpr float kCards = 420.0f;
    constexpr float kCounter = 160.0f;
    constexpr float kWidth = kCards + kCounter;
    constexpr float kColumn = (kCounter + kCards / 2.0f) / kWidth;
    const json content =
        Plain("Content", RectOf({kColumn, 1}, {kColumn, 1}, {0.5f, 1}, {0, 0}, {kCards, 0}),
              json::array({{{"type", "VerticalLayoutGroup"},
                            {"properties",
                             {{"spacing", 197.0 - 18.7 - 260.0},
                              {"childAlignment", "UpperCenter"},
                              {"childControlWidth", false},
                              {"childControlHeight", false},
                              {"childForceExpandWidth", false},
                              {"childForceExpandHeight", false}}}},
                           {{"type", "ContentSizeFitter"}, {"properties", {{"verticalFit", "PreferredSize"}}}}}));
    const json count =
        Plain("Bike Count", RectOf({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kCounter - 90, 0}, {140, 170}),
              json::array({ImageOf({{"color", json::array({0, 0, 0, kBackingAlpha})}, {"raycastTarget", false}})}),
              json::array({Label("Text", RectOf({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 30}), 22, "MiddleCenter",
                                 json::array({1, 1, 1, 1}))}));
    const std::string self = "WorldMapView_UI/Screen Space UI Canvas/Carousel";
    constexpr float kClearBand = 150.0f; // the title's height
    return Plain("Carousel", RectOf({1, 0}, {1, 1}, {kColumn, 0.5f}, {-225, 0}, {kWidth, -2.0f * kClearBand}),
                 json::array({ImageOf({{"color", json::array({0, 0, 0, 0})}, {"raycastTarget", true}}),
                              {{"type", "Mask"}, {"properties", {{"showMaskGraphic", false}}}},
                              {{"type", "WorldMapView.InfiniteVerticalScroll"},
                               {"properties",
                                {{"content", {{"ref", self + "/Content"}, {"component", "RectTransform"}}},
                                 {"viewport", {{"ref", self}, {"component", "RectTransform"}}},
                                 {"horizontal", false},
                                 {"vertical", true},
                                 {"movementType", "Unrestricted"}}}}}),
                 json::array({content, count}));
}

// The button to the user's garage with its count of stored configurations;
// the carousel moves it under the views' canvas, 50 px over the bottom middle.
json GarageButtonPart()
{
    const json dot = Plain("Dot", RectOf({1, 1}, {1, 1}, {0.5f, 0.5f}, {-6, -6}, {40, 40}),
                           json::array({ImageOf(SpriteImage("CounterBadge", {1, 1, 1, 1}, false))}),
                           json::array({Label("Count", RectOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), 22,
                                              "MiddleCenter", json::array({0, 0, 0, 1}))}));
    const json shape = Plain("ConfigureShape", RectOf({0, 0}, {0, 1}, {0, 0.5f}, {14, 0}, {10, -20}),
                             json::array({ImageOf({{"color", json::array({1, 1, 1, 1})}, {"raycastTarget", false}})}));
    return Plain("BikeloftButton", RectOf({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 50}, {260, 60}),
                 json::array({ImageOf(SpriteImage("SegmentButtonPlate", {0.08f, 0.09f, 0.11f, 0.9f}, true)),
                              {{"type", "Button"}, {"properties", {{"transition", "None"}}}}}),
                 json::array({shape,
                              Label("Text", RectOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {6, 0}, {-60, 0}), 22, "MiddleCenter",
                                    json::array({1, 1, 1, 1})),
                              dot}));
}

// The info panel at its open size (it closes itself to nothing when it
// starts): the line to the area's marker leaves its left edge 200 px right
// of and 25 px over the screen's middle; the parts stretch with the panel,
// but the icon's place stands off that edge, so that a flight begun while
// the panel is still closed ends where the open panel has it.
std::vector<json> InfoParts()
{
    const auto stretch = [](float aX0, float aY0, float aX1, float aY1) {
        return RectOf({aX0, aY0}, {aX1, aY1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    };
    const json white = json::array({1, 1, 1, 1});
    const auto text = [&](const std::string& aName, const json& aRect, int aSize, const std::string& aAlignment) {
        json label = Label(aName, aRect, aSize, aAlignment, white);
        label["components"][0]["properties"]["resizeTextForBestFit"] = true;
        label["components"][0]["properties"]["resizeTextMinSize"] = 10;
        label["components"][0]["properties"]["resizeTextMaxSize"] = aSize;
        return label;
    };
    const json outline = ImageOf(SpriteImage("CardOutline", {1, 1, 1, 1}, false));
    const json button =
        Plain("Button", stretch(0.05f, 0.05f, 0.95f, 0.24f),
              json::array({ImageOf({{"color", json::array({1, 1, 1, 1})}, {"raycastTarget", true}}),
                           {{"type", "Button"}, {"properties", {{"transition", "None"}}}}}),
              json::array({Label("Text", stretch(0, 0, 1, 1), 22, "MiddleCenter", json::array({0, 0, 0, 1})),
                           Plain("Border", stretch(0, 0, 1, 1), json::array({outline}))}));
    const json panel = Plain(
        "Info", RectOf({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {200, 25}, {420, 320}),
        json::array({ImageOf({{"color", json::array({0.2f, 0.2f, 0.2f, 0.92f})}, {"raycastTarget", true}})}),
        json::array({Plain("Segment Panel", stretch(0, 0, 1, 1), json::array(),
                           json::array({Plain("Border", stretch(0, 0, 1, 1), json::array({outline}))})),
                     Plain("Connector", stretch(-0.015f, 0.478f, 0.018f, 0.522f),
                           json::array({ImageOf(SpriteImage("CounterBadge", {1, 1, 1, 1}, false))})),
                     Plain("Icon Position Placeholder", RectOf({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {125, 72}, {0, 0})),
                     text("Title", stretch(0.58f, 0.72f, 0.96f, 0.94f), 24, "UpperLeft"),
                     text("DownloadSizeLabel", stretch(0.58f, 0.54f, 0.96f, 0.70f), 18, "UpperLeft"),
                     text("Message", stretch(0.05f, 0.27f, 0.95f, 0.48f), 18, "UpperLeft"), button}));
    const json spot = Plain("Connecting Spot", RectOf({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {24, 24}),
                            json::array({ImageOf(SpriteImage("SegmentMarker", {1, 1, 1, 1}, false))}));
    const json line =
        Plain("Connecting Line", RectOf({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
              json::array({{{"type", "LineRenderer"},
                            {"properties",
                             {{"color", white},
                              {"raycastTarget", false},
                              {"lineThickness", 3},
                              {"points", json::array({json::array({200, 25}), json::array({0, 0})})}}}}}));
    // The icon flies over the panel, from the tapped card to its place.
    const json icon = Plain("Icon", RectOf({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}));
    return {line, spot, panel, icon};
}

// The overlay's parts the world map finds by name: the segment buttons,
// the area title (two lines at the top right, the category bar below them),
// the round back button, the bike carousel with its garage button, the info
// panel with its line and marker, and the flying icon.
json OverlayParts(const std::vector<std::string>& aSegmentNames, const fs::path& aContentDir)
{
    json buttons = json::array();
    for (const std::string& name : aSegmentNames) {
        buttons.push_back(SegmentButton(name));
    }
    const json segmentButtons = {{"name", "Segment Buttons"},
                                 {"layer", 5},
                                 {"rectTransform", RectOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})},
                                 {"children", buttons}};
    // The area's title lines below the band of the floating Back and Menu
    // buttons, on a dark backing (shown with a title only, TitleUIComponent)
    // that also keeps the segment-coloured strap line readable.
    json titleBacking =
        Plain("Backing", RectOf({0, 1}, {1, 1}, {0.5f, 1}, {-10, -84}, {-20, 122}),
              json::array({ImageOf({{"color", json::array({0, 0, 0, 0.7f})}, {"raycastTarget", false}})}));
    titleBacking["active"] = false;
    json title = {
        {"name", "Title"},
        {"layer", 5},
        {"rectTransform", RectOf({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 210})},
        {"children", json::array({titleBacking, TitleLine("Line 1", 90, 40, 30), TitleLine("Line 2", 130, 64, 48)})}};
    if (std::optional<json> bar = FilterBar(aContentDir)) {
        title["children"].push_back(std::move(*bar));
    }
    const json back = {
        {"name", "Back Button"},
        {"layer", 5},
        {"rectTransform", RectOf({0, 1}, {0, 1}, {0, 1}, {40, -40}, {72, 72})},
        {"components", json::array({{{"type", "Image"}, {"properties", {{"color", json::array({0, 0, 0, 0})}}}},
                                    {{"type", "Button"}, {"properties", {{"transition", "None"}}}}})},
        {"children",
         json::array(
             {{{"name", "Background"},
               {"layer", 5},
               {"rectTransform", RectOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})},
               {"components",
                json::array({{{"type", "Image"},
                              {"properties", {{"color", json::array({1, 1, 1, 0})}, {"raycastTarget", false}}}}})}},
              {{"name", "Image"},
               {"layer", 5},
               {"rectTransform", RectOf({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})},
               {"components", json::array({{{"type", "Image"},
                                            {"properties",
                                             {{"color", json::array({1, 1, 1, 1})},
                                              {"type", "Filled"},
                                              {"fillMethod", "Radial360"},
                                              {"fillAmount", 0},
                                              {"raycastTarget", false}}}}})}}})}};
    json parts = json::array({segmentButtons, title, back, CarouselPart()});
    for (json& part : InfoParts()) {
        parts.push_back(std::move(part));
    }
    parts.push_back(GarageButtonPart());
    return parts;
}

// The kind of props an area is dressed with.
enum class Kind { Old, Street, Circuit, Harbour, Road, Towers, Forest, Farm, Dunes, Works, Rally };

struct AreaPlan {
    CityArea Area;
    Segments Segment;
    Kind Props;
    glm::vec2 Centre;
    glm::vec2 Size;
};

// Four columns, three rows; the four side-by-side segments share the last
// row's right-hand side, next to each other.
std::vector<AreaPlan> Plan()
{
    const float w = 80.0f;
    const float d = 58.0f;
    return {
        {{"Vintaro", "VN"}, Segments::VINTARO, Kind::Old, {-127.5f, 67.0f}, {w, d}},
        {{"Streetax", "SX"}, Segments::STREETAX, Kind::Street, {-42.5f, 67.0f}, {w, d}},
        {{"Circuita", "CR"}, Segments::CIRCUITA, Kind::Circuit, {42.5f, 67.0f}, {w, d}},
        {{"Maxiroll", "MxRl"}, Segments::MAXIROLLS, Kind::Harbour, {127.5f, 67.0f}, {w, d}},
        {{"Longhaul", "LH"}, Segments::LONGHAUL, Kind::Road, {-127.5f, 3.0f}, {w, d}},
        {{"Citiflux", "CF"}, Segments::CITIFLUX, Kind::Towers, {-42.5f, 3.0f}, {w, d}},
        {{"Trailwild", "TW"}, Segments::TRAILWILD, Kind::Forest, {42.5f, 3.0f}, {w, d}},
        {{"Quadruns", "QDRN"}, Segments::QUADRUN, Kind::Farm, {127.5f, 3.0f}, {w, d}},
        {{"Dunerig", "DNRG"}, Segments::DUNERIG, Kind::Dunes, {127.5f, -62.0f}, {w, d}},
        {{"Workrig", "WKRG"}, Segments::WORKRIG, Kind::Works, {42.5f, -62.0f}, {w, d}},
        {{"Rallyrig", "RLRG"}, Segments::RALLYRIG, Kind::Rally, {-42.5f, -62.0f}, {w, d}},
    };
}

// The areas' world-map colours from the themes resource, by catalogue name.
std::map<Segments, Render::Color> WorldMapColours(const fs::path& aContentDir)
{
    std::map<Segments, Render::Color> colours;
    std::ifstream in(aContentDir / "Segments/Global/Resources/Data/themes.json");
    const json document = json::parse(in, nullptr, false);
    if (!document.is_object() || !document.contains("themes")) {
        return colours;
    }
    for (int index = 0; index <= static_cast<int>(Segments::RALLYRIG); ++index) {
        const auto segment = static_cast<Segments>(index);
        const std::string key = ProductDataProxy::GetSegmentNameByEnum(segment);
        const json& items = document["themes"].value(key, json::array());
        for (const json& item : items) {
            if (item.value("id", "") == ThemesProxy::SEGMENT_WORLD_MAP_THEME_ID && item.contains("color")) {
                const json& c = item["color"];
                colours[segment] =
                    Render::Color(c.value("r", 0) / 255.0f, c.value("g", 0) / 255.0f, c.value("b", 0) / 255.0f, 1.0f);
            }
        }
    }
    return colours;
}

class Writer {
public:
    explicit Writer(fs::path aFolder) : _folder(std::move(aFolder)) {}

    // A mesh and its materials as the components of a scene object.
    json Renderer(const std::string& aName, const MeshBuilder& aBuilder, const std::vector<MaterialSpec>& aMaterials)
    {
        json materials = json::array();
        for (const MaterialSpec& spec : aMaterials) {
            Write(spec.Name + ".mat", spec.ToDocument().dump(1));
            materials.push_back({{"asset", std::string(kAssetFolder) + "/" + spec.Name + ".mat"}});
        }
        const std::string mesh = aName + "_mesh.glb";
        if (auto built = aBuilder.ToMesh(aName)) {
            const std::vector<std::uint8_t> bytes = MeshToGlb(*built);
            Write(mesh, std::string(bytes.begin(), bytes.end()));
        }
        return json::array(
            {{{"type", "MeshFilter"}, {"properties", {{"mesh", {{"asset", std::string(kAssetFolder) + "/" + mesh}}}}}},
             {{"type", "MeshRenderer"}, {"properties", {{"materials", materials}, {"castShadows", false}}}}});
    }

    bool Ok() const { return _ok; }

private:
    void Write(const std::string& aFile, const std::string& aBytes)
    {
        if (!Os::WriteFileAtomic(_folder / aFile, aBytes)) {
            _ok = false;
        }
    }

    fs::path _folder;
    bool _ok = true;
};

MaterialSpec Matte(const std::string& aName, const Render::Color& aColour)
{
    MaterialSpec spec;
    spec.Name = "city_" + aName;
    spec.Color = aColour;
    spec.SpecColor = Render::Color(0.1f, 0.1f, 0.1f, 1.0f);
    spec.Shininess = 0.2f;
    spec.Metallic = 0.0f;
    spec.Roughness = 0.9f;
    return spec;
}

Render::Color Shade(const Render::Color& aColour, float aFactor)
{
    return Render::Color(aColour.r * aFactor, aColour.g * aFactor, aColour.b * aFactor, 1.0f);
}

// Props of the area's kind around its centre c (slot 0 light, slot 1 dark).
void Props(Kind aKind, const glm::vec3& c, MeshBuilder& b)
{
    const auto box = [&](int aSlot, glm::vec3 aAt, glm::vec3 aSize) {
        b.SetSlot(aSlot);
        b.Box(c + aAt + glm::vec3(0, aSize.y / 2, 0), aSize);
    };
    switch (aKind) {
    case Kind::Old:
        for (int i = 0; i < 6; ++i) {
            box(0, {-28.0f + i * 11.0f, 0, 14}, {8, 6, 8});
            b.SetSlot(1);
            b.Cylinder(c + glm::vec3(-28.0f + i * 11.0f, 6, 14), c + glm::vec3(-28.0f + i * 11.0f, 9, 14), 5.5f, 0.5f,
                       4);
        }
        break;
    case Kind::Street:
        for (int i = 0; i < 5; ++i) {
            box(i % 2, {-26.0f + i * 13.0f, 0, 15}, {10, 10.0f + (i % 3) * 5.0f, 10});
        }
        box(1, {0, 0, -6}, {70, 0.2f, 7});
        break;
    case Kind::Circuit:
        b.SetSlot(1);
        b.Torus(c + glm::vec3(0, 0.2f, -4), kY, 20.0f, 2.5f, 48, 4);
        break;
    case Kind::Harbour:
        box(1, {0, 0, 16}, {70, 0.3f, 18});
        for (int i = 0; i < 3; ++i) {
            box(0, {-20.0f + i * 20.0f, 0.3f, 16}, {6, 2, 12});
        }
        break;
    case Kind::Road:
        box(1, {0, 0, 0}, {76, 0.2f, 8});
        for (int i = 0; i < 3; ++i) {
            box(0, {-24.0f + i * 24.0f, 0.2f, 0}, {12, 4, 3.5f});
        }
        break;
    case Kind::Towers:
        for (int i = 0; i < 4; ++i) {
            box(i % 2, {-24.0f + i * 16.0f, 0, 12}, {9, 18.0f + i * 6.0f, 9});
        }
        break;
    case Kind::Forest:
        for (int i = 0; i < 12; ++i) {
            const glm::vec3 at = c + glm::vec3(-30.0f + (i % 6) * 12.0f, 0, i < 6 ? 14.0f : -14.0f);
            b.SetSlot(1);
            b.Cylinder(at, at + glm::vec3(0, 3, 0), 0.7f, 0.7f, 6);
            b.SetSlot(0);
            b.Cylinder(at + glm::vec3(0, 3, 0), at + glm::vec3(0, 11, 0), 4.0f, 0.2f, 8);
        }
        break;
    case Kind::Farm:
        box(0, {-18, 0, 12}, {16, 8, 12});
        b.SetSlot(1);
        b.Cylinder(c + glm::vec3(8, 0, 14), c + glm::vec3(8, 14, 14), 3.5f, 3.5f, 12);
        for (int i = 0; i < 4; ++i) {
            box(1, {-30.0f + i * 16.0f, 0, -14}, {12, 0.3f, 10});
        }
        break;
    case Kind::Dunes:
        for (int i = 0; i < 5; ++i) {
            b.SetSlot(i % 2);
            b.Ellipsoid(c + glm::vec3(-28.0f + i * 14.0f, 0, (i % 2) ? 12.0f : -12.0f), {9, 4.0f + i, 7});
        }
        break;
    case Kind::Works:
        for (int i = 0; i < 3; ++i) {
            box(0, {-22.0f + i * 22.0f, 0, 12}, {16, 7, 12});
            box(1, {-22.0f + i * 22.0f, 7, 12}, {17, 0.8f, 13});
        }
        break;
    case Kind::Rally:
        b.SetSlot(1);
        b.Torus(c + glm::vec3(0, 0.15f, 0), kY, 18.0f, 2.0f, 12, 4);
        box(0, {26, 0, 18}, {6, 3, 6});
        break;
    }
}

// The sound anchors of the city (below the root): each carries an effect
// sound of the audio system once the city has loaded.
struct Anchor {
    const char* Path;
    Segments Near;
};

const std::vector<Anchor>& Anchors()
{
    static const std::vector<Anchor> anchors = {
        {"Environment/Circuita_NoLightmap/CR_Crowd_Numbers", Segments::CIRCUITA},
        {"Animations/StreetaxAnimation/SX_Bike_001", Segments::STREETAX},
        {"Animations/Citiflux_Animation/CF_Bike_001", Segments::CITIFLUX},
        {"Animations/Citiflux_Animation/CF_Bike_005", Segments::CITIFLUX},
        {"Animations/Citiflux_Animation/CF_Bike_006", Segments::CITIFLUX},
        {"Animations/Citiflux_Animation/CF_Bike_007", Segments::CITIFLUX},
        {"Animations/MaxirollAnimation/Bike_002", Segments::MAXIROLLS},
        {"Animations/MaxirollAnimation/Bike_003", Segments::MAXIROLLS},
        {"Animations/MaxirollAnimation/Bike_004", Segments::MAXIROLLS},
        {"Animations/Maxiroll_Helicopter/DUM_Airwolf", Segments::MAXIROLLS},
        {"Animations/Vintaro_AnimationPickup/VN_Pickup", Segments::VINTARO},
        {"Animations/BoatAnimation/DUM_Scarab_001", Segments::MAXIROLLS},
    };
    return anchors;
}

// Inserts an object at a slash path below aChildren, making the folders.
void Insert(json& aChildren, const std::string& aPath, json aObject)
{
    const std::size_t slash = aPath.find('/');
    if (slash == std::string::npos) {
        aObject["name"] = aPath;
        aChildren.push_back(std::move(aObject));
        return;
    }
    const std::string head = aPath.substr(0, slash);
    for (json& child : aChildren) {
        if (child["name"] == head) {
            if (!child.contains("children")) {
                child["children"] = json::array();
            }
            Insert(child["children"], aPath.substr(slash + 1), std::move(aObject));
            return;
        }
    }
    json folder = {{"name", head}, {"children", json::array()}};
    Insert(folder["children"], aPath.substr(slash + 1), std::move(aObject));
    aChildren.push_back(std::move(folder));
}

} // namespace

const std::vector<CityArea>& CityContent::Areas()
{
    static const std::vector<CityArea> areas = [] {
        std::vector<CityArea> list;
        for (const AreaPlan& plan : Plan()) {
            list.push_back(plan.Area);
        }
        return list;
    }();
    return areas;
}

bool CityContent::Write(const fs::path& aContentDir, const fs::path& aResources, std::string& aError)
{
    const fs::path scenes = aResources / "Scenes";
    std::error_code ec;
    fs::create_directories(scenes / kAssetFolder, ec);
    Writer writer(scenes / kAssetFolder);
    const std::map<Segments, Render::Color> colours = WorldMapColours(aContentDir);
    const std::vector<AreaPlan> plans = Plan();

    json children = json::array();
    MeshBuilder ground(2);
    ground.SetSlot(0);
    ground.Box({0, -0.5f, 0}, {WIDTH + 10.0f, 1.0f, DEPTH + 10.0f});
    ground.SetSlot(1);
    // The streets between the areas.
    for (float x : {-85.0f, 0.0f, 85.0f}) {
        ground.Box({x, 0.02f, 0}, {5.0f, 0.04f, DEPTH});
    }
    for (float z : {35.0f, -29.5f}) {
        ground.Box({0, 0.02f, z}, {WIDTH, 0.04f, 5.0f});
    }
    children.push_back({{"name", "Ground"},
                        {"components", writer.Renderer("city_ground", ground,
                                                       {Matte("ground", {0.80f, 0.82f, 0.78f, 1}),
                                                        Matte("street", {0.35f, 0.36f, 0.38f, 1})})}});

    json areas = json::array();
    json cameras = json::array();
    json lookTargets = json::array();
    json targets = json::array();
    // A marker's scale z above 5 is the field of view the flight there ends
    // with: the overview keeps the main camera's, which its height is
    // worked out by; the areas have the rig's own.
    cameras.push_back({{"name", "Cam_Overview"}, {"transform", AtWithView({0, 260, -25}, kOverviewFieldOfView)}});
    for (const AreaPlan& plan : plans) {
        const glm::vec3 centre(plan.Centre.x, 0, plan.Centre.y);
        const auto found = colours.find(plan.Segment);
        const Render::Color colour = found != colours.end() ? found->second : Render::Color(0.7f, 0.7f, 0.7f, 1);
        MeshBuilder plate(1);
        plate.SetSlot(0);
        plate.Box(centre + glm::vec3(0, 0.1f, 0), {plan.Size.x, 0.2f, plan.Size.y});
        MeshBuilder props(2);
        Props(plan.Props, centre + glm::vec3(0, 0.2f, 0), props);
        const std::string key = plan.Area.Name;
        areas.push_back(
            {{"name", key + "_Area"},
             {"components", writer.Renderer("city_" + key + "_plate", plate, {Matte(key + "_plate", colour)})},
             {"children",
              json::array({{{"name", key + "_Props"},
                            {"components", writer.Renderer("city_" + key + "_props", props,
                                                           {Matte(key + "_props", Shade(colour, 1.1f)),
                                                            Matte(key + "_props_dark", Shade(colour, 0.55f))})}}})}});
        // The side-by-side parent's view takes in its children's row too,
        // where their buttons come up.
        const bool parent = plan.Segment == Segments::QUADRUN;
        const glm::vec3 framed = parent ? glm::vec3(42.5f, 0, -30.0f) : centre;
        cameras.push_back({{"name", "Cam_" + plan.Area.Code + "_Carousel"},
                           {"transform", AtWithView(framed + (parent ? glm::vec3(0, 230, -190) : glm::vec3(0, 75, -85)),
                                                    kAreaFieldOfView)}});
        cameras.push_back({{"name", "Cam_" + plan.Area.Code + "_Info"},
                           {"transform", AtWithView(centre + glm::vec3(12, 38, -46), kAreaFieldOfView)}});
        lookTargets.push_back({{"name", key + "_LookTarget"}, {"transform", At(framed)}});
        lookTargets.push_back({{"name", key + "_LookTarget_Zoom"}, {"transform", At(framed + glm::vec3(0, 4, 0))}});
        lookTargets.push_back({{"name", key + "_LookTarget_Info"}, {"transform", At(centre + glm::vec3(12, 2, 0))}});
        targets.push_back({{"name", key + "_Target"}, {"transform", At(centre)}});
        targets.push_back({{"name", key + "_InfoTarget"}, {"transform", At(centre + glm::vec3(12, 0, 0))}});
    }
    children.push_back({{"name", "Areas"}, {"children", areas}});

    // The grandstand by the circuit carries the crowd's cheer; the other
    // anchors stand in their areas, a little apart.
    int anchorIndex = 0;
    for (const Anchor& anchor : Anchors()) {
        const auto plan =
            std::find_if(plans.begin(), plans.end(), [&](const AreaPlan& p) { return p.Segment == anchor.Near; });
        const glm::vec3 at =
            glm::vec3(plan->Centre.x, 0.2f, plan->Centre.y) + glm::vec3(-20.0f + (anchorIndex % 5) * 10.0f, 0, -20.0f);
        MeshBuilder mark(1);
        mark.SetSlot(0);
        mark.Box(at + glm::vec3(0, 1.5f, 0), {6, 3, 2.5f});
        Insert(children, anchor.Path,
               {{"components", writer.Renderer("city_anchor_" + std::to_string(anchorIndex), mark,
                                               {Matte("anchor", {0.25f, 0.25f, 0.28f, 1})})}});
        ++anchorIndex;
    }

    children.push_back({{"name", "Cameras"}, {"children", cameras}});
    for (json& blocker : CameraBlockers()) {
        children.push_back(std::move(blocker));
    }
    children.push_back({{"name", "World Centre"}, {"transform", At({0, 0, 0})}});
    children.push_back({{"name", "LookTargets"}, {"children", lookTargets}});
    for (json& target : targets) {
        children.push_back(std::move(target));
    }
    const glm::quat sun = Engine::LookRotation(glm::normalize(glm::vec3(-0.35f, -0.8f, 0.5f)));
    children.push_back(
        {{"name", "Sun"},
         {"transform", {{"position", Vec({0, 100, 0})}, {"rotation", json::array({sun.x, sun.y, sun.z, sun.w})}}},
         {"components",
          json::array(
              {{{"type", "Light"},
                {"properties", {{"type", 1}, {"intensity", 1.0}, {"color", json::array({1.0, 0.97, 0.92, 1.0})}}}}})}});

    const json environment = {{"format", "bikeloft-scene"},
                              {"version", 1},
                              {"roots", json::array({{{"name", "WorldMapView_Environment"}, {"children", children}}})}};
    // The buttons in the world map's own order of its segments.
    std::vector<std::string> segmentNames;
    for (const AreaPlan& plan : plans) {
        segmentNames.push_back(plan.Area.Name);
    }
    const json ui = {
        {"format", "bikeloft-scene"},
        {"version", 1},
        {"roots",
         json::array(
             {{{"name", "WorldMapView_UI"},
               {"children",
                json::array(
                    {{{"name", "Screen Space UI Canvas"},
                      {"layer", 5},
                      {"rectTransform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                      // Under the views' canvas, so that message boxes, menus and popups cover the overlay.
                      {"components", json::array({{{"type", "Canvas"}, {"properties", {{"sortingOrder", -1}}}}})},
                      {"children", OverlayParts(segmentNames, aContentDir)}}})}}})}};
    if (!Os::WriteFileAtomic(scenes / "Environment.scene", environment.dump(1)) ||
        !Os::WriteFileAtomic(scenes / "UI.scene", ui.dump(1)) || !writer.Ok()) {
        aError = "cannot write the city below " + scenes.string();
        return false;
    }
    return true;
}

} // namespace DemoContent
