/*
 * Turns text into positioned glyphs whose bitmaps share one RGBA atlas per font. Shape and
 * GetGlyph choose a face for each character from the primary face, a fallback chain and per-script
 * files; SizeFace then sets the size, Rasterise draws through FreeType, and Store packs the pixels
 * with Place. The atlas version rises with pixel changes and tells SyncTexture to upload; the
 * generation rises when the atlas is emptied, after which older glyph positions no longer hold.
 * Fonts are shared through a weak cache, and gCacheLock guards that table, not a font's own atlas
 * or glyph maps.
 */
#include "platform/ui/Font.h"
#include "platform/text/Ascii.h"

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Texture2D.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <hb-ft.h>
#include <hb.h>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#ifndef BIKELOFT_FONT_DIR
// Built-in default; an environment variable of the same name overrides it at run time.
#define BIKELOFT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif
#ifndef BIKELOFT_FALLBACK_FONT_DIRS
// A colon-separated list, split by SplitDirectories and searched in this order.
#define BIKELOFT_FALLBACK_FONT_DIRS "/usr/share/fonts/truetype/noto:/usr/share/fonts/opentype/noto"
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
    // Built during the first font load, so it is destroyed after the default font that GetDefault
    // holds, whose faces have to be closed before FreeType itself.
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

// Face in bits 0 to 3, size in bits 4 to 19, code point from bit 24: 'A' (0x41) at 32 pixels with
// face 1 gives 0x41000201.
std::uint64_t GlyphKey(char32_t aCodePoint, int aPixelSize, int aFace)
{
    return (static_cast<std::uint64_t>(aCodePoint) << 24) | (static_cast<std::uint64_t>(aPixelSize & 0xffff) << 4) |
           static_cast<std::uint64_t>(aFace & 0xf);
}

// Glyphs by face and glyph index; the missing-glyph box has a face of its own.
constexpr int kMissingFace = 0xffff;

// Face in the top 16 bits, glyph index in the next 32 (24 used), size in the low 16: face 2, glyph
// 5 at 32 pixels gives 0x0002000000050020.
std::uint64_t FaceGlyphKey(int aFace, unsigned aGlyph, int aPixelSize)
{
    return (static_cast<std::uint64_t>(aFace & 0xffff) << 48) | (static_cast<std::uint64_t>(aGlyph & 0xffffffu) << 16) |
           static_cast<std::uint64_t>(aPixelSize & 0xffff);
}

// A character drawn with the one before it: marks, joiners, variation
// selectors, emoji modifiers and tags.
bool IsContinuation(char32_t c)
{
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
        (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F)) {
        return true;
    }
    const std::int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

// Drawn as nothing when no face has a glyph for it: format and control characters.
bool IsIgnorable(char32_t c)
{
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 ||
           u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR;
}

std::vector<std::string> SplitDirectories(const std::string& aList)
{
    std::vector<std::string> dirs;
    std::size_t start = 0;
    // Empty entries are skipped, so "/a::/b" gives two directories and an empty list none. The
    // loop ends because start passes the size after the last piece.
    while (start <= aList.size()) {
        std::size_t end = aList.find(':', start);
        if (end == std::string::npos) {
            end = aList.size();
        }
        if (end > start) {
            dirs.push_back(aList.substr(start, end - start));
        }
        start = end + 1;
    }
    return dirs;
}

// Averages a premultiplied BGRA bitmap down to aWidth x aHeight and returns
// straight-alpha RGBA, the atlas's form.
std::vector<std::uint8_t> ScaleBgra(const FT_Bitmap& aBitmap, int aWidth, int aHeight)
{
    const int srcW = static_cast<int>(aBitmap.width);
    const int srcH = static_cast<int>(aBitmap.rows);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(aWidth) * static_cast<std::size_t>(aHeight) * 4, 0);
    for (int y = 0; y < aHeight; ++y) {
        // Each output row averages the source rows y0 up to but not including y1: from 100 rows to
        // 40, row 1 takes rows 2 to 4. The max keeps at least one row when enlarging, where the
        // range would otherwise be empty and the count zero.
        const int y0 = y * srcH / aHeight;
        const int y1 = std::max(y0 + 1, (y + 1) * srcH / aHeight);
        for (int x = 0; x < aWidth; ++x) {
            const int x0 = x * srcW / aWidth;
            const int x1 = std::max(x0 + 1, (x + 1) * srcW / aWidth);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                // Rows are stepped by pitch, not by width, because FreeType may pad them.
                const unsigned char* row = aBitmap.buffer + static_cast<std::ptrdiff_t>(sy) * aBitmap.pitch;
                for (int sx = x0; sx < x1; ++sx) {
                    for (int k = 0; k < 4; ++k) {
                        sum[k] += row[sx * 4 + k];
                    }
                }
            }
            const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            const unsigned alpha = (sum[3] + count / 2) / count;
            std::uint8_t* dst = out.data() + (static_cast<std::size_t>(y) * aWidth + x) * 4;
            if (alpha > 0) {
                // BGRA premultiplied to RGBA straight.
                for (int k = 0; k < 3; ++k) {
                    // Dividing by the alpha sum undoes the premultiplication and weights colours
                    // by coverage. One pixel of red 100, alpha 100 beside a clear one gives red
                    // 255 with alpha 50, so edges do not darken.
                    const unsigned value = (sum[2 - k] * 255 + sum[3] / 2) / std::max(1u, sum[3]);
                    dst[k] = static_cast<std::uint8_t>(std::min(255u, value));
                }
            }
            dst[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return out;
}

// Coverage (grey or one bit a pixel) as white RGBA.
std::vector<std::uint8_t> CoverageToRgba(const FT_Bitmap& aBitmap)
{
    const int width = static_cast<int>(aBitmap.width);
    const int height = static_cast<int>(aBitmap.rows);
    // Starts as opaque white; the loop writes just the alpha, so the colour stays neutral.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = aBitmap.buffer + static_cast<std::ptrdiff_t>(y) * aBitmap.pitch;
        for (int x = 0; x < width; ++x) {
            std::uint8_t coverage = 0;
            if (aBitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // One-bit rows hold the leftmost pixel in the highest bit: x = 10 is byte 1, mask
                // 0x80 >> 2 = 0x20.
                coverage = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
            } else {
                coverage = row[x];
            }
            out[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = coverage;
        }
    }
    return out;
}

std::mutex gCacheLock;
// Weak, so the cache does not keep a font alive; an expired entry is replaced at the next load of
// its key.
std::unordered_map<std::string, std::weak_ptr<Font>> gCache;

} // namespace

// One opened font file at one index, owned by _openFaces; the style, chain and file maps hold
// plain pointers to it. FreeType keeps a single current size per face, so SizeFace has to run
// before glyphs are loaded or shaped.
struct Font::Face {
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    int id = 0;
    // Set by GetFace; Shape turns kerning and optional ligatures off for such faces.
    bool primary = false;
    bool bitmapOnly = false; // colour strikes (emoji): one size, scaled when drawn
    // Zero until SizeFace first succeeds.
    int pixelSize = 0;
    float scale = 1.0f; // face pixels to drawn pixels
    ~Face()
    {
        if (shaper) {
            hb_font_destroy(shaper);
        }
        if (face) {
            FT_Done_Face(face);
        }
    }
    // Index 0 is FreeType's answer for a character the face does not map.
    bool Has(char32_t aCodePoint) const { return FT_Get_Char_Index(face, aCodePoint) != 0; }
};

Font::Font(std::string aName, bool aBold, std::string aPath)
    : _name(std::move(aName)), _boldName(aBold), _path(std::move(aPath))
{
    _atlas.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
}

// Defined here, where Face is complete, because destroying the owned faces needs its destructor.
Font::~Font() = default;

std::string Font::GetFontDirectory()
{
    // A variable that is set but empty is ignored here, unlike in GetFallbackDirectories.
    if (const char* dir = std::getenv("BIKELOFT_FONT_DIR"); dir && *dir) {
        return dir;
    }
    return BIKELOFT_FONT_DIR;
}

std::shared_ptr<Font> Font::Load(const std::string& aName)
{
    const std::string key = aName.empty() ? std::string("Default") : aName;
    // Held through the opening of the face, so two threads asking for one name get the same font.
    std::lock_guard lock(gCacheLock);
    if (auto it = gCache.find(key); it != gCache.end()) {
        if (auto font = it->second.lock()) {
            return font;
        }
    }
    const std::string lower = ::Text::ToLowerAscii(key);
    // The name decides the weight and the cache key, not the file: "Roboto-Black" still opens a
    // DejaVu face, the bold one.
    const bool bold = lower.find("bold") != std::string::npos || lower.find("black") != std::string::npos ||
                      lower.find("heavy") != std::string::npos;
    std::shared_ptr<Font> font(new Font(key, bold));
    // The face is opened at once so that failure shows as null. Failures are not cached, and a
    // later call tries again.
    if (!font->GetFace(FontStyle::Normal)) {
        return nullptr;
    }
    gCache[key] = font;
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& aName, const std::string& aPath)
{
    // The prefix keeps paths apart from names given to Load. The path alone is the key, so a
    // second call with another aName returns the font under its first name.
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

// Creates the texture on first request; glyph pixels reach it when SyncTexture runs, not here.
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
    // When the device is not ready the version stays behind, so a later call still uploads.
    if (!_texture || _textureVersion == _atlasVersion || !Render::GraphicsDevice::IsReady()) {
        return;
    }
    std::vector<Render::Color32> pixels(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    for (int row = 0; row < kAtlasSize; ++row) {
        const std::uint8_t* src = _atlas.data() + static_cast<std::size_t>(row) * kAtlasSize * 4;
        // Flips the rows: atlas row 0 goes to the last texture row.
        Render::Color32* dst = pixels.data() + static_cast<std::size_t>(kAtlasSize - 1 - row) * kAtlasSize;
        for (int x = 0; x < kAtlasSize; ++x) {
            dst[x] = Render::Color32(src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]);
        }
    }
    _texture->SetPixels32(pixels);
    _texture->Apply(false);
    _textureVersion = _atlasVersion;
}

void Font::SyncTextures()
{
    // Strong references are collected under the lock and the uploads run after it is released: no
    // font can vanish midway, and loads do not wait for the uploads.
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

std::vector<std::string> Font::GetFallbackDirectories()
{
    // An empty value counts here and gives no directories, which turns the fallback files off.
    if (const char* dirs = std::getenv("BIKELOFT_FALLBACK_FONT_DIRS"); dirs) {
        return SplitDirectories(dirs);
    }
    return SplitDirectories(BIKELOFT_FALLBACK_FONT_DIRS);
}

Font::Face* Font::OpenFace(const std::string& aPath, int aIndex)
{
    // The index tells apart the faces of one collection file. A failed open is stored as null
    // below, so this font does not try that file again.
    const std::string key = aPath + "#" + std::to_string(aIndex);
    if (auto it = _facesByFile.find(key); it != _facesByFile.end()) {
        return it->second;
    }
    Face* result = nullptr;
    FT_Library library = GetLibrary();
    auto face = std::make_unique<Face>();
    // The limit keeps ids below kMissingFace, whose keys belong to the missing-glyph box.
    if (library && _openFaces.size() < kMissingFace && FT_New_Face(library, aPath.c_str(), aIndex, &face->face) == 0) {
        face->id = static_cast<int>(_openFaces.size());
        // Such a face has no outlines, just fixed-size colour bitmaps, and takes the strike and
        // scale path in SizeFace and Rasterise.
        face->bitmapOnly = !FT_IS_SCALABLE(face->face) && FT_HAS_COLOR(face->face) && face->face->num_fixed_sizes > 0;
        face->shaper = hb_ft_font_create_referenced(face->face);
        // The same flags as in Rasterise, so the shaper's advances match the bitmaps that are
        // drawn.
        hb_ft_font_set_load_flags(face->shaper, face->bitmapOnly ? FT_LOAD_DEFAULT | FT_LOAD_COLOR : FT_LOAD_DEFAULT);
        result = face.get();
        _openFaces.push_back(std::move(face));
    } else {
        // Leaves nothing for the destructor to close after a failed open.
        face->face = nullptr;
    }
    _facesByFile[key] = result;
    return result;
}

Font::Face* Font::GetFace(FontStyle aStyle)
{
    const bool bold = _boldName || aStyle == FontStyle::Bold || aStyle == FontStyle::BoldAndItalic;
    const bool italic = aStyle == FontStyle::Italic || aStyle == FontStyle::BoldAndItalic;
    // Bit 0 is bold, bit 1 italic, so bold italic is 3. A font with a bold name has bit 0 set in
    // each style.
    const int index = (bold ? 1 : 0) | (italic ? 2 : 0);
    if (auto it = _faces.find(index); it != _faces.end()) {
        return it->second;
    }
    // A resource font file has one face; bold and italic styles use the DejaVu faces.
    const std::string path = (!_path.empty() && index == 0)
                                 ? _path
                                 : (std::filesystem::path(GetFontDirectory()) / FaceFile(bold, italic)).string();
    Face* face = OpenFace(path, 0);
    if (!face) {
        // A missing style file falls back to the regular face.
        return index != 0 ? GetFace(FontStyle::Normal) : nullptr;
    }
    face->primary = true;
    _faces[index] = face;
    return face;
}

Font::Face* Font::OpenFallback(const std::vector<std::string>& aFiles, int aIndex)
{
    // Read once per font; later changes to the environment do not reach it.
    if (!_fallbackDirsRead) {
        _fallbackDirs = GetFallbackDirectories();
        _fallbackDirsRead = true;
    }
    // The order of files outranks that of directories: the first name is sought in each directory
    // before the second name is tried.
    for (const std::string& file : aFiles) {
        for (const std::string& dir : _fallbackDirs) {
            const std::string path = (std::filesystem::path(dir) / file).string();
            // With an error code, a path that cannot be examined counts as no file instead of
            // throwing.
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error)) {
                continue;
            }
            if (Face* face = OpenFace(path, aIndex)) {
                return face;
            }
        }
    }
    return nullptr;
}

const std::vector<Font::Face*>& Font::GetChain(FontStyle aStyle)
{
    // Relies on the style values carrying bold in bit 0 and italic in bit 1, as decoded below.
    const int index = static_cast<int>(aStyle) | (_boldName ? 1 : 0);
    if (auto it = _chains.find(index); it != _chains.end()) {
        return it->second;
    }
    const bool bold = (index & 1) != 0;
    const bool italic = (index & 2) != 0;
    std::vector<Face*> chain;
    // Files that are absent or already in the chain are skipped, so a chain may be short but holds
    // no face twice.
    auto add = [&chain](Face* aFace) {
        if (aFace && std::find(chain.begin(), chain.end(), aFace) == chain.end()) {
            chain.push_back(aFace);
        }
    };
    // The order is the priority: FindFace takes the first face with the character, so the emoji
    // face, added last, supplies only what the text faces lack unless emoji presentation is asked
    // for.
    add(GetFace(aStyle));
    const char* sans = bold && italic ? "NotoSans-BoldItalic.ttf"
                       : bold         ? "NotoSans-Bold.ttf"
                       : italic       ? "NotoSans-Italic.ttf"
                                      : "NotoSans-Regular.ttf";
    add(OpenFallback({sans, "NotoSans-Regular.ttf"}));
    add(OpenFallback(bold ? std::vector<std::string>{"NotoSansCJK-Bold.ttc", "NotoSansCJK-Regular.ttc"}
                          : std::vector<std::string>{"NotoSansCJK-Regular.ttc"}));
    add(OpenFallback({"NotoColorEmoji.ttf"}));
    return _chains.emplace(index, std::move(chain)).first->second;
}

Font::Face* Font::FindScriptFace(char32_t aCodePoint, FontStyle aStyle)
{
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(aCodePoint), &error);
    // Characters shared between scripts, such as punctuation, name no script and so lead to no
    // file.
    if (U_FAILURE(error) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN) {
        return nullptr;
    }
    const char* longName = uscript_getName(script);
    if (!longName) {
        return nullptr;
    }
    std::string name;
    // ICU writes "Old_Italic" where the file is called "NotoSansOldItalic-Regular.ttf", so
    // underscores are dropped.
    for (const char* c = longName; *c; ++c) {
        if (*c != '_') {
            name.push_back(*c);
        }
    }
    const bool bold = _boldName || aStyle == FontStyle::Bold || aStyle == FontStyle::BoldAndItalic;
    // Shares the map with OpenFace; the prefix keeps these keys apart from "path#index". A null
    // result is stored too, so the directories are searched once per script and weight.
    const std::string key = "script:" + name + (bold ? ":bold" : "");
    if (auto it = _facesByFile.find(key); it != _facesByFile.end()) {
        return it->second;
    }
    std::vector<std::string> files;
    if (bold) {
        files.push_back("NotoSans" + name + "-Bold.ttf");
    }
    files.push_back("NotoSans" + name + "-Regular.ttf");
    files.push_back("NotoSerif" + name + "-Regular.ttf");
    Face* face = OpenFallback(files);
    _facesByFile[key] = face;
    return face;
}

Font::Face* Font::FindFace(char32_t aCodePoint, char32_t aNext, Face* aPrevious, FontStyle aStyle)
{
    // Keeps a mark or joiner in the face of the character before it, so both reach the shaper in
    // one run and can combine. A visible mark which that face lacks goes through the normal
    // search.
    if (aPrevious && IsContinuation(aCodePoint) && (IsIgnorable(aCodePoint) || aPrevious->Has(aCodePoint))) {
        return aPrevious;
    }
    const std::vector<Face*>& chain = GetChain(aStyle);
    if (aNext == 0xFE0F) {
        // Emoji presentation asked for: the colour face first.
        for (Face* face : chain) {
            if (face->bitmapOnly && face->Has(aCodePoint)) {
                return face;
            }
        }
    }
    for (Face* face : chain) {
        if (face->Has(aCodePoint)) {
            return face;
        }
    }
    return FindScriptFace(aCodePoint, aStyle);
}

bool Font::SizeFace(Face& aFace, int aPixelSize, FontStyle aStyle)
{
    // Scale and shaper already fit this size, so repeated calls cost nothing.
    if (aFace.pixelSize == aPixelSize) {
        return true;
    }
    if (aFace.bitmapOnly) {
        // The strike nearest the size, scaled so that its line fills the primary face's.
        int best = 0;
        for (int i = 1; i < aFace.face->num_fixed_sizes; ++i) {
            const auto distance = [&](int aIndex) {
                // y_ppem is in 1/64 pixels. For a wanted size of 32, strikes of 20 and 109 lie 12
                // and 77 away, so the first wins; on a tie the earlier strike stays.
                return std::abs(static_cast<int>(aFace.face->available_sizes[aIndex].y_ppem / 64) - aPixelSize);
            };
            if (distance(i) < distance(best)) {
                best = i;
            }
        }
        if (FT_Select_Size(aFace.face, best) != 0) {
            return false;
        }
        const FT_Size_Metrics& strike = aFace.face->size->metrics;
        const float strikeLine = static_cast<float>(strike.ascender - strike.descender) / 64.0f;
        const FontMetrics line = GetMetrics(aPixelSize, aStyle);
        const float target = line.ascender - line.descender;
        // A strike line of 128 pixels and a target line of 32 give 0.25. A line height of zero
        // falls back to 1, which avoids a division by zero.
        aFace.scale = strikeLine > 0.0f && target > 0.0f ? target / strikeLine : 1.0f;
    } else if (FT_Set_Pixel_Sizes(aFace.face, 0, static_cast<FT_UInt>(aPixelSize)) != 0) {
        return false;
    }
    // HarfBuzz keeps values derived from the face's size; without this call its advances would
    // still be those of the old size.
    hb_ft_font_changed(aFace.shaper);
    // Recorded only after success, so a failed size is tried again at the next call.
    aFace.pixelSize = aPixelSize;
    return true;
}

FontMetrics Font::GetMetrics(int aPixelSize, FontStyle aStyle)
{
    FontMetrics metrics;
    Face* face = GetFace(aStyle);
    // Sizes outside 1 to 1000 are pulled into that range; when the face cannot be sized, the
    // default FontMetrics is returned.
    aPixelSize = std::clamp(aPixelSize, 1, 1000);
    if (!face || !SizeFace(*face, aPixelSize, aStyle)) {
        return metrics;
    }
    const FT_Size_Metrics& m = face->face->size->metrics;
    // FreeType gives 1/64 pixels, so 1216 becomes 19. The descender is normally negative, as it
    // lies below the baseline.
    metrics.ascender = static_cast<float>(m.ascender) / 64.0f;
    metrics.descender = static_cast<float>(m.descender) / 64.0f;
    metrics.lineHeight = static_cast<float>(m.height) / 64.0f;
    return metrics;
}

bool Font::Store(GlyphInfo& aInfo, const std::uint8_t* aRgba)
{
    // A glyph without pixels, such as a space, takes no atlas room and still counts as stored.
    if (aInfo.width <= 0 || aInfo.height <= 0) {
        return true;
    }
    int x = 0;
    int y = 0;
    if (!Place(aInfo.width, aInfo.height, x, y)) {
        // The atlas is full: start again; texts regenerate on the new generation.
        ClearAtlas();
        if (!Place(aInfo.width, aInfo.height, x, y)) {
            return false;
        }
    }
    aInfo.atlasX = x;
    aInfo.atlasY = y;
    const std::size_t rowBytes = static_cast<std::size_t>(aInfo.width) * 4;
    for (int row = 0; row < aInfo.height; ++row) {
        std::uint8_t* dst = _atlas.data() + (static_cast<std::size_t>(y + row) * kAtlasSize + x) * 4;
        std::memcpy(dst, aRgba + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    // Marks the texture as out of date for SyncTexture.
    ++_atlasVersion;
    return true;
}

const GlyphInfo* Font::Rasterise(Face& aFace, unsigned aGlyphIndex, int aPixelSize, FontStyle aStyle)
{
    const std::uint64_t key = FaceGlyphKey(aFace.id, aGlyphIndex, aPixelSize);
    // The pointer leads into _glyphsByFace and holds until ClearAtlas, so callers that keep a
    // glyph copy it.
    if (auto it = _glyphsByFace.find(key); it != _glyphsByFace.end()) {
        return &it->second;
    }
    if (!SizeFace(aFace, aPixelSize, aStyle)) {
        return nullptr;
    }
    GlyphInfo info;
    std::vector<std::uint8_t> rgba;
    if (aFace.bitmapOnly) {
        if (FT_Load_Glyph(aFace.face, aGlyphIndex, FT_LOAD_COLOR) != 0) {
            return nullptr;
        }
        const FT_GlyphSlot slot = aFace.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            return nullptr;
        }
        const float scale = aFace.scale;
        // A 136 pixel wide bitmap at scale 0.25 becomes 34. The minimum of 1 keeps tiny sizes
        // visible; a bitmap that is empty from the start is set back to 0 below.
        info.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.width) * scale)));
        info.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.rows) * scale)));
        info.bearingX = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale));
        info.bearingY = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale));
        info.advance = std::round(static_cast<float>(slot->advance.x) / 64.0f * scale);
        info.colour = true;
        if (bitmap.width > 0 && bitmap.rows > 0) {
            rgba = ScaleBgra(bitmap, info.width, info.height);
        } else {
            info.width = 0;
            info.height = 0;
        }
    } else {
        if (FT_Load_Glyph(aFace.face, aGlyphIndex, FT_LOAD_DEFAULT) != 0 ||
            FT_Render_Glyph(aFace.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return nullptr;
        }
        const FT_GlyphSlot slot = aFace.face->glyph;
        info.width = static_cast<int>(slot->bitmap.width);
        info.height = static_cast<int>(slot->bitmap.rows);
        info.bearingX = slot->bitmap_left;
        info.bearingY = slot->bitmap_top;
        info.advance = static_cast<float>(slot->advance.x) / 64.0f;
        // An empty bitmap gives an empty vector; Store returns before reading it.
        rgba = CoverageToRgba(slot->bitmap);
    }
    // Has to come before the emplace: Store fills in the atlas position and may clear the maps,
    // which would drop an entry added earlier.
    if (!Store(info, rgba.data())) {
        return nullptr;
    }
    return &_glyphsByFace.emplace(key, info).first->second;
}

const GlyphInfo* Font::GetMissingGlyph(int aPixelSize)
{
    const std::uint64_t key = FaceGlyphKey(kMissingFace, 0, aPixelSize);
    if (auto it = _glyphsByFace.find(key); it != _glyphsByFace.end()) {
        return &it->second;
    }
    // A hollow box about the height of a capital.
    const float size = static_cast<float>(aPixelSize);
    GlyphInfo info;
    // At 32 pixels the box is 16 wide and 22 high with a bearing of 2, an advance of 16 + 2 * 2 =
    // 20 and a stroke of 2. The minimums leave it hollow even at 1 pixel: 3 by 4 with a stroke of
    // 1.
    info.width = std::max(3, static_cast<int>(std::lround(size * 0.5f)));
    info.height = std::max(4, static_cast<int>(std::lround(size * 0.7f)));
    info.bearingX = std::max(1, static_cast<int>(std::lround(size * 0.06f)));
    // Top bearing equal to the height stands the box on the baseline.
    info.bearingY = info.height;
    info.advance = static_cast<float>(info.width + 2 * info.bearingX);
    info.missing = true;
    const int stroke = std::max(1, static_cast<int>(std::lround(size / 16.0f)));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height) * 4,
                                   255);
    for (int y = 0; y < info.height; ++y) {
        for (int x = 0; x < info.width; ++x) {
            const bool edge = x < stroke || y < stroke || x >= info.width - stroke || y >= info.height - stroke;
            rgba[(static_cast<std::size_t>(y) * info.width + x) * 4 + 3] = edge ? 255 : 0;
        }
    }
    if (!Store(info, rgba.data())) {
        return nullptr;
    }
    return &_glyphsByFace.emplace(key, info).first->second;
}

// Looks in the primary face alone and returns null when that lacks the character, so the caller
// can turn to fallbacks. The size has to be clamped already, as GetGlyph and Shape do.
const GlyphInfo* Font::GetPrimaryGlyph(char32_t aCodePoint, int aPixelSize, FontStyle aStyle)
{
    const int faceIndex = static_cast<int>(aStyle) | (_boldName ? 1 : 0);
    const std::uint64_t key = GlyphKey(aCodePoint, aPixelSize, faceIndex);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return &it->second;
    }
    Face* primary = GetFace(aStyle);
    // Earlier misses are remembered, so the face is not asked again; ClearAtlas keeps them, as
    // they do not depend on the atlas.
    if (!primary || _missing.count(key)) {
        return nullptr;
    }
    const FT_UInt index = FT_Get_Char_Index(primary->face, aCodePoint);
    // A space passes even without a mapping, so that it yields an advance and not the
    // missing-glyph box.
    if (index != 0 || aCodePoint == U' ') {
        if (const GlyphInfo* glyph = Rasterise(*primary, index, aPixelSize, aStyle)) {
            const GlyphInfo copy = *glyph;
            // Stored a second time by character; both entries name the same atlas position, and
            // ClearAtlas drops them together.
            return &_glyphs.emplace(key, copy).first->second;
        }
    }
    _missing[key] = true;
    return nullptr;
}

const GlyphInfo* Font::GetGlyph(char32_t aCodePoint, int aPixelSize, FontStyle aStyle)
{
    aPixelSize = std::clamp(aPixelSize, 1, 1000);
    if (const GlyphInfo* glyph = GetPrimaryGlyph(aCodePoint, aPixelSize, aStyle)) {
        return glyph;
    }
    Face* primary = GetFace(aStyle);
    if (!primary) {
        return nullptr;
    }
    // A single character has no neighbours, hence 0 and null. The primary face was tried above and
    // is passed over.
    if (Face* face = FindFace(aCodePoint, 0, nullptr, aStyle); face && face != primary) {
        if (const GlyphInfo* glyph = Rasterise(*face, FT_Get_Char_Index(face->face, aCodePoint), aPixelSize, aStyle)) {
            return glyph;
        }
    }
    return GetMissingGlyph(aPixelSize);
}

std::vector<ShapedGlyph> Font::Shape(const std::u32string& aText, std::size_t aBegin, std::size_t aEnd, int aPixelSize,
                                     FontStyle aStyle)
{
    std::vector<ShapedGlyph> glyphs;
    aPixelSize = std::clamp(aPixelSize, 1, 1000);
    // An end past the text is cut back, and an empty range gives no glyphs.
    aEnd = std::min(aEnd, aText.size());
    Face* primary = GetFace(aStyle);
    if (!primary || aBegin >= aEnd) {
        return glyphs;
    }
    std::u32string run(aText.begin() + static_cast<std::ptrdiff_t>(aBegin),
                       aText.begin() + static_cast<std::ptrdiff_t>(aEnd));
    // Replaced one for one in the copy, so indexes still match the caller's text.
    std::replace(run.begin(), run.end(), U'\t', U' ');

    // Plain Latin the primary face has: glyph by glyph, as texts were always set.
    bool plain = true;
    glyphs.reserve(run.size());
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Combining marks start at 0x300, so text below that can be set without a shaper. The
        // first character that fails throws away the glyphs so far and sends the whole range down
        // the full path.
        const GlyphInfo* glyph = run[i] < 0x300 ? GetPrimaryGlyph(run[i], aPixelSize, aStyle) : nullptr;
        if (!glyph) {
            plain = false;
            break;
        }
        glyphs.push_back(ShapedGlyph{*glyph, aBegin + i, glyph->advance, 0.0f, 0.0f});
    }
    if (plain) {
        return glyphs;
    }
    glyphs.clear();

    // Each character's face, then each face's run shaped.
    std::vector<Face*> faces(run.size(), nullptr);
    Face* previous = nullptr;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const char32_t next = i + 1 < run.size() ? run[i + 1] : 0;
        faces[i] = FindFace(run[i], next, previous, aStyle);
        // A character without a face leaves previous as it was, so a mark after it can still join
        // the last face found.
        if (faces[i]) {
            previous = faces[i];
        }
    }
    hb_buffer_t* buffer = hb_buffer_create();
    std::size_t start = 0;
    while (start < run.size()) {
        Face* face = faces[start];
        // Neighbours with the same face form one run: faces A, A, B, A give three runs. Characters
        // without a face group in the same way.
        std::size_t end = start + 1;
        while (end < run.size() && faces[end] == face) {
            ++end;
        }
        if (!face || !SizeFace(*face, aPixelSize, aStyle)) {
            // One box per character, while format and control characters leave no trace.
            for (std::size_t i = start; i < end; ++i) {
                if (IsIgnorable(run[i])) {
                    continue;
                }
                if (const GlyphInfo* box = GetMissingGlyph(aPixelSize)) {
                    glyphs.push_back(ShapedGlyph{*box, aBegin + i, box->advance, 0.0f, 0.0f});
                }
            }
            start = end;
            continue;
        }
        hb_buffer_clear_contents(buffer);
        // The whole range is handed over with the run's offset and length, so the shaper sees the
        // neighbouring text as context. Cluster values then index into the range, not the run:
        // with aBegin 10, cluster 3 is character 13 of aText.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()),
                            static_cast<unsigned>(start), static_cast<int>(end - start));
        // Direction and script are guessed from the run itself; a right-to-left run comes back in
        // visual order, with falling clusters.
        hb_buffer_guess_segment_properties(buffer);
        // The primary face keeps its letter-by-letter look: no kerning or optional ligatures.
        static const hb_feature_t kPlainFeatures[] = {
            {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
        hb_shape(face->shaper, buffer, face->primary ? kPlainFeatures : nullptr, face->primary ? 3u : 0u);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // Positions of a colour face are in strike pixels and need the same scale as its bitmaps.
        const float scale = face->bitmapOnly ? face->scale : 1.0f;
        for (unsigned g = 0; g < count; ++g) {
            ShapedGlyph shaped;
            shaped.cluster = aBegin + infos[g].cluster;
            // After shaping, codepoint holds a glyph index, and 0 means the face had none.
            const GlyphInfo* glyph =
                infos[g].codepoint != 0 ? Rasterise(*face, infos[g].codepoint, aPixelSize, aStyle) : nullptr;
            if (glyph) {
                // Copied by value, as a later Rasterise may clear the map it came from.
                shaped.glyph = *glyph;
                shaped.advance = static_cast<float>(positions[g].x_advance) / 64.0f * scale;
                if (face->bitmapOnly) {
                    // Whole pixels, like the advance Rasterise stores for these glyphs.
                    shaped.advance = std::round(shaped.advance);
                }
                shaped.offsetX = static_cast<float>(positions[g].x_offset) / 64.0f * scale;
                shaped.offsetY = static_cast<float>(positions[g].y_offset) / 64.0f * scale;
            } else if (const GlyphInfo* box = GetMissingGlyph(aPixelSize)) {
                shaped.glyph = *box;
                shaped.advance = box->advance;
            } else {
                continue;
            }
            glyphs.push_back(shaped);
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

// Packs glyphs left to right on shelves, each as high as its tallest glyph, with one clear pixel
// between neighbours and at the borders so that filtering does not pick up another glyph.
bool Font::Place(int aWidth, int aHeight, int& aX, int& aY)
{
    // Too large even for an empty atlas; the 2 covers the clear pixel on both sides.
    if (aWidth + 2 > kAtlasSize || aHeight + 2 > kAtlasSize) {
        return false;
    }
    // Opens a new shelf: one at y 1 with a tallest glyph of 20 puts the next at 1 + 20 + 1 = 22.
    if (_shelfX + aWidth + 1 > kAtlasSize) {
        _shelfY += _shelfHeight + 1;
        _shelfX = 1;
        _shelfHeight = 0;
    }
    // No room below. The shelf may have moved on already, which does not matter as Store clears
    // the atlas next.
    if (_shelfY + aHeight + 1 > kAtlasSize) {
        return false;
    }
    aX = _shelfX;
    aY = _shelfY;
    _shelfX += aWidth + 1;
    _shelfHeight = std::max(_shelfHeight, aHeight);
    return true;
}

// Wipes pixels, glyph maps and shelves together, since a map entry that outlived its pixels would
// draw whatever is packed there next.
void Font::ClearAtlas()
{
    std::fill(_atlas.begin(), _atlas.end(), 0);
    _glyphs.clear();
    _glyphsByFace.clear();
    _shelfX = 1;
    _shelfY = 1;
    _shelfHeight = 0;
    ++_atlasVersion;
    // Version alone means new pixels to upload; a new generation also means that positions taken
    // before are no longer valid.
    ++_atlasGeneration;
}

} // namespace UI
