#pragma once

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
};

struct FontMetrics {
    float ascender = 0.0f;  // above the baseline, positive
    float descender = 0.0f; // below the baseline, negative
    float lineHeight = 0.0f;
};

// A font family by name. Every name maps onto the DejaVu faces (the named
// fonts of the templates are not shipped); the name only picks the weight.
// Glyphs are rasterised by FreeType on first use into one alpha atlas.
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
    // A font file named by the resources; the file's weight decides the style.
    static std::shared_ptr<Font> FromFile(const std::string& aName, const std::string& aPath);

    const std::string& GetName() const { return _name; }
    FontMetrics GetMetrics(int aPixelSize, FontStyle aStyle);
    // Null for a code point the face cannot render.
    const GlyphInfo* GetGlyph(char32_t aCodePoint, int aPixelSize, FontStyle aStyle);

    // Single-channel coverage, kAtlasSize x kAtlasSize, row 0 at the top.
    const std::vector<std::uint8_t>& GetAtlasPixels() const { return _atlas; }
    // Grows whenever pixels are added; renderers re-upload when it moved.
    std::uint64_t GetAtlasVersion() const { return _atlasVersion; }
    // Grows when the atlas was emptied; cached glyph positions are then stale.
    std::uint64_t GetAtlasGeneration() const { return _atlasGeneration; }
    // The atlas as a texture (white, coverage in alpha, rows bottom-up).
    Render::Texture2D* GetTexture();
    // Uploads the glyphs rasterised since the last upload, for every live font.
    static void SyncTextures();

private:
    struct Face;
    Font(std::string aName, bool aBold, std::string aPath = {});
    Face* GetFace(FontStyle aStyle);
    void SyncTexture();
    bool Place(int aWidth, int aHeight, int& aX, int& aY);
    void ClearAtlas();

    std::string _name;
    bool _boldName = false;
    std::string _path; // a file named by the resources; empty for the DejaVu family
    std::unordered_map<int, std::unique_ptr<Face>> _faces;
    std::unordered_map<std::uint64_t, GlyphInfo> _glyphs;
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
