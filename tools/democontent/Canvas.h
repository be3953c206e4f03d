#pragma once

#include "platform/render/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Render {
class Texture2D;
}

namespace DemoContent {

// A small RGBA picture drawn in code: rows from the top, straight alpha,
// every shape blended over what is there.
class Canvas {
public:
    Canvas(int aWidth, int aHeight, const Render::Color& aFill = Render::Color(0.0f));

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    Render::Color Get(int aX, int aY) const;
    void Blend(int aX, int aY, const Render::Color& aColour, float aCoverage = 1.0f);

    void Fill(const Render::Color& aColour);
    void VerticalGradient(const Render::Color& aTop, const Render::Color& aBottom);
    void FillRect(float aX, float aY, float aWidth, float aHeight, const Render::Color& aColour);
    // Edges anti-aliased over one pixel.
    void FillRoundRect(float aX, float aY, float aWidth, float aHeight, float aRadius, const Render::Color& aColour);
    void FillCircle(float aX, float aY, float aRadius, const Render::Color& aColour);
    void StrokeRect(float aX, float aY, float aWidth, float aHeight, float aThickness, const Render::Color& aColour);
    void Line(float aX0, float aY0, float aX1, float aY1, float aThickness, const Render::Color& aColour);
    // Draws a texture (rows from the bottom, as textures hold them) scaled
    // to fit the box, keeping its aspect, centred.
    void DrawImage(const Render::Texture2D& aImage, float aX, float aY, float aWidth, float aHeight,
                   float aOpacity = 1.0f);

    std::shared_ptr<Render::Texture2D> ToTexture() const;
    std::vector<std::uint8_t> ToPNG() const;
    // Written atomically, its folder made first; false with aError naming the
    // file or the folder that could not be made.
    bool WritePNG(const std::filesystem::path& aFile, std::string& aError) const;

private:
    int _width;
    int _height;
    std::vector<Render::Color> _pixels;
};

// Text with FreeType from one font file; glyphs are blended as coverage.
class TextPainter {
public:
    explicit TextPainter(const std::string& aFontFile);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool IsReady() const { return _face != nullptr; }
    // Width in pixels of the text at a pixel size.
    float Measure(const std::string& aText, int aPixelSize);
    // aBaseline is the baseline's row; aSlant leans the glyphs (0.2 italic-ish).
    void Draw(Canvas& aCanvas, const std::string& aText, float aX, float aBaseline, int aPixelSize,
              const Render::Color& aColour, float aSlant = 0.0f);

private:
    void* _library = nullptr;
    void* _face = nullptr;
};

} // namespace DemoContent
