/*
 * Builds the picker's view as a JSON tree and draws one small icon, both written below the
 * resources folder. The builders nest: Label and ItemTemplate return finished nodes,
 * ComparePanelSelectBike hangs them under its root, and that root goes to TemplateJson::Write.
 * Components point at other nodes by path, such as ScrollView/BikeList, so a node's name and the
 * paths that mention it have to change together. The functions share constants but no changing
 * state.
 */
#include "tools/democontent/ComparePickerContent.h"

#include "tools/democontent/Canvas.h"
#include "tools/democontent/TemplateJson.h"

#include <nlohmann/json.hpp>

#include <array>

namespace DemoContent {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using namespace TemplateJson;

const Rgba ITEM{0.16f, 0.16f, 0.19f, 1};

json Label(const std::string& aName, json aRect, int aSize, const std::string& aAlignment, const Rgba& aColor,
           bool aBold, const std::string& aFont)
{
    // The text starts empty, and the label takes no raycasts, so a tap on the words goes on to the
    // graphic beneath them.
    json properties = {{"text", ""},      {"fontSize", aSize},      {"alignment", aAlignment},
                       {"color", aColor}, {"raycastTarget", false}, {"font", {{"asset", aFont}}}};
    // Regular labels leave the key out altogether and so keep the Text component's own default
    // style.
    if (aBold) {
        properties["fontStyle"] = "Bold";
    }
    return Node(aName, std::move(aRect), json::array({Component("Text", std::move(properties))}));
}

// One entry: the picture (with the lock of a stored bike without screenshot),
// the logo and the stored name, under one transparent button.
json ItemTemplate()
{
    // The bike carousel's lock picture (BrowsingContent), tinted by the view.
    json lockImage = Image(WHITE);
    lockImage["properties"]["sprite"] = {{"asset", "Prefabs/Components/BikesCarouselAssets/lock"}};
    // Anchor and pivot are both the picture's top right corner, 6 in from each edge: on the 200
    // wide picture the lock covers x 154 to 194. It starts inactive, so a bike shows no lock until
    // the view switches it on.
    const json lock = Node("LockImage", Rect({1, 1}, {1, 1}, {-6, -6}, {40, 40}, {1, 1}),
                           json::array({std::move(lockImage)}), json::array(), false);
    const json picture = Node("BikeImage", Rect({0, 0.5f}, {0, 0.5f}, {16, 0}, {200, 150}, {0, 0.5f}),
                              json::array({Image({0, 0, 0, 0}, false, true)}), json::array({lock}));
    const json name = Node("bikeName", Rect({0, 0}, {1, 0}, {0, 8}, {0, 40}, {0.5f, 0}),
                           json::array({Image(WHITE), Component("SpriteThemer", {{"ThemeId", "SEGMENT_IMAGE"}})}),
                           json::array({Label("Text", Rect({0, 0}, {1, 1}, {0, 0}, {-20, 0}), 22, "MiddleLeft", WHITE,
                                              true, "Fonts/Ubuntu/Ubuntu-Bold")}),
                           false);
    const json logo =
        Node("logo", Rect({0, 1}, {1, 1}, {0, -10}, {0, 90}, {0.5f, 1}), json::array({Image(WHITE, false, true)}));
    // Stretched over the entry, 292 narrower and moved 130 to the right: with a centred pivot that
    // leaves 146 + 130 = 276 free on the left and 146 - 130 = 16 on the right. The picture ends at
    // 16 + 200 = 216, so a change of its width has to be followed here.
    const json logoName =
        Node("BikeLogoName", Rect({0, 0}, {1, 1}, {130, 0}, {-292, -20}), json::array(), json::array({logo, name}));
    const json button =
        Node("Button", Stretch(), json::array({Image(CLEAR, true), Component("Button", {{"transition", "None"}})}));
    const json separator =
        Node("Separator", Rect({0, 0}, {1, 0}, {0, 0}, {0, 2}, {0.5f, 0}), json::array({Image({1, 1, 1, 0.2f})}));
    // Later siblings are drawn on top, so the button comes last: it covers picture, logo and
    // separator and takes a tap anywhere on the entry.
    return Node("ItemTemplate", Rect({0, 1}, {1, 1}, {0, 0}, {0, ComparePickerContent::ITEM_HEIGHT}, {0.5f, 1}),
                json::array({Image(ITEM)}), json::array({picture, logoName, separator, button}), false);
}

json ComparePanelSelectBike()
{
    // Starts 30 above the bottom and is 190 shorter than the screen: 720 - 190 = 530 high, which
    // leaves 160 at the top for the two labels. The clear image catches drags that begin between
    // entries, and RectMask2D cuts off what scrolls out.
    const json list =
        Node("ScrollView", Rect({0.5f, 0}, {0.5f, 1}, {0, 30}, {760, -190}, {0.5f, 0}),
             json::array({Image(CLEAR, true), Component("RectMask2D"),
                          Component("ScrollRect",
                                    {{"content", {{"ref", "ScrollView/BikeList"}, {"component", "RectTransform"}}},
                                     {"horizontal", false},
                                     {"vertical", true}})}),
             json::array({Node("BikeList", Rect({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}))}));
    // The panel starts at alpha 0 and stays invisible until it is faded in. Background is the
    // first child so that it lies behind the rest, and the inactive Templates node keeps the
    // sample entry out of sight while a path can still reach it.
    return Node(
        "ComparePanelSelectBike", Stretch(),
        json::array({Component("CanvasGroup", {{"alpha", 0}}),
                     Component("SelectCompareBikeBehavior", {{"UseAnimator", false},
                                                             {"_FadeDuration", 0.35},
                                                             {"BikeList", {{"ref", "ScrollView/BikeList"}}},
                                                             {"ItemTemplate", {{"ref", "Templates/ItemTemplate"}}}})}),
        json::array({Node("Background", Stretch(), json::array({Image(PANEL, true)})),
                     Label("TitleLabel", Rect({0.5f, 1}, {0.5f, 1}, {0, -30}, {760, 50}, {0.5f, 1}), 34, "MiddleLeft",
                           WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold"),
                     Label("SubTitleLabel", Rect({0.5f, 1}, {0.5f, 1}, {0, -86}, {760, 36}, {0.5f, 1}), 22,
                           "MiddleLeft", GREY, false, "Fonts/Ubuntu/Ubuntu"),
                     list, Node("Templates", Stretch(), json::array(), json::array({ItemTemplate()}), false)}));
}

// Two bikes side by side with arrows between them, for the overview's compare button.
bool WriteCompareIcon(const fs::path& aResources, std::string& aError)
{
    const Render::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // The bikes span x 6 to 22 and 42 to 58, mirrored about the middle of the 64 wide canvas, and
    // the arrows fill the gap from 25 to 39. Each arrow has a one-sided head: the upper one points
    // right, the lower one left. The coordinates are fixed, so another ICON_SIZE needs them
    // redrawn.
    Canvas canvas(ComparePickerContent::ICON_SIZE, ComparePickerContent::ICON_SIZE,
                  Render::Color(0.0f, 0.0f, 0.0f, 0.0f));
    for (float x : {6.0f, 42.0f}) {
        canvas.StrokeRect(x, 14, 16, 36, 4, white);
    }
    canvas.Line(25, 25, 39, 25, 3.5f, white);
    canvas.Line(39, 25, 34, 20, 3.5f, white);
    canvas.Line(25, 39, 39, 39, 3.5f, white);
    canvas.Line(25, 39, 30, 44, 3.5f, white);
    const fs::path folder = aResources / ComparePickerContent::ICON_FOLDER;
    return canvas.WritePNG(folder / (std::string(ComparePickerContent::COMPARE_ICON) + ".png"), aError);
}

} // namespace

// The icon is drawn only after the template was written, so aError holds the message of the step
// that failed.
bool ComparePickerContent::Write(const fs::path& aResources, std::string& aError)
{
    return TemplateJson::Write(aResources, VIEW, ComparePanelSelectBike(), aError) &&
           WriteCompareIcon(aResources, aError);
}

} // namespace DemoContent
