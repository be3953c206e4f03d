#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextGenerator.h"

#include <memory>
#include <string>

namespace UI {

// A text drawn with a FreeType font (and its fallback faces: every script,
// emoji in colour, a box for a character no face has) in its rectangle: size, style, colour,
// alignment, wrapping or overflow, truncation of lines that do not fit, and
// best fit between two sizes. Its preferred width is the unwrapped text's,
// its preferred height the wrapped text's at the current width.
class Text : public Engine::ComponentT<Text, Graphic>, public ILayoutElement {
public:
    static void DescribeProperties(Engine::PropertyTable<Text> aTable);
    Text();
    Text(const Text& aOther) = default;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& aText);

    // The font by resource or family name; every name draws with DejaVu.
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> aFont);
    void SetFontName(const std::string& aName);
    int GetFontSize() const { return _fontSize; }
    void SetFontSize(int aSize);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle aStyle);
    float GetLineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float aSpacing);
    TextAnchor GetAlignment() const { return _alignment; }
    void SetAlignment(TextAnchor aAlignment);
    HorizontalWrapMode GetHorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode aMode);
    VerticalWrapMode GetVerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode aMode);
    bool GetResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool aBestFit);
    int GetResizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int aSize);
    int GetResizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int aSize);
    // With rich text, markup tags (<b>, <color=...>) are left out of the drawn text.
    bool GetSupportRichText() const { return _richText; }
    void SetSupportRichText(bool aRichText);

    // Lines scrolled off above the rectangle; an input field follows its caret with it.
    int GetFirstLine() const { return _firstLine; }
    void SetFirstLine(int aLine);

    // The text as drawn (markup removed when rich text is on).
    std::string GetDisplayedText() const;
    // The layout of the last draw or measure (lines shown, size used).
    TextLayout GetLayout() const;

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;
    float GetMinWidth() const override { return 0.0f; }
    float GetMinHeight() const override { return 0.0f; }

    Render::Texture* GetMainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& aHelper, float aPixelsPerUnit) override;

private:
    TextGenerationSettings MakeSettings(float aPixelsPerUnit) const;
    float GetPixelsPerUnit() const;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;
    bool _richText = true;
    int _firstLine = 0;
};

} // namespace UI
