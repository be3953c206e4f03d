/*
 * Keeps the text of an editable UI field in two forms, code points for editing and UTF-8 for the
 * label and listeners. Setters, typed text and editing keys build a new string and pass it to
 * Assign, which limits it, fits the caret, refreshes the label and then raises the change event.
 * Typed characters first go through Accepts, which filters by content type. Typing and keys count
 * only while focused: ActivateInputField remembers the text for Escape, and DeactivateInputField
 * raises the end-edit event. FollowCaret runs after text, caret or focus changes to pick the first
 * line shown.
 */
#include "platform/ui/InputField.h"
#include "platform/engine/PropertyTable.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextGenerator.h"

#include "platform/text/Utf8.h"

#include <algorithm>

namespace UI {

namespace {

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
// Code points above 0x7F all count as letters, so callers that want ASCII only must add their own
// check, as Accepts does for Alphanumeric and EmailAddress.
bool IsLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c > 0x7F;
}

} // namespace

void InputField::Start()
{
    UpdateLabel();
}

void InputField::SetTextComponent(Text* aText)
{
    _textComponent = Engine::Ref<Text>(aText);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* aPlaceholder)
{
    _placeholder = Engine::Ref<Graphic>(aPlaceholder);
    UpdateLabel();
}

// A negative limit becomes 0, which means unlimited. Reassigning the current text cuts it at once,
// and listeners hear of it only if something was cut.
void InputField::SetCharacterLimit(int aLimit)
{
    _characterLimit = std::max(0, aLimit);
    Assign(_chars, true);
}

// Only the masking of the label is refreshed. Accepts runs on typed characters, so text already in
// the field stays as it is.
void InputField::SetContentType(ContentType aType)
{
    _contentType = aType;
    UpdateLabel();
}

// Line breaks go first so that they don't use up the limit: with a limit of 3, a single-line
// "a\nbcd" becomes "abcd" and then "abc". The limit counts code points, not UTF-8 bytes.
std::u32string InputField::Limit(std::u32string aText) const
{
    if (_lineType == LineType::SingleLine) {
        aText.erase(std::remove_if(aText.begin(), aText.end(), [](char32_t c) { return c == U'\n' || c == U'\r'; }),
                    aText.end());
    }
    if (_characterLimit > 0 && static_cast<int>(aText.size()) > _characterLimit) {
        aText.resize(static_cast<std::size_t>(_characterLimit));
    }
    return aText;
}

void InputField::SetText(const std::string& aText)
{
    Assign(TextGenerator::DecodeUtf8(aText), true);
}

void InputField::SetTextWithoutNotify(const std::string& aText)
{
    Assign(TextGenerator::DecodeUtf8(aText), false);
}

// The one place where _chars and _text change together. Callers that move the caret set _caret
// beforehand, because it is clamped and used for scrolling here.
void InputField::Assign(std::u32string aText, bool aNotify)
{
    aText = Limit(std::move(aText));
    const bool changed = aText != _chars;
    _chars = std::move(aText);
    // The leading :: is needed because inside this namespace plain Text names the UI class.
    _text = ::Text::Utf8::Encode(_chars);
    _caret = std::clamp(_caret, 0, static_cast<int>(_chars.size()));
    if (!_focused) {
        _caret = static_cast<int>(_chars.size());
    }
    UpdateLabel();
    // Raised last, so listeners find the text, caret and label already updated. Assigning an equal
    // text raises nothing.
    if (changed && aNotify) {
        _onValueChanged.Invoke(_text);
    }
}

void InputField::UpdateLabel()
{
    if (Text* label = _textComponent.Get()) {
        // The mask has one asterisk per code point, so a two-byte character still shows as one.
        const bool hidden = _contentType == ContentType::Password || _contentType == ContentType::Pin;
        label->SetText(hidden ? std::string(_chars.size(), '*') : _text);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        placeholder->SetEnabled(_chars.empty());
    }
    FollowCaret();
}

void InputField::FollowCaret()
{
    Text* label = _textComponent.Get();
    if (!label) {
        return;
    }
    // The lines of the whole text, laid out from the top.
    label->SetFirstLine(0);
    if (!_focused || _lineType == LineType::SingleLine) {
        _firstLine = 0;
        return;
    }
    const TextLayout layout = label->GetLayout();
    if (layout.lineCount >= layout.totalLineCount || layout.lineStarts.empty()) {
        return;
    }
    // The caret among the drawn characters (carriage returns are not drawn).
    const auto caretEnd = _chars.begin() + std::clamp(_caret, 0, static_cast<int>(_chars.size()));
    const int caret = static_cast<int>(std::count_if(_chars.begin(), caretEnd, [](char32_t c) { return c != U'\r'; }));
    const auto after = std::upper_bound(layout.lineStarts.begin(), layout.lineStarts.end(), caret);
    const int caretLine = std::max(0, static_cast<int>(after - layout.lineStarts.begin()) - 1);
    const int visible = std::max(1, layout.lineCount);
    _firstLine = std::clamp(_firstLine, caretLine - visible + 1, caretLine);
    _firstLine = std::clamp(_firstLine, 0, std::max(0, layout.totalLineCount - visible));
    label->SetFirstLine(_firstLine);
}

// aPosition is the index where aChar would be inserted into aText, and must lie between 0 and its
// size.
bool InputField::Accepts(const std::u32string& aText, int aPosition, char32_t aChar) const
{
    switch (_contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
        return aChar >= 0x20 || aChar == U'\n' || aChar == U'\t';
    case ContentType::IntegerNumber:
        if (aChar == U'-') {
            return aPosition == 0 && aText.find(U'-') == std::u32string::npos;
        }
        // A digit may not go in front of a leading minus: with "-5" and the caret at 0, typing 3
        // is refused.
        return IsDigit(aChar) && !(aPosition == 0 && !aText.empty() && aText[0] == U'-');
    case ContentType::DecimalNumber:
        if (aChar == U'-') {
            return aPosition == 0 && aText.find(U'-') == std::u32string::npos;
        }
        if (aChar == U'.' || aChar == U',') {
            // Point and comma share one slot, so "1.5" takes neither a second point nor a comma.
            return aText.find(U'.') == std::u32string::npos && aText.find(U',') == std::u32string::npos;
        }
        return IsDigit(aChar) && !(aPosition == 0 && !aText.empty() && aText[0] == U'-');
    case ContentType::Pin:
        return IsDigit(aChar);
    case ContentType::Alphanumeric:
        return IsDigit(aChar) || (aChar < 0x80 && IsLetter(aChar));
    case ContentType::Name:
        if (aChar == U' ') {
            return aPosition > 0 && aText[static_cast<std::size_t>(aPosition - 1)] != U' ';
        }
        return IsLetter(aChar) || aChar == U'\'' || aChar == U'-';
    case ContentType::EmailAddress: {
        if (aChar == U'@') {
            return aText.find(U'@') == std::u32string::npos;
        }
        static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~.";
        return IsDigit(aChar) || (aChar < 0x80 && IsLetter(aChar)) || allowed.find(aChar) != std::u32string::npos;
    }
    }
    return false;
}

void InputField::ActivateInputField()
{
    if (_focused || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Set before the object is selected, because OnSelect also calls this method and must then
    // return at the check above.
    _focused = true;
    _textBeforeEdit = _text;
    _caret = static_cast<int>(_chars.size());
    FollowCaret();
    if (EventSystem* system = EventSystem::GetCurrent();
        system && system->GetCurrentSelectedGameObject() != GetGameObject()) {
        system->SetSelectedGameObject(GetGameObject());
    }
}

void InputField::DeactivateInputField()
{
    if (!_focused) {
        return;
    }
    // Cleared before the event, so a listener that deactivates the field again doesn't raise a
    // second end-edit event.
    _focused = false;
    FollowCaret();
    _onEndEdit.Invoke(_text);
}

void InputField::OnDisable()
{
    // Ends a running edit first, so listeners still get the final text when the field is disabled.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& aData)
{
    if (aData.button == PointerEventData::InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSelect(BaseEventData& aData)
{
    Selectable::OnSelect(aData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& aData)
{
    DeactivateInputField();
    Selectable::OnDeselect(aData);
}

// Edits a local copy and assigns it once, so a batch of characters raises at most one change
// event. With "ab" and the caret at 1, typing "xy" gives "axyb" and caret 3.
void InputField::OnTextInput(const std::string& aText)
{
    if (!_focused || _readOnly) {
        return;
    }
    std::u32string chars = _chars;
    int caret = _caret;
    for (char32_t c : TextGenerator::DecodeUtf8(aText)) {
        // Tested before the limit, so a full field can still be submitted. What was typed before
        // the newline is kept, and the rest of the batch is dropped.
        if (c == U'\n' && _lineType != LineType::MultiLineNewline) {
            _caret = caret;
            Assign(chars, true);
            OnKeyDown(KeyCode::Return);
            return;
        }
        if (_characterLimit > 0 && static_cast<int>(chars.size()) >= _characterLimit) {
            break;
        }
        if (!Accepts(chars, caret, c)) {
            continue;
        }
        chars.insert(chars.begin() + caret, c);
        ++caret;
    }
    _caret = caret;
    Assign(chars, true);
}

void InputField::OnKeyDown(KeyCode aKey)
{
    if (!_focused) {
        return;
    }
    std::u32string chars = _chars;
    switch (aKey) {
    case KeyCode::Backspace:
        if (!_readOnly && _caret > 0) {
            chars.erase(static_cast<std::size_t>(_caret - 1), 1);
            --_caret;
            Assign(chars, true);
        }
        break;
    case KeyCode::Delete:
        if (!_readOnly && _caret < static_cast<int>(chars.size())) {
            chars.erase(static_cast<std::size_t>(_caret), 1);
            Assign(chars, true);
        }
        break;
    case KeyCode::LeftArrow:
        // Moving the caret needs no read-only check, since the text stays the same.
        _caret = std::max(0, _caret - 1);
        break;
    case KeyCode::RightArrow:
        _caret = std::min(static_cast<int>(chars.size()), _caret + 1);
        break;
    case KeyCode::Home:
        _caret = 0;
        break;
    case KeyCode::End:
        _caret = static_cast<int>(chars.size());
        break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
        if (_lineType == LineType::MultiLineNewline) {
            // Goes through OnTextInput so that read-only, limit and content type apply to the
            // newline too. The two methods don't call each other endlessly, because OnTextInput
            // passes Return back only for the other line types.
            OnTextInput("\n");
        } else {
            DeactivateInputField();
        }
        break;
    case KeyCode::Escape:
        // Restored while still focused, so the change event comes before the end-edit event, which
        // then carries the old text.
        Assign(TextGenerator::DecodeUtf8(_textBeforeEdit), true);
        DeactivateInputField();
        break;
    case KeyCode::Tab:
    case KeyCode::None:
        break;
    }
    // The arrow, Home and End keys don't pass through Assign, so the scroll position is updated
    // here.
    FollowCaret();
}

namespace {

constexpr std::pair<const char*, InputField::ContentType> kContentTypeNames[] = {
    {"Standard", InputField::ContentType::Standard},
    {"Autocorrected", InputField::ContentType::Autocorrected},
    {"IntegerNumber", InputField::ContentType::IntegerNumber},
    {"DecimalNumber", InputField::ContentType::DecimalNumber},
    {"Alphanumeric", InputField::ContentType::Alphanumeric},
    {"Name", InputField::ContentType::Name},
    {"EmailAddress", InputField::ContentType::EmailAddress},
    {"Password", InputField::ContentType::Password},
    {"Pin", InputField::ContentType::Pin}};
constexpr std::pair<const char*, InputField::LineType> kLineTypeNames[] = {
    {"SingleLine", InputField::LineType::SingleLine},
    {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
    {"MultiLineNewline", InputField::LineType::MultiLineNewline}};

} // namespace

void InputField::DescribeProperties(Engine::PropertyTable<InputField> aTable)
{
    Selectable::DescribeProperties(aTable);
    // The text is set without raising the change event. It still passes through Limit, which reads
    // the character limit and line type listed above it.
    aTable.Reference("textComponent", &InputField::_textComponent, &InputField::SetTextComponent)
        .Reference("placeholder", &InputField::_placeholder, &InputField::SetPlaceholder)
        .Field("characterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit)
        .Enum("contentType", &InputField::GetContentType, &InputField::SetContentType, kContentTypeNames)
        .Enum("lineType", &InputField::GetLineType, &InputField::SetLineType, kLineTypeNames)
        .Field("readOnly", &InputField::IsReadOnly, &InputField::SetReadOnly)
        .Field("text", &InputField::GetText, &InputField::SetTextWithoutNotify);
}

} // namespace UI
