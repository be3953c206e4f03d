/*
 * Writes the bike comparison screen: a JSON node tree for the view, two icon PNGs and one
 * background PNG for each catalogue segment. Small helpers return a single node or component as
 * json; Panel, AccessoryRow and Templates nest these into larger blocks, and CompareView joins the
 * blocks into one tree. Components point at other nodes through path strings that start below the
 * view's root, so a node's name and the paths that spell it must change together. The pictures are
 * drawn on in-memory canvases. CompareContent::Write runs the steps in sequence and stops at the
 * first file that fails.
 */
#include "tools/democontent/CompareContent.h"

#include "tools/democontent/AppIcons.h"
#include "tools/democontent/Canvas.h"
#include "tools/democontent/DemoCatalogue.h"
#include "tools/democontent/SegmentTheme.h"
#include "tools/democontent/TemplateJson.h"

#include <nlohmann/json.hpp>

#include <array>

namespace DemoContent {

namespace fs = std::filesystem;

namespace {

using namespace TemplateJson;

// White at very low alpha, so a row tints whatever lies behind it; parts of a bundle get the
// stronger tint to stand out from ordinary rows.
const Rgba ROW{1, 1, 1, 0.04f};
const Rgba BUNDLE_ROW{1, 1, 1, 0.09f};
const std::string BOLD = "Fonts/Ubuntu/Ubuntu-Bold";
const std::string REGULAR = "Fonts/Ubuntu/Ubuntu";

// Stretched across the top of its parent, aHeight high, its top at -aTop.
json TopRow(float aTop, float aHeight)
{
    // Both anchors and the pivot sit on the parent's top edge, so aTop counts downwards while the
    // width follows the parent. TopRow(340, 600) covers 340 to 940 units below that edge.
    return Rect({0, 1}, {1, 1}, {0, -aTop}, {0, aHeight}, {0, 1});
}

// The path leaves out the root's own name "CompareView" and begins with one of its children, as in
// "ScrollView/Content". The double braces matter: nlohmann::json reads a list of string-led pairs
// as an object, here {"ref": path}.
json Ref(const std::string& aPath)
{
    return {{"ref", aPath}};
}

json Themer(const char* aType, const char* aTheme)
{
    return Component(aType, {{"ThemeId", aTheme}});
}

// Raycasts are switched off so that a text lying over a button or the scroll area does not swallow
// its clicks and drags.
json Text(const std::string& aText, int aSize, const std::string& aAlignment, const Rgba& aColor, bool aBold)
{
    return Component("Text", {{"text", aText},
                              {"fontSize", aSize},
                              {"alignment", aAlignment},
                              {"color", aColor},
                              {"raycastTarget", false},
                              {"font", {{"asset", aBold ? BOLD : REGULAR}}}});
}

// The Text component comes first and aExtra's components follow in their given order. aRect and
// aExtra are taken by value, so moving out of them leaves the caller's json untouched.
json Label(const std::string& aName, json aRect, int aSize, const std::string& aAlignment, const Rgba& aColor = WHITE,
           bool aBold = false, json aExtra = json::array())
{
    json components = json::array({Text("", aSize, aAlignment, aColor, aBold)});
    for (json& extra : aExtra) {
        components.push_back(std::move(extra));
    }
    return Node(aName, std::move(aRect), std::move(components));
}

// A themed separator along the bottom of its parent, from aFrom to aTo of its width.
json Line(const std::string& aName, float aFrom, float aTo, float aThickness = 2)
{
    // The pivot is on the bottom edge, so the thickness grows upwards and the line stays inside
    // its parent.
    return Node(aName, Rect({aFrom, 0}, {aTo, 0}, {0, 0}, {0, aThickness}, {0.5f, 0}),
                json::array({Image({1, 1, 1, 0.3f}), Themer("SpriteThemer", "SEGMENT_IMAGE")}));
}

// A bar from 0 to 1 under its text, its fill in "Fill Area/Fill".
json Bar(const std::string& aName, const std::string& aPath)
{
    // Both x anchors start at 0, which gives the fill no width at value 0; the Slider widens it by
    // moving the anchors of its fillRect. aPath must therefore be the full path of this very bar,
    // or the reference to "Fill Area/Fill" leads nowhere.
    const json fill = Node("Fill", Rect({0, 0}, {0, 1}, {0, 0}, {0, 0}),
                           json::array({Image(ACCENT), Themer("SpriteThemer", "SEGMENT_IMAGE")}));
    return Node(
        aName, Rect({0, 0}, {1, 0}, {0, -6}, {0, 10}, {0.5f, 1}),
        json::array(
            {Image({1, 1, 1, 0.12f}),
             Component("Slider", {{"fillRect", {{"ref", aPath + "/Fill Area/Fill"}, {"component", "RectTransform"}}},
                                  {"interactable", false},
                                  {"minValue", 0},
                                  {"maxValue", 1},
                                  {"value", 0}})}),
        json::array({Node("Fill Area", Stretch(), json::array(), json::array({fill}))}));
}

// One bike's panel: logo and name, the side button, the picture with its
// lock, price, the two bars and the parts count.
json Panel(const std::string& aName, const std::string& aPath)
{
    // The logo takes x 0 to 200 and the name plate starts at 212, leaving a gap of 12.
    const json logoName = Node(
        "LogoName", TopRow(0, 50), json::array(),
        json::array(
            {Node("logo", Rect({0, 0.5f}, {0, 0.5f}, {0, 0}, {200, 50}, {0, 0.5f}),
                  json::array(
                      {Component("Image", {{"color", CLEAR}, {"raycastTarget", false}, {"preserveAspect", true}})})),
             Node("bikeName", Rect({0, 0.5f}, {0, 0.5f}, {212, 0}, {260, 38}, {0, 0.5f}),
                  json::array({Image(ACCENT), Themer("SpriteThemer", "SEGMENT_IMAGE")}),
                  json::array({Label("Text", Rect({0, 0}, {1, 1}, {0, 0}, {-16, 0}), 20, "MiddleCenter", WHITE, true)}),
                  false)}));
    const json button = Node(
        "compareButton", Rect({1, 1}, {1, 1}, {0, 0}, {56, 56}, {1, 1}),
        json::array({Image(ACCENT, true), Component("Button", {{"transition", "ColorTint"}}),
                     Themer("ButtonThemer", "BUTTON_PRIMARY"), Component("SmallIconButtonBehavior"),
                     Component("InputBlocker")}),
        json::array(
            {Node("ButtonIcon", Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}),
                  json::array({Component("Image", {{"color", WHITE},
                                                   {"raycastTarget", false},
                                                   {"sprite", {{"asset", "UI/Buttons/SmallIcons/compare"}}}})}))}));
    const json lock = Node(
        "LockImage", Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64}),
        json::array({Component(
            "Image", {{"color", WHITE}, {"raycastTarget", false}, {"sprite", {{"asset", CompareContent::LOCK}}}})}),
        json::array(), false);
    const json image =
        Node("bikeImage", Rect({0, 1}, {0, 1}, {150, -160}, {240, 180}),
             json::array(
                 {Component("Image", {{"color", {0, 0, 0, 0}}, {"raycastTarget", false}, {"preserveAspect", true}})}),
             json::array({lock}));
    // Builds a text with its bar as a child, and spells out the bar's full path for the fill
    // reference. Inside the lambda aName is the figure's name, not the panel's. The text is 30
    // high and the bar hangs from 6 to 16 below it, so the figure at 112 ends at 158, clear of the
    // next one at 172.
    const auto figure = [&aPath](const char* aName, const char* aBar, float aTop) {
        return Node(aName, Rect({0, 1}, {1, 1}, {310, -aTop}, {-320, 30}, {0, 1}),
                    json::array({Text("", 20, "MiddleLeft", WHITE, true)}),
                    json::array({Bar(aBar, aPath + "/" + aName + "/" + aBar)}));
    };
    // This is the lowest block of the panel: 236 + 56 ends at 292, and the panel is 0.86 of the
    // 340 high Fixed block, about 292.4. Making it taller means raising fixedHeight as well.
    const json parts = Node(
        // Two lines of room: the longer languages wrap the label on narrow screens.
        "accessoriesAddedButton", Rect({0, 1}, {1, 1}, {310, -236}, {-320, 56}, {0, 1}),
        json::array({Image({1, 1, 1, 0.1f}), Themer("SpriteThemer", "TOGGLE_FRAME")}),
        json::array(
            {Label("accessoriesLabel", Rect({0, 0}, {0.75f, 1}, {10, 0}, {-10, 0}, {0, 0.5f}), 18, "MiddleLeft", GREY),
             Label("accessoriesValue", Rect({0.75f, 0}, {1, 1}, {0, 0}, {-10, 0}), 22, "MiddleRight", WHITE, true)}));
    // Any name other than "LeftBike" gets the right half. The panels leave a 2% gap between them,
    // and their lower edge at 0.14 keeps them above addedAccessoriesLabel, which fills the bottom
    // 0.12 of the Fixed block.
    return Node(
        aName,
        Rect(aName == "LeftBike" ? Vec2{0, 0.14f} : Vec2{0.51f, 0.14f},
             aName == "LeftBike" ? Vec2{0.49f, 1} : Vec2{1, 1}, {0, 0}, {0, 0}),
        json::array(),
        json::array(
            {logoName, button, image,
             Label("priceLabel", Rect({0, 1}, {1, 1}, {310, -64}, {-320, 36}, {0, 1}), 26, "MiddleLeft", WHITE, true),
             figure("powerLabel", "powerSlider", 112), figure("engineSizeLabel", "engineSlider", 172), parts}));
}

// A row of one accessories column.
json AccessoryRow(const std::string& aName, const std::string& aSide, bool aBundlePart)
{
    // Bundle parts are set in by 20 more than other rows. The texts start at indent + 64, which is
    // the 52 wide picture plus a gap of 12: x 72 in a plain row, 92 in a bundle row.
    const float indent = aBundlePart ? 28.0f : 8.0f;
    // The name and number give back in width what they are shifted by, so they end exactly at 72%
    // of the row, where the price column begins. In a bundle row 500 wide they run from 92 to 360.
    // aSide becomes part of the child names, as in "partAccessorieLeftLabel".
    return Node(
        aName, TopRow(0, CompareContent::ACCESSORY_ROW_HEIGHT), json::array({Image(aBundlePart ? BUNDLE_ROW : ROW)}),
        json::array({Node("imageAccessory" + aSide, Rect({0, 0.5f}, {0, 0.5f}, {indent, 0}, {52, 52}, {0, 0.5f}),
                          json::array({Component(
                              "Image", {{"color", WHITE}, {"raycastTarget", false}, {"preserveAspect", true}})})),
                     Label("partAccessorie" + aSide + "Label",
                           Rect({0, 0.5f}, {0.72f, 1}, {indent + 64, 0}, {-(indent + 64), 0}, {0, 0.5f}), 18,
                           "MiddleLeft", WHITE, true),
                     Label("partAccessorie" + aSide + "Number",
                           Rect({0, 0}, {0.72f, 0.5f}, {indent + 64, 0}, {-(indent + 64), 0}, {0, 0.5f}), 14,
                           "MiddleLeft", GREY),
                     Label("partAccessorie" + aSide + "Price", Rect({0.72f, 0}, {1, 1}, {0, 0}, {-12, 0}), 18,
                           "MiddleRight", WHITE),
                     Line("line" + aSide, 0, 1, 1)}));
}

// The rows that CompareView hands to its behaviours by path. Their names here must match the paths
// built from the templates prefix there.
json Templates()
{
    const json heading = Node(
        "SpecsCategory", TopRow(0, CompareContent::SPEC_HEADING_HEIGHT), json::array(),
        json::array({Label("label", Rect({0, 0}, {1, 1}, {10, 0}, {-10, 0}, {0, 0.5f}), 22, "MiddleLeft", WHITE, true),
                     Line("lineDown", 0, 1)}));
    // The right value starts at 0.78 because the right half starts at 0.51 and the label column is
    // 0.27 wide. Each value thus sits at the same offset within its own half, although the label
    // appears only once, on the left.
    const json item = Node(
        "SpecsItem", TopRow(0, CompareContent::SPEC_ROW_HEIGHT), json::array(),
        json::array({Label("label", Rect({0, 0}, {0.27f, 1}, {10, 0}, {-10, 0}, {0, 0.5f}), 18, "MiddleLeft", GREY),
                     Label("valueLeft", Rect({0.27f, 0}, {0.49f, 1}, {0, 0}, {-10, 0}), 18, "MiddleLeft", GREY, true,
                           json::array({Themer("LabelThemer", "LABEL_SEGMENT")})),
                     Label("valueRight", Rect({0.78f, 0}, {1, 1}, {0, 0}, {-10, 0}), 18, "MiddleLeft", GREY, true,
                           json::array({Themer("LabelThemer", "LABEL_SEGMENT")})),
                     Line("lineLeft", 0, 0.49f, 1), Line("lineRight", 0.51f, 1, 1)}));
    return Node("Templates", Stretch(), json::array(),
                json::array({AccessoryRow("LeftItem", "Left", false), AccessoryRow("RightItem", "Right", false),
                             AccessoryRow("LeftBundleItem", "Left", true),
                             AccessoryRow("RightBundleItem", "Right", true), heading, item}),
                false);
}

// Assembles the tree from the inside out: the blocks inside the scroll view first, then the scroll
// view, then the root with its titles.
json CompareView()
{
    // Each path extends the one before it, so the nesting below has to follow the same order. Only
    // templates ends in a slash, ready for a row's name to be appended.
    const std::string scroll = "ScrollView";
    const std::string content = scroll + "/Content";
    const std::string fixed = content + "/Fixed";
    const std::string specs = content + "/contentSpecs";
    const std::string templates = scroll + "/Templates/";
    // Used both as the height of the Fixed block and as the top of contentSpecs, so the
    // specifications begin right where the bike panels end.
    const float fixedHeight = 340;
    // The separators span 0 to 0.49 and 0.51 to 1, the same split as the two panels, so the
    // columns line up all the way down the view.
    const json fixedBlock =
        Node("Fixed", TopRow(0, fixedHeight), json::array(),
             json::array({Panel("LeftBike", fixed + "/LeftBike"), Panel("RightBike", fixed + "/RightBike"),
                          Label("addedAccessoriesLabel", Rect({0, 0}, {1, 0.12f}, {0, 0}, {-10, 0}, {0, 0}), 22,
                                "MiddleLeft", WHITE, true, json::array({Themer("LabelThemer", "LABEL_SEGMENT")})),
                          Line("lineLeft", 0, 0.49f), Line("lineRight", 0.51f, 1)}));
    const json techLabel =
        Node("TechSpecificationLabel", TopRow(0, 50),
             json::array({Text("", 24, "MiddleLeft", WHITE, true), Themer("LabelThemer", "LABEL_SEGMENT")}),
             json::array({Line("lineLeft", 0, 0.49f), Line("lineRight", 0.51f, 1)}));
    // Runs from 340 to 940 and so fits into the 1000 high Content node.
    const json specsBlock =
        Node("contentSpecs", TopRow(fixedHeight, 600), json::array(),
             json::array({Node("Disclaimer", TopRow(0, 40), json::array({Text("", 15, "MiddleLeft", GREY, false)})),
                          techLabel}));
    // RectMask2D clips the rows to this area while ScrollRect moves Content, vertically only.
    // Templates is a sibling of Content rather than a child, so it takes no part in the scrolling.
    const json scrollView = Node(
        scroll, Rect({0, 0}, {1, 1}, {0, -50}, {-120, -140}),
        json::array({Image(CLEAR, true), Component("RectMask2D"),
                     Component("ScrollRect", {{"content", {{"ref", content}, {"component", "RectTransform"}}},
                                              {"horizontal", false},
                                              {"vertical", true}}),
                     Component("CompareSpecsBehavior", {{"SpecsCategoryTemplate", Ref(templates + "SpecsCategory")},
                                                        {"SpecsItemTemplate", Ref(templates + "SpecsItem")},
                                                        {"Content", Ref(content)},
                                                        {"TopFixed", Ref(fixed)},
                                                        {"SpecsList", Ref(specs)}}),
                     Component("CompareAccessoriesBehavior",
                               {{"SpecsList", Ref(specs)},
                                {"TopFixed", Ref(fixed)},
                                {"LeftItemTemplate", Ref(templates + "LeftItem")},
                                {"RightItemTemplate", Ref(templates + "RightItem")},
                                {"LeftBundleIntemTemplate", Ref(templates + "LeftBundleItem")},
                                {"RightBundleItemTemplate", Ref(templates + "RightBundleItem")},
                                {"Disclaimer", Ref(specs + "/Disclaimer")},
                                {"SpecsHeaderTemplate", Ref(specs + "/TechSpecificationLabel")}})}),
        json::array(
            {Node("Content", TopRow(0, 1000), json::array(), json::array({fixedBlock, specsBlock})), Templates()}));
    // CanvasGroup starts at alpha 0, so the whole view is invisible until something raises it. The
    // title covers 20 to 64 below the top edge and the subtitle follows directly, from 64 to 92;
    // both start at x 260 and end 60 short of the right edge.
    return Node(
        "CompareView", Stretch(),
        json::array({Component("CanvasGroup", {{"alpha", 0}}), Image(WHITE, true),
                     Component("BikesCompareBehavior", {{"UseAnimator", false},
                                                        {"_FadeDuration", 0.35},
                                                        {"leftBike", Ref(fixed + "/LeftBike")},
                                                        {"rightBike", Ref(fixed + "/RightBike")},
                                                        {"leftBikeLogoName", Ref(fixed + "/LeftBike/LogoName")},
                                                        {"rightBikeLogoName", Ref(fixed + "/RightBike/LogoName")}})}),
        json::array(
            {Label("TitleLabel", Rect({0, 1}, {1, 1}, {260, -20}, {-320, 44}, {0, 1}), 34, "MiddleLeft", WHITE, true),
             Label("SubTitleLabel", Rect({0, 1}, {1, 1}, {260, -64}, {-320, 28}, {0, 1}), 20, "MiddleLeft", GREY, false,
                   json::array({Themer("LabelThemer", "LABEL_SEGMENT")})),
             scrollView}));
}

// aKeep is the share of each channel that remains, so smaller means darker: 0.5 at 0.22 becomes
// 0.11. The result is opaque whatever alpha came in, and nothing is clamped, so aKeep should stay
// within 0 to 1.
Render::Color Darker(const Render::Color& aColour, float aKeep)
{
    return {aColour.r * aKeep, aColour.g * aKeep, aColour.b * aKeep, 1.0f};
}

// Two dim halves of the showroom's wall, one per bike, parted by the accent.
Canvas Background(const SegmentTheme& aTheme)
{
    constexpr int width = 960;
    constexpr int height = 540;
    Canvas canvas(width, height);
    // The gradient covers the whole canvas and has to come first; the later shapes are laid over
    // it.
    canvas.VerticalGradient(Darker(aTheme.Wall, 0.22f), Darker(aTheme.Wall, 0.4f));
    // A 3% white veil over the right half is all that sets the two halves apart in brightness.
    canvas.FillRect(width * 0.5f, 0, width * 0.5f, height, {1.0f, 1.0f, 1.0f, 0.03f});
    // Centred on the seam: x runs from 478.5 to 481.5, and y from 60 to 480, which leaves 60 free
    // at both ends.
    canvas.FillRect(width * 0.5f - 1.5f, 60, 3, height - 120,
                    {aTheme.Accent.r, aTheme.Accent.g, aTheme.Accent.b, 0.6f});
    canvas.FillRect(0, 0, width, 8, aTheme.Accent);
    return canvas;
}

// Canvas colours are Render::Color, so the Rgba constants used in the JSON tree have counterparts
// here.
const Render::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Render::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Two bikes facing each other's way: arrows to the left and to the right.
Canvas SideButtonIcon()
{
    // Each arrow is a shaft with a single barb. The second is the first turned by half a circle
    // around (32, 32): the tip at (50, 24) becomes the tip at (14, 40). The coordinates are fixed
    // pixels and do not scale if AppIcons::SIZE changes.
    Canvas canvas(AppIcons::SIZE, AppIcons::SIZE, kClear);
    canvas.Line(14, 24, 50, 24, 5, kWhite);
    canvas.Line(50, 24, 40, 14, 5, kWhite);
    canvas.Line(50, 40, 14, 40, 5, kWhite);
    canvas.Line(14, 40, 24, 50, 5, kWhite);
    return canvas;
}

Canvas Lock()
{
    Canvas canvas(AppIcons::SIZE, AppIcons::SIZE, kClear);
    // The outline spans y 10 to 36 and the body starts at 28, so the outline's lower edge
    // disappears into the body and only an arch shows.
    canvas.StrokeRect(21, 10, 22, 26, 5, kWhite);
    canvas.FillRoundRect(14, 28, 36, 28, 5, kWhite);
    canvas.FillCircle(32, 41, 4, kClear);
    return canvas;
}

} // namespace

// Returns false at the first failed write, with aError handed to each writer for the reason. Files
// written before that stay on disk. With no segments the view and the two icons are still written
// and the result is true.
bool CompareContent::Write(const fs::path& aResources, const std::vector<CatalogueSegment>& aSegments,
                           std::string& aError)
{
    // The || chain fixes the order and skips the remaining writes after a failure. LOCK carries no
    // extension because the view uses the same constant as an asset name; ".png" is added only for
    // the file.
    if (!TemplateJson::Write(aResources, VIEW, CompareView(), aError) ||
        !SideButtonIcon().WritePNG(aResources / AppIcons::FOLDER / "compare2-rv.png", aError) ||
        !Lock().WritePNG(aResources / (std::string(LOCK) + ".png"), aError)) {
        return false;
    }
    // The segment's name both picks the theme and names the folder, so two segments with the same
    // name would write to the same file and the later one would win.
    for (const CatalogueSegment& segment : aSegments) {
        if (!Background(ThemeOfSegment(segment.Name))
                 .WritePNG(aResources / "Segments" / segment.Name / BACKGROUND, aError)) {
            return false;
        }
    }
    return true;
}

} // namespace DemoContent
