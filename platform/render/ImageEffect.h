#pragma once

#include "platform/engine/MonoBehaviour.h"

#include <memory>

namespace Render {

class RenderTexture;

// A post-processing step on a camera's object. When a camera has enabled
// effects it renders into a temporary target and hands it through them, in
// component order; the last one writes the camera's target.
class ImageEffect : public Engine::MonoBehaviour {
public:
    // aDestination null: the screen.
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& aSource,
                               const std::shared_ptr<RenderTexture>& aDestination) = 0;

protected:
    ImageEffect() = default;
    ImageEffect(const ImageEffect&) = default;
};

} // namespace Render
