/*
 * Builds three screens as JSON trees and writes each to its own resource path. RangeContent::Write
 * calls one view function per template; these nest Node calls and take recurring pieces from the
 * small builders for texts, labels and buttons. Behaviours are tied to their nodes by "ref"
 * strings, paths of node names that start below the view's root, so a node that is renamed or
 * moved needs its paths changed as well. Templates for repeated items are part of the tree but
 * written inactive, so they do not show themselves. No state passes between the views.
 */
#include "tools/democontent/RangeContent.h"

#include "tools/democontent/TemplateJson.h"

#include <nlohmann/json.hpp>

#include <array>

namespace DemoContent {

namespace fs = std::filesystem;

namespace {

using namespace TemplateJson;

const Rgba CARD{0.16f, 0.16f, 0.19f, 1};

// Raycasting is off for every text made here, so a label lying over a button does not take the
// pointer from it. The text may be empty, which many nodes below use for a place whose wording is
// not known yet.
json Text(const std::string& aText, int aSize, const std::string& aAlignment, const Rgba& aColor, bool aBold = false,
          const std::string& aFont = "")
{
    json properties = {
        {"text", aText}, {"fontSize", aSize}, {"alignment", aAlignment}, {"color", aColor}, {"raycastTarget", false}};
    // Style and font are written only when asked for; otherwise the component lacks these keys
    // instead of carrying empty values.
    if (aBold) {
        properties["fontStyle"] = "Bold";
    }
    if (!aFont.empty()) {
        properties["font"] = {{"asset", aFont}};
    }
    return Component("Text", std::move(properties));
}

// The text is the node's only component and so sits at index 0, where BestFit looks for it.
json Label(const std::string& aName, json aRect, const std::string& aText, int aSize, const std::string& aAlignment,
           const Rgba& aColor = WHITE, bool aBold = false, const std::string& aFont = "")
{
    return Node(aName, std::move(aRect), json::array({Text(aText, aSize, aAlignment, aColor, aBold, aFont)}));
}

// A label that shrinks (down to aMinSize) to keep its whole text, which
// translations and units make longer.
json BestFit(json aLabel, int aMinSize)
{
    // Edits its own copy of the label and reaches straight into the first component, so it is
    // meant for nodes made by Label. With a node whose first component is something else, the keys
    // would land on that component.
    json& properties = aLabel["components"][0]["properties"];
    properties["resizeTextForBestFit"] = true;
    properties["resizeTextMinSize"] = aMinSize;
    // The upper bound is the size the label was given, so text can shrink but not grow past its
    // design: a label of size 24 with a minimum of 12 stays between 12 and 24.
    properties["resizeTextMaxSize"] = properties["fontSize"];
    return aLabel;
}

// A transparent full-size button over its parent.
json InputButton()
{
    // The button draws nothing, but its clear image still gives it an area to be hit. Its users
    // list it as the last child, so it lies over their pictures and texts.
    return Node("InputButton", Stretch(),
                json::array({Image(CLEAR, true), Component("Button", {{"transition", "None"}})}));
}

// "CloseButton" in the top right corner: the small icon button.
json CloseButton()
{
    // Anchor and pivot are both the top right corner, so the offset is the gap to the edges. On a
    // parent 1280 px wide the button covers x from 1196 to 1256, which titles beside it have to
    // leave free.
    return Node("CloseButton", Rect({1, 1}, {1, 1}, {-24, -24}, {60, 60}, {1, 1}),
                json::array({Image(ACCENT, true), Component("Button", {{"transition", "ColorTint"}}),
                             Component("ButtonThemer", {{"ThemeId", "BUTTON_PRIMARY"}}),
                             Component("SmallIconButtonBehavior"), Component("InputBlocker")}),
                json::array({Node("ButtonIcon", Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {32, 32}),
                                  json::array({Image(CLEAR)})),
                             Label("Label", Stretch(), "X", 26, "MiddleCenter", WHITE, true)}));
}

// One button of a radio group: the selected look, the plain look, its text and its input.
json RadioButton(int aIndex, json aRect, const std::string& aText, bool aActive)
{
    // Both looks are written visible, the accent one later and so on top. aActive shows or hides
    // the whole button and says nothing about which one is selected. The index goes into the name,
    // as in RadioButton_0.
    return Node("RadioButton_" + std::to_string(aIndex), std::move(aRect), json::array(),
                json::array({Node("InactiveImage", Stretch(), json::array({Image({0.25f, 0.25f, 0.28f, 1})})),
                             Node("ActiveImage", Stretch(), json::array({Image(ACCENT)})),
                             Label("Label", Stretch(), aText, 22, "MiddleCenter", WHITE, true), InputButton()}),
                aActive);
}

json RadioGroup(const std::string& aName, json aRect, const std::string& aCaption, json aButtons)
{
    // The caption is added after the buttons, so that a button's index is also its place among the
    // children. It stands 6 px above the group's top edge and is 30 px high: the group takes no
    // height for it, but needs 36 px free above itself.
    aButtons.push_back(
        Label("Label", Rect({0, 1}, {1, 1}, {0, 6}, {0, 30}, {0.5f, 0}), aCaption, 20, "MiddleLeft", GREY, true));
    return Node(aName, std::move(aRect),
                json::array({Component("RadioButtonGroupBehavior",
                                       {{"CanHaveNoSelection", true}, {"HideInactiveImage", false}}),
                             Component("InputBlocker")}),
                std::move(aButtons));
}

// The segmented category bar, as bike select has it.
json CategoryBar(const std::string& aPath)
{
    // Written out instead of made by Text() because of horizontalOverflow, which lets a long
    // category name run past the template's 100 px instead of wrapping.
    const json itemText = Component("Text", {{"text", "ITEM"},
                                             {"fontSize", 22},
                                             {"alignment", "MiddleCenter"},
                                             {"color", WHITE},
                                             {"raycastTarget", false},
                                             {"fontStyle", "Bold"},
                                             {"horizontalOverflow", "Overflow"}});
    const json button =
        Node("Button", Stretch(), json::array({Image(CLEAR, true), Component("Button", {{"transition", "None"}})}));
    const json item = Node("ItemTemplate", Rect({0, 0}, {0, 1}, {0, 0}, {100, 0}, {0, 0.5f}), json::array({itemText}),
                           json::array({button}), false);
    // Listed before the items in the bar, so the item texts are drawn over the cursor and stay
    // readable.
    const json cursor = Node("Cursor", Rect({0, 0}, {0, 1}, {0, 0}, {100, 0}, {0, 0.5f}), json::array({Image(ACCENT)}));
    const json items = Node("Items", Stretch(), json::array(), json::array({item}));
    // aPath is the bar's place below the view's root and has to end in CategoryFilter, the name
    // given to the node below. With aPath "CategoryFilter" the template is found at
    // CategoryFilter/Items/ItemTemplate.
    const json toggle =
        Component("MultiToggleButtonBehavior", {{"ItemTemplate", {{"ref", aPath + "/Items/ItemTemplate"}}},
                                                {"ItemContainer", {{"ref", aPath + "/Items"}}}});
    return Node("CategoryFilter", Rect({0.5f, 1}, {0.5f, 1}, {0, -60}, {520, 60}),
                json::array({Image({0.25f, 0.25f, 0.25f, 1}), Component("SpriteThemer", {{"ThemeId", "TOGGLE_FRAME"}}),
                             toggle, Component("InputBlocker")}),
                json::array({cursor, items}));
}

// A bike card: picture, name, header, price, engine size and power over a
// canvas group that dims it, and the info button with its popup.
json Card()
{
    const float width = RangeContent::CARD_WIDTH;
    // What is to be dimmed sits inside this group. The info button is a sibling, so the group's
    // alpha does not reach it, and as the later child it lies over the card-wide input button and
    // can be pressed separately. Places are fractions of the card: the strip is 380 px high on the
    // reference screen, so the picture gets 0.55 of that, 209 px. The second CC and HP labels fill
    // the lower 60 percent of the first ones, whose own text keeps to the top.
    json group =
        Node("ItemGroup", Stretch(), json::array({Component("CanvasGroup", {{"alpha", 1}}), Image(CARD)}),
             json::array({Node("BikeImage", Rect({0.04f, 0.42f}, {0.96f, 0.97f}, {0, 0}, {0, 0}),
                               json::array({Component(
                                   "Image", {{"color", WHITE}, {"raycastTarget", false}, {"preserveAspect", true}})})),
                          Label("BikeName", Rect({0.05f, 0.31f}, {0.95f, 0.41f}, {0, 0}, {0, 0}), "", 26, "MiddleLeft",
                                WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold"),
                          Label("Description", Rect({0.05f, 0.24f}, {0.95f, 0.31f}, {0, 0}, {0, 0}), "", 18,
                                "MiddleLeft", GREY, false, "Fonts/Ubuntu/Ubuntu"),
                          Label("PriceLabel", Rect({0.05f, 0.16f}, {0.95f, 0.24f}, {0, 0}, {0, 0}), "", 22,
                                "MiddleLeft", WHITE, true),
                          Node("CCLabel1", Rect({0.05f, 0.03f}, {0.5f, 0.15f}, {0, 0}, {0, 0}),
                               json::array({Text("", 16, "UpperLeft", GREY)}),
                               json::array({BestFit(Label("CCLabel2", Rect({0, 0}, {1, 0.6f}, {0, 0}, {0, 0}), "", 20,
                                                          "LowerLeft", WHITE, true),
                                                    12)})),
                          Node("HPLabel1", Rect({0.5f, 0.03f}, {0.95f, 0.15f}, {0, 0}, {0, 0}),
                               json::array({Text("", 16, "UpperLeft", GREY)}),
                               json::array({BestFit(Label("HPLabel2", Rect({0, 0}, {1, 0.6f}, {0, 0}, {0, 0}), "", 20,
                                                          "LowerLeft", WHITE, true),
                                                    12)})),
                          InputButton()}));
    // The popup hangs 8 px below the button, with their right edges in line, and opens to the
    // left. The button ends 12 px inside the 480 px card, so the popup covers x from 168 to 468
    // and stays within it. Button and popup are hidden separately: showing the button does not
    // open the popup.
    json info = Node(
        "iButton", Rect({1, 1}, {1, 1}, {-12, -12}, {48, 48}, {1, 1}),
        json::array({Image(ACCENT, true), Component("Toggle", {{"isOn", false}})}),
        json::array({Label("Label", Stretch(), "i", 28, "MiddleCenter", WHITE, true),
                     Node("Popup", Rect({1, 0}, {1, 0}, {0, -8}, {300, 110}, {1, 1}), json::array({Image(PANEL)}),
                          json::array({Label("Text", Rect({0, 0}, {1, 1}, {0, 0}, {-24, -16}), "", 18, "MiddleLeft")}),
                          false)}),
        false);
    // The height follows the parent while the width is fixed. Anchor and pivot are at the left, so
    // a card's x position is its left edge.
    return Node("CardTemplate", Rect({0, 0}, {0, 1}, {0, 0}, {width, 0}, {0, 0.5f}), json::array(),
                json::array({group, info}), false);
}

json RangeOverviewView()
{
    json licences = json::array();
    const char* codes[] = {"A", "A1", "A2", "AM"};
    for (int i = 0; i < 4; ++i) {
        // Buttons are 75 px wide in steps of 100: the fourth runs from 300 to 375, inside the
        // group's 400. The loop count has to match the entries in codes.
        licences.push_back(RadioButton(i, Rect({0, 0}, {0, 1}, {i * 100.0f, 0}, {75, 0}, {0, 0.5f}), codes[i], true));
    }
    // Engine buttons stay hidden until the segment lists their filter.
    json engines = json::array();
    for (int i = 0; i < RangeContent::ENGINE_BUTTONS; ++i) {
        // All of them are written at the same place, a fifth of the group wide less 12 px. On the
        // reference screen the group measures 1280 - 560 = 720 px, so a button gets 144 - 12 =
        // 132. The 0.2 goes with ENGINE_BUTTONS being 5 and has to change with it.
        engines.push_back(RadioButton(i, Rect({0, 0}, {0.2f, 1}, {0, 0}, {-12, 0}), "", false));
    }
    // On the reference screen the strip is 1160 by 380 px. It starts 260 px below the top, under
    // the filter buttons that end at 226, and stops 80 px above the bottom, over the cursor bar
    // that reaches up to 44. The card template is a sibling of the masked list and so no part of
    // the scrolled content.
    json strip = Node(
        "BikesCarousel", Rect({0, 0}, {1, 1}, {0, -90}, {-120, -340}), json::array(),
        json::array({Node("MaskedListContainer", Stretch(),
                          json::array({Image(CLEAR, true), Component("RectMask2D"),
                                       Component("ScrollRect", {{"content",
                                                                 {{"ref", "BikesCarousel/MaskedListContainer/Content"},
                                                                  {"component", "RectTransform"}}},
                                                                {"horizontal", true},
                                                                {"vertical", false}}),
                                       Component("BlinkAnimation", {{"Duration", 0.2}, {"Amplitude", 1.02}})}),
                          json::array({Node("Content", Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0.5f}))})),
                     Card()}));
    // The canvas group starts at alpha 0, so the view is invisible until something raises it. The
    // references repeat names from the tree below. One with a "component" means that component on
    // the node, as multiToggle needs it; the others give the node alone. The background is the
    // first child so that everything else is drawn over it.
    json root = Node(
        "RangeOverviewView", Stretch(),
        json::array(
            {Component("CanvasGroup", {{"alpha", 0}}),
             Component("RangeOverviewBehavior",
                       {{"UseAnimator", false},
                        {"_FadeDuration", 0.35},
                        {"ScrollSpeed", 0.5},
                        {"SortSpeed", 0.5},
                        {"ItemTemplate", {{"ref", "BikesCarousel/CardTemplate"}}},
                        {"ItemList", {{"ref", "BikesCarousel/MaskedListContainer/Content"}}},
                        {"multiToggle", {{"ref", "CategoryFilter"}, {"component", "MultiToggleButtonBehavior"}}}})}),
        json::array(
            {Node("Background", Stretch(), json::array({Image(PANEL, true)})),
             Node("HeaderText", Rect({0, 1}, {0, 1}, {60, -30}, {620, 50}, {0, 1}),
                  json::array({Text("", 34, "MiddleLeft", WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold")}),
                  json::array({Label("HeaderBody", Rect({0, 0}, {1, 0}, {0, -4}, {0, 34}, {0.5f, 1}), "", 20,
                                     "MiddleLeft", GREY, false, "Fonts/Ubuntu/Ubuntu")})),
             CloseButton(), CategoryBar("CategoryFilter"),
             RadioGroup("LicenceButtonGroup", Rect({0, 1}, {0, 1}, {60, -170}, {400, 56}, {0, 1}), "LICENCE", licences),
             RadioGroup("EngineButtonGroup", Rect({0, 1}, {1, 1}, {500, -170}, {-560, 56}, {0, 1}), "ENGINE", engines),
             strip,
             Node("CursorBackground", Rect({0, 0}, {1, 0}, {0, 36}, {0, 8}, {0, 0}),
                  json::array({Image({1, 1, 1, 0.15f})})),
             Node("Cursor", Rect({0, 0}, {0, 0}, {0, 36}, {100, 8}, {0, 0}),
                  json::array({Image(ACCENT), Component("SpriteThemer", {{"ThemeId", "SEGMENT_IMAGE"}})}))}));
    return root;
}

// A big icon button: its text in "Label" and the icon places it looks for.
json BigButton(const std::string& aName, json aRect, const std::string& aText, const Rgba& aColor, json aExtra)
{
    json components = json::array({Image(aColor, true), Component("Button", {{"transition", "ColorTint"}}),
                                   Component("BigIconButtonBehavior", {{"ID", ""}})});
    // The extra components are appended one by one; pushing aExtra itself would nest an array
    // inside the component list. They are moved, which is harmless because aExtra is this
    // function's own value.
    for (json& extra : aExtra) {
        components.push_back(std::move(extra));
    }
    // Both icon places are clear and have no size, so a button without icons shows just its label.
    // They are anchored 30 px in from the left and right edges.
    return Node(
        aName, std::move(aRect), std::move(components),
        json::array(
            {Node("Icon", Rect({0, 0.5f}, {0, 0.5f}, {30, 0}, {0, 0}), json::array({Image(CLEAR)})),
             Node("ButtonIcon", Rect({1, 0.5f}, {1, 0.5f}, {-30, 0}, {0, 0}), json::array({Image(CLEAR)})),
             BestFit(Label("Label", Rect({0, 0}, {1, 1}, {0, 0}, {-20, 0}), aText, 24, "MiddleCenter", WHITE, true),
                     12)}));
}

// The list menu of list mode down the left side, with its row template.
json KeyFeaturesListMenu()
{
    // Repeats the names that KeyFeaturesView gives to the container and this function gives to the
    // menu. Moving the menu to another parent breaks every reference built from it.
    const std::string menu = "SafeAreaContainer/KeyFeaturesListMenu";
    // Dash and tick share one spot, centred 30 px from the left. The title is 100 px narrower than
    // the row and shifted right by 40, so in the 500 px menu it runs from 90 to 490 and clears the
    // tick, which ends at 48.
    const json row =
        Node("ItemTemplate", Rect({0, 1}, {1, 1}, {0, 0}, {0, 56}, {0.5f, 1}),
             json::array({Image(CLEAR, true), Component("Button", {{"transition", "None"}}),
                          Component("BigIconButtonBehavior", {{"ID", ""}}),
                          Component("KeyFeaturesListItem",
                                    {{"labelName", {{"ref", menu + "/ItemTemplate/Title"}, {"component", "Text"}}},
                                     {"dashIcon", {{"ref", menu + "/ItemTemplate/Dash"}}},
                                     {"tickIcon", {{"ref", menu + "/ItemTemplate/Tick"}}}})}),
             json::array({Node("Dash", Rect({0, 0.5f}, {0, 0.5f}, {30, 0}, {22, 4}), json::array({Image(GREY)})),
                          Label("Tick", Rect({0, 0.5f}, {0, 0.5f}, {30, 0}, {36, 36}), "\u2713", 28, "MiddleCenter",
                                ACCENT_ON_PANEL, true, "Fonts/Ubuntu/Ubuntu-Bold"),
                          Label("Title", Rect({0, 0}, {1, 1}, {40, 0}, {-100, 0}), "", 24, "MiddleLeft", WHITE, false,
                                "Fonts/Ubuntu/Ubuntu")}),
             false);
    const json content = Node("ContentList", Rect({0, 1}, {1, 1}, {0, 0}, {0, 600}, {0.5f, 1}), json::array());
    // With 720 px of height the menu is 520 high and starts 140 px below the top, clear of the
    // list switch that ends at 74. The mask leaves 90 px above itself for the title and 10 below,
    // so 420 px of the 600 px list are visible and the rest is clipped. The slide offset, 600, is
    // more than the menu's width of 500. The row template lies beside the mask, outside
    // ContentList.
    return Node(
        "KeyFeaturesListMenu", Rect({0, 0}, {0, 1}, {0, -40}, {500, -200}, {0, 0.5f}),
        json::array({Image(PANEL, true), Component("InputBlocker"),
                     Component("SlideAnimation", {{"ByOffset", true}, {"Offset", 600}, {"Speed", 0.25}}),
                     Component("KeyFeaturesListMenuBehavior", {{"ContentList", {{"ref", menu + "/Mask/ContentList"}}},
                                                               {"ButtonTemplate", {{"ref", menu + "/ItemTemplate"}}},
                                                               {"ButtonSpacing", 8}})}),
        json::array({Label("Title", Rect({0, 1}, {1, 1}, {0, -16}, {-60, 50}, {0.5f, 1}), "", 28, "MiddleLeft", WHITE,
                           true, "Fonts/Ubuntu/Ubuntu-Bold"),
                     Node("Mask", Rect({0, 0}, {1, 1}, {0, -40}, {0, -100}), json::array({Component("RectMask2D")}),
                          json::array({content})),
                     row}));
}

// The swipe/list switch with its caption beside it. The cursor takes the
// width of the active label and the switch's margin
// (KeyFeaturesToggleButtonBehavior::CURSOR_MARGIN): each label keeps that
// margin free within its half, so the cursor covers its own half only.
json ListToggleButton()
{
    // The switch is 300 px wide, so a half is 150 and a label 150 - 40 = 110. Label plus margin
    // makes 150 again, the width the cursor is written with below. With a margin smaller than the
    // behaviour's, the cursor would reach into the other half.
    constexpr float margin = 40.0f;
    // No capture is needed because margin is constexpr and only its value is read.
    const auto side = [](const char* aName, float aFrom, float aTo, const char* aText) {
        return Label(aName, Rect({aFrom, 0}, {aTo, 1}, {0, 0}, {-margin, 0}), aText, 22, "MiddleCenter", WHITE, true);
    };
    // The hint and its backing are anchored to the switch's right edge and lie outside it. The
    // backing covers 6 to 182 px beyond that edge and the text 14 to 174, which leaves 8 px on
    // either side. The backing has to come before the text to be drawn under it. The input button
    // stretches over the switch alone, so the hint is not part of the area that can be pressed.
    return Node(
        "ListToggleButton", Rect({0, 1}, {0, 1}, {200, -24}, {300, 50}, {0, 1}),
        json::array({Image({0.25f, 0.25f, 0.25f, 1}, true), Component("SpriteThemer", {{"ThemeId", "TOGGLE_FRAME"}}),
                     Component("KeyFeaturesToggleButtonBehavior", {{"ToggleSpeed", 0.1}}),
                     Component("SlideAnimation", {{"ByOffset", true}, {"Offset", 380}, {"Speed", 0.25}}),
                     Component("InputBlocker")}),
        json::array({Node("CursorArea", Stretch(), json::array(),
                          json::array({Node("Cursor", Rect({0, 0.5f}, {0, 0.5f}, {0, 0}, {150, 50}, {0, 0.5f}),
                                            json::array({Image(ACCENT), Component("SpriteThemer",
                                                                                  {{"ThemeId", "SEGMENT_IMAGE"}})}))})),
                     side("LeftSideLabel", 0, 0.5f, "SWIPE"), side("RightSideLabel", 0.5f, 1, "LIST"),
                     Node("InputAreaButton", Stretch(),
                          json::array({Image(CLEAR, true), Component("Button", {{"transition", "None"}})})),
                     // The hint lies over the showroom: a dark backing keeps it readable on any of it.
                     Node("LabelBacking", Rect({1, 0}, {1, 1}, {6, 0}, {176, 0}, {0, 0.5f}),
                          json::array({Image({0.0f, 0.0f, 0.0f, 0.55f})})),
                     Label("Label", Rect({1, 0}, {1, 1}, {14, 0}, {160, 0}, {0, 0.5f}), "", 18, "MiddleLeft", GREY)}));
}

json KeyFeaturesView()
{
    const std::string root = "SafeAreaContainer/";
    const std::string text = root + "Container/TitleLabel";
    // Back button, separator, description and title are built from the inside out, because each
    // hangs from the bottom edge of the next. A change of height therefore moves all that follows:
    // below the container's top the title ends at 64 px, the description at 132, and the button
    // starts at 160. With a description of 100 px instead of 60 the button would start at 200.
    const json back = BigButton("BackToOverviewButton", Rect({0, 0}, {0, 0}, {0, -14}, {320, 50}, {0, 1}), "", CLEAR,
                                json::array({Component("InputBlocker")}));
    const json separator = Node("Separator", Rect({0, 0}, {1, 0}, {0, -12}, {0, 2}, {0.5f, 1}),
                                json::array({Image({1, 1, 1, 0.3f})}), json::array({back}));
    // The canvas group's alpha also reaches the nested separator and back button, so fading the
    // description fades them with it.
    const json description = Node("DescriptionLabel", Rect({0, 0}, {1, 0}, {0, -8}, {0, 60}, {0.5f, 1}),
                                  json::array({Text("", 20, "UpperLeft", GREY, false, "Fonts/Ubuntu/Ubuntu"),
                                               Component("CanvasGroup", {{"alpha", 1}})}),
                                  json::array({separator}));
    const json title = Node("TitleLabel", Rect({0, 1}, {1, 1}, {0, -20}, {-40, 44}, {0.5f, 1}),
                            json::array({Text("", 30, "MiddleLeft", WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold")}),
                            json::array({description}));
    const json container = Node("Container", Rect({1, 0}, {1, 0}, {-40, 140}, {540, 300}, {1, 0}),
                                json::array({Image({0.1f, 0.1f, 0.12f, 0.75f})}), json::array({title}));
    // Anchored at the right but with its pivot at the left: it starts 420 px from the edge and is
    // 380 wide, so it ends 40 px from the edge, in line with the container. It reaches up to 104
    // px, and the container begins at 140.
    const json configure =
        BigButton("ConfigureButton", Rect({1, 0}, {1, 0}, {-420, 24}, {380, 80}, {0, 0}), "CONFIGURE", ACCENT,
                  json::array({Component("ButtonThemer", {{"ThemeId", "BUTTON_PRIMARY"}}),
                               Component("Animator", {{"controller", "Prefabs/Animations/BikeSelectConfigureButton"}}),
                               Component("InputBlocker")}));
    const json arrow = Node("SwipeArrow", Rect({1, 0.5f}, {1, 0.5f}, {-24, 60}, {64, 64}, {1, 0.5f}),
                            json::array({Image(ACCENT, true), Component("Button", {{"transition", "ColorTint"}}),
                                         Component("InputBlocker")}),
                            json::array({Label("Label", Stretch(), ">", 36, "MiddleCenter", WHITE, true)}), false);
    const json hint = Label("InstoreSwipeHint", Rect({0.5f, 0}, {0.5f, 0}, {0, 120}, {600, 40}, {0.5f, 0}),
                            "< SWIPE FOR MORE >", 22, "MiddleCenter", WHITE, true);
    // Label has no argument for a hidden node, so the key is set afterwards, on a copy because
    // hint is const.
    json hintNode = hint;
    hintNode["active"] = false;
    // On the reference screen the title is 520 px wide and ends 40 px from the right, so it starts
    // at x 720. The backing of the switch's hint ends at 200 + 300 + 182 = 682, so the two do not
    // meet.
    const json bikeTitle = Label("Title", Rect({0, 1}, {1, 1}, {-40, -24}, {-760, 50}, {1, 1}), "", 30, "MiddleRight",
                                 WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold");
    const json safeArea = Node(
        "SafeAreaContainer", Stretch(), json::array({Component("SafeArea")}),
        json::array({bikeTitle, container, configure, arrow, hintNode, KeyFeaturesListMenu(), ListToggleButton()}));
    // InstoreBikeSwipeArrow refers to the InstoreSwipeHint text, not to the SwipeArrow button. The
    // description's path is built on the title's because it is nested in it; taking it out of the
    // title means changing this reference.
    return Node(
        "KeyFeaturesView", Stretch(),
        json::array({Component("CanvasGroup", {{"alpha", 0}}),
                     Component("KeyFeaturesBehavior",
                               {{"UseAnimator", false},
                                {"_FadeDuration", 0.35},
                                {"_keyFeaturesListCmp",
                                 {{"ref", root + "KeyFeaturesListMenu"}, {"component", "KeyFeaturesListMenuBehavior"}}},
                                {"InstoreBikeSwipeArrow", {{"ref", root + "InstoreSwipeHint"}}},
                                {"_title", {{"ref", root + "Title"}, {"component", "Text"}}},
                                {"_titleBaseString", "{0}"},
                                {"keyFeatureLabel", {{"ref", text}, {"component", "Text"}}},
                                {"keyFeatureDescription", {{"ref", text + "/DescriptionLabel"}, {"component", "Text"}}},
                                {"keyFeatureContainer", {{"ref", root + "Container"}}},
                                {"ConfigButtonIdleAnimationTimer", 3},
                                {"ChangeSelectionLimit", 0.005}})}),
        json::array({safeArea}));
}

// The specifications: a scrolled column of chapters, each with its rows in
// two columns; the chapter and row templates wait inactive under "Templates".
json SpecsView()
{
    const json line = Image({1, 1, 1, 0.25f});
    // Both buttons take the same place at the right end of the chapter head, so one should be
    // active at a time. The template starts with "+" shown and "-" hidden, which fits its content
    // being written with no height.
    const auto toggle = [](const char* aName, const char* aText, bool aActive) {
        return Node(aName, Rect({1, 0.5f}, {1, 0.5f}, {-10, 0}, {56, 56}, {1, 0.5f}),
                    json::array({Image(CLEAR, true), Component("Button", {{"transition", "None"}})}),
                    json::array({Label("Label", Stretch(), aText, 32, "MiddleCenter", WHITE, true)}), aActive);
    };
    // On the reference screen a chapter is 1120 px wide: the title runs from 20 to 1020, which
    // leaves room for the buttons at 1054 to 1110. The content hangs from the bottom edge of the
    // head, so opening it does not change the head's own height.
    const json chapter =
        Node("Chapter", Rect({0, 1}, {1, 1}, {0, 0}, {0, RangeContent::CHAPTER_HEIGHT}, {0.5f, 1}), json::array(),
             json::array({Node("Background", Stretch(), json::array({Image(CLEAR)})),
                          Label("Title", Rect({0, 0}, {1, 1}, {20, 0}, {-120, 0}, {0, 0.5f}), "", 26, "MiddleLeft",
                                WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold"),
                          toggle("ExpandButton", "+", true), toggle("CollapseButton", "-", false),
                          Node("BottomSeparator", Rect({0, 0}, {1, 0}, {0, 0}, {0, 2}, {0.5f, 0}), json::array({line}),
                               json::array(), false),
                          // Later chapters hang in the content, the rows in its
                          // container: only the rows are clipped to the open height.
                          Node("ChapterContent", Rect({0, 0}, {1, 0}, {0, 0}, {0, 0}, {0.5f, 1}), json::array(),
                               json::array({Node("SpecsContainer", Rect({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}),
                                                 json::array({Component("RectMask2D")}))}))}),
             false);
    // Two rows of 49 percent fit side by side with 2 percent between them: of 1120 px each takes
    // about 549 and the gap about 22. The template is anchored for the left column. Its two labels
    // meet at 45 percent of the row, so long texts have separate room.
    const json row =
        Node("SpecItem", Rect({0, 0}, {0.49f, 0}, {0, 0}, {0, RangeContent::ROW_HEIGHT}, {0.5f, 1}), json::array(),
             json::array({Label("LeftSideLabel", Rect({0, 0}, {0.45f, 1}, {20, 0}, {-20, 0}, {0, 0.5f}), "", 18,
                                "MiddleLeft", GREY, false, "Fonts/Ubuntu/Ubuntu"),
                          Label("RightSideLabel", Rect({0.45f, 0}, {1, 1}, {0, 0}, {-20, 0}, {0, 0.5f}), "", 18,
                                "MiddleRight", WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold"),
                          Node("Separator", Rect({0, 0}, {1, 0}, {0, 0}, {0, 1}, {0.5f, 0}), json::array({line}))}),
             false);
    // On the reference screen this area is 1120 by 460 px and starts 180 px below the top, under
    // the subtitle that ends at 118. Chapters is written without height, so there is nothing to
    // scroll until it is given one.
    const json specs = Node(
        "Specs", Rect({0, 0}, {1, 1}, {0, -50}, {-160, -260}),
        json::array({Image(CLEAR, true), Component("RectMask2D"),
                     Component("ScrollRect", {{"content", {{"ref", "Specs/Chapters"}, {"component", "RectTransform"}}},
                                              {"horizontal", false},
                                              {"vertical", true}})}),
        json::array({Node("Chapters", Rect({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}))}));
    // The templates are inactive themselves as well as lying under an inactive parent, so a copy
    // placed in the chapter list still has to be activated.
    return Node("SpecsView", Stretch(),
                json::array({Component("CanvasGroup", {{"alpha", 0}}),
                             Component("SpecsViewBehavior", {{"UseAnimator", false},
                                                             {"_FadeDuration", 0.35},
                                                             {"ChaptersList", {{"ref", "Specs/Chapters"}}},
                                                             {"ChapterTemplate", {{"ref", "Templates/Chapter"}}},
                                                             {"SpecItemTemplate", {{"ref", "Templates/SpecItem"}}}})}),
                json::array({Node("Background", Stretch(), json::array({Image(PANEL, true)})),
                             Label("Title", Rect({0, 1}, {1, 1}, {80, -30}, {-240, 50}, {0, 1}), "", 34, "MiddleLeft",
                                   WHITE, true, "Fonts/Ubuntu/Ubuntu-Bold"),
                             Label("Subtitle", Rect({0, 1}, {1, 1}, {80, -84}, {-240, 34}, {0, 1}), "", 20,
                                   "MiddleLeft", GREY, false, "Fonts/Ubuntu/Ubuntu"),
                             CloseButton(), specs,
                             Node("Templates", Stretch(), json::array(), json::array({chapter, row}), false)}));
}

} // namespace

// Stops at the first template that fails and returns false; those written before it stay on disk,
// and the later ones are not even built.
bool RangeContent::Write(const fs::path& aResources, std::string& aError)
{
    // The qualifier is needed: inside this class a plain Write would find the member function and
    // not look further.
    return TemplateJson::Write(aResources, RANGE_OVERVIEW, RangeOverviewView(), aError) &&
           TemplateJson::Write(aResources, KEY_FEATURES, KeyFeaturesView(), aError) &&
           TemplateJson::Write(aResources, SPECS, SpecsView(), aError);
}

} // namespace DemoContent
