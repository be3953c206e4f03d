/*
 * Renders a scene from one point into the six faces of a cube map, optionally darkens the result
 * to a brightness cap, and returns it prefiltered. Capture does the work with a temporary camera
 * object, hiding the given renderers while it draws and restoring them afterwards. Get puts a
 * cache in front of Capture, and MeanBrightness supplies the average that the cap is tested
 * against. The cache and its counter belong to the instance; the capture itself is static and
 * keeps nothing.
 */
#include "platform/render/EnvironmentCapture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Cubemap.h"
#include "platform/render/CubemapFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderLog.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Skybox.h"
#include "platform/render/Texture2D.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

constexpr CubemapFace kFaces[] = {CubemapFace::PositiveX, CubemapFace::NegativeX, CubemapFace::PositiveY,
                                  CubemapFace::NegativeY, CubemapFace::PositiveZ, CubemapFace::NegativeZ};

glm::vec3 FaceAxis(CubemapFace aFace)
{
    switch (aFace) {
    case CubemapFace::PositiveX:
        return {1.0f, 0.0f, 0.0f};
    case CubemapFace::NegativeX:
        return {-1.0f, 0.0f, 0.0f};
    case CubemapFace::PositiveY:
        return {0.0f, 1.0f, 0.0f};
    case CubemapFace::NegativeY:
        return {0.0f, -1.0f, 0.0f};
    case CubemapFace::PositiveZ:
        return {0.0f, 0.0f, 1.0f};
    case CubemapFace::NegativeZ:
        break;
    }
    return {0.0f, 0.0f, -1.0f};
}

// Decodes with a plain 2.2 power, so 128 gives about 0.22. The rescaling in Capture encodes with
// the inverse exponent; the two must change together.
float ToLinear(std::uint8_t aValue)
{
    return std::pow(static_cast<float>(aValue) / 255.0f, 2.2f);
}

float Brightness(const Color32& aColor)
{
    return 0.2126f * ToLinear(aColor.r) + 0.7152f * ToLinear(aColor.g) + 0.0722f * ToLinear(aColor.b);
}

// Whole numbers make usable map keys where nearly equal floats would not: 1.2344 and 1.2341 both
// become 1234. Get also passes the brightness cap through here, which keys it to a thousandth.
long Millimetres(float aValue)
{
    return std::lround(static_cast<double>(aValue) * 1000.0);
}

} // namespace

std::shared_ptr<Cubemap> EnvironmentCapture::Capture(const glm::vec3& aPosition,
                                                     const std::vector<MeshRenderer*>& aLeftOut,
                                                     const Options& aOptions)
{
    const int size = aOptions.size;
    auto target = RenderTexture::Make(size, size, 24, 1);
    auto view = Texture2D::Create(size, size, TextureFormat::RGBA32, false);
    auto cube = Cubemap::Create(size);
    // Tested before the camera object is made and the renderers are hidden, so a failure leaves
    // the scene as it was.
    if (!target || !target->Create() || !view || !cube) {
        LogError("Render: environment capture: no render target");
        return nullptr;
    }
    Engine::GameObject* object = Engine::GameObject::Create("Environment Capture");
    auto* camera = object->AddComponent<Camera>();
    camera->SetEnabled(false);
    // With the aspect of 1 set below, 90 degrees makes each view cover exactly one cube face.
    camera->SetFieldOfView(90.0f);
    camera->SetNearClipPlane(aOptions.nearClip);
    camera->SetFarClipPlane(aOptions.farClip);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    if (aOptions.like) {
        camera->SetClearFlags(aOptions.like->GetClearFlags());
        camera->SetBackgroundColor(aOptions.like->GetBackgroundColor());
        camera->SetCullingMask(aOptions.like->GetCullingMask());
        if (const auto* sky = aOptions.like->GetGameObject()->GetComponent<Skybox>(); sky && sky->GetMaterial())
            object->AddComponent<Skybox>()->SetMaterial(sky->GetMaterial());
    }
    camera->SetTargetTexture(target);
    camera->SetAspect(1.0f);
    object->GetTransform()->SetPosition(aPosition);

    std::vector<MeshRenderer*> hidden;
    for (MeshRenderer* renderer : aLeftOut) {
        // Only renderers that were enabled are remembered, so one that was already off stays off
        // afterwards. A duplicate in the list is off by its second turn and is not stored twice.
        if (renderer && renderer->IsEnabled()) {
            renderer->SetEnabled(false);
            hidden.push_back(renderer);
        }
    }
    for (const CubemapFace face : kFaces) {
        // Look through the face's centre: the view's square lines up with the
        // face's, so every texel's direction falls inside the view.
        const glm::vec3 forward = FaceAxis(face);
        // The up vector must not be parallel to the view direction, or the look rotation has no
        // defined roll. The two vertical faces therefore use Z as up and the other four use Y.
        const glm::vec3 up = std::abs(forward.y) > 0.5f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
        object->GetTransform()->SetRotation(glm::quatLookAtLH(forward, up));
        camera->Render();
        RenderTexture::SetActive(target);
        view->ReadPixels(0, 0, size, size, 0, 0);
        RenderTexture::SetActive(nullptr);
        std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Each texel is looked up by its direction: the point one step along it from the
                // camera is projected into the view and sampled there. The face's row and column
                // order therefore need not match that of the rendered image.
                const glm::vec3 direction = Cubemap::FaceDirection(face, x, y, size);
                const glm::vec3 seen = camera->WorldToViewportPoint(aPosition + direction);
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                    Color32(view->GetPixelBilinear(seen.x, seen.y));
            }
        }
        cube->SetPixels32(face, pixels);
    }
    for (MeshRenderer* renderer : hidden)
        renderer->SetEnabled(true);
    const float mean = MeanBrightness(cube.get());
    // A cap of 0 turns the scaling off. Past this test the mean is above a positive cap, so the
    // division cannot be by zero and the scale is below 1.
    if (aOptions.maxBrightness > 0.0f && mean > aOptions.maxBrightness) {
        const float scale = aOptions.maxBrightness / mean;
        for (const CubemapFace face : kFaces) {
            std::vector<Color32> pixels = cube->GetPixels32(face);
            for (Color32& pixel : pixels) {
                const auto scaled = [scale](std::uint8_t aValue) {
                    // Scaling happens on linear values, then the result is encoded again. With a
                    // cap of 0.2 and a mean of 0.5 the scale is 0.4, and a white channel becomes
                    // 0.4^(1/2.2) ≈ 0.66, stored as 168.
                    const float value = std::pow(std::min(ToLinear(aValue) * scale, 1.0f), 1.0f / 2.2f);
                    return static_cast<std::uint8_t>(std::lround(value * 255.0f));
                };
                pixel = Color32(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), 255);
            }
            cube->SetPixels32(face, pixels);
        }
    }
    // The camera lets go of the target before the object is destroyed and the target released.
    camera->SetTargetTexture(nullptr);
    Engine::DestroyImmediate(object);
    target->Release();
    // Comes after the last SetPixels32, so the prefilter starts from the final, possibly darkened,
    // faces.
    cube->Apply();
    return CubemapFilter::Prefiltered(cube);
}

float EnvironmentCapture::MeanBrightness(const Cubemap* aCube)
{
    if (!aCube)
        return 0.0f;
    double sum = 0.0;
    std::size_t count = 0;
    for (const CubemapFace face : kFaces) {
        for (const Color32& pixel : aCube->GetPixels32(face)) {
            sum += Brightness(pixel);
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(sum / static_cast<double>(count)) : 0.0f;
}

std::shared_ptr<Cubemap> EnvironmentCapture::Get(const std::string& aKey, const glm::vec3& aAnchor,
                                                 const std::vector<MeshRenderer*>& aLeftOut, const Options& aOptions)
{
    // Size, clip planes, the camera to imitate and the left-out renderers are not part of the key:
    // a call that differs only in those gets the cube made earlier.
    const auto key = std::make_tuple(aKey, Millimetres(aAnchor.x), Millimetres(aAnchor.y), Millimetres(aAnchor.z),
                                     Millimetres(aOptions.maxBrightness));
    if (auto it = _cache.find(key); it != _cache.end() && it->second)
        return it->second;
    auto cube = Capture(aAnchor, aLeftOut, aOptions);
    // A failed capture is neither stored nor counted, so the next call with this key tries again.
    if (cube) {
        ++_captures;
        _cache[key] = cube;
    }
    return cube;
}

} // namespace Render
