#include "platform/ui/Text.h"

#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI {

namespace {

bool IsMarkupTag(const std::string& aTag)
{
    static const char* names[] = {"b", "/b", "i", "/i", "color", "/color", "size", "/size", "material", "/material"};
    std::string name = aTag.substr(0, aTag.find('='));
    for (const char* known : names) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

} // namespace

Text::Text() : _font(Font::GetDefault()) {}

void Text::SetText(const std::string& aText)
{
    if (_text != aText) {
        _text = aText;
        SetVerticesDirty();
    }
}

void Text::SetFont(std::shared_ptr<Font> aFont)
{
    _font = aFont ? std::move(aFont) : Font::GetDefault();
    SetVerticesDirty();
}

void Text::SetFontName(const std::string& aName)
{
    SetFont(Font::Load(aName));
}

void Text::SetFontSize(int aSize)
{
    _fontSize = std::clamp(aSize, 0, 300);
    SetVerticesDirty();
}

void Text::SetFontStyle(FontStyle aStyle)
{
    _fontStyle = aStyle;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float aSpacing)
{
    _lineSpacing = aSpacing;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor aAlignment)
{
    _alignment = aAlignment;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode aMode)
{
    _horizontalOverflow = aMode;
    SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode aMode)
{
    _verticalOverflow = aMode;
    SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool aBestFit)
{
    _bestFit = aBestFit;
    SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int aSize)
{
    _bestFitMin = std::clamp(aSize, 0, 300);
    SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int aSize)
{
    _bestFitMax = std::clamp(aSize, 1, 300);
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool aRichText)
{
    _richText = aRichText;
    SetVerticesDirty();
}

std::string Text::GetDisplayedText() const
{
    if (!_richText || _text.find('<') == std::string::npos) {
        return _text;
    }
    std::string shown;
    std::size_t i = 0;
    while (i < _text.size()) {
        if (_text[i] == '<') {
            const std::size_t close = _text.find('>', i);
            if (close != std::string::npos && IsMarkupTag(_text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        shown.push_back(_text[i]);
        ++i;
    }
    return shown;
}

float Text::GetPixelsPerUnit() const
{
    if (const Canvas* canvas = GetCanvas()) {
        return canvas->GetRootCanvas()->GetScaleFactor();
    }
    return 1.0f;
}

TextGenerationSettings Text::MakeSettings(float aPixelsPerUnit) const
{
    TextGenerationSettings settings;
    settings.font = _font;
    settings.fontSize = _fontSize;
    settings.fontStyle = _fontStyle;
    settings.lineSpacing = _lineSpacing;
    settings.alignment = _alignment;
    settings.horizontalOverflow = _horizontalOverflow;
    settings.verticalOverflow = _verticalOverflow;
    settings.resizeTextForBestFit = _bestFit;
    settings.resizeTextMinSize = _bestFitMin;
    settings.resizeTextMaxSize = _bestFitMax;
    settings.pixelsPerUnit = aPixelsPerUnit;
    if (const RectTransform* rect = GetRectTransform()) {
        settings.rect = rect->GetRect();
    }
    return settings;
}

TextLayout Text::GetLayout() const
{
    return TextGenerator::Generate(GetDisplayedText(), MakeSettings(GetPixelsPerUnit()));
}

float Text::GetPreferredWidth() const
{
    return TextGenerator::GetPreferredWidth(GetDisplayedText(), MakeSettings(GetPixelsPerUnit()));
}

float Text::GetPreferredHeight() const
{
    return TextGenerator::GetPreferredHeight(GetDisplayedText(), MakeSettings(GetPixelsPerUnit()));
}

Render::Texture* Text::GetMainTexture() const
{
    return _font ? _font->GetTexture() : nullptr;
}

void Text::OnPopulateMesh(VertexHelper& aHelper, float aPixelsPerUnit)
{
    if (!_font || _text.empty()) {
        return;
    }
    const TextLayout layout = TextGenerator::Generate(GetDisplayedText(), MakeSettings(aPixelsPerUnit));
    const float size = static_cast<float>(Font::kAtlasSize);
    for (const GlyphQuad& quad : layout.quads) {
        // Atlas rows run top-down; the texture's run bottom-up.
        const glm::vec2 uvMin(quad.atlasMin.x / size, 1.0f - quad.atlasMax.y / size);
        const glm::vec2 uvMax(quad.atlasMax.x / size, 1.0f - quad.atlasMin.y / size);
        aHelper.AddQuad(quad.min, quad.max, uvMin, uvMax, GetColor());
    }
}

} // namespace UI
