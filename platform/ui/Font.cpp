#include "platform/ui/Font.h"
#include "platform/text/Ascii.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Texture2D.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#ifndef BIKELOFT_FONT_DIR
#define BIKELOFT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace UI {

namespace {

struct Library {
    FT_Library handle = nullptr;
    Library() { FT_Init_FreeType(&handle); }
    ~Library()
    {
        if (handle) {
            FT_Done_FreeType(handle);
        }
    }
};

FT_Library GetLibrary()
{
    static Library library;
    return library.handle;
}

const char* FaceFile(bool aBold, bool aItalic)
{
    if (aBold && aItalic) {
        return "DejaVuSans-BoldOblique.ttf";
    }
    if (aBold) {
        return "DejaVuSans-Bold.ttf";
    }
    if (aItalic) {
        return "DejaVuSans-Oblique.ttf";
    }
    return "DejaVuSans.ttf";
}

std::uint64_t GlyphKey(char32_t aCodePoint, int aPixelSize, int aFace)
{
    return (static_cast<std::uint64_t>(aCodePoint) << 24) | (static_cast<std::uint64_t>(aPixelSize & 0xffff) << 4) |
           static_cast<std::uint64_t>(aFace & 0xf);
}

std::mutex gCacheLock;
std::unordered_map<std::string, std::weak_ptr<Font>> gCache;

} // namespace

struct Font::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
    ~Face()
    {
        if (face) {
            FT_Done_Face(face);
        }
    }
    bool SetSize(int aPixelSize)
    {
        if (pixelSize == aPixelSize) {
            return true;
        }
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(aPixelSize)) != 0) {
            return false;
        }
        pixelSize = aPixelSize;
        return true;
    }
};

Font::Font(std::string aName, bool aBold, std::string aPath)
    : _name(std::move(aName)), _boldName(aBold), _path(std::move(aPath))
{
    _atlas.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
}

Font::~Font() = default;

std::string Font::GetFontDirectory()
{
    if (const char* dir = std::getenv("BIKELOFT_FONT_DIR"); dir && *dir) {
        return dir;
    }
    return BIKELOFT_FONT_DIR;
}

std::shared_ptr<Font> Font::Load(const std::string& aName)
{
    const std::string key = aName.empty() ? std::string("Default") : aName;
    std::lock_guard lock(gCacheLock);
    if (auto it = gCache.find(key); it != gCache.end()) {
        if (auto font = it->second.lock()) {
            return font;
        }
    }
    const std::string lower = ::Text::ToLowerAscii(key);
    const bool bold = lower.find("bold") != std::string::npos || lower.find("black") != std::string::npos ||
                      lower.find("heavy") != std::string::npos;
    std::shared_ptr<Font> font(new Font(key, bold));
    if (!font->GetFace(FontStyle::Normal)) {
        return nullptr;
    }
    gCache[key] = font;
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& aName, const std::string& aPath)
{
    const std::string key = "file:" + aPath;
    std::lock_guard lock(gCacheLock);
    if (auto it = gCache.find(key); it != gCache.end()) {
        if (auto font = it->second.lock()) {
            return font;
        }
    }
    std::shared_ptr<Font> font(new Font(aName, false, aPath));
    if (!font->GetFace(FontStyle::Normal)) {
        return nullptr;
    }
    gCache[key] = font;
    return font;
}

Render::Texture2D* Font::GetTexture()
{
    if (!_texture) {
        _texture = Render::Texture2D::Create(kAtlasSize, kAtlasSize);
        if (!_texture) {
            return nullptr;
        }
        _texture->SetName("FontAtlas " + _name);
        _texture->SetWrapMode(Render::TextureWrapMode::Clamp);
        _textureVersion = 0;
    }
    return _texture.get();
}

void Font::SyncTexture()
{
    if (!_texture || _textureVersion == _atlasVersion || !Render::GraphicsDevice::IsReady()) {
        return;
    }
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    for (int row = 0; row < kAtlasSize; ++row) {
        const std::uint8_t* src = _atlas.data() + static_cast<std::size_t>(row) * kAtlasSize;
        Render::Color32* dst = pixels.data() + static_cast<std::size_t>(kAtlasSize - 1 - row) * kAtlasSize;
        for (int x = 0; x < kAtlasSize; ++x) {
            dst[x] = Render::Color32(255, 255, 255, src[x]);
        }
    }
    _texture->SetPixels32(pixels);
    _texture->Apply(false);
    _textureVersion = _atlasVersion;
}

void Font::SyncTextures()
{
    std::vector<std::shared_ptr<Font>> fonts;
    {
        std::lock_guard lock(gCacheLock);
        for (auto& [key, weak] : gCache) {
            if (auto font = weak.lock()) {
                fonts.push_back(std::move(font));
            }
        }
    }
    for (const auto& font : fonts) {
        font->SyncTexture();
    }
}

std::shared_ptr<Font> Font::GetDefault()
{
    // Kept alive for the whole run: texts without a font share it.
    static std::shared_ptr<Font> font = Load("Default");
    return font;
}

Font::Face* Font::GetFace(FontStyle aStyle)
{
    const bool bold = _boldName || aStyle == FontStyle::Bold || aStyle == FontStyle::BoldAndItalic;
    const bool italic = aStyle == FontStyle::Italic || aStyle == FontStyle::BoldAndItalic;
    const int index = (bold ? 1 : 0) | (italic ? 2 : 0);
    if (auto it = _faces.find(index); it != _faces.end()) {
        return it->second.get();
    }
    FT_Library library = GetLibrary();
    if (!library) {
        return nullptr;
    }
    // A resource font file has one face; bold and italic styles use the DejaVu faces.
    const std::string path = (!_path.empty() && index == 0)
                                 ? _path
                                 : (std::filesystem::path(GetFontDirectory()) / FaceFile(bold, italic)).string();
    auto face = std::make_unique<Face>();
    if (FT_New_Face(library, path.c_str(), 0, &face->face) != 0) {
        face->face = nullptr;
        if (index != 0) {
            // A missing style file falls back to the regular face.
            return GetFace(FontStyle::Normal);
        }
        return nullptr;
    }
    Face* result = face.get();
    _faces[index] = std::move(face);
    return result;
}

FontMetrics Font::GetMetrics(int aPixelSize, FontStyle aStyle)
{
    FontMetrics metrics;
    Face* face = GetFace(aStyle);
    aPixelSize = std::clamp(aPixelSize, 1, 1000);
    if (!face || !face->SetSize(aPixelSize)) {
        return metrics;
    }
    const FT_Size_Metrics& m = face->face->size->metrics;
    metrics.ascender = static_cast<float>(m.ascender) / 64.0f;
    metrics.descender = static_cast<float>(m.descender) / 64.0f;
    metrics.lineHeight = static_cast<float>(m.height) / 64.0f;
    return metrics;
}

const GlyphInfo* Font::GetGlyph(char32_t aCodePoint, int aPixelSize, FontStyle aStyle)
{
    aPixelSize = std::clamp(aPixelSize, 1, 1000);
    const int faceIndex = static_cast<int>(aStyle) | (_boldName ? 1 : 0);
    const std::uint64_t key = GlyphKey(aCodePoint, aPixelSize, faceIndex);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return &it->second;
    }
    if (_missing.count(key)) {
        return nullptr;
    }
    Face* face = GetFace(aStyle);
    if (!face || !face->SetSize(aPixelSize)) {
        return nullptr;
    }
    const FT_UInt index = FT_Get_Char_Index(face->face, aCodePoint);
    if (index == 0 && aCodePoint != U' ') {
        _missing[key] = true;
        return nullptr;
    }
    if (FT_Load_Glyph(face->face, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face->face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        _missing[key] = true;
        return nullptr;
    }
    const FT_GlyphSlot slot = face->face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphInfo info;
    info.width = static_cast<int>(bitmap.width);
    info.height = static_cast<int>(bitmap.rows);
    info.bearingX = slot->bitmap_left;
    info.bearingY = slot->bitmap_top;
    info.advance = static_cast<float>(slot->advance.x) / 64.0f;
    if (info.width > 0 && info.height > 0) {
        int x = 0;
        int y = 0;
        if (!Place(info.width, info.height, x, y)) {
            // The atlas is full: start again; texts regenerate on the new generation.
            ClearAtlas();
            if (!Place(info.width, info.height, x, y)) {
                _missing[key] = true;
                return nullptr;
            }
        }
        info.atlasX = x;
        info.atlasY = y;
        for (int row = 0; row < info.height; ++row) {
            const unsigned char* src = bitmap.buffer + row * bitmap.pitch;
            std::uint8_t* dst = _atlas.data() + static_cast<std::size_t>(y + row) * kAtlasSize + x;
            std::memcpy(dst, src, static_cast<std::size_t>(info.width));
        }
        ++_atlasVersion;
    }
    auto [it, inserted] = _glyphs.emplace(key, info);
    return &it->second;
}

bool Font::Place(int aWidth, int aHeight, int& aX, int& aY)
{
    if (aWidth + 2 > kAtlasSize || aHeight + 2 > kAtlasSize) {
        return false;
    }
    if (_shelfX + aWidth + 1 > kAtlasSize) {
        _shelfY += _shelfHeight + 1;
        _shelfX = 1;
        _shelfHeight = 0;
    }
    if (_shelfY + aHeight + 1 > kAtlasSize) {
        return false;
    }
    aX = _shelfX;
    aY = _shelfY;
    _shelfX += aWidth + 1;
    _shelfHeight = std::max(_shelfHeight, aHeight);
    return true;
}

void Font::ClearAtlas()
{
    std::fill(_atlas.begin(), _atlas.end(), 0);
    _glyphs.clear();
    _shelfX = 1;
    _shelfY = 1;
    _shelfHeight = 0;
    ++_atlasVersion;
    ++_atlasGeneration;
}

} // namespace UI
