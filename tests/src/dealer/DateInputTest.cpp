/*
 * Checks DateInput on two levels: the range check of a field's text against a given year, and the
 * component made from its prefab, where leaving a field colours its text and reports an edit. The
 * fixture takes a field through focus, text and end of edit, and counts the reports in edits. The
 * colours follow from the check: plausible, implausible, or unchanged where the text is no number.
 */
#include "src/dealer/components/DateInput.h"
#include "src/utilities/formatting/DateTime.h"
#include "tests/src/shared/SharedFixture.h"

#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

namespace {

using Field = DateInput::Field;

TEST(DateInputCheckTest, EachFieldsRangeAndWhatIsNoNumber)
{
    // Passing the year in keeps the year rows independent of the clock: for 2026, the years 2026
    // and 2027 pass while 2025 and 2028 fail.
    const int year = 2026;
    struct Case {
        Field FieldOf;
        const char* Text;
        // An empty optional means the text is no number, which is different from false, a number
        // out of range.
        std::optional<bool> Plausible;
    };
    // Blanks around a number and a leading plus are accepted, but a trailing letter is not.
    // 99999999999 does not fit a 32-bit int and counts as no number, not as a day that is too
    // large.
    const std::vector<Case> cases = {
        {Field::Day, "0", false},
        {Field::Day, "1", true},
        {Field::Day, "31", true},
        {Field::Day, "32", false},
        {Field::Day, "-3", false},
        {Field::Day, " 7 ", true},
        {Field::Day, "+5", true},
        {Field::Day, "abc", std::nullopt},
        {Field::Day, "", std::nullopt},
        {Field::Day, " ", std::nullopt},
        {Field::Day, "5a", std::nullopt},
        {Field::Day, "+", std::nullopt},
        {Field::Day, "99999999999", std::nullopt},
        {Field::Month, "12", true},
        {Field::Month, "13", false},
        {Field::Month, "0", false},
        {Field::Year, "2026", true},
        {Field::Year, "2027", true},
        {Field::Year, "2025", false},
        {Field::Year, "2028", false},
        {Field::Year, "25", false},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(DateInput::IsPlausible(entry.FieldOf, entry.Text, year), entry.Plausible)
            << static_cast<int>(entry.FieldOf) << " \"" << entry.Text << "\"";
    }
}

// The template's date input on a canvas.
class DateInputTest : public SharedTest::SharedFixture {
protected:
    void SetUp() override
    {
        SharedFixture::SetUp();
        Engine::GameObject* ui = MakeUiRoot();
        auto* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/DateInput");
        ASSERT_NE(original, nullptr);
        input = Engine::Instantiate(original, ui->GetTransform())->GetComponent<DateInput>();
        ASSERT_NE(input, nullptr);
        input->OnDateEdited = [this] { ++edits; };
        Step();
    }

    UI::InputField* Of(Field aField) const
    {
        return aField == Field::Day     ? input->DayValue.Get()
               : aField == Field::Month ? input->MonthValue.Get()
                                        : input->YearValue.Get();
    }

    Render::Color ColorOf(Field aField) const { return Of(aField)->GetTextComponent()->GetColor(); }

    // Focus, type and leave the field, as a user does: the field ends its
    // edit when it loses the focus.
    void Enter(Field aField, const std::string& aText)
    {
        input->OnFieldButtonClicked(aField);
        Of(aField)->SetText(aText);
        // With an event system, clearing the selection makes the field end its own edit, so
        // calling the handler as well would end the same edit twice. Without one nothing takes the
        // focus away, and the handler is called directly.
        if (UI::EventSystem* events = UI::EventSystem::GetCurrent())
            events->SetSelectedGameObject(nullptr);
        else
            input->OnFieldEndEdit(aField);
    }

    DateInput* input = nullptr;
    int edits = 0;
};

TEST_F(DateInputTest, EditsColourTheirFieldAndTheDateIsWhatWasTyped)
{
    const Render::Color value = input->GetValueColor();
    EXPECT_EQ(value, Of(Field::Day)->GetColors().normalColor);
    // The component is not given a year here, so the typed one comes from the clock; a fixed year
    // would drop out of the accepted range once it has passed.
    const std::string thisYear = std::to_string(DateTime::Now().GetYear());

    Enter(Field::Day, "32");
    EXPECT_EQ(ColorOf(Field::Day), DateInput::IMPLAUSIBLE_COLOR);
    Enter(Field::Day, "31");
    EXPECT_EQ(ColorOf(Field::Day), DateInput::PLAUSIBLE_COLOR);
    Enter(Field::Month, "13");
    EXPECT_EQ(ColorOf(Field::Month), DateInput::IMPLAUSIBLE_COLOR);
    // Nothing to check: the colour of the focus stays.
    Enter(Field::Year, "");
    EXPECT_EQ(ColorOf(Field::Year), value);
    // The empty year counts too: an edit is reported when a field is left, whatever the check
    // said.
    EXPECT_EQ(edits, 4);
    // The date is put together from the raw texts, so the implausible month 13 stays in it and the
    // empty year leaves a trailing slash.
    EXPECT_EQ(input->GetDisplayedDate(), "31/13/");

    Enter(Field::Year, thisYear);
    EXPECT_EQ(ColorOf(Field::Year), DateInput::PLAUSIBLE_COLOR);
    EXPECT_EQ(input->GetDisplayedDate(), "31/13/" + thisYear);

    // Reset empties the three texts but the separators remain, and the colours of earlier checks
    // must go as well.
    input->Reset();
    EXPECT_EQ(input->GetDisplayedDate(), "//");
    for (Field field : {Field::Day, Field::Month, Field::Year})
        EXPECT_EQ(ColorOf(field), value) << static_cast<int>(field);
}

TEST_F(DateInputTest, TheButtonHandsOverTheFocusUntilTheEditEnds)
{
    input->SetPlaceholders("DD", "MM", "YYYY");
    // The cast is unchecked and relies on the prefab's placeholders being UI::Text.
    auto* placeholder = static_cast<UI::Text*>(Of(Field::Month)->GetPlaceholder());
    EXPECT_EQ(placeholder->GetText(), "MM");
    EXPECT_EQ(static_cast<UI::Text*>(Of(Field::Year)->GetPlaceholder())->GetText(), "YYYY");

    input->OnFieldButtonClicked(Field::Month);
    EXPECT_FALSE(input->MonthButton->IsInteractable());
    EXPECT_FALSE(placeholder->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(input->DayButton->IsInteractable());
    // Ending the edit gives the button and the placeholder back although nothing was typed, and it
    // still counts as one edit.
    input->OnFieldEndEdit(Field::Month);
    EXPECT_TRUE(input->MonthButton->IsInteractable());
    EXPECT_TRUE(placeholder->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(edits, 1);
}

} // namespace
