#pragma once

#include "platform/render/DrawCall.h"
#include "platform/render/ShadowMap.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Render {

class Camera;
class MeshRenderer;
class RenderTexture;

// The main light's shadow map and the contact map kept from one draw to the
// next: drawn again only when the casters (mesh, submesh and placement), the
// light, the quality level or the map size change. A caster whose mesh is
// edited in place keeps its old shadow; call Clear() then.
class KeptShadows {
public:
    void Clear()
    {
        _key.clear();
        _valid = false;
    }
    int GetDrawCount() const { return _draws; }

private:
    friend struct KeptShadowsAccess;
    std::vector<std::uint32_t> _key;
    bool _valid = false;
    int _draws = 0;
    ShadowMap _shadow;
    ShadowMap _contact;
    PassContext _pass;
};

// How RenderCameraPass draws a camera, beyond what Camera::Render does.
struct ScenePassOptions {
    // Renderers neither drawn nor casting shadows in this pass.
    const std::vector<MeshRenderer*>* leftOut = nullptr;
    // The colour and depth the pass starts from instead of the camera's
    // clear (the size and samples of the scene's target); with a region
    // only that rectangle is then cleared and drawn again.
    std::shared_ptr<RenderTexture> base;
    // Asked once the pass's lights and shadow maps are known: the pixel
    // rectangle (x, y, width, height; origin at the bottom left) the draw is
    // limited to. None: the whole target.
    std::function<std::optional<glm::ivec4>(const PassContext&)> region;
    // With a base and a region: when the region callback has filled this
    // (sorted by address), only these renderers are drawn again, over the
    // base as it is (nothing cleared); every other pixel keeps the base's
    // colour. Null or left empty by the callback: the region is cleared and
    // everything in it drawn.
    std::vector<MeshRenderer*>* only = nullptr;
    // Shadow maps reused while their casters and light stay (null: the
    // renderer's own, drawn every time).
    KeptShadows* shadows = nullptr;
    // False: the scene alone, into the camera's target, without the
    // camera's image effects.
    bool imageEffects = true;
};

// Whether a pass of aCamera with aOptions would take its shadow and contact
// maps from aOptions.shadows as they are, drawing neither again: they were
// drawn for the casters and the main light the pass has now.
bool ReusesKeptShadows(const Camera& aCamera, const ScenePassOptions& aOptions);

// Draws aCamera as Renderer::RenderCamera does, with aOptions.
bool RenderCameraPass(Camera& aCamera, const ScenePassOptions& aOptions);

} // namespace Render
