#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Render {
class Texture2D;
}

namespace UI {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One rasterised glyph: its bitmap lives in the font's atlas.
struct GlyphInfo {
    int atlasX = 0;
    int atlasY = 0;
    int width = 0;
    int height = 0;
    int bearingX = 0; // pen to the bitmap's left edge
    int bearingY = 0; // baseline up to the bitmap's top edge
    float advance = 0.0f;
    bool colour = false;  // a colour bitmap (emoji): drawn untinted
    bool missing = false; // no face has the character: the box drawn in its place
};

// One glyph of a shaped run: its picture and where it goes from the pen.
struct ShapedGlyph {
    GlyphInfo glyph;
    std::size_t cluster = 0; // the index of the glyph's first character in the text
    float advance = 0.0f;    // pixels the pen moves after it
    float offsetX = 0.0f;    // from the pen (marks, joined scripts)
    float offsetY = 0.0f;
};

struct FontMetrics {
    float ascender = 0.0f;  // above the baseline, positive
    float descender = 0.0f; // below the baseline, negative
    float lineHeight = 0.0f;
};

// A font family by name. Every name maps onto the DejaVu faces (the named
// fonts of the templates are not shipped); the name only picks the weight.
// A character the primary face lacks comes from the fallback faces: Noto
// Sans, the Noto Sans face of its script, Noto Sans CJK and Noto Color Emoji
// (colour bitmaps scaled to the line). A character no face has draws as a
// box. Runs beyond plain Latin are shaped by HarfBuzz. Glyphs are rasterised
// by FreeType on first use into one atlas.
class Font {
public:
    static constexpr int kAtlasSize = 1024;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Cached per name; null when no face file can be opened.
    static std::shared_ptr<Font> Load(const std::string& aName);
    static std::shared_ptr<Font> GetDefault();
    // BIKELOFT_FONT_DIR from the environment, else the build's folder.
    static std::string GetFontDirectory();
    // The folders searched for the fallback faces: BIKELOFT_FALLBACK_FONT_DIRS
    // from the environment (separated by ':'), else the build's (Debian's Noto
    // folders). Read when a font first needs a fallback face.
    static std::vector<std::string> GetFallbackDirectories();
    // A font file named by the resources; the file's weight decides the style.
    static std::shared_ptr<Font> FromFile(const std::string& aName, const std::string& aPath);

    const std::string& GetName() const { return _name; }
    FontMetrics GetMetrics(int aPixelSize, FontStyle aStyle);
    // The glyph of one character from the first face that has it, else the
    // missing-glyph box; null only when no face opens at all. Valid until the
    // next glyph is rasterised.
    const GlyphInfo* GetGlyph(char32_t aCodePoint, int aPixelSize, FontStyle aStyle);
    // The characters [aBegin, aEnd) of one line-free paragraph as glyphs in
    // drawing order, each face's run shaped by HarfBuzz (plain Latin text the
    // primary face has is set glyph by glyph, as before shaping).
    std::vector<ShapedGlyph> Shape(const std::u32string& aText, std::size_t aBegin, std::size_t aEnd, int aPixelSize,
                                   FontStyle aStyle);

    // RGBA, kAtlasSize x kAtlasSize, row 0 at the top: white with coverage in
    // alpha, colour glyphs in their colours.
    const std::vector<std::uint8_t>& GetAtlasPixels() const { return _atlas; }
    // Grows whenever pixels are added; renderers re-upload when it moved.
    std::uint64_t GetAtlasVersion() const { return _atlasVersion; }
    // Grows when the atlas was emptied; cached glyph positions are then stale.
    std::uint64_t GetAtlasGeneration() const { return _atlasGeneration; }
    // The atlas as a texture (rows bottom-up).
    Render::Texture2D* GetTexture();
    // Uploads the glyphs rasterised since the last upload, for every live font.
    static void SyncTextures();

private:
    struct Face;
    Font(std::string aName, bool aBold, std::string aPath = {});
    Face* GetFace(FontStyle aStyle);
    Face* OpenFace(const std::string& aPath, int aIndex);
    Face* OpenFallback(const std::vector<std::string>& aFiles, int aIndex = 0);
    const std::vector<Face*>& GetChain(FontStyle aStyle);
    Face* FindFace(char32_t aCodePoint, char32_t aNext, Face* aPrevious, FontStyle aStyle);
    Face* FindScriptFace(char32_t aCodePoint, FontStyle aStyle);
    bool SizeFace(Face& aFace, int aPixelSize, FontStyle aStyle);
    const GlyphInfo* Rasterise(Face& aFace, unsigned aGlyphIndex, int aPixelSize, FontStyle aStyle);
    const GlyphInfo* GetMissingGlyph(int aPixelSize);
    // Null when the primary face lacks the character.
    const GlyphInfo* GetPrimaryGlyph(char32_t aCodePoint, int aPixelSize, FontStyle aStyle);
    bool Store(GlyphInfo& aInfo, const std::uint8_t* aRgba);
    void SyncTexture();
    bool Place(int aWidth, int aHeight, int& aX, int& aY);
    void ClearAtlas();

    std::string _name;
    bool _boldName = false;
    std::string _path;                     // a file named by the resources; empty for the DejaVu family
    std::unordered_map<int, Face*> _faces; // the primary face per style
    std::vector<std::unique_ptr<Face>> _openFaces;
    std::unordered_map<std::string, Face*> _facesByFile; // null: tried, does not open
    std::unordered_map<int, std::vector<Face*>> _chains; // per style: primary, then fallbacks
    std::vector<std::string> _fallbackDirs;
    bool _fallbackDirsRead = false;
    std::unordered_map<std::uint64_t, GlyphInfo> _glyphs;       // by character (primary face only)
    std::unordered_map<std::uint64_t, GlyphInfo> _glyphsByFace; // by face and glyph index
    std::unordered_map<std::uint64_t, bool> _missing;
    std::vector<std::uint8_t> _atlas;
    int _shelfX = 1;
    int _shelfY = 1;
    int _shelfHeight = 0;
    std::uint64_t _atlasVersion = 1;
    std::uint64_t _atlasGeneration = 1;
    std::shared_ptr<Render::Texture2D> _texture;
    std::uint64_t _textureVersion = 0;
};

} // namespace UI
