/*
 * Points the camera at a temporary render target, draws, and copies the pixels into a new texture.
 */
#include "platform/render/CameraCapture.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

namespace Render {

std::shared_ptr<Texture2D> RenderToImage(Camera& aCamera, int aWidth, int aHeight)
{
    auto target = RenderTexture::Make(aWidth, aHeight, 24, 4);
    if (!target)
        return nullptr;
    aCamera.SetTargetTexture(target);
    aCamera.ResetAspect();
    aCamera.Render();
    // The target stays active across ReadPixels; it and the camera's target are cleared below even
    // when the read failed.
    RenderTexture::SetActive(target);
    auto image = Texture2D::Create(aWidth, aHeight, TextureFormat::RGBA32);
    const bool read = image && image->ReadPixels(0, 0, aWidth, aHeight, 0, 0);
    RenderTexture::SetActive(nullptr);
    aCamera.SetTargetTexture(nullptr);
    return read ? image : nullptr;
}

} // namespace Render
