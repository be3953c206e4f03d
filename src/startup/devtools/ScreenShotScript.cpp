/*
 * Renders a camera into a PNG of Width × Height times Upscale, which may be larger than a texture.
 * LateUpdate starts Capture when the flag is set. Capture splits the picture into tiles, renders
 * each over white and over black, combines the two with the blit material and copies the result
 * into one Picture, which WritePng saves. The camera's clear flags, background, aspect and
 * projection are changed for this and put back before the file is written.
 */
#include "src/startup/devtools/ScreenShotScript.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <png.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

// Shared by all instances and created by the first capture that needs it; after a failed creation
// the next capture tries again.
std::shared_ptr<Render::Material> ScreenShotScript::_BlitMaterial;

namespace {

// The one tile limit behind the getter, the setter and Capture, handed out by reference so that
// the setter can assign to it.
int& MaxTileSize()
{
    static int size = Render::GraphicsDevice::kMaxTextureSize;
    return size;
}

// An RGBA picture, rows bottom-up like textures.
struct Picture {
    int width = 0;
    int height = 0;
    // Four bytes per pixel: pixel (x, y) starts at (y * width + x) * 4.
    std::vector<std::uint8_t> pixels;
};

// libpng directly: the picture may be larger than the renderer's images.
bool WritePng(const Picture& aPicture, const std::string& aPath)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(aPicture.width);
    image.height = static_cast<png_uint_32>(aPicture.height);
    image.format = PNG_FORMAT_RGBA;
    // A negative stride hands the rows over bottom-up.
    const png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    const int written = png_image_write_to_file(&image, aPath.c_str(), 0, aPicture.pixels.data(), stride, nullptr);
    if (!written) {
        Engine::Log::Error("Screen shot not written to " + aPath + ": " + image.message);
    }
    png_image_free(&image);
    return written != 0;
}

// The part of the full view that one tile shows: the projection's
// normalised device range [aX0, aX1] × [aY0, aY1] stretched to the tile.
glm::mat4 TileProjection(const glm::mat4& aProjection, float aX0, float aX1, float aY0, float aY1)
{
    // For the left half, -1 to 0, the scale is 2 and the offset 1: x = -1 stays at -1 and x = 0
    // moves to 1. The offset sits in the matrix's fourth column, so it is multiplied by w and also
    // holds for a perspective projection.
    const float sx = 2.0f / (aX1 - aX0);
    const float sy = 2.0f / (aY1 - aY0);
    glm::mat4 crop(1.0f);
    crop[0][0] = sx;
    crop[1][1] = sy;
    crop[3][0] = -(aX1 + aX0) / (aX1 - aX0);
    crop[3][1] = -(aY1 + aY0) / (aY1 - aY0);
    return crop * aProjection;
}

// Tile edges that split aLength into aCount nearly equal parts.
int TileEdge(int aLength, int aCount, int aIndex)
{
    // A length of 1000 in 3 parts gives the edges 0, 333, 666 and 1000. Neighbours share an edge,
    // so there are no gaps or overlaps. The product is formed in 64 bits because length times
    // index can exceed an int.
    return static_cast<int>(static_cast<long long>(aLength) * aIndex / aCount);
}

} // namespace

void ScreenShotScript::Awake()
{
    // A flag that was set before Awake does not start a capture.
    TakeScreenShot = false;
}

void ScreenShotScript::LateUpdate()
{
    if (!TakeScreenShot) {
        return;
    }
    // Cleared first, so each tick of the flag gives one attempt, even if the capture fails.
    TakeScreenShot = false;
    Capture();
}

int ScreenShotScript::GetMaxTileSize()
{
    return MaxTileSize();
}

void ScreenShotScript::SetMaxTileSize(int aSize)
{
    // The lower limit of 1 matters because Capture divides by this value.
    MaxTileSize() = std::clamp(aSize, 1, Render::GraphicsDevice::kMaxTextureSize);
}

std::string ScreenShotScript::FormatTime(std::time_t aTime)
{
    std::tm local{};
    localtime_r(&aTime, &local);
    char text[64];
    // Local time, with dots in place of colons to suit a file name, such as "09.03.05" for the
    // time part.
    std::strftime(text, sizeof(text), "%Y-%m-%d at %H.%M.%S", &local);
    return text;
}

void ScreenShotScript::Capture()
{
    Engine::Log::Info("Capturing image...");
    // An assigned camera wins over the one on this object.
    Render::Camera* camera = MyCamera ? MyCamera.Get() : GetComponent<Render::Camera>();
    if (!camera) {
        Engine::Log::Error("ScreenShotScript: no camera to capture");
        return;
    }
    // Multiplied in 64 bits so that large settings cannot overflow before the check: 4 × 20000
    // gives 80000, which is refused.
    const long long wide = static_cast<long long>(Upscale) * Width;
    const long long high = static_cast<long long>(Upscale) * Height;
    if (Upscale < 1 || Width < 1 || Height < 1 || wide > 65535 || high > 65535) {
        Engine::Log::Error("ScreenShotScript: no picture of " + std::to_string(wide) + "x" + std::to_string(high));
        return;
    }
    if (!_BlitMaterial) {
        _BlitMaterial = Render::Material::Create("ProductImageBlit");
        if (!_BlitMaterial) {
            return;
        }
    }
    const int width = static_cast<int>(wide);
    const int height = static_cast<int>(high);
    // Saved for the restore at the end; the returns above leave the camera as it was.
    const Render::Color background = camera->GetBackgroundColor();
    const Render::CameraClearFlags clearFlags = camera->GetClearFlags();

    const int tile = MaxTileSize();
    // Rounds up: a width of 10000 with tiles of 4096 needs 3 columns, which TileEdge makes 3333,
    // 3333 and 3334 wide, so no tile exceeds the limit.
    const int columns = (width + tile - 1) / tile;
    const int rows = (height + tile - 1) / tile;
    const bool tiled = columns * rows > 1;

    camera->SetClearFlags(Render::CameraClearFlags::SolidColor);
    // Set before the projection is read, so the matrix has the picture's proportions and not the
    // screen's.
    camera->SetAspect(static_cast<float>(width) / static_cast<float>(height));
    // The full view, kept so that each tile crops from it and not from the previous tile's matrix.
    const glm::mat4 projection = camera->GetProjectionMatrix();

    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    bool complete = true;
    for (int row = 0; row < rows && complete; ++row) {
        for (int column = 0; column < columns && complete; ++column) {
            const int x0 = TileEdge(width, columns, column);
            const int x1 = TileEdge(width, columns, column + 1);
            const int y0 = TileEdge(height, rows, row);
            const int y1 = TileEdge(height, rows, row + 1);
            const int tileWidth = x1 - x0;
            const int tileHeight = y1 - y0;
            if (tiled) {
                // Maps a pixel edge to -1 to 1: edge 2500 of 5000 gives 0.
                auto ndc = [](int aEdge, int aLength) { return 2.0f * static_cast<float>(aEdge) / aLength - 1.0f; };
                camera->SetProjectionMatrix(
                    TileProjection(projection, ndc(x0, width), ndc(x1, width), ndc(y0, height), ndc(y1, height)));
            }
            auto white = Render::RenderTexture::GetTemporary(tileWidth, tileHeight, 24, AntiAliasing);
            auto black = Render::RenderTexture::GetTemporary(tileWidth, tileHeight, 24, AntiAliasing);
            // The combined picture needs neither depth nor multisampling.
            auto result = Render::RenderTexture::GetTemporary(tileWidth, tileHeight, 0, 1);
            auto pixels = Render::Texture2D::Create(tileWidth, tileHeight, Render::TextureFormat::RGBA32);
            complete = white && black && result && pixels;
            if (complete) {
                camera->SetBackgroundColor(Render::Color(1.0f, 1.0f, 1.0f, 1.0f));
                camera->SetTargetTexture(white);
                camera->Render();
                camera->SetBackgroundColor(Render::Color(0.0f, 0.0f, 0.0f, 1.0f));
                camera->SetTargetTexture(black);
                camera->Render();
                // The blit reads both renders: black is its source and white is bound by name.
                _BlitMaterial->SetTexture("_WhiteTex", white);
                complete = Render::Graphics::Blit(black, result, *_BlitMaterial);
                Render::RenderTexture::SetActive(result);
                complete = complete && pixels->ReadPixels(0, 0, tileWidth, tileHeight, 0, 0);
            }
            if (complete) {
                const auto& source = pixels->GetPixels32();
                for (int y = 0; y < tileHeight; ++y) {
                    const Render::Color32* from = &source[static_cast<std::size_t>(y) * tileWidth];
                    // The tile's rows land at its offset in the full picture; both are bottom-up,
                    // so tile row 0 is the lowest and no flip is needed.
                    std::uint8_t* to =
                        &picture.pixels[(static_cast<std::size_t>(y0 + y) * width + static_cast<std::size_t>(x0)) * 4];
                    for (int x = 0; x < tileWidth; ++x, to += 4) {
                        to[0] = from[x].r;
                        to[1] = from[x].g;
                        to[2] = from[x].b;
                        to[3] = from[x].a;
                    }
                }
            }
            // Runs after a failed tile too. The material outlives the capture, so it must let go
            // of the white texture before that is released.
            _BlitMaterial->SetTexture("_WhiteTex", nullptr);
            camera->SetTargetTexture(nullptr);
            Render::RenderTexture::SetActive(nullptr);
            Render::RenderTexture::ReleaseTemporary(white);
            Render::RenderTexture::ReleaseTemporary(black);
            Render::RenderTexture::ReleaseTemporary(result);
        }
    }

    if (tiled) {
        camera->ResetProjectionMatrix();
    }
    // Drops the picture's aspect, also when a tile failed, since a failure only ends the loops.
    camera->ResetAspect();
    camera->SetTargetTexture(nullptr);
    camera->SetBackgroundColor(background);
    camera->SetClearFlags(clearFlags);
    Render::RenderTexture::SetActive(nullptr);

    if (!complete) {
        Engine::Log::Error("ScreenShotScript: the picture could not be rendered");
        return;
    }
    // Relative to the working directory, so the file lands in its parent folder.
    const std::string fileName = "../Screen Shot " + FormatTime(std::time(nullptr)) + ".png";
    if (WritePng(picture, fileName)) {
        Engine::Log::Info("Image written to " + fileName);
    }
}

void ScreenShotScript::DescribeProperties(Engine::PropertyTable<ScreenShotScript> aTable)
{
    aTable.Field("Width", &ScreenShotScript::Width)
        .Field("Height", &ScreenShotScript::Height)
        .Field("AntiAliasing", &ScreenShotScript::AntiAliasing)
        .Field("Upscale", &ScreenShotScript::Upscale)
        .Field("TakeScreenShot", &ScreenShotScript::TakeScreenShot)
        .Reference("MyCamera", &ScreenShotScript::MyCamera);
}
