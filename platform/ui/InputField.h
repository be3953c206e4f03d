#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace UI {

class Text;

// An editable single- or multi-line text. Clicking or selecting it focuses
// it; typed text and editing keys reach it through the event system while it
// is focused; losing focus, Return on a single line or Escape end the edit
// (Escape restores the text from before). Password and pin fields show
// asterisks. The placeholder shows while the text is empty. A multi-line
// field longer than its box scrolls by lines to keep the caret's line in
// view while it is focused, and shows its start otherwise.
class InputField : public Engine::ComponentT<InputField, Selectable>,
                   public IPointerClickHandler,
                   public ITextInputHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<InputField> aTable);
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    // Copied by its property table (Instantiate).
    InputField(const InputField&) = delete;

    const std::string& GetText() const { return _text; }
    // Cut to the character limit (and to one line for single-line fields).
    void SetText(const std::string& aText);
    void SetTextWithoutNotify(const std::string& aText);

    Text* GetTextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* aText);
    Graphic* GetPlaceholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* aPlaceholder);
    int GetCharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int aLimit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType aType);
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType aType) { _lineType = aType; }
    bool IsReadOnly() const { return _readOnly; }
    void SetReadOnly(bool aReadOnly) { _readOnly = aReadOnly; }

    Engine::Event<const std::string&>& GetOnValueChanged() { return _onValueChanged; }
    Engine::Event<const std::string&>& GetOnEndEdit() { return _onEndEdit; }

    bool IsFocused() const { return _focused; }
    int GetCaretPosition() const { return _caret; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& aData) override;
    void OnSelect(BaseEventData& aData) override;
    void OnDeselect(BaseEventData& aData) override;
    void OnTextInput(const std::string& aText) override;
    void OnKeyDown(KeyCode aKey) override;

private:
    void Assign(std::u32string aText, bool aNotify);
    bool Accepts(const std::u32string& aText, int aPosition, char32_t aChar) const;
    void UpdateLabel();
    // Multi-line fields scroll their text so that the caret's line shows.
    void FollowCaret();
    std::u32string Limit(std::u32string aText) const;

    std::string _text;
    std::u32string _chars;
    Engine::Ref<Text> _textComponent;
    Engine::Ref<Graphic> _placeholder;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    bool _readOnly = false;
    bool _focused = false;
    int _caret = 0;
    int _firstLine = 0;
    std::string _textBeforeEdit;
    Engine::Event<const std::string&> _onValueChanged;
    Engine::Event<const std::string&> _onEndEdit;
};

} // namespace UI
