/*
 * Runs a date entry made of three separate text fields, each with a button laid out beside it in
 * the same scheme. Clicking a button selects its field and disables the button; the end of the
 * edit colours the text by plausibility, enables the button again and calls OnDateEdited. The
 * colour is only a hint to the user: GetDisplayedDate joins the raw texts without consulting it.
 * Input and ButtonOf map a Field to its widgets, so the handlers serve all three fields with the
 * same code.
 */
#include "src/dealer/components/DateInput.h"

#include "src/utilities/formatting/DateTime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/text/Trim.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <cctype>
#include <charconv>
#include <cstdint>

const Render::Color DateInput::PLAUSIBLE_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
const Render::Color DateInput::IMPLAUSIBLE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

void DateInput::DescribeProperties(Engine::PropertyTable<DateInput> aTable)
{
    aTable.Reference("DayValue", &DateInput::DayValue)
        .Reference("MonthValue", &DateInput::MonthValue)
        .Reference("YearValue", &DateInput::YearValue)
        .Reference("DayButton", &DateInput::DayButton)
        .Reference("MonthButton", &DateInput::MonthButton)
        .Reference("YearButton", &DateInput::YearButton);
}

// Has three outcomes: no value when the text is not a number, otherwise whether the number fits
// the field. Each field is judged alone, so day 31 passes whatever the month is.
std::optional<bool> DateInput::IsPlausible(Field aField, std::string_view aText, int aCurrentYear)
{
    aText = Text::TrimView(aText);
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts a minus but not a plus. " +7 " is
    // read as 7, and "-7" as -7, which fails every day and month range.
    if (!aText.empty() && (aText.front() == '+' || aText.front() == '-')) {
        negative = aText.front() == '-';
        aText.remove_prefix(1);
    }
    // Requiring a digit here stops from_chars from accepting a second minus, as in "--7". The cast
    // matters because isdigit is undefined for negative char values.
    if (aText.empty() || !std::isdigit(static_cast<unsigned char>(aText.front())))
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
    // Too big for the field's number, or more than digits: not a number.
    if (error != std::errc() || end != aText.data() + aText.size())
        return std::nullopt;
    // Cannot overflow, since the parsed value is never negative at this point.
    if (negative)
        value = -value;
    switch (aField) {
    case Field::Day:
        return value >= 1 && value <= 31;
    case Field::Month:
        return value >= 1 && value <= 12;
    case Field::Year:
        // With a current year of 2031, 2031 and 2032 pass while 2030, 2033 and the short form 31
        // fail.
        return value == aCurrentYear || value == aCurrentYear + 1;
    }
    return false;
}

// Returns null when the field's reference is not set, so callers have to check.
UI::InputField* DateInput::Input(Field aField) const
{
    switch (aField) {
    case Field::Day:
        return DayValue.Get();
    case Field::Month:
        return MonthValue.Get();
    case Field::Year:
        return YearValue.Get();
    }
    return nullptr;
}

UI::Button* DateInput::ButtonOf(Field aField) const
{
    switch (aField) {
    case Field::Day:
        return DayButton.Get();
    case Field::Month:
        return MonthButton.Get();
    case Field::Year:
        return YearButton.Get();
    }
    return nullptr;
}

namespace {

// Accepts a null input and an input without a text component; both do nothing.
void SetTextColor(UI::InputField* aInput, const Render::Color& aColor)
{
    if (UI::Text* text = aInput ? aInput->GetTextComponent() : nullptr)
        text->SetColor(aColor);
}

void ShowPlaceholder(UI::InputField* aInput, bool aShow)
{
    if (UI::Graphic* placeholder = aInput ? aInput->GetPlaceholder() : nullptr)
        placeholder->GetGameObject()->SetActive(aShow);
}

} // namespace

void DateInput::Start()
{
    // The day field's normal colour stands for all three fields. It is what Reset and a button
    // click restore, and it is separate from PLAUSIBLE_COLOR.
    if (UI::InputField* day = DayValue.Get())
        _valueColor = day->GetColors().normalColor;
    for (Field field : {Field::Day, Field::Month, Field::Year}) {
        // The field is captured by value, so each listener keeps its own one after the loop has
        // moved on.
        if (UI::InputField* input = Input(field))
            input->GetOnEndEdit().AddListener([this, field](const std::string&) { OnFieldEndEdit(field); });
        if (UI::Button* button = ButtonOf(field))
            button->GetOnClick().AddListener([this, field] { OnFieldButtonClicked(field); });
    }
}

void DateInput::SetPlaceholders(const std::string& aDay, const std::string& aMonth, const std::string& aYear)
{
    _dayValuePlaceholder = aDay;
    _monthValuePlaceholder = aMonth;
    _yearValuePlaceholder = aYear;
    const std::pair<Field, const std::string*> texts[] = {{Field::Day, &_dayValuePlaceholder},
                                                          {Field::Month, &_monthValuePlaceholder},
                                                          {Field::Year, &_yearValuePlaceholder}};
    for (const auto& [field, text] : texts) {
        UI::InputField* input = Input(field);
        // The cast yields null for a missing input, a missing placeholder or one that is not a
        // Text, and the field is then skipped.
        if (auto* placeholder = dynamic_cast<UI::Text*>(input ? input->GetPlaceholder() : nullptr))
            placeholder->SetText(*text);
    }
}

// Restores the colour along with clearing the text, otherwise a field marked red would stay red
// for the next entry.
void DateInput::Reset()
{
    for (Field field : {Field::Day, Field::Month, Field::Year}) {
        UI::InputField* input = Input(field);
        if (!input)
            continue;
        SetTextColor(input, _valueColor);
        input->SetText("");
    }
}

// Always contains both slashes: three empty fields give "//", so the result cannot be tested for
// emptiness to find a missing date.
std::string DateInput::GetDisplayedDate() const
{
    auto text = [this](Field aField) {
        const UI::InputField* input = Input(aField);
        return input ? input->GetText() : std::string();
    };
    return text(Field::Day) + "/" + text(Field::Month) + "/" + text(Field::Year);
}

void DateInput::OnFieldButtonClicked(Field aField)
{
    UI::InputField* input = Input(aField);
    if (!input)
        return;
    // The placeholder is hidden only for an empty field; OnFieldEndEdit shows it again.
    if (input->GetText().empty())
        ShowPlaceholder(input, false);
    input->Select();
    // Drops the verdict of the previous edit while the user types a new value.
    SetTextColor(input, _valueColor);
    if (UI::Button* button = ButtonOf(aField))
        button->SetInteractable(false);
}

void DateInput::OnFieldEndEdit(Field aField)
{
    UI::InputField* input = Input(aField);
    if (input) {
        const int year = DateTime::Now().GetYear();
        // Text that is not a number, including an empty field, gets no verdict and keeps its
        // present colour. After a button click that is the neutral one.
        if (const std::optional<bool> plausible = IsPlausible(aField, input->GetText(), year))
            SetTextColor(input, *plausible ? PLAUSIBLE_COLOR : IMPLAUSIBLE_COLOR);
    }
    if (UI::Button* button = ButtonOf(aField))
        button->SetInteractable(true);
    ShowPlaceholder(input, true);
    // Called after every edit, whether the value was plausible, implausible or not a number.
    if (OnDateEdited)
        OnDateEdited();
}
