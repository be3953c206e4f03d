/*
 * OnWillRenderObject drives the whole pass: CreateMirrorObjects supplies the texture and a
 * reflection camera for the viewing camera, UpdateCameraModes copies that camera's settings, the
 * mirrored view and clipped projection are set, and the result is rendered, blurred and handed to
 * the materials. There is one reflection camera per viewing camera but a single texture, so its
 * picture fits only the camera being drawn and is made again for the next. Global render state
 * changed on the way is put back at the end. OnDisable drops everything, and the next rendering
 * builds it again.
 */
#include "src/toolkit/effects/MirrorReflection.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FlareLayer.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

bool MirrorReflection::_InsideRendering = false;

MirrorReflection::~MirrorReflection() = default;

void MirrorReflection::OnWillRenderObject()
{
    Render::MeshRenderer* renderer = GetComponent<Render::MeshRenderer>();
    Render::Camera* camera = Render::Camera::GetCurrent();
    if (!IsEnabled() || !renderer || !renderer->IsEnabled() || !renderer->GetSharedMaterial() || !camera ||
        _InsideRendering) {
        return;
    }
    _InsideRendering = true;

    Render::Camera* reflectionCamera = nullptr;
    CreateMirrorObjects(*camera, reflectionCamera);
    // The flag is shared, so it has to be cleared on this exit too; left set, it would stop every
    // mirror from rendering.
    if (!reflectionCamera || !_ReflectionTexture) {
        _InsideRendering = false;
        return;
    }

    Engine::Transform* transform = GetTransform();
    const glm::vec3 position = transform->GetPosition();
    const glm::vec3 normal = glm::normalize(transform->TransformDirection(LocalUp));

    // Pixel light count, active target and cull inversion are global, so they are saved here and
    // below and restored for the camera whose drawing this pass interrupts.
    const int oldPixelLightCount = Render::QualitySettings::GetPixelLightCount();
    if (DisablePixelLights) {
        Render::QualitySettings::SetPixelLightCount(0);
    }
    const std::shared_ptr<Render::RenderTexture> oldTarget = Render::RenderTexture::GetActive();

    UpdateCameraModes(*camera, *reflectionCamera);

    // The offset moves the plane along the normal: a floor at y = 2 facing up with offset 0.07
    // gives d = -2.07, the plane y = 2.07.
    const float d = -glm::dot(normal, position) - ClipPlaneOffset;
    const glm::vec4 reflectionPlane(normal, d);
    const glm::mat4 reflection = CalculateReflectionMatrix(reflectionPlane);
    // Read right to left: a world point is mirrored first and then seen through the viewing
    // camera.
    reflectionCamera->SetWorldToCameraMatrix(camera->GetWorldToCameraMatrix() * reflection);

    // CameraSpacePlane reads the reflection camera's view matrix, so this has to follow the line
    // that sets it. The oblique projection then clips at the mirror, keeping things behind the
    // surface out of the reflection.
    const glm::vec4 clipPlane = CameraSpacePlane(*reflectionCamera, position, normal, 1.0f);
    reflectionCamera->SetProjectionMatrix(camera->CalculateObliqueMatrix(clipPlane));

    // Bit 4 of the mask is cleared whatever ReflectLayers holds, so that layer never shows in a
    // reflection.
    reflectionCamera->SetCullingMask(ReflectLayers & ~0x10u);
    reflectionCamera->SetTargetTexture(_ReflectionTexture);

    const bool oldInvertCulling = Render::Graphics::GetInvertCulling();
    // Mirroring reverses the winding of triangles, so without this the back faces would be drawn
    // in place of the front ones. The old value is toggled, not overwritten with true, so a pass
    // that already runs inverted comes out right.
    Render::Graphics::SetInvertCulling(!oldInvertCulling);
    Engine::Transform* cameraTransform = camera->GetTransform();
    Engine::Transform* reflectionTransform = reflectionCamera->GetTransform();
    const glm::vec3 cameraPosition = cameraTransform->GetPosition();
    reflectionTransform->SetPosition(glm::vec3(reflection * glm::vec4(cameraPosition, 1.0f)));
    const glm::vec3 euler = cameraTransform->GetEulerAngles();
    reflectionTransform->SetEulerAngles(glm::vec3(0.0f, euler.y, euler.z));
    reflectionCamera->Render();
    reflectionTransform->SetPosition(cameraPosition);
    Render::Graphics::SetInvertCulling(oldInvertCulling);

    // _BlurMaterial exists only while a BlurShader is set, so without one the reflection stays
    // sharp.
    if (_BlurMaterial && BlurIterations > 0) {
        Blur(camera->GetAspect());
    }

    for (const auto& material : renderer->GetSharedMaterials()) {
        if (material && material->HasProperty("_ReflectionTex")) {
            material->SetTexture("_ReflectionTex", _ReflectionTexture);
        }
    }

    Render::RenderTexture::SetActive(oldTarget);
    if (DisablePixelLights) {
        Render::QualitySettings::SetPixelLightCount(oldPixelLightCount);
    }
    _InsideRendering = false;
}

void MirrorReflection::OnDisable()
{
    DestroyMirrorObjects();
}

// Works on a mirror that never rendered, where there is nothing to release.
void MirrorReflection::DestroyMirrorObjects()
{
    if (_ReflectionTexture) {
        _ReflectionTexture->Release();
        _ReflectionTexture.reset();
    }
    _BlurMaterial.reset();
    std::vector<Engine::GameObject*> objects;
    for (const auto& [camera, reflectionCamera] : _ReflectionCameras) {
        if (reflectionCamera && reflectionCamera->GetGameObject()) {
            objects.push_back(reflectionCamera->GetGameObject());
        }
    }
    // The objects are gathered and the map emptied before any is destroyed, so nothing that runs
    // during destruction can meet the map in the middle of a loop.
    _ReflectionCameras.clear();
    for (Engine::GameObject* object : objects) {
        Engine::DestroyImmediate(object);
    }
}

// Finds or creates what one pass needs. If the texture can't be made it returns with
// aReflectionCamera untouched, which the caller sees as null and gives up for this frame.
void MirrorReflection::CreateMirrorObjects(Render::Camera& aCurrentCamera, Render::Camera*& aReflectionCamera)
{
    if (!_ReflectionTexture || TextureSize != _OldReflectionTextureSize) {
        if (_ReflectionTexture) {
            _ReflectionTexture->Release();
            _ReflectionTexture.reset();
        }
        _ReflectionTexture = Render::RenderTexture::Make(TextureSize, TextureSize, 16);
        if (!_ReflectionTexture) {
            return;
        }
        _ReflectionTexture->SetName("__MirrorReflection" + std::to_string(GetInstanceID()));
        _ReflectionTexture->SetFilterMode(Render::FilterMode::Bilinear);
        _OldReflectionTextureSize = TextureSize;
    }

    Engine::Ref<Render::Camera> key(&aCurrentCamera);
    auto found = _ReflectionCameras.find(key);
    // An entry whose reference no longer holds a camera counts as missing; the camera made below
    // takes its place under the same key.
    if (found != _ReflectionCameras.end() && found->second) {
        aReflectionCamera = found->second.Get();
    } else {
        Engine::GameObject* object =
            Engine::GameObject::Create("Mirror Refl Camera id" + std::to_string(GetInstanceID()) + " for " +
                                           std::to_string(aCurrentCamera.GetInstanceID()),
                                       GetGameObject()->GetScene());
        aReflectionCamera = object->AddComponent<Render::Camera>();
        object->AddComponent<Render::Skybox>();
        // Kept disabled because OnWillRenderObject renders it explicitly, at the moment its
        // matrices and target are set.
        aReflectionCamera->SetEnabled(false);
        object->GetTransform()->SetPosition(GetTransform()->GetPosition());
        object->GetTransform()->SetRotation(GetTransform()->GetRotation());
        // Read only when the camera is created, so changing ReflectFlares later leaves existing
        // reflection cameras as they are.
        if (ReflectFlares) {
            object->AddComponent<Render::FlareLayer>();
        }
        _ReflectionCameras[key] = Engine::Ref<Render::Camera>(aReflectionCamera);
    }

    // Keeps the material in step with BlurShader: a new shader drops the old material and makes
    // another below, and a null shader drops it for good, which turns the blur off.
    if (_BlurMaterial && _BlurMaterial->GetShader() != BlurShader) {
        _BlurMaterial.reset();
    }
    if (BlurShader && !_BlurMaterial) {
        _BlurMaterial = Render::Material::Create(BlurShader);
    }
}

// Runs on every pass, since the reflection camera is reused while its source may have changed. The
// destination's own skybox is switched off when the source has none with a material.
void MirrorReflection::UpdateCameraModes(const Render::Camera& aSource, Render::Camera& aDestination)
{
    aDestination.SetClearFlags(aSource.GetClearFlags());
    aDestination.SetBackgroundColor(aSource.GetBackgroundColor());
    if (aSource.GetClearFlags() == Render::CameraClearFlags::Skybox) {
        const Render::Skybox* sky = aSource.GetComponent<Render::Skybox>();
        Render::Skybox* mySky = aDestination.GetComponent<Render::Skybox>();
        if (mySky) {
            if (!sky || !sky->GetMaterial()) {
                mySky->SetEnabled(false);
            } else {
                mySky->SetEnabled(true);
                mySky->SetMaterial(sky->GetMaterial());
            }
        }
    }
    aDestination.SetFarClipPlane(aSource.GetFarClipPlane());
    aDestination.SetNearClipPlane(aSource.GetNearClipPlane());
    aDestination.SetOrthographic(aSource.IsOrthographic());
    aDestination.SetFieldOfView(aSource.GetFieldOfView());
    aDestination.SetAspect(aSource.GetAspect());
    aDestination.SetOrthographicSize(aSource.GetOrthographicSize());
}

// Builds I - 2nn^T with the translation -2dn, which is a reflection only if n has unit length. For
// n = (0, 1, 0) and d = -2, y becomes 4 - y, so a point at height 5 lands at -1.
glm::mat4 MirrorReflection::CalculateReflectionMatrix(const glm::vec4& aPlane)
{
    const glm::vec3 n(aPlane);
    const float d = aPlane.w;
    glm::mat4 matrix(1.0f);
    // glm is column-major: matrix[column][row].
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            matrix[column][row] = (column == row ? 1.0f : 0.0f) - 2.0f * n[row] * n[column];
        }
        matrix[3][column] = -2.0f * d * n[column];
    }
    return matrix;
}

// Returns the mirror plane in the camera's space, pushed out by the same ClipPlaneOffset as the
// reflection plane so that both coincide. The point is transformed with the translation and the
// normal without it; an aSideSign of -1 would keep the other side.
glm::vec4 MirrorReflection::CameraSpacePlane(const Render::Camera& aCamera, const glm::vec3& aPosition,
                                             const glm::vec3& aNormal, float aSideSign) const
{
    const glm::vec3 offsetPosition = aPosition + aNormal * ClipPlaneOffset;
    const glm::mat4 worldToCamera = aCamera.GetWorldToCameraMatrix();
    const glm::vec3 cameraPosition(worldToCamera * glm::vec4(offsetPosition, 1.0f));
    const glm::vec3 cameraNormal = glm::normalize(glm::mat3(worldToCamera) * aNormal) * aSideSign;
    return {cameraNormal, -glm::dot(cameraPosition, cameraNormal)};
}

void MirrorReflection::Blur(float aAspect)
{
    const std::shared_ptr<Render::RenderTexture> oldTarget = Render::RenderTexture::GetActive();
    // A quarter of the size per side, so 512 becomes 128; the lower bound of 1 keeps tiny textures
    // from asking for size 0.
    const int width = std::max(1, _ReflectionTexture->GetWidth() / 4);
    const int height = std::max(1, _ReflectionTexture->GetHeight() / 4);
    std::shared_ptr<Render::RenderTexture> current = Render::RenderTexture::GetTemporary(width, height, 0);
    std::shared_ptr<Render::RenderTexture> other = Render::RenderTexture::GetTemporary(width, height, 0);
    if (current && other) {
        DownSample4x(_ReflectionTexture, current);
        for (int i = 0; i < BlurIterations; ++i) {
            other->DiscardContents();
            FourTapCone(current, other, i, aAspect);
            // After the swap current holds the newest result, so the final blit reads the right
            // texture for odd and even iteration counts alike.
            std::swap(current, other);
        }
        _ReflectionTexture->DiscardContents();
        Render::Graphics::Blit(current, _ReflectionTexture);
    }
    Render::RenderTexture::SetActive(oldTarget);
    Render::RenderTexture::ReleaseTemporary(current);
    Render::RenderTexture::ReleaseTemporary(other);
}

void MirrorReflection::DownSample4x(const std::shared_ptr<Render::RenderTexture>& aSource,
                                    const std::shared_ptr<Render::RenderTexture>& aDestination)
{
    Render::Graphics::BlitMultiTap(aSource, aDestination, *_BlurMaterial,
                                   {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}});
}

void MirrorReflection::FourTapCone(const std::shared_ptr<Render::RenderTexture>& aSource,
                                   const std::shared_ptr<Render::RenderTexture>& aDestination, int aIteration,
                                   float aAspect)
{
    // Each iteration samples farther out. With BlurSpread 1 and aspect 1.5 the offsets are 0.2 and
    // 0.9 in the first pass, 0.4 and 1.8 in the second. Dividing x by the aspect allows for a wide
    // view squeezed into a square texture; an aspect of 0 counts as 1.
    const float spread = static_cast<float>(aIteration + 1) * BlurSpread;
    const float x = spread * 0.3f / (aAspect != 0.0f ? aAspect : 1.0f);
    const float y = spread * 0.9f;
    Render::Graphics::BlitMultiTap(aSource, aDestination, *_BlurMaterial, {{-x, -y}, {-x, y}, {x, y}, {x, -y}});
}

// Copies are made through this table, so a new setting has to be added here or a copy will keep
// its default.
void MirrorReflection::DescribeProperties(Engine::PropertyTable<MirrorReflection> aTable)
{
    aTable.Field("DisablePixelLights", &MirrorReflection::DisablePixelLights)
        .Field("TextureSize", &MirrorReflection::TextureSize)
        .Field("ClipPlaneOffset", &MirrorReflection::ClipPlaneOffset)
        .Field("ReflectLayers", &MirrorReflection::ReflectLayers)
        .Field("ReflectFlares", &MirrorReflection::ReflectFlares)
        .Field("LocalUp", &MirrorReflection::LocalUp)
        .Asset("BlurShader", &MirrorReflection::BlurShader)
        .Field("BlurIterations", &MirrorReflection::BlurIterations)
        .Field("BlurSpread", &MirrorReflection::BlurSpread);
}
