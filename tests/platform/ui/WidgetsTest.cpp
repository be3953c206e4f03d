/*
 * Drives toggles, input fields and sliders the way a user would, with clicks, keys and drags, and
 * checks both their state and the events they raise. The fixture's helpers build each widget from
 * plain objects under the root canvas, and listeners record values in order, so tests can compare
 * whole sequences or just the latest entry. Setters ending in WithoutNotify are expected to change
 * the state while leaving those records untouched.
 */
#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace UiTest {
namespace {

class WidgetsTest : public UiFixture {
protected:
    UI::Toggle* MakeToggle(const std::string& aName, float aX, UI::ToggleGroup* aGroup, bool aOn)
    {
        UI::RectTransform* rect = MakeRect(aName, Root(), {0, 0}, {0, 0}, {aX, 100}, {50, 50}, {0, 0});
        rect->GetGameObject()->AddComponent<UI::Image>();
        UI::RectTransform* mark = MakeRect("Checkmark", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto* check = mark->GetGameObject()->AddComponent<UI::Image>();
        // The mark covers the whole toggle, so it is kept out of hit testing and presses land on
        // the toggle's own image.
        check->SetRaycastTarget(false);
        auto* toggle = rect->GetGameObject()->AddComponent<UI::Toggle>();
        // The starting state is set silently and before the toggle joins its group, so building a
        // group raises no change events.
        toggle->SetIsOnWithoutNotify(aOn);
        toggle->SetGraphic(check);
        toggle->SetGroup(aGroup);
        return toggle;
    }

    // Builds a complete field and points label and placeholder at its parts, so after a second
    // call both members refer to the newer field. A limit of 0 means no limit, which the 20-line
    // test relies on.
    UI::InputField* MakeField(UI::InputField::ContentType aType, int aLimit = 0)
    {
        UI::RectTransform* rect = MakeRect("Field", Root(), {0, 0}, {0, 0}, {100, 300}, {300, 40}, {0, 0});
        rect->GetGameObject()->AddComponent<UI::Image>();
        UI::RectTransform* textRect = MakeRect("Text", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        label = textRect->GetGameObject()->AddComponent<UI::Text>();
        label->SetRaycastTarget(false);
        UI::RectTransform* placeholderRect = MakeRect("Placeholder", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        placeholder = placeholderRect->GetGameObject()->AddComponent<UI::Text>();
        placeholder->SetText("Enter name...");
        placeholder->SetRaycastTarget(false);
        auto* field = rect->GetGameObject()->AddComponent<UI::InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->SetContentType(aType);
        field->SetCharacterLimit(aLimit);
        field->GetOnValueChanged().AddListener([this](const std::string& aText) { changes.push_back(aText); });
        field->GetOnEndEdit().AddListener([this](const std::string& aText) { ends.push_back(aText); });
        return field;
    }

    UI::Text* label = nullptr;
    UI::Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(WidgetsTest, TogglesSwitchShowTheirMarkAndKeepOneOnInAGroup)
{
    auto* groupObject = MakeRect("Group", Root(), {0, 0}, {0, 0}, {0, 0}, {10, 10})->GetGameObject();
    auto* group = groupObject->AddComponent<UI::ToggleGroup>();
    UI::Toggle* a = MakeToggle("A", 100, group, true);
    UI::Toggle* b = MakeToggle("B", 200, group, false);
    std::vector<std::string> events;
    a->GetOnValueChanged().AddListener([&](bool aOn) { events.push_back(std::string("A=") + (aOn ? "on" : "off")); });
    b->GetOnValueChanged().AddListener([&](bool aOn) { events.push_back(std::string("B=") + (aOn ? "on" : "off")); });
    EXPECT_FLOAT_EQ(b->GetGraphic()->GetRendererAlpha(), 0.0f);

    ASSERT_TRUE(driver->Click("UI/B"));
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    // The group switches the old toggle off before the new one reports itself on, and listeners
    // see the events in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"A=off", "B=on"}));
    EXPECT_FLOAT_EQ(b->GetGraphic()->GetRendererAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(a->GetGraphic()->GetRendererAlpha(), 0.0f);

    // The last one on stays on unless the group allows none.
    ASSERT_TRUE(driver->Click("UI/B"));
    EXPECT_TRUE(b->IsOn());
    group->SetAllowSwitchOff(true);
    // The same click that changed nothing a moment ago now leaves the group with no toggle on.
    ASSERT_TRUE(driver->Click("UI/B"));
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    events.clear();
    a->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(a->IsOn());
}

TEST_F(WidgetsTest, InputFieldsTakeTypedTextUntilTheEditEnds)
{
    UI::InputField* field = MakeField(UI::InputField::ContentType::Standard, 8);
    EXPECT_TRUE(placeholder->IsEnabled());
    ASSERT_TRUE(driver->Type("UI/Field", "Hello"));
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->GetText(), "Hello");
    EXPECT_EQ(label->GetText(), "Hello");
    EXPECT_FALSE(placeholder->IsEnabled());
    driver->PressKey(UI::KeyCode::Backspace);
    // "Hell" has 4 characters, so 4 of the 7 typed ones fit: " w\xC3\xB6r". The result is 8
    // characters but 9 bytes.
    driver->TypeText(" w\xC3\xB6rld!");
    // Cut at the character limit (characters, not bytes).
    EXPECT_EQ(field->GetText(), "Hell w\xC3\xB6r");
    EXPECT_EQ(changes.back(), "Hell w\xC3\xB6r");
    EXPECT_TRUE(ends.empty());
    // In a single-line field Return ends the edit and reports the text instead of adding a line
    // break.
    driver->PressKey(UI::KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Hell w\xC3\xB6r"});
    // Typing after the end does nothing.
    driver->TypeText("x");
    EXPECT_EQ(field->GetText(), "Hell w\xC3\xB6r");

    // Focus goes when another object is pressed; the edit ends then too.
    ASSERT_TRUE(driver->Click("UI/Field"));
    EXPECT_TRUE(field->IsFocused());
    // Removing the "r" leaves 7 characters, which makes room for the ">" under the limit of 8.
    driver->PressKey(UI::KeyCode::Backspace);
    driver->PressKey(UI::KeyCode::Home);
    driver->TypeText(">");
    EXPECT_EQ(field->GetText(), ">Hell w\xC3\xB6");
    // The press needs something to hit, hence an image. It spans x 500 to 550 and y 100 to 150,
    // well away from the field.
    MakeRect("Elsewhere", Root(), {0, 0}, {0, 0}, {500, 100}, {50, 50}, {0, 0})
        ->GetGameObject()
        ->AddComponent<UI::Image>();
    ASSERT_TRUE(driver->Click("UI/Elsewhere"));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.back(), ">Hell w\xC3\xB6");
}

TEST_F(WidgetsTest, AMultiLineFieldScrollsToKeepTheCaretInView)
{
    // A 40-unit box shows one or two lines of a 20-line comment.
    UI::InputField* field = MakeField(UI::InputField::ContentType::Standard);
    field->SetLineType(UI::InputField::LineType::MultiLineNewline);
    ASSERT_TRUE(driver->Click("UI/Field"));
    std::string comment;
    for (int i = 0; i < 20; ++i) {
        // The last line gets no line break; with one the layout would count 21 lines.
        comment += "line " + std::to_string(i) + (i < 19 ? "\n" : "");
    }
    driver->TypeText(comment);
    ASSERT_EQ(field->GetText(), comment);
    UI::Canvas::ForceUpdateCanvases();

    // Whether the caret's line is among the lines shown.
    auto caretShows = [&] {
        const UI::TextLayout layout = label->GetLayout();
        const int caret = field->GetCaretPosition();
        int line = 0;
        while (line + 1 < static_cast<int>(layout.lineStarts.size()) && layout.lineStarts[line + 1] <= caret) {
            ++line;
        }
        return layout.lineCount > 0 && line >= layout.firstLine && line < layout.firstLine + layout.lineCount;
    };
    const UI::TextLayout atEnd = label->GetLayout();
    EXPECT_EQ(atEnd.totalLineCount, 20);
    EXPECT_GT(atEnd.firstLine, 15);
    EXPECT_TRUE(caretShows());

    // Home goes to the start of the whole text, not of the current line; the walk below counts on
    // starting from there.
    driver->PressKey(UI::KeyCode::Home);
    EXPECT_EQ(label->GetLayout().firstLine, 0);
    EXPECT_TRUE(caretShows());
    // Walking right through the text keeps the caret in view all the way.
    for (std::size_t i = 0; i < comment.size(); ++i) {
        // One press per character, 149 in all, takes the caret from the first position to the last
        // across every line break.
        driver->PressKey(UI::KeyCode::RightArrow);
        ASSERT_TRUE(caretShows()) << "caret " << field->GetCaretPosition();
    }
    // Deleting lines at the end keeps the view on the caret, not past the text.
    for (int i = 0; i < 40; ++i) {
        driver->PressKey(UI::KeyCode::Backspace);
    }
    EXPECT_TRUE(caretShows());
    EXPECT_LT(label->GetLayout().firstLine, label->GetLayout().totalLineCount);
    // Once the edit ends the field shows its start again.
    field->DeactivateInputField();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(label->GetLayout().firstLine, 0);
}

TEST_F(WidgetsTest, ContentTypesFilterAndPasswordsHideTheText)
{
    struct Case {
        UI::InputField::ContentType type;
        const char* typed;
        const char* expected;
        const char* shown;
    };
    // A minus counts only at the front, and a second decimal point or @ is dropped. Pin and
    // Password keep the real text in the field and show one star per character, so "s3cret!"
    // appears as seven stars.
    const Case cases[] = {
        {UI::InputField::ContentType::IntegerNumber, "-12a-3", "-123", "-123"},
        {UI::InputField::ContentType::DecimalNumber, "3.1.4x", "3.14", "3.14"},
        {UI::InputField::ContentType::Pin, "12ab34", "1234", "****"},
        {UI::InputField::ContentType::Password, "s3cret!", "s3cret!", "*******"},
        {UI::InputField::ContentType::EmailAddress, "a b@c@d.e", "ab@cd.e", "ab@cd.e"},
        {UI::InputField::ContentType::Alphanumeric, "ab-12_c", "ab12c", "ab12c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        UI::InputField* field = MakeField(c.type);
        ASSERT_TRUE(driver->Type("UI/Field", c.typed));
        EXPECT_EQ(field->GetText(), c.expected);
        EXPECT_EQ(label->GetText(), c.shown);
        // Every round builds its field under the same name, so the old one must be gone at once
        // for "UI/Field" to reach the new one.
        Engine::DestroyImmediate(field->GetGameObject());
    }
}

TEST_F(WidgetsTest, EscapeRestoresTheTextAndSingleLinesDropLineBreaks)
{
    UI::InputField* field = MakeField(UI::InputField::ContentType::Standard);
    field->SetText("before");
    // Typing continues after the existing text rather than replacing it.
    ASSERT_TRUE(driver->Type("UI/Field", " and after"));
    EXPECT_EQ(field->GetText(), "before and after");
    driver->PressKey(UI::KeyCode::Escape);
    EXPECT_EQ(field->GetText(), "before");
    // Cancelling also counts as an end of the edit, and listeners get the restored text, not the
    // abandoned one.
    EXPECT_EQ(ends.back(), "before");
    // Text set from code passes through the same line-break rule as typed text.
    field->SetText("two\nlines");
    EXPECT_EQ(field->GetText(), "twolines");
}

TEST_F(WidgetsTest, SlidersFollowPressesAndDrags)
{
    // With a zero pivot the slider spans x 100 to 300, so a press at x gives (x - 100) / 200 of
    // the range.
    UI::RectTransform* rect = MakeRect("Slider", Root(), {0, 0}, {0, 0}, {100, 100}, {200, 20}, {0, 0});
    rect->GetGameObject()->AddComponent<UI::Image>();
    UI::RectTransform* fillArea = MakeRect("FillArea", rect, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    UI::RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    fill->GetGameObject()->AddComponent<UI::Image>()->SetRaycastTarget(false);
    auto* slider = rect->GetGameObject()->AddComponent<UI::Slider>();
    slider->SetFillRect(fill);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->GetOnValueChanged().AddListener([&](float aValue) { values.push_back(aValue); });
    driver->ClickAt({150, 110});
    EXPECT_FLOAT_EQ(slider->GetValue(), 3.0f); // 50 of 200 pixels rounds to 2.5 -> 3 (round half away)
    // Corner 2 is the top right one. The fill follows the rounded value: 100 + 200 * 3 / 10 = 160,
    // where the unrounded 2.5 would give 150.
    EXPECT_NEAR(fill->GetWorldCorners()[2].x, 160.0f, 1e-3f);
    // The drag ends at 190 of 200 pixels, which is 9.5 and rounds to 10.
    driver->Drag({150, 110}, {290, 110}, 4, false);
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
    // The value is clamped to the minimum of 0, and as no event is raised the last recorded value
    // stays 10.
    slider->SetValueWithoutNotify(-5);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
}

} // namespace
} // namespace UiTest
