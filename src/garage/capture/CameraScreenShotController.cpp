/*
 * Turns camera output into textures, and textures into marked and stored images. A thumbnail
 * capture renders the same view up to three times, on green to find the bike's box and then on
 * white and on black, and a shader combines the last two. A share capture is a single render, onto
 * which logos can be scaled and blended on the CPU. No state is kept between calls, but captures
 * redirect the camera and the active render target while they work, so the order of setting,
 * reading and releasing matters.
 */
#include "src/garage/capture/CameraScreenShotController.h"

#include "src/utilities/logging/AppLogger.h"

#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/os/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

using Render::Color32;
using Render::Texture2D;

namespace {

// An exact match, for the green pass. An edge pixel that mixes bike and background, such as (10,
// 245, 8, 255), is not pure green and counts as bike, which keeps soft edges inside the box.
bool IsPureGreen(const Color32& aPixel)
{
    return aPixel.r == 0 && aPixel.g == 255 && aPixel.b == 0 && aPixel.a == 255;
}

// The rectangle of the active target copied into a new texture.
std::shared_ptr<Texture2D> Copy(int aX, int aY, int aWidth, int aHeight)
{
    auto texture = Texture2D::Create(aWidth, aHeight, Render::TextureFormat::RGBA32, false);
    texture->ReadPixels(aX, aY, aWidth, aHeight, 0, 0);
    texture->Apply(false);
    return texture;
}

} // namespace

CameraScreenShotController::ScreenshotRenderVO CameraScreenShotController::RenderScreenshot(Render::Camera& aCamera,
                                                                                            int aWidth, int aHeight,
                                                                                            bool aCrop, float aAspect)
{
    Engine::Log::Info("RenderScreenshot: " + std::to_string(aWidth) + "x" + std::to_string(aHeight));
    // Colour and clear flags are saved because the passes overwrite them, and both ways out put
    // them back. A new early return has to do the same.
    const Render::Color background = aCamera.GetBackgroundColor();
    const Render::CameraClearFlags clear = aCamera.GetClearFlags();
    auto target = Render::RenderTexture::GetTemporary(aWidth, aHeight, 24);
    Render::RenderTexture::SetActive(target);
    aCamera.SetTargetTexture(target);
    // Solid clearing fills whatever the scene leaves empty with the background colour; the green
    // search and the white and black passes depend on that.
    aCamera.SetClearFlags(Render::CameraClearFlags::SolidColor);
    if (aAspect > 0.0f) {
        aCamera.SetAspect(aAspect);
    } else {
        aCamera.ResetAspect();
    }
    // Without cropping this full rectangle stays in use and the green pass is skipped.
    Engine::Rect crop{0.0f, 0.0f, static_cast<float>(aWidth), static_cast<float>(aHeight)};
    if (aCrop) {
        aCamera.SetBackgroundColor(Render::Color{0.0f, 1.0f, 0.0f, 1.0f});
        aCamera.Render();
        // Copy reads the active target, so it is set again after each render in case rendering
        // left another one active.
        Render::RenderTexture::SetActive(target);
        crop = GetCropValues(Copy(0, 0, aWidth, aHeight).get());
    }
    Engine::Log::Info("theCrop: " + std::string(aCrop ? "True" : "False") + " - " + std::to_string(crop.x) + ", " +
                      std::to_string(crop.y) + " - size " + std::to_string(crop.width) + " x " +
                      std::to_string(crop.height));
    const int x = static_cast<int>(crop.x);
    const int y = static_cast<int>(crop.y);
    const int width = static_cast<int>(crop.width);
    const int height = static_cast<int>(crop.height);
    // Where the bike is opaque, this pass and the black one give the same colour; where nothing is
    // drawn, one gives white and the other black. The difference shows how much background comes
    // through, from which transparency can be worked out. Both passes must read the same
    // rectangle, or their pixels would not match.
    aCamera.SetBackgroundColor(Render::Color{1.0f, 1.0f, 1.0f, 1.0f});
    aCamera.Render();
    Render::RenderTexture::SetActive(target);
    std::shared_ptr<Texture2D> white = Copy(x, y, width, height);
    aCamera.SetBackgroundColor(Render::Color{0.0f, 0.0f, 0.0f, 1.0f});
    aCamera.Render();
    Render::RenderTexture::SetActive(target);
    std::shared_ptr<Texture2D> black = Copy(x, y, width, height);
    // The passes are copied out by now, so the camera lets go of the target before it is released.
    aCamera.SetTargetTexture(nullptr);
    aCamera.ResetAspect();
    Render::RenderTexture::SetActive(nullptr);
    Render::RenderTexture::ReleaseTemporary(target);

    // Held by this call only: freeing unused assets after a capture cannot
    // take it, and nothing of the renderer outlives the runtime.
    const std::shared_ptr<Render::Material> material = Render::Material::Create(BLIT_SHADER);
    // The first target is already released here, which leaves just the camera's colour and clear
    // flags to restore. The caller still gets the crop.
    if (!material) {
        AppLogger::LogWarning("CameraScreenShotController: no shader \"" + std::string(BLIT_SHADER) + "\"");
        aCamera.SetBackgroundColor(background);
        aCamera.SetClearFlags(clear);
        return ScreenshotRenderVO(nullptr, crop);
    }
    material->SetTexture("_WhiteTex", white);
    // Sized like the crop, since both inputs hold that part alone. The black pass is the blit
    // source, the white one is bound as _WhiteTex.
    auto blended = Render::RenderTexture::GetTemporary(width, height);
    Render::Graphics::Blit(black, blended, *material);
    Render::RenderTexture::SetActive(blended);
    std::shared_ptr<Texture2D> result = Copy(0, 0, width, height);

    aCamera.SetBackgroundColor(background);
    aCamera.SetClearFlags(clear);
    Render::RenderTexture::SetActive(nullptr);
    Render::RenderTexture::ReleaseTemporary(blended);
    return ScreenshotRenderVO(result, crop);
}

// Visits each pixel once and widens the box around those that are not green. Bike pixels in
// columns 10 to 14 and rows 3 to 8 give x 10, y 3, width 5 and height 6. A null texture gives a
// default rectangle.
Engine::Rect CameraScreenShotController::GetCropValues(const Texture2D* aTexture)
{
    if (!aTexture) {
        return {};
    }
    const int width = aTexture->GetWidth();
    const Engine::Rect whole{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(aTexture->GetHeight())};
    // The start values lie beyond any pixel, so the first bike pixel sets all four. If none turns
    // up, maxX stays below minX, which the check after the loop relies on.
    int minX = std::numeric_limits<int>::max();
    int minY = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int maxY = std::numeric_limits<int>::min();
    const std::vector<Color32>& pixels = aTexture->GetPixels32();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (IsPureGreen(pixels[i])) {
            continue;
        }
        // Pixels are stored row by row: in a texture 100 wide, index 250 is row 2, column 50.
        const int y = static_cast<int>(i) / width;
        const int x = static_cast<int>(i) - width * y;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    if (maxX < minX) {
        AppLogger::LogWarning("CameraScreenShotController: no bike in view; the render stays uncropped");
        return whole;
    }
    // Both extremes belong to the bike.
    return Engine::Rect{static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                        static_cast<float>(maxY - minY + 1)};
}

std::shared_ptr<Texture2D> CameraScreenShotController::TakeScreenShotForSharing(int aWidth, int aHeight,
                                                                                Render::Camera* aCamera)
{
    // With neither a given nor a main camera the result is null, so callers have to check it.
    Render::Camera* camera = aCamera ? aCamera : Render::Camera::GetMain();
    if (!camera) {
        return nullptr;
    }
    auto target = Render::RenderTexture::GetTemporary(aWidth, aHeight, 24);
    camera->SetTargetTexture(target);
    // One pass with the camera's own background and clear flags is enough, as the RGB24 copy has
    // no alpha channel.
    camera->Render();
    Render::RenderTexture::SetActive(target);
    auto texture = Texture2D::Create(aWidth, aHeight, Render::TextureFormat::RGB24, false);
    texture->ReadPixels(0, 0, aWidth, aHeight, 0, 0);
    texture->Apply(false);
    camera->SetTargetTexture(nullptr);
    Render::RenderTexture::SetActive(nullptr);
    Render::RenderTexture::ReleaseTemporary(target);
    return texture;
}

void CameraScreenShotController::AddBikeAndApplicationLogosToScreenshot(Texture2D* aImage,
                                                                        const std::string& aBikeLogoPath,
                                                                        const std::string& aApplicationLogoPath,
                                                                        const std::string& aAppleLogoPath,
                                                                        const std::string& aAndroidLogoPath)
{
    if (!aImage) {
        return;
    }
    // An empty path gives null, which StampLogos skips. The loaded textures are held in the locals
    // below because StampLogos receives plain pointers.
    const auto load = [](const std::string& aPath) {
        return aPath.empty() ? nullptr : Engine::Resources::Load<Texture2D>(aPath);
    };
    const auto bike = load(aBikeLogoPath);
    const auto application = load(aApplicationLogoPath);
    const auto apple = load(aAppleLogoPath);
    const auto android = load(aAndroidLogoPath);
    StampLogos(*aImage, bike.get(), application.get(), apple.get(), android.get());
}

std::shared_ptr<Texture2D> CameraScreenShotController::PrepareLogo(const Texture2D& aLogo, int aImageWidth)
{
    // Scale works on the texture in place, so a copy is scaled and the loaded logo keeps its size.
    auto copy = Texture2D::Create(aLogo.GetWidth(), aLogo.GetHeight(), Render::TextureFormat::RGBA32, false);
    copy->SetPixels32(aLogo.GetPixels32());
    // A logo of 512 x 256 on an image 1024 wide becomes 512 / 2048 * 1024 = 256 wide and 256 / 512
    // * 256 = 128 high. The height follows from the rounded width to keep the proportions.
    const int width = static_cast<int>(std::floor(static_cast<float>(aLogo.GetWidth()) * (1.0f / LOGO_REFERENCE_WIDTH) *
                                                  static_cast<float>(aImageWidth)));
    const int height = static_cast<int>(std::floor(static_cast<float>(aLogo.GetHeight()) /
                                                   static_cast<float>(aLogo.GetWidth()) * static_cast<float>(width)));
    // Rounding down can reach zero: a logo 1 pixel wide on an image 1024 wide comes to 0.5 and so
    // to 0. Null makes StampLogos leave it out.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    copy->Scale(width, height);
    return copy;
}

void CameraScreenShotController::StampLogos(Texture2D& aImage, const Texture2D* aBikeLogo,
                                            const Texture2D* aApplicationLogo, const Texture2D* aAppleLogo,
                                            const Texture2D* aAndroidLogo)
{
    const int W = aImage.GetWidth();
    const int H = aImage.GetHeight();
    const auto prepare = [W](const Texture2D* aLogo) {
        // The width check keeps PrepareLogo from dividing by zero when it works out the height.
        return aLogo && aLogo->GetWidth() > 0 ? PrepareLogo(*aLogo, W) : nullptr;
    };
    const auto application = prepare(aApplicationLogo);
    const auto bike = prepare(aBikeLogo);
    const auto apple = prepare(aAppleLogo);
    const auto android = prepare(aAndroidLogo);
    if (application) {
        BlendTexture(*application, aImage, LOGO_MARGIN, LOGO_MARGIN);
    }
    if (bike) {
        // Positions name the logo's lower left corner with y counted upwards, so the top edge is
        // reached by subtracting the logo's height and the margin.
        BlendTexture(*bike, aImage, W - bike->GetWidth() - LOGO_MARGIN, H - bike->GetHeight() - LOGO_MARGIN);
    }
    if (apple) {
        BlendTexture(*apple, aImage, W - apple->GetWidth() - LOGO_MARGIN, LOGO_MARGIN);
    }
    if (android) {
        // Left of the Apple logo; in its place when there is none.
        const int appleWidth = apple ? apple->GetWidth() + LOGO_MARGIN : 0;
        // With both logos 256 wide on an image 1024 wide, the Apple logo starts at 1024 - 256 - 30
        // = 738 and this one at 1024 - 286 - 256 - 30 = 452. It ends at 708, one margin before the
        // other.
        BlendTexture(*android, aImage, W - appleWidth - android->GetWidth() - LOGO_MARGIN, LOGO_MARGIN);
    }
}

void CameraScreenShotController::BlendTexture(const Texture2D& aSource, Texture2D& aDestination, int aX, int aY)
{
    const std::vector<Color32>& source = aSource.GetPixels32();
    // A copy of all destination pixels, changed below and written back as a whole, so each logo
    // costs a full copy of the image.
    std::vector<Color32> destination = aDestination.GetPixels32();
    const int width = aDestination.GetWidth();
    const int height = aDestination.GetHeight();
    for (int r = 0; r < aSource.GetHeight(); ++r) {
        for (int c = 0; c < aSource.GetWidth(); ++c) {
            const int x = aX + c;
            const int y = aY + r;
            // Clips what hangs over the image. Without this the index could leave the array or
            // land in a neighbouring row.
            if (x < 0 || y < 0 || x >= width || y >= height) {
                continue;
            }
            Color32& pixel = destination[static_cast<std::size_t>(y * width + x)];
            // Source and destination rows differ in length, so each index uses its own texture's
            // width.
            pixel = AlphaBlendColor(pixel, source[static_cast<std::size_t>(r * aSource.GetWidth() + c)]);
        }
    }
    aDestination.SetPixels32(destination);
    aDestination.Apply(false);
}

Color32 CameraScreenShotController::AlphaBlendColor(const Color32& aBackground, const Color32& aOverlay)
{
    // The overlay's alpha alone sets the mix; the background's alpha is ignored and the result is
    // opaque. Alpha 51 is 0.2, so a channel of 200 over 100 gives 200 * 0.2 + 100 * 0.8 = 120.
    const float a = static_cast<float>(aOverlay.a) / 255.0f;
    const auto channel = [a](std::uint8_t aBack, std::uint8_t aOver) {
        const float value =
            (static_cast<float>(aOver) / 255.0f * a + static_cast<float>(aBack) / 255.0f * (1.0f - a)) * 255.0f;
        // Halves to the even number, as the default rounding mode does.
        return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value), 0.0f, 255.0f));
    };
    return Color32(channel(aBackground.r, aOverlay.r), channel(aBackground.g, aOverlay.g),
                   channel(aBackground.b, aOverlay.b), 255);
}

std::string CameraScreenShotController::DefaultScreenshotPath()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // Fills the caller's own struct rather than one shared by the whole process, as localtime
    // would.
    localtime_r(&now, &local);
    // With a four-digit year the name takes 34 characters and its terminator, so 64 leave room.
    char name[64];
    std::strftime(name, sizeof name, "screenshot_%Y-%m-%d_%H-%M-%S.png", &local);
    // The app's own cache folder, not readable by others.
    return (std::filesystem::path(Engine::Application::GetTemporaryCachePath()) / "bikeloft" / name).string();
}

std::vector<std::uint8_t> CameraScreenShotController::SaveTexture2DToFile(const Texture2D& aTexture, std::string aPath)
{
    if (aPath.empty()) {
        aPath = DefaultScreenshotPath();
        std::string error;
        // This folder is created for the default path alone; a path from the caller is used as
        // given. On failure the method returns before the costly encoding.
        if (!Os::EnsureFolder(std::filesystem::path(aPath).parent_path(), std::filesystem::perms::owner_all, &error)) {
            AppLogger::LogWarning("CameraScreenShotController: no cache folder: " + error);
            return {};
        }
    }
    std::vector<std::uint8_t> bytes = aTexture.EncodeToPNG();
    std::string error;
    // The view carries an explicit length because PNG data contains zero bytes, which would cut
    // off a plain C string.
    if (!Os::WriteFileAtomic(aPath, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             &error)) {
        AppLogger::LogWarning("CameraScreenShotController: \"" + aPath + "\" was not written: " + error);
        return {};
    }
    AppLogger::Log("Wrote screenshot file\" " + aPath + "\"");
    return bytes;
}
