/*
 * Turns the scene into a flat list of numbers and decides from it whether the last 3D picture can
 * be shown again. The record is filled by static code, compared with the kept one, and swapped in
 * once a new picture is drawn, so a picture counts as kept only while its target and its record
 * belong together. Next to that, the frame times of a motion are turned into a share of the
 * resolution, with a fine value that follows the times and a drawn value that moves in larger
 * steps. The targets are made on demand and reused while their size fits.
 */
#include "platform/render/ScenePicture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Render {

namespace {

// The stamp catches new contents behind an unchanged pointer. A null texture still takes two
// values.
void AddTexture(SceneRecord& aRecord, const Texture* aTexture)
{
    aRecord.Add(aTexture);
    aRecord.Add(aTexture ? aTexture->GetChangeStamp() : std::uint64_t{0});
}

void AddProperties(SceneRecord& aRecord, const ShaderProperties& aProperties)
{
    aRecord.Add(aProperties.GetChangeStamp());
    // Each texture adds its own stamp, so the record changes with a texture's stamp even where the
    // block's stamp stays the same.
    for (const auto& [name, texture] : aProperties.GetTextures())
        AddTexture(aRecord, texture.get());
}

void AddMaterial(SceneRecord& aRecord, const Material* aMaterial)
{
    aRecord.Add(aMaterial);
    if (!aMaterial)
        return;
    const Shader* shader = aMaterial->GetShader().get();
    aRecord.Add(shader);
    // The shader's own limit takes part in choosing its variant (Shader::GetActiveVariant), so a
    // change of it must change the record.
    aRecord.Add(shader ? shader->GetMaximumLOD() : 0);
    aRecord.Add(aMaterial->GetRenderQueue());
    AddProperties(aRecord, aMaterial->GetProperties());
}

// True as soon as destruction is due for the component, its object or the hierarchy the object
// belongs to, so the record changes before the object is gone.
bool IsGoing(const Engine::Component& aComponent)
{
    const Engine::GameObject* object = aComponent.GetGameObject();
    return aComponent.IsDestroyDue() || (object && object->IsDestroyDueInHierarchy());
}

} // namespace

// Values are compared one by one in the order added, so the order of the steps is part of the
// record: the same objects listed in another order count as another scene.
void ScenePicture::RecordScene(SceneRecord& aRecord)
{
    aRecord.Clear();
    const glm::ivec2 screen = GraphicsDevice::GetScreenSize();
    aRecord.Add(screen.x);
    aRecord.Add(screen.y);
    aRecord.Add(QualitySettings::GetQualityLevel());
    aRecord.Add(QualitySettings::GetAntiAliasing());
    aRecord.Add(QualitySettings::GetPixelLightCount());
    aRecord.Add(static_cast<int>(QualitySettings::GetShadows()));
    aRecord.Add(QualitySettings::GetShadowResolution());
    aRecord.Add(Shader::GetGlobalMaximumLOD());
    aRecord.Add(Graphics::GetInvertCulling());
    AddProperties(aRecord, Shader::GetGlobals());

    aRecord.Add(RenderSettings::GetFog());
    aRecord.Add(static_cast<int>(RenderSettings::GetFogMode()));
    aRecord.Add(RenderSettings::GetFogColor());
    aRecord.Add(RenderSettings::GetFogDensity());
    aRecord.Add(RenderSettings::GetFogStartDistance());
    aRecord.Add(RenderSettings::GetFogEndDistance());
    aRecord.Add(RenderSettings::GetAmbientLight());
    AddMaterial(aRecord, RenderSettings::GetSkybox().get());

    for (const Camera* camera : Camera::GetAllCameras()) {
        aRecord.Add(camera);
        if (!camera->IsActiveAndEnabled() || !camera->GetGameObject()) {
            // A camera that is off adds its pointer and false only, so its other values can change
            // without a redraw, while switching it on changes the record.
            aRecord.Add(false);
            continue;
        }
        aRecord.Add(true);
        aRecord.Add(camera->GetWorldToCameraMatrix());
        aRecord.Add(camera->GetProjectionMatrix());
        aRecord.Add(static_cast<int>(camera->GetClearFlags()));
        aRecord.Add(camera->GetBackgroundColor());
        aRecord.Add(std::uint64_t{camera->GetCullingMask()});
        aRecord.Add(camera->GetDepth());
        AddTexture(aRecord, camera->GetTargetTexture().get());
        const Skybox* skybox = camera->GetComponent<Skybox>();
        // A disabled skybox component is recorded like a missing one, as a null material.
        AddMaterial(aRecord, skybox && skybox->IsActiveAndEnabled() ? skybox->GetMaterial().get() : nullptr);
        for (const ImageEffect* effect : camera->GetComponents<ImageEffect>()) {
            aRecord.Add(effect);
            aRecord.Add(effect->IsActiveAndEnabled());
            if (effect->IsActiveAndEnabled())
                effect->AppendSceneState(aRecord);
        }
    }

    for (const Light* light : Light::GetAllLights()) {
        aRecord.Add(light);
        // Unlike cameras and renderers, a light that is off still records its values.
        aRecord.Add(light->IsActiveAndEnabled() && !IsGoing(*light));
        aRecord.Add(static_cast<int>(light->GetType()));
        aRecord.Add(light->GetColor());
        aRecord.Add(light->GetIntensity());
        aRecord.Add(light->GetRange());
        aRecord.Add(light->GetSpotAngle());
        aRecord.Add(static_cast<int>(light->GetShadows()));
        aRecord.Add(light->GetTransform()->GetLocalToWorldMatrix());
    }

    for (const MeshRenderer* renderer : Engine::GameObject::FindObjectsOfType<MeshRenderer>()) {
        aRecord.Add(renderer);
        if (!renderer->IsEnabled() || IsGoing(*renderer)) {
            aRecord.Add(false);
            continue;
        }
        aRecord.Add(true);
        aRecord.Add(renderer->GetLayer());
        aRecord.Add(renderer->GetCastShadows());
        aRecord.Add(renderer->GetTransform()->GetLocalToWorldMatrix());
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->GetSharedMesh().get() : nullptr;
        aRecord.Add(mesh);
        aRecord.Add(mesh ? mesh->GetChangeStamp() : std::uint64_t{0});
        for (const auto& material : renderer->GetSharedMaterials())
            AddMaterial(aRecord, material.get());
        AddProperties(aRecord, renderer->GetPropertyBlockRef().GetProperties());
    }
}

// Measured against the drawn share, since that is what the frame cost. From 0.6, a 50 ms frame
// wants 0.6 * sqrt(25 / 50) = 0.42 and gets it at once; a 16 ms frame wants 0.75 and moves to
// 0.675. Times under 1 ms count as 1 ms, which also keeps zero out of the division.
void MotionScale::Measure(double aFrameMs)
{
    // The pixels drawn go with the square of the scale. A frame over the
    // target takes the share it asks for at once (a slow frame is followed
    // by slow ones until the share comes down); under it, halfway there
    // each frame, so one fast frame does not swing it.
    const double wanted = _drawn * std::sqrt(kTargetMs / std::max(aFrameMs, 1.0));
    const double next = wanted < _scale ? wanted : _scale + 0.5 * (wanted - _scale);
    _scale = static_cast<float>(std::clamp(next, static_cast<double>(kMin), 1.0));
    Draw(_scale);
}

void MotionScale::MeasureWhole(double aFrameMs)
{
    _wholeMs = aFrameMs;
}

// Can only lower the share: a whole frame of 100 ms gives sqrt(25 / 100) = 0.5, which replaces
// 0.6, while one of 20 ms gives more than 1 and changes nothing. Zero means no whole frame was
// measured yet.
void MotionScale::Begin()
{
    if (_wholeMs <= 0.0)
        return;
    const double fits = std::sqrt(kTargetMs / _wholeMs);
    if (fits < _scale) {
        _scale = static_cast<float>(std::clamp(fits, static_cast<double>(kMin), 1.0));
        Draw(_scale);
    }
}

void MotionScale::Reset()
{
    _scale = kStart;
    _drawn = kStart;
    _wholeMs = 0.0;
}

void MotionScale::Draw(float aScale)
{
    // The two ends skip the threshold, or they could stay out of reach: from 0.97 the step to 1.0
    // is 0.03, less than 5% of 0.97. Both ends are exact as floats, so the comparison holds after
    // the clamp.
    if (std::abs(aScale - _drawn) >= kHysteresis * _drawn || aScale == kMin || aScale == 1.0f)
        _drawn = aScale;
}

namespace {

// Works on the member itself through the reference. Depth is not compared, because each member is
// passed with one fixed depth. If making fails the member is left null, and the next call tries
// again.
std::shared_ptr<RenderTexture> Remade(std::shared_ptr<RenderTexture>& aTarget, int aWidth, int aHeight, int aDepth,
                                      const char* aName)
{
    if (!aTarget || aTarget->GetWidth() != aWidth || aTarget->GetHeight() != aHeight) {
        aTarget = RenderTexture::Make(aWidth, aHeight, aDepth, 1);
        if (aTarget)
            aTarget->SetName(aName);
    }
    return aTarget;
}

} // namespace

std::shared_ptr<RenderTexture> ScenePicture::MotionTarget(int aWidth, int aHeight)
{
    return Remade(_motionTarget, aWidth, aHeight, 24, "Scene picture in motion");
}

std::shared_ptr<RenderTexture> ScenePicture::SmoothedTarget(int aWidth, int aHeight)
{
    return Remade(_smoothedTarget, aWidth, aHeight, 0, "Scene picture in motion, smoothed");
}

std::shared_ptr<RenderTexture> ScenePicture::Target(int aWidth, int aHeight, int aSamples)
{
    if (!_target || _target->GetWidth() != aWidth || _target->GetHeight() != aHeight ||
        _target->GetAntiAliasing() != aSamples) {
        // Cleared before the new target is made: it holds no picture yet, and the old record could
        // otherwise still match the scene.
        _valid = false;
        _target = RenderTexture::Make(aWidth, aHeight, 24, aSamples);
        if (_target)
            _target->SetName("Scene picture");
    }
    return _target;
}

bool ScenePicture::Holds(const SceneRecord& aRecord, int aWidth, int aHeight, int aSamples) const
{
    return _valid && _target && _target->GetWidth() == aWidth && _target->GetHeight() == aHeight &&
           _target->GetAntiAliasing() == aSamples && _record == aRecord;
}

// Call it after the picture is drawn into the target. The caller gets the previous values back in
// aRecord and must record anew before using it; RecordScene clears it first.
void ScenePicture::Keep(SceneRecord& aRecord)
{
    _record.Swap(aRecord);
    _valid = _target != nullptr;
}

// The target stays allocated for the next picture; only its contents stop counting.
void ScenePicture::Forget()
{
    _valid = false;
    _record.Clear();
}

bool ScenePicture::Show() const
{
    // GLES copies no samples into a multisampled target: the resolved
    // picture is drawn over the screen, every sample of a pixel the same, so
    // overlays blend over the resolved colour (within an 8-bit step of a
    // whole frame where a translucent overlay lies over a 3D edge).
    return _target && Graphics::Blit(_target, nullptr);
}

} // namespace Render
