#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Rect.h"
#include "platform/render/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Render {
class Camera;
class Texture2D;
} // namespace Render

// The consumer app's capture operations: a camera rendered into an image with
// a transparent background cropped to the bike (the garage thumbnails), the
// main camera captured for sharing, the logos stamped onto a share image, and
// images written as PNG. Pixel rows count from the bottom edge. Everything
// runs on the main thread after the frame's rendering. A component type
// without behaviour of its own: every operation is static.
class CameraScreenShotController : public Engine::ComponentT<CameraScreenShotController> {
public:
    CameraScreenShotController() = default;

    struct ScreenshotRenderVO {
        ScreenshotRenderVO(std::shared_ptr<Render::Texture2D> aRender, Engine::Rect aCrop)
            : Render(std::move(aRender)), Crop(aCrop)
        {}
        std::shared_ptr<Render::Texture2D> Render;
        // The part of the full render that Render holds.
        Engine::Rect Crop;
    };

    static constexpr const char* BLIT_SHADER = "ProductImageBlit";
    // Logos take the share of the image width they have of this many pixels.
    static constexpr float LOGO_REFERENCE_WIDTH = 2048.0f;
    static constexpr int LOGO_MARGIN = 30;

    // The render through "ProductImageBlit" of a white and a black pass; a
    // null Render without that shader. The camera sees the scene with aAspect
    // (width over height) when it is above 0, else with the render's own;
    // a render of another aspect shows that view stretched to its size.
    static ScreenshotRenderVO RenderScreenshot(Render::Camera& aCamera, int aWidth, int aHeight, bool aCrop,
                                               float aAspect = 0.0f);
    // The bike's box in the green pass, both extremes included; the whole
    // texture when it holds no pixel other than green.
    static Engine::Rect GetCropValues(const Render::Texture2D* aTexture);
    // 24-bit RGB; without a camera the main camera.
    static std::shared_ptr<Render::Texture2D> TakeScreenShotForSharing(int aWidth, int aHeight,
                                                                       Render::Camera* aCamera = nullptr);
    // Loads the logos (built-in resources) and stamps them.
    static void AddBikeAndApplicationLogosToScreenshot(Render::Texture2D* aImage, const std::string& aBikeLogoPath,
                                                       const std::string& aApplicationLogoPath,
                                                       const std::string& aAppleLogoPath,
                                                       const std::string& aAndroidLogoPath);
    // The application logo bottom left, the bike logo top right, the Apple
    // logo bottom right and the Android logo left of it; any may be missing.
    static void StampLogos(Render::Texture2D& aImage, const Render::Texture2D* aBikeLogo,
                           const Render::Texture2D* aApplicationLogo, const Render::Texture2D* aAppleLogo,
                           const Render::Texture2D* aAndroidLogo);
    static void BlendTexture(const Render::Texture2D& aSource, Render::Texture2D& aDestination, int aX, int aY);
    static Render::Color32 AlphaBlendColor(const Render::Color32& aBackground, const Render::Color32& aOverlay);
    // The PNG bytes written; empty when the file could not be written (logged).
    // An empty path names "screenshot_<date>_<time>.png" in the app's cache folder.
    static std::vector<std::uint8_t> SaveTexture2DToFile(const Render::Texture2D& aTexture, std::string aPath);
    static std::string DefaultScreenshotPath();

private:
    // A copy scaled to the share of aImageWidth the logo has of the reference width.
    static std::shared_ptr<Render::Texture2D> PrepareLogo(const Render::Texture2D& aLogo, int aImageWidth);
};
