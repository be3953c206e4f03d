/*
 * Holds a text with its style and turns them into glyph quads for drawing. The setters store a
 * value and mark the vertices dirty; OnPopulateMesh strips the markup, packs the fields with
 * MakeSettings and has TextGenerator lay them out. Measuring takes the same path, but with the
 * root canvas's scale instead of one passed in. DescribeProperties ties template properties to the
 * same setters, so values read from JSON are clamped like those set in code.
 */
#include "platform/ui/Text.h"
#include <filesystem>
#include "platform/content/TemplateReferences.h"
#include "platform/content/Font.h"
#include "platform/engine/PropertyTable.h"

#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI {

namespace {

// Takes what stands between the angle brackets. "color=red" is cut at '=' to "color" and matches;
// "B" or "b " does not, since the comparison is exact.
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

Text::Text() : _font(Font::GetDefault())
{}

void Text::SetText(const std::string& aText)
{
    // Setting the same text again costs no rebuild, so callers may do it every frame.
    if (_text != aText) {
        _text = aText;
        SetVerticesDirty();
    }
}

void Text::SetFont(std::shared_ptr<Font> aFont)
{
    // Null selects the default font instead of leaving the text without one.
    _font = aFont ? std::move(aFont) : Font::GetDefault();
    SetVerticesDirty();
}

void Text::SetFontName(const std::string& aName)
{
    SetFont(Font::Load(aName));
}

void Text::SetFontSize(int aSize)
{
    // Zero is let through; the generator raises the resulting pixel size to at least 1.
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
    // Not compared with the maximum, so the two can be set in either order; the generator lifts a
    // maximum that lies below the minimum.
    _bestFitMin = std::clamp(aSize, 0, 300);
    SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int aSize)
{
    _bestFitMax = std::clamp(aSize, 1, 300);
    SetVerticesDirty();
}

void Text::SetFirstLine(int aLine)
{
    // Only the lower bound can be checked here. The generator limits the value to the last line
    // once it has broken the text.
    aLine = std::max(0, aLine);
    if (_firstLine != aLine) {
        _firstLine = aLine;
        SetVerticesDirty();
    }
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
            // Known tags are dropped without changing the style. Any other '<' is kept and the
            // scan moves on by one character: in "a < b <b>c</b>" the first '<' pairs with the '>'
            // of "<b>", fails the test and stays, yet the real tag is still found, giving "a < b
            // c".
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
    // The scale comes from the root canvas, so a text under a nested canvas measures at the same
    // density as the rest of the tree.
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
    settings.firstLine = _firstLine;
    if (const RectTransform* rect = GetRectTransform()) {
        settings.rect = rect->GetRect();
    }
    return settings;
}

TextLayout Text::GetLayout() const
{
    // Lays the text out anew on each call, so keep the result when reading several values. Its
    // character indices count the displayed text, without tags, and not the string GetText
    // returns.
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
    const auto color = GetColor();
    for (const GlyphQuad& quad : layout.quads) {
        // Atlas rows run top-down; the texture's run bottom-up.
        const glm::vec2 uvMin(quad.atlasMin.x / size, 1.0f - quad.atlasMax.y / size);
        // The vertical flip also swaps the ends: with an atlas of 1000 pixels, a glyph in rows 100
        // to 120 gets v from 0.88 to 0.9, so its top row meets the quad's top edge.
        const glm::vec2 uvMax(quad.atlasMax.x / size, 1.0f - quad.atlasMin.y / size);
        // Colour glyphs keep their own colours; the text's colour gives only their opacity.
        aHelper.AddQuad(quad.min, quad.max, uvMin, uvMax,
                        quad.colour ? Render::Color(1.0f, 1.0f, 1.0f, color.a) : color);
    }
}

namespace {

constexpr std::pair<const char*, FontStyle> kFontStyleNames[] = {{"Normal", FontStyle::Normal},
                                                                 {"Bold", FontStyle::Bold},
                                                                 {"Italic", FontStyle::Italic},
                                                                 {"BoldAndItalic", FontStyle::BoldAndItalic}};
constexpr std::pair<const char*, HorizontalWrapMode> kHorizontalModeNames[] = {
    {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
constexpr std::pair<const char*, VerticalWrapMode> kVerticalModeNames[] = {{"Truncate", VerticalWrapMode::Truncate},
                                                                           {"Overflow", VerticalWrapMode::Overflow}};

// A font name ("DejaVuSans") or a font asset of the document.
bool ReadFont(Text& aText, const nlohmann::json& aJson, std::string& aProblem)
{
    // Null keeps the font the text already has.
    if (aJson.is_null()) {
        return true;
    }
    if (aJson.is_string()) {
        aText.SetFont(Font::Load(aJson.get<std::string>()));
        return true;
    }
    if (!Engine::TemplateReferences::IsAssetReference(aJson)) {
        aProblem = "is not a font name or an asset reference {\"asset\": name}";
        return false;
    }
    auto font = Engine::TemplateReferences::GetAsset<Engine::Font>(aJson);
    if (!font) {
        return true; // the reader has failed the document
    }
    // With an error code, exists reports a file system failure as false instead of throwing, and
    // the font is then looked up by name.
    std::error_code error;
    if (!font->GetPath().empty() && std::filesystem::exists(font->GetPath(), error)) {
        aText.SetFont(Font::FromFile(font->GetName(), font->GetPath().string()));
    } else {
        aText.SetFont(Font::Load(font->GetName()));
    }
    return true;
}

void WriteFont(const Text& aText, nlohmann::json& aJson)
{
    // Only the name is written, so a font read from an asset reference comes back as a plain
    // string.
    aJson["font"] = aText.GetFont() ? aText.GetFont()->GetName() : std::string();
}

} // namespace

void Text::DescribeProperties(Engine::PropertyTable<Text> aTable)
{
    Graphic::DescribeProperties(aTable);
    // The first shown line has no entry here: it is scroll state, set from code and not read from
    // a template.
    aTable.Field("text", &Text::GetText, &Text::SetText)
        .Custom("font", &ReadFont, &WriteFont)
        .Field("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Enum("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle, kFontStyleNames)
        .Field("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Enum("alignment", &Text::GetAlignment, &Text::SetAlignment, kTextAnchorNames)
        .Enum("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow, kHorizontalModeNames)
        .Enum("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow, kVerticalModeNames)
        .Field("resizeTextForBestFit", &Text::GetResizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::GetResizeTextMinSize, &Text::SetResizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::GetResizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Field("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText);
}

} // namespace UI
