#pragma once

#include "platform/engine/MonoBehaviour.h"

#include <memory>

namespace Render {

class Material;
class RenderTexture;
class SceneRecord;
struct ShaderDefinition;

// A post-processing step on a camera's object. When a camera has enabled
// effects it renders into a temporary target and hands it through them, in
// component order; the last one writes the camera's target.
class ImageEffect : public Engine::MonoBehaviour {
public:
    // aDestination null: the screen.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                               const std::shared_ptr<RenderTexture>& aDestination) = 0;

    // Appends what the effect's output depends on besides its source, for
    // the renderer's record of the scene (the 3D picture is kept while that
    // record stays the same). By default a new stamp each time: an effect
    // that does not say is taken as changed on every frame.
    virtual void AppendSceneState(SceneRecord& aRecord) const;

protected:
    ImageEffect() = default;
    ImageEffect(const ImageEffect&) = default;

    // Registers an effect's shader under aName unless one of that name is there.
    static void RegisterOnce(const char* aName, const ShaderDefinition& aDefinition);
    // The effect's material on aShader, made on first use after aRegister has
    // made the shader known; null (and made again next time) when it cannot be.
    static const std::shared_ptr<Material>& EffectMaterial(std::shared_ptr<Material>& aCache, const char* aShader,
                                                           void (*aRegister)());
};

} // namespace Render
