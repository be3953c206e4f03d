/*
 * A software painter that holds float RGBA pixels, colour not multiplied by alpha, with row 0 at
 * the top. Shapes work out from the distance to their edge how much of each pixel they cover,
 * images and glyphs bring their own alpha, and all of them pass through Blend; Fill and
 * VerticalGradient overwrite instead. ToTexture and ToPNG turn the result into bytes and flip the
 * rows, and WritePNG saves it. TextPainter owns a FreeType face and draws onto whichever Canvas it
 * is given.
 */
#include "tools/democontent/Canvas.h"

#include "platform/os/Files.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Texture2D.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace DemoContent {

namespace {

float Clamp01(float aValue)
{
    return std::clamp(aValue, 0.0f, 1.0f);
}

} // namespace

// A zero or negative size becomes 1, so there is always a pixel. _pixels is sized from _width and
// _height, which must therefore be declared before it in the class.
Canvas::Canvas(int aWidth, int aHeight, const Render::Color& aFill)
    : _width(std::max(1, aWidth)), _height(std::max(1, aHeight)),
      _pixels(static_cast<std::size_t>(_width * _height), aFill)
{}

Render::Color Canvas::Get(int aX, int aY) const
{
    if (aX < 0 || aY < 0 || aX >= _width || aY >= _height)
        return Render::Color(0.0f);
    return _pixels[static_cast<std::size_t>(aY * _width + aX)];
}

// Lays a colour over one pixel, with aCoverage scaling its alpha; positions outside are ignored,
// so callers need not clip. White at coverage 0.5 over opaque black gives grey 0.5 with alpha 1,
// but over clear ground it stays white with alpha 0.5. The division by outAlpha makes that
// difference.
void Canvas::Blend(int aX, int aY, const Render::Color& aColour, float aCoverage)
{
    if (aX < 0 || aY < 0 || aX >= _width || aY >= _height)
        return;
    const float alpha = Clamp01(aColour.a * aCoverage);
    if (alpha <= 0.0f)
        return;
    Render::Color& target = _pixels[static_cast<std::size_t>(aY * _width + aX)];
    const float outAlpha = alpha + target.a * (1.0f - alpha);
    if (outAlpha <= 0.0f)
        return;
    for (int channel = 0; channel < 3; ++channel)
        target[channel] = (aColour[channel] * alpha + target[channel] * target.a * (1.0f - alpha)) / outAlpha;
    // Stored last, because the loop above still needs the old alpha.
    target.a = outAlpha;
}

void Canvas::Fill(const Render::Color& aColour)
{
    std::fill(_pixels.begin(), _pixels.end(), aColour);
}

void Canvas::VerticalGradient(const Render::Color& aTop, const Render::Color& aBottom)
{
    for (int y = 0; y < _height; ++y) {
        // The first row is exactly aTop and the last exactly aBottom; a canvas of one row takes
        // aTop, which avoids dividing 0 by 0.
        const float t = _height > 1 ? static_cast<float>(y) / static_cast<float>(_height - 1) : 0.0f;
        const Render::Color colour = aTop + (aBottom - aTop) * t;
        std::fill(_pixels.begin() + y * _width, _pixels.begin() + (y + 1) * _width, colour);
    }
}

void Canvas::FillRect(float aX, float aY, float aWidth, float aHeight, const Render::Color& aColour)
{
    FillRoundRect(aX, aY, aWidth, aHeight, 0.0f, aColour);
}

void Canvas::FillRoundRect(float aX, float aY, float aWidth, float aHeight, float aRadius, const Render::Color& aColour)
{
    // The box is rounded outwards to take in partly covered pixels and cut to the canvas; a shape
    // wholly outside leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(aX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(aY)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(aX + aWidth)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(aY + aHeight)));
    // A radius above half the shorter side would turn the corners inside out, so it is capped
    // there.
    const float radius = std::min({aRadius, aWidth * 0.5f, aHeight * 0.5f});
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Signed distance to the rounded box, negative inside.
            const float qx = std::abs(px - (aX + aWidth * 0.5f)) - (aWidth * 0.5f - radius);
            const float qy = std::abs(py - (aY + aHeight * 0.5f)) - (aHeight * 0.5f - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            // Coverage falls from 1 to 0 across one pixel centred on the edge. A box from x 10.5
            // to 14.5 passes through the centre of pixel 10, so that pixel gets 0.5; edges on
            // whole numbers stay sharp.
            Blend(x, y, aColour, Clamp01(0.5f - distance));
        }
    }
}

void Canvas::FillCircle(float aX, float aY, float aRadius, const Render::Color& aColour)
{
    // A square whose corner radius is half its side is a circle.
    FillRoundRect(aX - aRadius, aY - aRadius, aRadius * 2.0f, aRadius * 2.0f, aRadius, aColour);
}

void Canvas::StrokeRect(float aX, float aY, float aWidth, float aHeight, float aThickness, const Render::Color& aColour)
{
    // The frame lies inside the given box. The side bars leave out the corners, which would
    // otherwise be blended twice and look denser in a translucent colour.
    FillRect(aX, aY, aWidth, aThickness, aColour);
    FillRect(aX, aY + aHeight - aThickness, aWidth, aThickness, aColour);
    FillRect(aX, aY + aThickness, aThickness, aHeight - 2.0f * aThickness, aColour);
    FillRect(aX + aWidth - aThickness, aY + aThickness, aThickness, aHeight - 2.0f * aThickness, aColour);
}

void Canvas::Line(float aX0, float aY0, float aX1, float aY1, float aThickness, const Render::Color& aColour)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(aX0, aX1) - aThickness)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(aY0, aY1) - aThickness)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(std::max(aX0, aX1) + aThickness)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(std::max(aY0, aY1) + aThickness)));
    const float dx = aX1 - aX0;
    const float dy = aY1 - aY0;
    // The lower bound avoids a division by zero when both ends coincide; the line is then a round
    // dot.
    const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f - aX0;
            const float py = static_cast<float>(y) + 0.5f - aY0;
            // t is the nearest point along the segment, held between its ends, which gives round
            // caps. For a line from (16, 20) to (48, 20) of thickness 5, the pixel centre (50.5,
            // 20.5) has t = 1.08, cut to 1; it lies 2.55 from the end, 0.05 past the edge, and
            // gets coverage 0.45.
            const float t = Clamp01((px * dx + py * dy) / length2);
            const float distance = std::hypot(px - t * dx, py - t * dy) - aThickness * 0.5f;
            Blend(x, y, aColour, Clamp01(0.5f - distance));
        }
    }
}

void Canvas::DrawImage(const Render::Texture2D& aImage, float aX, float aY, float aWidth, float aHeight, float aOpacity)
{
    // The smaller ratio fits the whole image into the box with its proportions kept. An image of
    // 200 by 100 in a box of 100 by 100 becomes 100 by 50, placed 25 below the top.
    const float scale =
        std::min(aWidth / static_cast<float>(aImage.GetWidth()), aHeight / static_cast<float>(aImage.GetHeight()));
    const float width = static_cast<float>(aImage.GetWidth()) * scale;
    const float height = static_cast<float>(aImage.GetHeight()) * scale;
    const float left = aX + (aWidth - width) * 0.5f;
    const float top = aY + (aHeight - height) * 0.5f;
    for (int y = std::max(0, static_cast<int>(top)); y < std::min(_height, static_cast<int>(std::ceil(top + height)));
         ++y) {
        for (int x = std::max(0, static_cast<int>(left));
             x < std::min(_width, static_cast<int>(std::ceil(left + width))); ++x) {
            const float u = (static_cast<float>(x) + 0.5f - left) / width;
            // Textures count v from the bottom, the canvas from the top.
            const float v = 1.0f - (static_cast<float>(y) + 0.5f - top) / height;
            // Pixels on the rim may have their centre outside the image: with left at 10.7, pixel
            // 10 has its centre at 10.5 and is skipped.
            if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f)
                continue;
            const Render::Color colour = aImage.GetPixelBilinear(u, v);
            Blend(x, y, colour, aOpacity);
        }
    }
}

std::shared_ptr<Render::Texture2D> Canvas::ToTexture() const
{
    auto texture = Render::Texture2D::Create(_width, _height, Render::TextureFormat::RGBA32);
    if (!texture)
        return nullptr;
    std::vector<Render::Color32> pixels(_pixels.size());
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Render::Color& c = _pixels[static_cast<std::size_t>(y * _width + x)];
            // Adding 0.5 rounds to the nearest byte instead of cutting off, so 0.5 becomes 128.
            const auto byte = [](float aValue) { return static_cast<std::uint8_t>(Clamp01(aValue) * 255.0f + 0.5f); };
            // Textures hold their rows from the bottom.
            pixels[static_cast<std::size_t>((_height - 1 - y) * _width + x)] =
                Render::Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        }
    }
    texture->SetPixels32(pixels);
    return texture;
}

std::vector<std::uint8_t> Canvas::ToPNG() const
{
    Render::ImageData image;
    image.width = _width;
    image.height = _height;
    image.channels = 4;
    image.pixels.resize(static_cast<std::size_t>(_width * _height * 4));
    for (int y = 0; y < _height; ++y) {
        // Image data holds its rows from the bottom, like textures.
        std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>((_height - 1 - y) * _width * 4);
        for (int x = 0; x < _width; ++x) {
            const Render::Color& c = _pixels[static_cast<std::size_t>(y * _width + x)];
            for (int channel = 0; channel < 4; ++channel)
                row[x * 4 + channel] = static_cast<std::uint8_t>(Clamp01(c[channel]) * 255.0f + 0.5f);
        }
    }
    return Render::ImageFile::EncodePng(image);
}

// _face is set only once the font has loaded. The constructor reports no failure; instead Measure
// returns 0 and Draw does nothing while there is no face.
TextPainter::TextPainter(const std::string& aFontFile)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return;
    _library = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, aFontFile.c_str(), 0, &face) == 0)
        _face = face;
}

TextPainter::~TextPainter()
{
    // The face goes first, because FT_Done_FreeType also destroys the faces of its library.
    if (_face)
        FT_Done_Face(static_cast<FT_Face>(_face));
    if (_library)
        FT_Done_FreeType(static_cast<FT_Library>(_library));
}

float TextPainter::Measure(const std::string& aText, int aPixelSize)
{
    if (!_face)
        return 0.0f;
    FT_Face face = static_cast<FT_Face>(_face);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(aPixelSize));
    float width = 0.0f;
    // One byte is one character code, here and in Draw. Unsigned, so that bytes above 127 do not
    // turn negative.
    for (unsigned char c : aText) {
        // FreeType gives the advance in 64ths of a pixel: 704 means 11. Characters that fail to
        // load add no width, just as Draw skips them.
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0)
            width += static_cast<float>(face->glyph->advance.x) / 64.0f;
    }
    return width;
}

void TextPainter::Draw(Canvas& aCanvas, const std::string& aText, float aX, float aBaseline, int aPixelSize,
                       const Render::Color& aColour, float aSlant)
{
    if (!_face)
        return;
    FT_Face face = static_cast<FT_Face>(_face);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(aPixelSize));
    // The pen keeps its fraction and is rounded only to place a glyph, so rounding errors do not
    // add up along the text.
    float pen = aX;
    for (unsigned char c : aText) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0)
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = static_cast<int>(std::lround(pen)) + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline, while canvas rows count downwards, hence
        // the minus.
        const int top = static_cast<int>(std::lround(aBaseline)) - glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            const int y = top + static_cast<int>(row);
            // Rows above the baseline move right and rows below it left: with a slant of 0.2, a
            // row 20 pixels up moves by 4.
            const int lean = static_cast<int>(std::lround(aSlant * (aBaseline - static_cast<float>(y))));
            for (unsigned column = 0; column < bitmap.width; ++column) {
                // Rows are pitch bytes apart, which can be more than the glyph's width.
                const unsigned char coverage = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                if (coverage)
                    aCanvas.Blend(left + static_cast<int>(column) + lean, y, aColour,
                                  static_cast<float>(coverage) / 255.0f);
            }
        }
        pen += static_cast<float>(glyph->advance.x) / 64.0f;
    }
}

bool Canvas::WritePNG(const std::filesystem::path& aFile, std::string& aError) const
{
    std::error_code ec;
    std::filesystem::create_directories(aFile.parent_path(), ec);
    if (ec) {
        aError = aFile.parent_path().string() + ": " + ec.message();
        return false;
    }
    const std::vector<std::uint8_t> png = ToPNG();
    // An empty result means encoding failed, and no file is then written. The message tells the
    // two failures apart by whether the file writer left a text in aError.
    if (png.empty() ||
        !Os::WriteFileAtomic(aFile, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &aError)) {
        aError = aFile.string() + ": " + (aError.empty() ? "the picture could not be encoded" : aError);
        return false;
    }
    return true;
}

} // namespace DemoContent
