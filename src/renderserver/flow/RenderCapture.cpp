#include "src/renderserver/flow/RenderCapture.h"

#include "src/renderserver/RenderServerSettings.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <cstring>

RenderCapture::~RenderCapture()
{
    Release();
}

void RenderCapture::Release()
{
    MainCam = Engine::Ref<Render::Camera>();
    if (AARenderTexture) {
        AARenderTexture->Release();
    }
    AARenderTexture.reset();
    Screenshot.reset();
}

std::optional<Render::ImageData> RenderCapture::Take(int aWidth, int aHeight, int aAntiAliasing)
{
    const bool edgeFilter = aAntiAliasing == RenderServerSettings::EDGE_FILTER;
    const int samples = edgeFilter ? 1 : aAntiAliasing;
    if (!MainCam || !AARenderTexture || AARenderTexture->GetWidth() != aWidth ||
        AARenderTexture->GetHeight() != aHeight || AARenderTexture->GetAntiAliasing() != samples) {
        MainCam = Engine::Ref<Render::Camera>(Render::Camera::GetMain());
        if (AARenderTexture) {
            AARenderTexture->Release();
        }
        AARenderTexture = Render::RenderTexture::Make(aWidth, aHeight, 24, samples);
        if (AARenderTexture) {
            AARenderTexture->Create();
        }
        Screenshot = Render::Texture2D::Create(aWidth, aHeight, Render::TextureFormat::RGB24, false);
    }
    Render::Camera* camera = MainCam.Get();
    if (!camera || !AARenderTexture || !Screenshot) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> no main camera or render target for the capture");
        return std::nullopt;
    }

    // The filter runs only for captures; the camera's other effects stay as they are.
    Render::EdgeSmoothingEffect* smoothing = camera->GetGameObject()->GetComponent<Render::EdgeSmoothingEffect>();
    if (edgeFilter && !smoothing) {
        smoothing = camera->GetGameObject()->AddComponent<Render::EdgeSmoothingEffect>();
    }
    if (smoothing) {
        smoothing->SetEnabled(edgeFilter);
    }
    Render::RenderTexture::SetActive(AARenderTexture);
    camera->SetTargetTexture(AARenderTexture);
    camera->ResetAspect();
    const bool rendered = camera->Render();
    if (smoothing) {
        smoothing->SetEnabled(false);
    }
    const bool read = rendered && Screenshot->ReadPixels(0, 0, aWidth, aHeight, 0, 0);
    if (read) {
        Screenshot->Apply(false);
    }
    // The camera draws to the screen again before anything else can start.
    camera->SetTargetTexture(nullptr);
    Render::RenderTexture::SetActive(nullptr);

    if (!read) {
        AppLogger::LogWarning("RenderRequestFlowCommand -> the capture gave no image");
        return std::nullopt;
    }
    const std::vector<Render::Color32>& pixels = Screenshot->GetPixels32();
    static_assert(sizeof(Render::Color32) == 4);
    Render::ImageData image;
    image.width = aWidth;
    image.height = aHeight;
    image.channels = 4;
    image.pixels.resize(pixels.size() * 4);
    std::memcpy(image.pixels.data(), pixels.data(), image.pixels.size());
    return image;
}
