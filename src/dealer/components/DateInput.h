#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/CopyMembers.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace UI {
class Button;
class InputField;
} // namespace UI

// The test-ride date of the dealer forms: day, month and year inputs, each
// under a button that hands it the focus. At the end of editing a field
// turns white when its number is plausible and red when not; nothing else
// is checked, so an implausible or empty date never blocks sending.
class DateInput : public Engine::ComponentT<DateInput> {
public:
    static void DescribeProperties(Engine::PropertyTable<DateInput> aTable);

    enum class Field { Day, Month, Year };

    Engine::Ref<UI::InputField> DayValue;
    Engine::Ref<UI::InputField> MonthValue;
    Engine::Ref<UI::InputField> YearValue;
    Engine::Ref<UI::Button> DayButton;
    Engine::Ref<UI::Button> MonthButton;
    Engine::Ref<UI::Button> YearButton;
    std::function<void()> OnDateEdited;

    static const Render::Color PLAUSIBLE_COLOR;
    static const Render::Color IMPLAUSIBLE_COLOR;

    DateInput() = default;
    // Copied by its property table (Instantiate).
    DateInput(const DateInput&) = delete;

    // None when aText is no decimal integer (blanks around it and a sign
    // allowed); else whether it lies in the field's range: day 1-31 whatever
    // the month, month 1-12, year aCurrentYear or the next.
    static std::optional<bool> IsPlausible(Field aField, std::string_view aText, int aCurrentYear);

    void SetPlaceholders(const std::string& aDay, const std::string& aMonth, const std::string& aYear);
    // Empty fields in the value colour.
    void Reset();
    // Day/month/year as typed.
    std::string GetDisplayedDate() const;

    const Render::Color& GetValueColor() const { return _valueColor; }

    void Start() override;

    // The buttons' and the inputs' handlers (public for templates and tests).
    void OnFieldButtonClicked(Field aField);
    void OnFieldEndEdit(Field aField);

private:
    UI::InputField* Input(Field aField) const;
    UI::Button* ButtonOf(Field aField) const;

    Render::Color _valueColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::string _dayValuePlaceholder;
    std::string _monthValuePlaceholder;
    std::string _yearValuePlaceholder;

protected:
    // A copy keeps the colour of its values, besides its properties.
    void CopyState(const Engine::Component& aOriginal) override
    {
        ComponentT::CopyState(aOriginal);
        Engine::CopyMembers(aOriginal, *this, &DateInput::_valueColor);
    }
};
