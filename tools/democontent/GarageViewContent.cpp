/*
 * Writes four view templates as JSON prefabs: the user garage with 8 slots, the same view with 4,
 * the dealer garage and the user's configuration list. Small helpers return single JSON pieces
 * such as a rect, a component or a node; the view builders nest them into a tree, and
 * WriteTemplate wraps and saves it. Behaviours refer to their parts by Ref paths made of node
 * names below the view's root, so renaming or moving a node means changing the paths that lead to
 * it. The user garage takes its slot positions from GarageStudioContent, the source of the
 * studio's bike positions too.
 */
#include "tools/democontent/GarageViewContent.h"

#include "tools/democontent/GarageStudioContent.h"
#include "tools/democontent/TemplateJson.h"

#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <sstream>

namespace DemoContent {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Vec = std::array<float, 2>;

const json kClear = {1, 1, 1, 0};
const json kWhite = {1, 1, 1, 1};
const json kPanel = {0.1, 0.11, 0.14, 0.94};
const json kPlate = {0.08, 0.09, 0.11, 0.92};
const json kText = {0.93, 0.93, 0.93, 1};

// The pivot before the place: the order this file's views are laid out in.
json Rect(Vec aAnchorMin, Vec aAnchorMax, Vec aPivot, Vec aPosition, Vec aSize)
{
    // The pivot goes last in this call. All five arguments have the same type, so a mixed-up order
    // would still compile.
    return TemplateJson::Rect(aAnchorMin, aAnchorMax, aPosition, aSize, aPivot);
}

// Fills the parent: the anchors span it from corner to corner and the size adds nothing to that.
json Stretch()
{
    return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// "components" is written even when empty, but "children" is left out when there are none. Code
// that later indexes node["children"] therefore relies on having passed at least one child.
json Node(const std::string& aName, json aRect, json aComponents = json::array(), json aChildren = json::array())
{
    json node = {{"name", aName}, {"rectTransform", std::move(aRect)}, {"components", std::move(aComponents)}};
    if (!aChildren.empty()) {
        node["children"] = std::move(aChildren);
    }
    return node;
}

// Images ignore taps unless asked. Tap areas pass true, often with an alpha of 0.01 to 0.04, so
// that they catch input while hardly showing.
json Image(const json& aColor, bool aRaycast = false)
{
    return {{"type", "Image"}, {"properties", {{"color", aColor}, {"raycastTarget", aRaycast}}}};
}

json Themer(const char* aType, const char* aTheme)
{
    return {{"type", aType}, {"properties", {{"ThemeId", aTheme}}}};
}

json TextComponent(const std::string& aText, int aSize, const char* aAlignment, const json& aColor = kText,
                   bool aBold = false)
{
    json properties = {
        {"text", aText}, {"fontSize", aSize}, {"alignment", aAlignment}, {"color", aColor}, {"raycastTarget", false}};
    if (aBold) {
        properties["fontStyle"] = "Bold";
    }
    return {{"type", "Text"}, {"properties", properties}};
}

// The text starts empty; the node is a named place for a string that is set later.
json Label(const std::string& aName, json aRect, int aSize, const char* aAlignment, bool aBold = false,
           const json& aColor = kText)
{
    return Node(aName, std::move(aRect), json::array({TextComponent("", aSize, aAlignment, aColor, aBold)}));
}

json Group(float aAlpha, bool aBlocks)
{
    return {{"type", "CanvasGroup"}, {"properties", {{"alpha", aAlpha}, {"blocksRaycasts", aBlocks}}}};
}

json Fade(float aIn, float aOut)
{
    return {{"type", "FadeInOutAnimation"}, {"properties", {{"_fadeInDuration", aIn}, {"_fadeOutDuration", aOut}}}};
}

// "Label" is always child 0 and the extra children follow from index 1; UserGarage relies on this
// when it reaches into a finished button. The default for aExtraChildren is a JSON null, over
// which the loop runs zero times.
json BigButton(const std::string& aName, json aRect, const char* aTheme, int aFontSize, json aExtraChildren = {})
{
    json children = json::array({Label("Label", Stretch(), aFontSize, "MiddleCenter", true)});
    for (json& child : aExtraChildren) {
        children.push_back(std::move(child));
    }
    return Node(aName, std::move(aRect),
                json::array({Image({0.12, 0.39, 0.78, 1}, true),
                             {{"type", "Button"}, {"properties", {{"transition", "ColorTint"}}}},
                             Themer("ButtonThemer", aTheme),
                             {{"type", "BigIconButtonBehavior"}, {"properties", {{"ID", ""}}}}}),
                std::move(children));
}

// A small button with its text as the icon.
json SmallButton(const std::string& aName, json aRect, const std::string& aGlyph, json aComponents = {},
                 json aChildren = {})
{
    json components = json::array({Image({0.12, 0.39, 0.78, 1}, true),
                                   {{"type", "Button"}, {"properties", {{"transition", "ColorTint"}}}},
                                   Themer("ButtonThemer", "BUTTON_PRIMARY"),
                                   {{"type", "SmallIconButtonBehavior"}, {"properties", json::object()}}});
    // Callers add components after the four standard ones, for example the group and fade of a
    // plate's "MissingAssetsButton". A null or empty array adds nothing.
    for (json& component : aComponents) {
        components.push_back(std::move(component));
    }
    // The glyph is child 0, so children handed in by the caller start at index 1.
    json children =
        json::array({Node("Glyph", Stretch(), json::array({TextComponent(aGlyph, 22, "MiddleCenter", kWhite, true)}))});
    for (json& child : aChildren) {
        children.push_back(std::move(child));
    }
    return Node(aName, std::move(aRect), std::move(components), std::move(children));
}

// aPath is relative to the view's root and leaves out the root's own name. Without aComponent the
// reference names the node itself, with it a component on that node.
json Ref(const std::string& aPath, const char* aComponent = nullptr)
{
    json ref = {{"ref", aPath}};
    if (aComponent) {
        ref["component"] = aComponent;
    }
    return ref;
}

json Document(json aRoot)
{
    return {{"format", "bikeloft-template"}, {"version", 1}, {"root", std::move(aRoot)}};
}

// Saves the tree as Prefabs/Views/<aName>.prefab, creating the folder if needed. The result of
// creating it is not checked, because a missing folder makes the write fail, and that failure is
// returned in aError with the file's path.
bool WriteTemplate(const fs::path& aResources, const std::string& aName, const json& aRoot, std::string& aError)
{
    const fs::path file = aResources / "Prefabs" / "Views" / (aName + ".prefab");
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (!Os::WriteFileAtomic(file, Document(aRoot).dump(1) + "\n", &error)) {
        aError = file.string() + ": " + error;
        return false;
    }
    return true;
}

// One plate; its position is the anchor of the slot's floor spot.
json Plate(int aSlot, Vec aAnchor)
{
    const std::string slot = std::to_string(aSlot);
    // The full path from the view's root, since references do not resolve relative to the plate.
    // It repeats the names "Logos", "Logo_<slot>", "NameEdit" and "InputField", which must stay in
    // step with the nodes built here and in UserGarage.
    const std::string field = "Logos/Logo_" + slot + "/NameEdit/InputField";
    // In a plate 400 wide the input field begins at 140, just right of the mark that ends at 8 +
    // 128 = 136, and is 400 - 156 = 244 wide, which leaves 16 at the right edge.
    json nameEdit =
        Node("NameEdit", Rect({0, 0}, {1, 1}, {0.5, 0.5}, {0, 0}, {0, 0}), json::array(),
             json::array({Node("InputField", Rect({0, 0}, {1, 1}, {0, 0.5}, {140, 0}, {-156, -20}),
                               json::array({Image({1, 1, 1, 0.01}, true),
                                            {{"type", "InputField"},
                                             {"properties",
                                              {{"textComponent", Ref(field + "/Text", "Text")},
                                               {"lineType", "SingleLine"},
                                               {"characterLimit", 24}}}}}),
                               json::array({Label("Text", Stretch(), 30, "MiddleLeft", true)})),
                          Node("FavouriteIcon", Rect({1, 1}, {1, 1}, {1, 1}, {-8, -8}, {28, 28}),
                               json::array({Image({0.98, 0.78, 0.1, 1}), Themer("SpriteThemer", "SEGMENT_IMAGE")}))}));
    // Index 1 is "FavouriteIcon", after "InputField"; reordering these two would hide the input
    // field instead.
    nameEdit["children"][1]["active"] = false;
    json opener = SmallButton("MissingAssetsButton", Rect({1, 0.5}, {1, 0.5}, {1, 0.5}, {40, 0}, {64, 64}), "!",
                              json::array({Group(1.0f, true), Fade(0.25f, 0.25f)}));
    // Has to be set before the plate is built, as the initializer list below copies the opener.
    opener["active"] = false;
    // With the pivot at the top middle and an offset of -12, the plate hangs just below its slot's
    // floor spot, while the tap area in UserGarage rises from that spot.
    json plate = Node(
        "Logo_" + slot, Rect(aAnchor, aAnchor, {0.5, 1}, {0, -12}, {400, 96}),
        json::array({{{"type", "BlinkAnimation"}, {"properties", {{"Duration", 0.3}, {"Amplitude", 0.1}}}}}),
        json::array(
            {Node("Background", Stretch(), json::array({Image(kPlate), Themer("SpriteThemer", "SEGMENT_IMAGE_DARK")})),
             // The model's mark is four times as wide as tall: kept so, wide enough to read.
             Node("Logo", Rect({0, 0.5}, {0, 0.5}, {0, 0.5}, {8, 0}, {128, 72}),
                  json::array(
                      {{{"type", "Image"},
                        {"properties", {{"color", kWhite}, {"raycastTarget", false}, {"preserveAspect", true}}}}})),
             nameEdit, opener}));
    plate["active"] = false;
    return plate;
}

// aSlots must be 4 or 8, the sizes of the layout tables that are indexed here. The children are
// added from back to front: background, bike layers, tap areas, plates, buttons, tutorial, then
// the overlay for missing assets.
json UserGarage(const std::string& aName, int aSlots)
{
    const std::vector<GarageStudioContent::Spot>& layout = GarageStudioContent::Layout(aSlots);
    const float width = static_cast<float>(GarageStudioContent::PICTURE_WIDTH);
    const float height = static_cast<float>(GarageStudioContent::PICTURE_HEIGHT);
    // "Logos" is scaled by three quarters of the background's cover factor
    // about its centre; its anchors are spread by the inverse so that the
    // plates meet the picture's spots.
    constexpr float kLogosScale = 0.75f;
    json children = json::array();
    children.push_back(Node(
        "Background", Stretch(),
        json::array(
            {Image(kWhite),
             {{"type", "BackgroundViewBehavior"},
              {"properties", {{"targetWidth", width}, {"targetHeight", height}, {"allowScaleAllRatios", false}}}}})));
    for (int i = 0; i < aSlots; ++i) {
        // Each layer starts transparent and with no size at the top left corner, so it shows
        // nothing until it is given a picture and a rect.
        children.push_back(Node("BikeLayer_" + std::to_string(i), Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0}),
                                json::array({Image(kClear)})));
    }
    json buttons = json::array();
    json plates = json::array();
    // Four slots stand further apart and allow larger tap areas. With eight, neighbouring spots
    // are about 286 pixels or more apart in the picture, so areas 190 wide do not touch.
    const Vec tapSize = aSlots == 4 ? Vec{300, 260} : Vec{190, 170};
    for (int i = 0; i < aSlots; ++i) {
        const glm::vec2 spot = GarageStudioContent::Project(layout[static_cast<std::size_t>(i)].floor);
        // Picture pixels count down from the top but anchors count up from the bottom, hence the 1
        // - y. Slot 0 of eight, at about (199, 252) of 1280 x 720, becomes roughly (0.156, 0.65).
        const Vec anchor = {spot.x / width, 1.0f - spot.y / height};
        json tap = BigButton("BikeButton_" + std::to_string(i), Rect(anchor, anchor, {0.5, 0}, {0, 0}, tapSize),
                             "BUTTON_PRIMARY", 10);
        // Set before push_back, which stores a copy; a change to tap after that would not reach
        // the tree.
        tap["active"] = false;
        children.push_back(tap);
        // Pushed in slot order, so the position in "BikeButtons" is the slot number.
        buttons.push_back(Ref("BikeButton_" + std::to_string(i), "BigIconButtonBehavior"));
        // For slot 0 of eight, x = 0.156 becomes 0.5 - 0.344 / 0.75 = 0.041; scaling by 0.75 about
        // the centre brings it back to 0.156. An anchor nearer than 0.125 to an edge would end up
        // outside 0..1.
        const Vec spread = {0.5f + (anchor[0] - 0.5f) / kLogosScale, 0.5f + (anchor[1] - 0.5f) / kLogosScale};
        plates.push_back(Plate(i, spread));
    }
    children.push_back(Node("Logos", Stretch(), json::array(), plates));
    children.push_back(BigButton(
        "AddNewBikeButton", Rect({0, 0}, {0, 0}, {0, 0}, {32, 72}, {330, 72}), "BUTTON_PRIMARY", 26,
        json::array({Node(
            "Text", Rect({0, 0}, {1, 0}, {0, 1}, {0, -6}, {120, 40}), json::array(),
            json::array({Node("ConfiguredAtDealer", Stretch(),
                              json::array({Image({0.98, 0.78, 0.1, 0.9}), Themer("SpriteThemer", "SEGMENT_IMAGE")}),
                              json::array({Label("Note", Rect({0, 0}, {1, 1}, {0.5, 0.5}, {0, 0}, {-16, 0}), 18,
                                                 "MiddleLeft", false, {0.1, 0.1, 0.1, 1})}))}))})));
    // Child 1 of the button is "Text", behind the standard label, and its first child is
    // "ConfiguredAtDealer". The note starts hidden while the button itself is visible.
    children.back()["children"][1]["children"][0]["active"] = false;
    children.push_back(
        BigButton("MoreConfigsButton", Rect({1, 0}, {1, 0}, {1, 0}, {-110, 72}, {380, 72}), "BUTTON_PRIMARY", 26,
                  json::array({Node("Dot", Rect({1, 1}, {1, 1}, {0.5, 0.5}, {-6, -6}, {44, 44}),
                                    json::array({Image({0.86, 0.16, 0.16, 1})}),
                                    json::array({Label("Count", Stretch(), 24, "MiddleCenter", true, kWhite)}))})));
    children.back()["active"] = false;
    // The tutorial: a button over the screen whose first child is the bubble.
    json tutorial = Node(
        "Tutorial_0", Stretch(),
        json::array({Image({0, 0, 0, 0.35}, true),
                     {{"type", "Button"}, {"properties", json::object()}},
                     {{"type", "BigIconButtonBehavior"}, {"properties", {{"ID", "close_tutorial"}}}}}),
        json::array({Node(
            "TutorialPanel", Rect({0, 0}, {0, 0}, {0, 0}, {32, 168}, {520, 120}),
            json::array({Image({0.12, 0.39, 0.78, 0.95})}),
            json::array({Label("Label", Rect({0, 0}, {1, 1}, {0.5, 0.5}, {0, 0}, {-32, -16}), 22, "MiddleLeft")}))}));
    // Both the full-screen button and its bubble start inactive, so both have to be activated
    // before the bubble shows.
    tutorial["active"] = false;
    tutorial["children"][0]["active"] = false;
    children.push_back(tutorial);
    // This node and the overlay below stay active but start at alpha 0 without blocking raycasts,
    // so the garage underneath can be tapped until they are faded in. The image's own raycast flag
    // takes effect once the group blocks.
    children.push_back(Node("MissingAssetsBackground", Stretch(),
                            json::array({Image({0, 0, 0, 0.6}, true), Group(0.0f, false), Fade(0.25f, 0.25f)})));
    json close = SmallButton(
        "CloseButton", Rect({0.5, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 0}, {64, 64}), "X", json::array(),
        // Both take the slot as their name; the delete button comes first.
        json::array({SmallButton("DeleteButton", Rect({1, 0.5}, {1, 0.5}, {0, 0.5}, {-230, 10}, {160, 64}), "DEL"),
                     SmallButton("DownloadButton", Rect({1, 0.5}, {1, 0.5}, {0, 0.5}, {-400, 10}, {160, 64}), "GET")}));
    children.push_back(Node("MissingAssetsOverlay", Stretch(), json::array({Group(0.0f, false), Fade(0.25f, 0.25f)}),
                            json::array({close})));
    return Node(aName, Stretch(),
                json::array({Group(1.0f, true),
                             {{"type", "GarageViewBehavior"},
                              {"properties",
                               {{"UseAnimator", false},
                                {"_FadeDuration", 0.25},
                                {"BackgroundImage", Ref("Background", "Image")},
                                {"Background", Ref("Background")},
                                {"BikeButtons", buttons},
                                {"TutorialItems", json::array({Ref("Tutorial_0")})}}}}}),
                children);
}

// The contact form's drop-down list, moved to aPath.
bool OrderByList(const fs::path& aContentDir, const std::string& aPath, json& aList, std::string& aError)
{
    // The list is read from the content folder and not built here, so the dealer garage follows
    // the contact form's list, and that template must exist before this runs.
    const fs::path source = aContentDir / "Prefabs" / "Views" / "ContactADealerView.prefab";
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad or empty text gives a discarded value, which is not an object. A
    // missing file therefore ends in the same error as a damaged one.
    const json document = json::parse(text.str(), nullptr, false);
    if (!document.is_object() || !document.contains("root")) {
        aError = "cannot read " + source.string();
        return false;
    }
    // A depth-first search with its own stack. The pointers lead into document, which stays
    // unchanged and alive until the match has been dumped. The last child is visited first, which
    // would matter only if several nodes had the name "DealerList".
    std::vector<const json*> stack = {&document["root"]};
    const json* found = nullptr;
    while (!stack.empty() && !found) {
        const json* node = stack.back();
        stack.pop_back();
        if (node->value("name", "") == "DealerList") {
            found = node;
            break;
        }
        if (const auto children = node->find("children"); children != node->end() && children->is_array()) {
            for (const json& child : *children) {
                stack.push_back(&child);
            }
        }
    }
    if (!found) {
        aError = source.string() + " has no DealerList";
        return false;
    }
    std::string moved = found->dump();
    // The opening quote is part of the pattern, so just strings that begin with the old path
    // change. For example "Panel/DealerList/Items" becomes "OrderByList/Items", while the same
    // words in the middle of a string stay.
    const std::string from = "\"Panel/DealerList";
    const std::string to = "\"" + aPath;
    // The search goes on behind the inserted text, so a new path that contained the old one could
    // not make the loop run forever.
    for (std::size_t at = moved.find(from); at != std::string::npos; at = moved.find(from, at + to.size())) {
        moved.replace(at, from.size(), to);
    }
    aList = json::parse(moved);
    // The name is fixed while the paths use aPath, so aPath has to end in "OrderByList" for the
    // references to find this node.
    aList["name"] = "OrderByList";
    // Left of the side menu's area, which takes taps even while the menu is closed.
    aList["rectTransform"] = Rect({0, 1}, {0, 1}, {0, 1}, {660, -112}, {360, 56});
    // Changes apply to this copy alone; the contact form's template is left as it was.
    for (json& component : aList["components"]) {
        if (component["type"] == "DropDownListBehavior") {
            component["properties"]["ShowLastItem"] = false;
            component["properties"]["MaxItems"] = 3;
        }
    }
    return true;
}

// Builds the row that serves as the template of a list. Columns are fractions of the row's width:
// the customers' row splits at 0.24, 0.44, 0.62 and 0.78, the dealer's at 0.45 and 0.7. Both stop
// at 0.92 to leave room for the star at the right.
json DealerRow(bool aCustomers)
{
    json children = json::array();
    if (aCustomers) {
        children.push_back(
            Label("CustomerName", Rect({0, 0}, {0.24, 1}, {0, 0.5}, {24, 0}, {-24, 0}), 22, "MiddleLeft", true));
        children.push_back(Label("ConfigName", Rect({0.24, 0}, {0.44, 1}, {0, 0.5}, {0, 0}, {0, 0}), 22, "MiddleLeft"));
        children.push_back(Label("ModelName", Rect({0.44, 0}, {0.62, 1}, {0, 0.5}, {0, 0}, {0, 0}), 22, "MiddleLeft"));
        children.push_back(Label("ConfigDate", Rect({0.62, 0}, {0.78, 1}, {0, 0.5}, {0, 0}, {0, 0}), 20, "MiddleLeft"));
        children.push_back(Label("Price", Rect({0.78, 0}, {0.92, 1}, {0, 0.5}, {0, 0}, {0, 0}), 20, "MiddleRight"));
    } else {
        // The shift of 24 and the width of -24 belong together: the left edge moves in while the
        // right edge stays on the column's border.
        children.push_back(
            Label("ModelName", Rect({0, 0}, {0.45, 1}, {0, 0.5}, {24, 0}, {-24, 0}), 24, "MiddleLeft", true));
        children.push_back(Label("ConfigDate", Rect({0.45, 0}, {0.7, 1}, {0, 0.5}, {0, 0}, {0, 0}), 22, "MiddleLeft"));
        children.push_back(
            Label("AccessoryCount", Rect({0.7, 0}, {0.92, 1}, {0, 0.5}, {0, 0}, {0, 0}), 22, "MiddleLeft"));
    }
    // Covers the whole row, so it has to come before "FavoriteInputButton", which lies over its
    // right-hand 80 units and takes the taps there.
    children.push_back(
        Node("InputButton", Stretch(),
             json::array({Image({1, 1, 1, 0.04}, true), {{"type", "Button"}, {"properties", json::object()}}})));
    // One rect for both stars, so that switching between them does not move the icon.
    const json star = Rect({1, 0.5}, {1, 0.5}, {1, 0.5}, {-20, 0}, {40, 40});
    children.push_back(Node("ActiveFavouriteIcon", star,
                            json::array({Image({0.98, 0.78, 0.1, 1}), Themer("SpriteThemer", "SEGMENT_IMAGE")})));
    children.push_back(Node("InactiveFavouriteIcon", star, json::array({Image({0.5, 0.5, 0.5, 0.8})})));
    children.push_back(
        Node("FavoriteInputButton", Rect({1, 0}, {1, 1}, {1, 0.5}, {0, 0}, {80, 0}),
             json::array({Image({1, 1, 1, 0.01}, true), {{"type", "Button"}, {"properties", json::object()}}})));
    children.push_back(
        Node("Separator", Rect({0, 0}, {1, 0}, {0.5, 0}, {0, 0}, {0, 2}), json::array({Image({1, 1, 1, 0.15})})));
    json row = Node("Row", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, 0}, {0, 64}), json::array(), children);
    // The template row itself stays hidden.
    row["active"] = false;
    return row;
}

json DealerGarage(const json& aOrderByList)
{
    // Shared by both panels, so they take the same place: 40 free at each side, 196 above and 300
    // - 196 = 104 below.
    const json listRect = Rect({0, 0}, {1, 1}, {0.5, 1}, {0, -196}, {-80, -300});
    json dealerPanel = Node("DealerPanel", listRect, json::array(),
                            json::array({Node("DealerConfigList", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, 0}, {0, 0}),
                                              json::array(), json::array({DealerRow(false)}))}));
    json customersPanel = Node("CustomersPanel", listRect, json::array(),
                               json::array({Node("CustomersConfigList", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, 0}, {0, 0}),
                                                 json::array(), json::array({DealerRow(true)}))}));
    // Of the two panels the dealer's is the one shown first. The references below name nodes in
    // the hidden panel as well.
    customersPanel["active"] = false;
    json update =
        BigButton("UpdateFavouritesButton", Rect({1, 0}, {1, 0}, {1, 0}, {-40, 32}, {380, 72}), "BUTTON_SECONDARY", 24);
    // As with customersPanel, this must come before the children are assembled, because the list
    // takes copies.
    update["active"] = false;
    // The bars sit under their buttons: a button begins 112 below the top and is 56 high, so it
    // ends at 168 and its bar starts at 172 with the same x and width. The second button ends at x
    // = 620, which leaves 40 before the order list at 660. That list comes last, after the panels
    // it can drop down over.
    json children = json::array({
        Node("Background", Stretch(), json::array({Image({0.16, 0.17, 0.2, 1})})),
        Label("Title", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, -20}, {-200, 60}), 36, "MiddleCenter", true),
        BigButton("DealerConfigsButton", Rect({0, 1}, {0, 1}, {0, 1}, {40, -112}, {260, 56}), "BUTTON_LIST", 24),
        BigButton("CustomersConfigsButton", Rect({0, 1}, {0, 1}, {0, 1}, {320, -112}, {300, 56}), "BUTTON_LIST", 24),
        Node("DealerConfigsSelection", Rect({0, 1}, {0, 1}, {0, 1}, {40, -172}, {260, 6}),
             json::array({Image({0.98, 0.78, 0.1, 1}), Themer("SpriteThemer", "SEGMENT_IMAGE")})),
        Node("CustomersConfigsSelection", Rect({0, 1}, {0, 1}, {0, 1}, {320, -172}, {300, 6}),
             json::array({Image({0.98, 0.78, 0.1, 1}), Themer("SpriteThemer", "SEGMENT_IMAGE")})),
        Node("TopListLine", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, -190}, {-80, 2}),
             json::array({Image({1, 1, 1, 0.5}), Themer("SpriteThemer", "SEGMENT_IMAGE")})),
        dealerPanel,
        customersPanel,
        Node("BottomListLine", Rect({0, 0}, {1, 0}, {0.5, 0}, {0, 120}, {-80, 2}),
             json::array({Image({1, 1, 1, 0.5}), Themer("SpriteThemer", "SEGMENT_IMAGE")})),
        Node("FavouritesIcon", Rect({0, 0}, {0, 0}, {0, 0}, {40, 52}, {36, 36}),
             json::array({Image({0.98, 0.78, 0.1, 1}), Themer("SpriteThemer", "SEGMENT_IMAGE")})),
        Label("FavouritesLabel", Rect({0, 0}, {0, 0}, {0, 0}, {88, 44}, {360, 52}), 22, "MiddleLeft"),
        Label("FavouritesCount", Rect({0, 0}, {0, 0}, {0, 0}, {450, 44}, {140, 52}), 26, "MiddleLeft", true),
        BigButton("AddNewBikeButton", Rect({0.5, 0}, {0.5, 0}, {0.5, 0}, {0, 32}, {330, 72}), "BUTTON_PRIMARY", 26),
        update,
        aOrderByList,
    });
    return Node("DealerGarageView", Stretch(),
                json::array({Group(1.0f, true),
                             {{"type", "DealerGarageViewBehavior"},
                              {"properties",
                               {{"UseAnimator", false},
                                {"_FadeDuration", 0.25},
                                {"BackgroundImage", Ref("Background", "Image")},
                                {"AddNewBikeButton", Ref("AddNewBikeButton", "BigIconButtonBehavior")},
                                {"UpdateFavouritesButton", Ref("UpdateFavouritesButton", "BigIconButtonBehavior")},
                                {"Title", Ref("Title", "Text")},
                                {"TopListLine", Ref("TopListLine", "Image")},
                                {"BottomListLine", Ref("BottomListLine", "Image")},
                                {"DealerConfigsButton", Ref("DealerConfigsButton", "BigIconButtonBehavior")},
                                {"CustomersConfigsButton", Ref("CustomersConfigsButton", "BigIconButtonBehavior")},
                                {"DealerConfigsSelection", Ref("DealerConfigsSelection", "Image")},
                                {"CustomersConfigsSelection", Ref("CustomersConfigsSelection", "Image")},
                                {"FavouritesCount", Ref("FavouritesCount", "Text")},
                                {"FavouritesLabel", Ref("FavouritesLabel", "Text")},
                                {"FavouritesIcon", Ref("FavouritesIcon", "Image")},
                                {"OrderByList", Ref("OrderByList", "DropDownListBehavior")},
                                {"DealerConfigList", Ref("DealerPanel/DealerConfigList")},
                                {"DealerConfigItemTemplate", Ref("DealerPanel/DealerConfigList/Row")},
                                {"CustomersConfigList", Ref("CustomersPanel/CustomersConfigList")},
                                {"CustomersConfigItemTemplate", Ref("CustomersPanel/CustomersConfigList/Row")}}}}}),
                children);
}

json UserConfigList()
{
    // Two text lines per row: name over model, date over dealer, and the price across the full
    // height. Text starts at 56 to clear the marker, which ends at 16 + 28 = 44. In the 1040 wide
    // list the price column ends at 832, before the download button at 872.
    json row = Node(
        "Row", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, 0}, {0, 76}), json::array(),
        json::array(
            {Node("InputButton", Stretch(),
                  json::array({Image({1, 1, 1, 0.04}, true), {{"type", "Button"}, {"properties", json::object()}}})),
             Label("ConfigName", Rect({0, 0.5}, {0.4, 1}, {0, 0.5}, {56, 0}, {-56, 0}), 24, "MiddleLeft", true),
             Label("ModelName", Rect({0, 0}, {0.4, 0.5}, {0, 0.5}, {56, 0}, {-56, 0}), 20, "MiddleLeft"),
             Label("ConfigDate", Rect({0.4, 0.5}, {0.65, 1}, {0, 0.5}, {0, 0}, {0, 0}), 20, "MiddleLeft"),
             Label("DealerName", Rect({0.4, 0}, {0.65, 0.5}, {0, 0.5}, {0, 0}, {0, 0}), 20, "MiddleLeft"),
             Label("Price", Rect({0.65, 0}, {0.8, 1}, {0, 0.5}, {0, 0}, {0, 0}), 20, "MiddleRight"),
             Node("DealerConfigMarker", Rect({0, 0.5}, {0, 0.5}, {0, 0.5}, {16, 0}, {28, 28}),
                  json::array({Image({0.98, 0.78, 0.1, 1}), Themer("SpriteThemer", "SEGMENT_IMAGE")})),
             SmallButton("DownloadButton", Rect({1, 0.5}, {1, 0.5}, {1, 0.5}, {-96, 0}, {72, 56}), "GET"),
             SmallButton("DeleteButton", Rect({1, 0.5}, {1, 0.5}, {1, 0.5}, {-16, 0}, {72, 56}), "DEL"),
             Node("Separator", Rect({0, 0}, {1, 0}, {0.5, 0}, {0, 0}, {0, 2}),
                  json::array({Image({1, 1, 1, 0.15})}))}));
    row["active"] = false;
    // The list starts 108 below the panel's top, under the upper line, and the lower line's top
    // edge is 26 above the bottom. That leaves 640 - 108 - 26 = 506, enough for six whole rows of
    // 76.
    json panel = Node(
        "Panel", Rect({0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0, 0}, {1100, 640}),
        json::array({Image(kPanel, true), Themer("SpriteThemer", "MESSAGE_BOX_PANEL")}),
        json::array(
            {Label("Title", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, -24}, {-200, 60}), 34, "MiddleCenter", true),
             SmallButton("CloseButton", Rect({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {64, 64}), "X"),
             Node("TopListLine", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, -104}, {-60, 2}),
                  json::array({Image({1, 1, 1, 0.5}), Themer("SpriteThemer", "SEGMENT_IMAGE")})),
             Node("ConfigList", Rect({0, 1}, {1, 1}, {0.5, 1}, {0, -108}, {-60, 0}), json::array(), json::array({row})),
             Node("BottomListLine", Rect({0, 0}, {1, 0}, {0.5, 0}, {0, 24}, {-60, 2}),
                  json::array({Image({1, 1, 1, 0.5}), Themer("SpriteThemer", "SEGMENT_IMAGE")}))}));
    // The dark image fills the screen and takes raycasts, so taps beside the panel do not reach
    // the view behind it.
    return Node("UserConfigListView", Stretch(),
                json::array({Image({0, 0, 0, 0.55}, true),
                             Group(1.0f, true),
                             {{"type", "UserConfigListBehavior"},
                              {"properties",
                               {{"UseAnimator", false},
                                {"_FadeDuration", 0.2},
                                {"CloseButton", Ref("Panel/CloseButton", "SmallIconButtonBehavior")},
                                {"Title", Ref("Panel/Title", "Text")},
                                {"TopListLine", Ref("Panel/TopListLine", "Image")},
                                {"BottomListLine", Ref("Panel/BottomListLine", "Image")},
                                {"ConfigList", Ref("Panel/ConfigList")},
                                {"ConfigItemTemplate", Ref("Panel/ConfigList/Row")}}}}}),
                json::array({panel}));
}

} // namespace

// The order list is fetched first, so nothing is written when the contact form's template cannot
// be read. After that the first failed write ends the chain with its message in aError, and
// templates written before it stay on disk.
bool GarageViewContent::Write(const fs::path& aContentDir, const fs::path& aResources, std::string& aError)
{
    json orderBy;
    if (!OrderByList(aContentDir, "OrderByList", orderBy, aError)) {
        return false;
    }
    return WriteTemplate(aResources, "GarageView", UserGarage("GarageView", 8), aError) &&
           WriteTemplate(aResources, "GarageViewFourConfigs", UserGarage("GarageViewFourConfigs", 4), aError) &&
           WriteTemplate(aResources, "DealerGarageView", DealerGarage(orderBy), aError) &&
           WriteTemplate(aResources, "UserConfigListView", UserConfigList(), aError);
}

} // namespace DemoContent
