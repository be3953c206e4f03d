#include "src/renderserver/flow/RenderCapture.h"

#include "src/renderserver/RenderServerSettings.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Cubemap.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace {

// A brighter room (mean linear brightness) is dimmed to this for the bike's
// reflection and light, so a white room does not wash the paint out.
constexpr float MAX_ROOM_BRIGHTNESS = 0.3f;

// Metal (chrome, polished and brushed parts) mirrors its surroundings; paint,
// rubber and plastics keep the scene's own reflection maps. Without a
// metalness the metallic-roughness shaders take a strong specular colour
// for metal.
bool IsMetal(const Render::Material& aMaterial)
{
    if (!aMaterial.HasProperty("_Cube")) {
        return false;
    }
    const float metallic = aMaterial.HasProperty("_Metallic") ? aMaterial.GetFloat("_Metallic") : -1.0f;
    if (metallic >= 0.0f) {
        return metallic >= 0.5f;
    }
    if (!aMaterial.HasProperty("_SpecColor")) {
        return false;
    }
    const Render::Color specular = aMaterial.GetColor("_SpecColor");
    return (specular.r + specular.g + specular.b) / 3.0f >= 0.6f;
}

} // namespace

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
    Backdrop.Clear();
}

void RenderCapture::ReflectRoom(Engine::GameObject* aBike, const std::string& aSceneKey)
{
    if (!aBike) {
        return;
    }
    std::vector<Render::MeshRenderer*> renderers = aBike->GetComponentsInChildren<Render::MeshRenderer>();
    if (renderers.empty()) {
        return;
    }
    Render::Bounds bounds = renderers.front()->GetBounds();
    for (const Render::MeshRenderer* renderer : renderers) {
        bounds.Encapsulate(renderer->GetBounds());
    }
    Render::EnvironmentCapture::Options options;
    options.like = Render::Camera::GetMain();
    options.maxBrightness = MAX_ROOM_BRIGHTNESS;
    const std::shared_ptr<Render::Cubemap> room = Rooms.Get(aSceneKey, bounds.center, renderers, options);
    if (!room) {
        return;
    }
    for (Render::MeshRenderer* renderer : renderers) {
        const auto& materials = renderer->GetSharedMaterials();
        if (std::none_of(materials.begin(), materials.end(),
                         [](const auto& aMaterial) { return aMaterial && IsMetal(*aMaterial); })) {
            continue;
        }
        Render::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        block.SetTexture("_Cube", room);
        renderer->SetPropertyBlock(block);
    }
}

std::optional<Render::ImageData> RenderCapture::Take(int aWidth, int aHeight, int aAntiAliasing,
                                                     Engine::GameObject* aBike)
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
    LastBike = Engine::Ref<Engine::GameObject>(aBike);
    const bool rendered = aBike && KeepBackdrop ? Backdrop.Render(*camera, *aBike) : camera->Render();
    if (smoothing) {
        smoothing->SetEnabled(false);
    }
    // Read back only: the pixels go to the encoder, nothing samples them, so
    // they are not uploaded to a texture again.
    const bool read = rendered && Screenshot->ReadPixels(0, 0, aWidth, aHeight, 0, 0);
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
