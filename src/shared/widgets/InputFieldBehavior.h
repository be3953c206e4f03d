#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <string>

namespace UI {
class Graphic;
class Image;
class InputField;
class Text;
} // namespace UI

// A text field that reports the end of editing with its id and text.
class InputFieldBehavior : public Engine::ComponentT<InputFieldBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<InputFieldBehavior> aTable);
    // (id, text)
    FreshOnCopy<Engine::Event<const std::string&, const std::string&>> OnEndEdit;
    std::string ID;
    // Set on the template; else the first field on the object or below it.
    Engine::Ref<UI::InputField> _InputField;

    // Keys "placeholder" and "text", both optional.
    void SetData(const WidgetData& aData);
    // Empty without a field.
    std::string GetText() const;
    // Red background for an error, white otherwise.
    void SwapColors(bool aError);

    UI::InputField* GetInputField() const { return _InputField.Get(); }
    UI::Image* GetInputSprite() const;
    UI::Graphic* GetPlaceholderText() const;
    UI::Text* GetInputText() const;

    void Awake() override;
};
