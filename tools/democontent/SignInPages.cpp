/*
 * Builds a menu's sign-in layer as ordered JSON and writes it into a prefab template file. Small
 * builders stack up: rectangles and components make nodes, nodes make controls, controls make
 * pages, and Layer() gathers the pages under one hidden node. References() builds that same tree
 * again and walks it, so the reference table follows from the pages' own element names and isn't
 * kept by hand. Apply() swaps both into a parsed template, and UpdateTemplateFile() wraps that in
 * reading, checking and an atomic write. Element names double as path parts and property keys, so
 * renaming one changes both.
 */
#include "tools/democontent/SignInPages.h"

#include "tools/democontent/TemplateJson.h"

#include "platform/engine/JsonLimited.h"
#include "platform/os/Files.h"

#include <array>
#include <fstream>
#include <sstream>

namespace DemoContent {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

using Vec2 = std::array<float, 2>;
using Rgba = std::array<float, 4>;

const Rgba WHITE{1, 1, 1, 1};
const Rgba ACCENT{0.12f, 0.39f, 0.78f, 1};
const Rgba GREY{0.7f, 0.72f, 0.76f, 1};
const Rgba FIELD{0.96f, 0.96f, 0.97f, 1};
const Rgba INK{0.1f, 0.1f, 0.1f, 1};
const Rgba HINT{0.55f, 0.55f, 0.55f, 1};
const Rgba ERROR_RED{0.95f, 0.36f, 0.33f, 1};
// Alpha 0 draws nothing, yet an Image in this colour can still have raycasts on: the drop-down's
// ScrollList uses it that way.
const Rgba CLEAR{1, 1, 1, 0};

// Width of the expanded login area less its margins.
constexpr float WIDTH = 592.0f;

using Pieces = TemplateJson::Pieces<json>;

// aMin and aMax are anchors as fractions of the parent. Where they coincide, aSize is the plain
// size; where they span the parent, aSize is added to the span, so a negative value is an inset
// shared by both sides around the default centre pivot.
json Rect(Vec2 aMin, Vec2 aMax, Vec2 aPosition, Vec2 aSize, Vec2 aPivot = {0.5f, 0.5f})
{
    return Pieces::Rect(aMin, aMax, aPosition, aSize, aPivot);
}

// Anchors on all four corners with no size difference: the node covers its parent exactly and
// follows its size.
json Stretch()
{
    return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// A place from the page's top left: x from the left margin, y downwards.
json At(float aX, float aY, float aWidth, float aHeight)
{
    // The left margin of 24 is added here, so pages count x from 0 to WIDTH. At(304, 166, 288, 48)
    // is placed at {328, -166}; y is negated because positions grow upwards, and the top left
    // pivot makes it the corner that is placed.
    return Rect({0, 1}, {0, 1}, {24 + aX, -aY}, {aWidth, aHeight}, {0, 1});
}

json Node(const std::string& aName, json aRect, json aComponents = json::array(), json aChildren = json::array(),
          bool aActive = true)
{
    return Pieces::Node(aName, std::move(aRect), std::move(aComponents), std::move(aChildren), aActive);
}

json Component(const std::string& aType, json aProperties = json::object())
{
    return Pieces::Component(aType, std::move(aProperties));
}

// Raycasts are off unless asked for. The backgrounds of buttons, boxes and lists ask for them; a
// check mark doesn't, so a press on it goes to the box behind.
json Image(const Rgba& aColor, bool aRaycast = false)
{
    return Pieces::Image(aColor, aRaycast, false);
}

json TextComponent(const std::string& aText, int aSize, const std::string& aAlignment, const Rgba& aColor,
                   const std::string& aStyle = "")
{
    json properties = {
        {"text", aText}, {"fontSize", aSize}, {"alignment", aAlignment}, {"color", aColor}, {"raycastTarget", false}};
    // With no style given the key is left out altogether, not written as an empty string.
    if (!aStyle.empty()) {
        properties["fontStyle"] = aStyle;
    }
    return Component("Text", std::move(properties));
}

json Label(const std::string& aName, json aRect, int aSize, const Rgba& aColor = WHITE, const std::string& aStyle = "",
           const std::string& aAlignment = "MiddleLeft")
{
    return Node(aName, std::move(aRect), json::array({TextComponent("", aSize, aAlignment, aColor, aStyle)}));
}

// Hidden until a check fails.
json ErrorLabel(const std::string& aName, json aRect)
{
    // The last argument makes the node inactive. It is still part of the tree, so
    // CollectReferences() finds it like a visible label.
    return Node(aName, std::move(aRect), json::array({TextComponent("", 14, "MiddleLeft", ERROR_RED, "Italic")}),
                json::array(), false);
}

json BigButton(const std::string& aName, json aRect)
{
    // The button behaviour on this node is what ComponentOf() reports, ahead of the Image beside
    // it, and it also ends the reference walk here, so the inner "Label" is never listed.
    return Node(
        aName, std::move(aRect),
        json::array({Image(ACCENT, true), Component("Button", {{"transition", "ColorTint"}}),
                     Component("ButtonThemer", {{"ThemeId", "BUTTON_PRIMARY"}}), Component("BigIconButtonBehavior")}),
        json::array({Node("Label", Stretch(), json::array({TextComponent("", 18, "MiddleCenter", WHITE, "Bold")}))}));
}

json SmallButton(const std::string& aName, json aRect, const std::string& aGlyph)
{
    return Node(
        aName, std::move(aRect),
        json::array({Image(ACCENT, true), Component("Button", {{"transition", "ColorTint"}}),
                     Component("ButtonThemer", {{"ThemeId", "BUTTON_PRIMARY"}}), Component("SmallIconButtonBehavior")}),
        json::array(
            {Node("Label", Stretch(), json::array({TextComponent(aGlyph, 18, "MiddleCenter", WHITE, "Bold")}))}));
}

json BackButton(const std::string& aName)
{
    // Anchored to the page's bottom left corner and not placed through At(), so it stays 24 from
    // both edges whatever the page's height.
    return SmallButton(aName, Rect({0, 0}, {0, 0}, {24, 24}, {56, 56}, {0, 0}), "<");
}

// The page's main button, bottom right.
json MainButton(const std::string& aName)
{
    return BigButton(aName, Rect({1, 0}, {1, 0}, {-24, 24}, {272, 56}, {1, 0}));
}

// aPath is the path of the page that will hold the box. The InputField finds its two texts by full
// path, so aPath must name the real parent, and aPlaceholder serves both as the child's name and
// as the end of its reference.
json EditBox(const std::string& aPath, const std::string& aName, const std::string& aPlaceholder, json aRect,
             const std::string& aContentType, int aLimit = 0)
{
    json properties = {{"textComponent", {{"ref", aPath + "/" + aName + "/Text"}, {"component", "Text"}}},
                       {"placeholder", {{"ref", aPath + "/" + aName + "/" + aPlaceholder}, {"component", "Text"}}},
                       {"lineType", "SingleLine"},
                       {"contentType", aContentType}};
    // 0 means no limit, and then the property isn't written. The date boxes pass 2 or 4.
    if (aLimit > 0) {
        properties["characterLimit"] = aLimit;
    }
    // Insets both texts by 14 at the left and right (28 / 2) and by 4 at the top and bottom.
    // Sharing one rectangle keeps typed text exactly where the placeholder was.
    const json inner = Rect({0, 0}, {1, 1}, {0, 0}, {-28, -8});
    return Node(
        aName, std::move(aRect), json::array({Image(FIELD, true), Component("InputField", properties)}),
        json::array({Node("Text", inner, json::array({TextComponent("", 20, "MiddleLeft", INK)})),
                     Node(aPlaceholder, inner, json::array({TextComponent("", 20, "MiddleLeft", HINT, "Italic")}))}));
}

// The Toggle refers to its mark by full path, so aPath must be the holding page's path, as for an
// edit box. The mark is inset by 6 on each side.
json CheckBox(const std::string& aPath, const std::string& aName, json aRect)
{
    return Node(
        aName, std::move(aRect),
        json::array({Image(FIELD, true),
                     Component("Toggle",
                               {{"isOn", false},
                                {"graphic", {{"ref", aPath + "/" + aName + "/Checkmark"}, {"component", "Image"}}}})}),
        json::array({Node("Checkmark", Rect({0, 0}, {1, 1}, {0, 0}, {-12, -12}), json::array({Image(ACCENT)}))}));
}

// A list row, inactive because it serves as a template and isn't an entry itself. Its Label is
// inset by 20 at each side. The width here is only a starting value: DropDown() replaces the size
// with its own.
json Row(const std::string& aName, const Rgba& aColor, const std::string& aAlignment, const std::string& aStyle)
{
    return Node(aName, Rect({0, 1}, {0, 1}, {0, 0}, {WIDTH / 2 - 8, 44}, {0, 1}),
                json::array({Image(WHITE, true), Component("Button", {{"transition", "ColorTint"}})}),
                json::array({Node("Label", Rect({0, 0}, {1, 1}, {0, 0}, {-40, 0}),
                                  json::array({TextComponent("", 20, aAlignment, aColor, aStyle)}))}),
                false);
}

// A drop-down list in the settings panel's style.
json DropDown(const std::string& aPath, const std::string& aName, json aRect, float aWidth)
{
    // Every reference below starts from this path, so it must match where the list ends up in the
    // page.
    const std::string path = aPath + "/" + aName;
    auto ref = [&path](const std::string& aChild, const char* aComponent = nullptr) {
        json value = {{"ref", path + "/" + aChild}};
        // Without a component the reference names the node itself, as the sections and row
        // templates need; with one it names that component on the node.
        if (aComponent) {
            value["component"] = aComponent;
        }
        return value;
    };
    const json behaviour =
        Component("DropDownListBehavior", {{"ExpandButton", ref("ExpandButton", "Button")},
                                           {"CollapseButton", ref("CollapseButton", "Button")},
                                           {"SelectedLabel", ref("SelectedLabel", "Text")},
                                           {"ScrollList", ref("MiddleSection/ScrollList", "ScrollRect")},
                                           {"MiddleSection", ref("MiddleSection")},
                                           {"BottomSection", ref("BottomSection")},
                                           {"ItemList", ref("MiddleSection/ScrollList/ItemList")},
                                           {"ItemTemplate", ref("ItemTemplate")},
                                           {"LastItemTemplate", ref("LastItemTemplate")},
                                           {"ShowLastItem", false},
                                           {"MaxItems", 4},
                                           {"Speed", 600}});
    // Both arrows share one place at the right edge, 44 wide and centred in height. Only the
    // expand arrow starts active, which matches a closed list.
    auto arrow = [](const std::string& aButton, const std::string& aGlyph, bool aActive) {
        return Node(
            aButton, Rect({1, 0.5f}, {1, 0.5f}, {0, 0}, {44, 44}, {1, 0.5f}),
            json::array({Image({0.9f, 0.9f, 0.9f, 1}, true), Component("Button", {{"transition", "ColorTint"}})}),
            json::array({Node("Label", Stretch(),
                              json::array({TextComponent(aGlyph, 18, "MiddleCenter", {0.35f, 0.35f, 0.35f, 1})}))}),
            aActive);
    };
    // The rows are anchored to the left with a fixed width and don't stretch, so aWidth has to
    // equal the width in aRect. Otherwise the rows would be narrower or wider than the box.
    json item = Row("ItemTemplate", INK, "MiddleLeft", "");
    item["rectTransform"]["sizeDelta"] = {aWidth, 44};
    json last = Row("LastItemTemplate", ACCENT, "MiddleCenter", "Bold");
    last["rectTransform"]["sizeDelta"] = {aWidth, 44};
    // SelectedLabel spans the box with offset -22 and size -64, which leaves 10 free at the left
    // and 54 at the right, enough for the 44 wide arrow. MiddleSection and BottomSection have
    // their top pivot on the box's lower edge, so they hang below it; the middle one and its
    // ItemList start with no height.
    return Node(
        aName, std::move(aRect),
        json::array({Component("CanvasGroup", {{"alpha", 1}}), Image(WHITE, true),
                     Component("SpriteThemer", {{"ThemeId", "DROPDOWN_TOP"}}), behaviour}),
        json::array(
            {Node("SelectedLabel", Rect({0, 0}, {1, 1}, {-22, 0}, {-64, 0}),
                  json::array({TextComponent("", 20, "MiddleLeft", {0.13f, 0.13f, 0.13f, 1})})),
             arrow("ExpandButton", "\u25bc", true), arrow("CollapseButton", "\u25b2", false),
             Node("MiddleSection", Rect({0, 0}, {1, 0}, {0, 0}, {0, 0}, {0.5f, 1}),
                  json::array(
                      {Image({0.95f, 0.95f, 0.95f, 1}), Component("SpriteThemer", {{"ThemeId", "DROPDOWN_MIDDLE"}})}),
                  json::array(
                      {Node("ScrollList", Stretch(),
                            json::array({Image(CLEAR, true), Component("RectMask2D"),
                                         Component("ScrollRect", {{"content", ref("MiddleSection/ScrollList/ItemList")},
                                                                  {"horizontal", false},
                                                                  {"vertical", true},
                                                                  {"movementType", "Clamped"}})}),
                            json::array({Node("ItemList", Rect({0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}))}))})),
             Node("BottomSection", Rect({0, 0}, {1, 0}, {0, 0}, {0, 12}, {0.5f, 1}),
                  json::array({Image(WHITE), Component("SpriteThemer", {{"ThemeId", "DROPDOWN_BOTTOM"}})})),
             item, last}));
}

// All pages stretch over the same area, so each starts inactive, transparent and without blocking
// raycasts. A page left otherwise would lie over the others.
json Page(const std::string& aName, json aChildren)
{
    return Node(aName, Stretch(),
                json::array({Component("CanvasGroup", {{"alpha", 0}, {"blocksRaycasts", false}}),
                             Component("FadeInOutAnimation", {{"_fadeInDuration", 0.3f}, {"_fadeOutDuration", 0.2f}})}),
                std::move(aChildren), false);
}

// Gives the path from the template's root to a page. The argument must be the same name that is
// passed to Page(), or the references inside the page's controls point at nothing.
std::string Within(const std::string& aPage)
{
    return std::string(SignInPages::LAYER_PATH) + "/" + aPage;
}

json Title(const std::string& aName)
{
    return Label(aName, At(64, 28, WIDTH - 64, 40), 28, WHITE, "Bold");
}

json OptionsPage()
{
    // From the first button on, each row starts 14 below the end of the one above: 110 + 52 + 14 =
    // 176, and after the 28 high label 242 + 28 + 14 = 284.
    return Page(
        "SignInOptionsLayer",
        json::array({Label("LoginRegisterTitle", At(0, 28, WIDTH, 40), 28, WHITE, "Bold"),
                     BigButton("FacebookLoginButton", At(0, 110, WIDTH, 52)),
                     BigButton("GooglePlusLoginButton", At(0, 176, WIDTH, 52)),
                     Label("OrLabel", At(0, 242, WIDTH, 28), 18, GREY, "", "MiddleCenter"),
                     BigButton("KorvaniLoginButton", At(0, 284, WIDTH, 52)),
                     BigButton("CreateAnAccountButton", At(0, 350, WIDTH, 52)), BackButton("SignInBackButton")}));
}

json LoginPage()
{
    const std::string path = Within("KorvaniLoginLayer");
    // Each error label starts 2 below its box and the next box 14 below the label: 110 + 52 + 2 =
    // 164, then 164 + 22 + 14 = 200.
    return Page(
        "KorvaniLoginLayer",
        json::array(
            {Title("KorvaniLoginTitle"),
             EditBox(path, "UserNameEditBox", "UserNamePlaceholderLabel", At(0, 110, WIDTH, 52), "EmailAddress"),
             ErrorLabel("UserNameErrorLabel", At(0, 164, WIDTH, 22)),
             EditBox(path, "PasswordEditBox", "PasswordPlaceholderLabel", At(0, 200, WIDTH, 52), "Password"),
             ErrorLabel("PasswordErrorLabel", At(0, 254, WIDTH, 22)),
             BigButton("ForgotPasswordButton", At(0, 300, 272, 44)), BackButton("KorvaniLoginBackButton"),
             MainButton("KorvaniLoginNowButton")}));
}

json AccountPage1()
{
    const std::string path = Within("NewAccountLayer_1");
    // The three boxes repeat every 90: 52 for the box, 2 of gap, 22 for the error and 14 of gap.
    // "Repeated" in one name and "Repeat" in its neighbours both become property keys in
    // References(), so the spellings matter.
    return Page("NewAccountLayer_1",
                json::array({Title("NewAccountTitle_1"), Label("NewAccountSubtitle_1", At(0, 76, WIDTH, 24), 16, GREY),
                             EditBox(path, "NewAccountUserNameEditBox", "NewAccountUserNamePlaceholderLabel",
                                     At(0, 116, WIDTH, 52), "EmailAddress"),
                             ErrorLabel("NewAccountUserNameErrorLabel", At(0, 170, WIDTH, 22)),
                             EditBox(path, "NewAccountPasswordEditBox", "NewAccountPasswordPlaceholderLabel",
                                     At(0, 206, WIDTH, 52), "Password"),
                             ErrorLabel("NewAccountPasswordErrorLabel", At(0, 260, WIDTH, 22)),
                             EditBox(path, "NewAccountRepeatedPasswordEditBox",
                                     "NewAccountRepeatPasswordPlaceholderLabel", At(0, 296, WIDTH, 52), "Password"),
                             ErrorLabel("NewAccountRepeatPasswordErrorLabel", At(0, 350, WIDTH, 22)),
                             BackButton("NewAccountBackButton_1"), MainButton("NewAccountNextButton")}));
}

json AccountPage2()
{
    const std::string path = Within("NewAccountLayer_2");
    // Two columns with a gap of 16: 592 / 2 - 8 = 288, so the second starts at 304 and ends at
    // 592.
    const float half = WIDTH / 2 - 8;
    // Three columns with two gaps of 16: 560 / 3 is about 186.7, and the last one starts at 2 *
    // third + 32 and ends at 592.
    const float third = (WIDTH - 32) / 3;
    // The lists come last so that an opened one lies above the fields below it.
    return Page(
        "NewAccountLayer_2",
        json::array(
            {Title("NewAccountTitle_2"), Label("NewAccountSubtitle_2", At(0, 76, WIDTH, 24), 16, GREY),
             EditBox(path, "FirstNameEditBox", "NewAccountFirstNamePlaceholderLabel", At(0, 166, half, 48), "Name"),
             EditBox(path, "LastNameEditBox", "NewAccountLastNamePlaceholderLabel", At(half + 16, 166, half, 48),
                     "Name"),
             ErrorLabel("NewAccountFirstNameErrorLabel", At(0, 216, half, 20)),
             ErrorLabel("NewAccountLastNameErrorLabel", At(half + 16, 216, half, 20)),
             Label("NewAccountBirthDateLabel", At(0, 242, WIDTH, 24), 16, GREY),
             EditBox(path, "DayEditBox", "NewAccountDayPlaceholderLabel", At(0, 270, third, 48), "IntegerNumber", 2),
             EditBox(path, "MonthEditBox", "NewAccountMonthPlaceholderLabel", At(third + 16, 270, third, 48),
                     "IntegerNumber", 2),
             EditBox(path, "YearEditBox", "NewAccountYearPlaceholderLabel", At(2 * third + 32, 270, third, 48),
                     "IntegerNumber", 4),
             ErrorLabel("NewAccountBirthDateErrorLabel", At(0, 320, WIDTH, 20)),
             CheckBox(path, "NewAccountTermsAndConditionsCheckbox", At(0, 350, 40, 40)),
             Label("NewAccountTermsAndConditionsLabel", At(52, 350, WIDTH - 116, 40), 16, WHITE),
             SmallButton("NewAccountTermsAndConditionsButton", At(WIDTH - 48, 350, 44, 40), "i"),
             ErrorLabel("NewAccountTermsAndConditionsErrorLabel", At(0, 394, WIDTH, 20)),
             BackButton("NewAccountBackButton_2"), MainButton("NewAccountSendButton"),
             DropDown(path, "TitleList", At(0, 108, half, 48), half),
             DropDown(path, "KorvaniAccountCountrieList", At(half + 16, 108, half, 48), half)}));
}

json AccountPage3()
{
    return Page("NewAccountLayer_3",
                json::array({Title("NewAccountTitle_3"),
                             Label("NewAccountResultMessageLabel", At(0, 110, WIDTH, 120), 20, WHITE, "", "UpperLeft"),
                             BackButton("NewAccountBackButton_3")}));
}

json AccountPage4()
{
    const std::string path = Within("NewAccountLayer_4");
    // As on the second account page, the list is the last child although it sits above the check
    // box, so its opened part is drawn over the controls below.
    return Page(
        "NewAccountLayer_4",
        json::array({Title("NewAccountTitle_4"), Label("NewAccountSubtitle_4", At(0, 76, WIDTH, 24), 16, GREY),
                     Label("SocialRegistrationEMailLabel", At(0, 116, WIDTH, 32), 20, WHITE, "Bold"),
                     Label("SocialRegistrationFirstNameLabel", At(0, 152, WIDTH / 2 - 8, 32), 20, WHITE),
                     Label("SocialRegistrationLastNameLabel", At(WIDTH / 2 + 8, 152, WIDTH / 2 - 8, 32), 20, WHITE),
                     CheckBox(path, "SocialRegistrationTermsAndConditionsCheckbox", At(0, 260, 40, 40)),
                     SmallButton("SocialRegistrationTermsAndConditionsButton", At(WIDTH - 48, 260, 44, 40), "i"),
                     ErrorLabel("SocialRegistrationTermsAndConditionsErrorLabel", At(0, 304, WIDTH, 20)),
                     BackButton("NewAccountBackButton_4"), MainButton("SocialRegistrationSendButton"),
                     DropDown(path, "SocialRegistrationCountriesList", At(0, 196, WIDTH, 48), WIDTH)}));
}

json ResetPage1()
{
    const std::string path = Within("ForgotPasswordLayer_1");
    return Page("ForgotPasswordLayer_1",
                json::array({Title("ForgotPasswordTitle_1"),
                             EditBox(path, "ForgotPasswordEmailEditBox", "ForgotPasswordEmailPlaceholderLabel",
                                     At(0, 110, WIDTH, 52), "EmailAddress"),
                             ErrorLabel("ForgotPasswordEmailErrorLabel", At(0, 164, WIDTH, 22)),
                             BackButton("ForgotPasswordBackButton_1"), MainButton("ForgotPasswordSendButton")}));
}

json ResetPage2()
{
    return Page("ForgotPasswordLayer_2", json::array({Title("ForgotPasswordTitle_2"),
                                                      Label("ForgotPasswordResultMessageLabel", At(0, 110, WIDTH, 120),
                                                            20, WHITE, "", "UpperLeft"),
                                                      BackButton("ForgotPasswordBackButton_2")}));
}

json DevicePage()
{
    // BirthDateLabel has no size and a clear colour, so it shows nothing; being in the tree still
    // gives it an entry in References().
    return Page(
        "DeviceAuthorizationLayer",
        json::array({Label("DeviceAuthorizationLabel", At(64, 28, WIDTH - 64, 40), 28, WHITE, "Bold"),
                     Label("DeviceAuthorizationDescription", At(0, 100, WIDTH, 96), 18, WHITE, "", "UpperLeft"),
                     Label("DeviceAuthorizationCodeLabel", At(0, 210, WIDTH, 28), 16, GREY),
                     Label("DeviceAuthorizationCodeField", At(0, 242, WIDTH, 56), 40, WHITE, "Bold"),
                     // Nothing draws a code into it: it stays clear.
                     Node("DeviceAuthorizationQRCode", At(0, 314, 160, 160), json::array({Image(CLEAR)})),
                     Label("BirthDateLabel", At(0, 0, 0, 0), 12, CLEAR), BackButton("DeviceAuthorizationBackButton")}));
}

// The element's component the behaviour's reference names, by the element's node.
const char* ComponentOf(const json& aNode)
{
    // The order is the priority, whatever order the node lists its components in. An edit box has
    // an Image and an InputField and must be reported as the InputField, so Image comes last. A
    // new kind of control belongs before the plain kinds it is built from.
    static const char* const kinds[] = {
        "InputField", "DropDownListBehavior", "Toggle", "BigIconButtonBehavior", "SmallIconButtonBehavior", "Text",
        "Image"};
    if (!aNode.contains("components")) {
        return nullptr;
    }
    for (const char* kind : kinds) {
        for (const json& component : aNode["components"]) {
            if (component.value("type", "") == kind) {
                return kind;
            }
        }
    }
    return nullptr;
}

// Walks a page depth first and adds one entry per named element to aOut. aPath is the full path of
// aNode itself. Entries are keyed by the bare name, so a name used on two pages would keep only
// the later reference. The page's own entry has no component, since the node as a whole is meant.
void CollectReferences(const json& aNode, const std::string& aPath, bool aPage, json& aOut)
{
    const std::string name = aNode.value("name", "");
    if (aPage) {
        aOut[name] = {{"ref", aPath}};
    } else if (const char* kind = ComponentOf(aNode)) {
        // The field names are the element names; inner parts (labels of buttons, list rows) are not fields.
        const bool field = name != "Label" && name != "Text" && name != "SelectedLabel" && name != "Checkmark";
        if (field) {
            aOut[name] = {{"ref", aPath}, {"component", kind}};
        }
        const std::string kindName = kind;
        // Buttons, lists and check boxes are complete fields, so their inner parts are skipped.
        // Edit boxes are not in this test because the walk must go on to their placeholder; their
        // "Text" child is dropped by the name filter instead.
        if (kindName == "DropDownListBehavior" || kindName.ends_with("ButtonBehavior") || kindName == "Toggle") {
            return;
        }
    }
    if (aNode.contains("children")) {
        for (const json& child : aNode["children"]) {
            // An edit box's placeholder is a field of its own.
            CollectReferences(child, aPath + "/" + child.value("name", ""), false, aOut);
        }
    }
}

// Looks at direct children only and returns the first match, or null. The pointer leads into
// aNode's own tree, so writing through it changes the template, and it holds only while that
// children array isn't altered.
json* FindChild(json& aNode, const std::string& aName)
{
    if (!aNode.contains("children")) {
        return nullptr;
    }
    for (json& child : aNode["children"]) {
        if (child.value("name", "") == aName) {
            return &child;
        }
    }
    return nullptr;
}

} // namespace

json SignInPages::Layer()
{
    // The whole layer is inactive and transparent at first, on top of each page being so.
    return Node("SignInLayer", Stretch(),
                json::array({Component("CanvasGroup", {{"alpha", 0}}), Component("FadeInOutAnimation")}),
                json::array({OptionsPage(), LoginPage(), AccountPage1(), AccountPage2(), AccountPage3(), AccountPage4(),
                             ResetPage1(), ResetPage2(), DevicePage()}),
                false);
}

json SignInPages::References()
{
    json references = json::object();
    // A fresh tree is built just to be read, so paths and component names always agree with what
    // Layer() returns.
    const json layer = Layer();
    for (const json& page : layer["children"]) {
        const std::string path = std::string(LAYER_PATH) + "/" + page.value("name", "");
        CollectReferences(page, path, true, references);
    }
    return references;
}

// Both the layer and the behaviour are looked up before anything is replaced, so a false return
// leaves the old layer and references in place. The names searched for here are the parts of
// LAYER_PATH and must change together with it.
bool SignInPages::Apply(json& aTemplate, std::string& aError)
{
    json* root = aTemplate.contains("root") ? &aTemplate["root"] : nullptr;
    json* area = root ? FindChild(*root, "LoginArea") : nullptr;
    json* layer = area ? FindChild(*area, "SignInLayer") : nullptr;
    if (!layer) {
        aError = "the template has no LoginArea/SignInLayer";
        return false;
    }
    json* behaviour = nullptr;
    // There is no early exit, so the last component of this type is the one used. If the root has
    // no components, the loop runs zero times and the check below reports it.
    for (json& component : (*root)["components"]) {
        if (component.value("type", "") == "MainMenuBehavior") {
            behaviour = &component;
        }
    }
    if (!behaviour) {
        aError = "the template has no MainMenuBehavior";
        return false;
    }
    *layer = Layer();
    const json references = References();
    // Entries of the same name are overwritten and new ones added. Other properties stay,
    // including references to elements that the pages no longer have.
    for (const auto& [name, reference] : references.items()) {
        (*behaviour)["properties"][name] = reference;
    }
    return true;
}

bool SignInPages::UpdateTemplateFile(const fs::path& aFile, std::string& aError)
{
    // Binary mode keeps the bytes as they are on disk, without any translation of line ends.
    std::ifstream in(aFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        aError = "cannot read " + aFile.string();
        return false;
    }
    // Checked as any document is, then read again keeping the keys' order, so
    // that the rest of the template stays as it is.
    if (Engine::ReadJsonLimited(text.str(), Engine::JsonKind::Document, aFile.string(), &aError).is_discarded()) {
        return false;
    }
    // The last argument turns exceptions off: a failed parse gives a discarded value, which the
    // next test must catch before Apply() uses the document.
    json document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !Apply(document, aError)) {
        return false;
    }
    // Reached only after Apply() has succeeded, so a template that doesn't fit is never written
    // back. The output is indented by 2 and ends with a newline.
    if (!Os::WriteFileAtomic(aFile, document.dump(2) + "\n")) {
        aError = "cannot write " + aFile.string();
        return false;
    }
    return true;
}

} // namespace DemoContent
