/*
 * Wraps a UI input field: Awake finds the field and forwards its end-of-edit event as OnEndEdit
 * with this component's ID, and the other methods read or change the field through _InputField.
 * They resolve that reference on each call and cope with a missing field, so a caller need not
 * check for one first.
 */
#include "src/shared/widgets/InputFieldBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void InputFieldBehavior::Awake()
{
    if (!_InputField) {
        _InputField = Engine::Ref<UI::InputField>(GetComponentInChildren<UI::InputField>(true));
    }
    if (UI::InputField* field = _InputField.Get()) {
        // Cleared first so that a repeated Awake does not report each edit twice; listeners added
        // to the field earlier by others go too.
        field->GetOnEndEdit().RemoveAllListeners();
        // The listener holds a Ref and not a bare this, so an edit that ends after this component
        // is gone reports nothing.
        Engine::Ref<InputFieldBehavior> self(this);
        field->GetOnEndEdit().AddListener([self](const std::string&) {
            if (InputFieldBehavior* owner = self.Get()) {
                owner->OnEndEdit.Invoke(owner->ID, owner->GetText());
            }
        });
    }
}

void InputFieldBehavior::SetData(const WidgetData& aData)
{
    UI::InputField* field = _InputField.Get();
    if (const auto it = aData.find("placeholder"); it != aData.end()) {
        // The placeholder is a general Graphic; one that is not a Text keeps its look and the
        // value is ignored.
        if (auto* placeholder = dynamic_cast<UI::Text*>(GetPlaceholderText())) {
            placeholder->SetText(it->second);
        }
    }
    if (const auto it = aData.find("text"); it != aData.end() && field) {
        field->SetText(it->second);
    }
}

std::string InputFieldBehavior::GetText() const
{
    UI::InputField* field = _InputField.Get();
    return field ? field->GetText() : std::string();
}

void InputFieldBehavior::SwapColors(bool aError)
{
    if (UI::Image* background = GetInputSprite()) {
        background->SetColor(aError ? Render::Color(1.0f, 0.0f, 0.0f, 1.0f) : Render::Color(1.0f));
    }
}

UI::Image* InputFieldBehavior::GetInputSprite() const
{
    UI::InputField* field = _InputField.Get();
    return field ? dynamic_cast<UI::Image*>(field->GetTargetGraphic()) : nullptr;
}

UI::Graphic* InputFieldBehavior::GetPlaceholderText() const
{
    UI::InputField* field = _InputField.Get();
    return field ? field->GetPlaceholder() : nullptr;
}

UI::Text* InputFieldBehavior::GetInputText() const
{
    UI::InputField* field = _InputField.Get();
    return field ? field->GetTextComponent() : nullptr;
}

void InputFieldBehavior::DescribeProperties(Engine::PropertyTable<InputFieldBehavior> aTable)
{
    aTable.Field("ID", &InputFieldBehavior::ID).Reference("_InputField", &InputFieldBehavior::_InputField);
}
