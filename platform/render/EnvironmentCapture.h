#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Render {

class Camera;
class Cubemap;
class MeshRenderer;

// The scene as seen from one point, as a cube map for reflections and
// image-based light (the metallic-roughness shaders' "_Cube"): six 90-degree
// views rendered off-screen and resampled into the faces, prefiltered by
// CubemapFilter. The renderers of the object that will reflect it are left
// out while it is drawn, so a bike reflects its room and not itself.
class EnvironmentCapture {
public:
    struct Options {
        // Face size in pixels (a power of two keeps the prefilter's levels whole).
        int size = 64;
        float nearClip = 0.05f;
        float farClip = 200.0f;
        // Clear flags, background, sky and culling mask come from this camera
        // when one is given.
        const Camera* like = nullptr;
        // Above 0: a room brighter than this on average (linear light, see
        // MeanBrightness) is scaled down to it, so a white room lights an
        // object no more than a well lit one does.
        float maxBrightness = 0.0f;
    };

    // The mean linear brightness of a cube map's faces (0 for none).
    static float MeanBrightness(const Cubemap* aCube);

    // Null (logged) when no render target can be made.
    static std::shared_ptr<Cubemap> Capture(const glm::vec3& aPosition, const std::vector<MeshRenderer*>& aLeftOut,
                                            const Options& aOptions);

    // One capture per key (the scene), anchor and brightness cap: made on
    // the first call and handed out again while they stay (the anchor to a
    // millimetre).
    std::shared_ptr<Cubemap> Get(const std::string& aKey, const glm::vec3& aAnchor,
                                 const std::vector<MeshRenderer*>& aLeftOut, const Options& aOptions);
    int GetCaptureCount() const { return _captures; }
    void Clear() { _cache.clear(); }

private:
    std::map<std::tuple<std::string, long, long, long, long>, std::shared_ptr<Cubemap>> _cache;
    int _captures = 0;
};

} // namespace Render
