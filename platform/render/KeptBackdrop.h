#pragma once

#include "platform/render/ScenePass.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Render {

struct Bounds;
class Camera;
class MeshRenderer;
class RenderTexture;

// Pictures of one changing object (the foreground: a product on its stage)
// in a scene that stays the same between them. The rest of the scene (the
// backdrop) is drawn once per camera, lights, scene, environment and size
// and kept as colour and depth; each picture starts from that copy and
// draws again only the rectangle the foreground can change: its own pixels
// and where its shadow and contact shadow can fall on the backdrop. Inside
// the rectangle everything is drawn as Camera::Render draws it, outside it
// nothing the foreground does can reach, so the picture is the one a full
// draw gives. The foreground's shadow maps are drawn once per foreground
// and light (KeptShadows), and over an opaque backdrop so are the receivers
// under them: kept with the backdrop while the maps stay, so that a picture
// of the same shapes again (another colour) draws only the foreground.
//
// A full draw is made instead, and the reason kept, when the backdrop casts
// shadows itself (the maps would be fitted to the foreground too), when a
// backdrop renderer has behaviours (a mirror may draw the foreground), when
// the foreground holds a light, or the target is the screen or multisampled.
// A backdrop material or property block changed in place is not seen:
// call Clear() then.
class KeptBackdrop {
public:
    // Backdrops kept at once (the least recently used goes first): one per
    // showroom and camera preset of a range, about 7 MB each at 1280x720
    // (twice that over an opaque backdrop, with its receivers shadowed).
    static constexpr std::size_t kMaxKept = 16;

    // Draws aCamera into its target texture, image effects included, as
    // Camera::Render does; aForeground's renderers are the ones that change.
    bool Render(Camera& aCamera, const Engine::GameObject& aForeground);
    void Clear();

    // Backdrops drawn so far, pictures drawn over a kept one, full draws.
    int GetBackdropDrawCount() const { return _backdropDraws; }
    int GetKeptDrawCount() const { return _keptDraws; }
    int GetFullDrawCount() const { return _fullDraws; }
    // Why the last picture was a full draw (empty when it used a backdrop).
    const std::string& GetLastFullDrawReason() const { return _fullReason; }
    // The rectangle drawn again for the last picture (x, y, width, height).
    const glm::ivec4& GetLastRegion() const { return _lastRegion; }
    // Backdrop renderers drawn again for the last picture (0: none, or the
    // whole region was drawn again, or they were kept shadowed).
    int GetLastRedrawnCount() const { return _lastRedrawn; }
    // Pictures that drew the receivers under the foreground's shadows again,
    // and pictures that found them kept.
    int GetShadowedDrawCount() const { return _shadowedDraws; }
    int GetShadowedKeptCount() const { return _shadowedKept; }
    const KeptShadows& GetShadows() const { return _shadows; }

    // The pixel rectangle a foreground within aForeground (world bounds) can
    // change over the receivers' triangles (world space, three corners
    // each): its own projection and where the pass's shadow and contact maps
    // can darken them, within the view and the target.
    // aReceiverEnds: where each receiver's corners end; aReached, when
    // given, which receivers the shadows can reach.
    static glm::ivec4 ChangedRegion(const PassContext& aPass, const std::vector<Bounds>& aForeground,
                                    const std::vector<glm::vec3>& aReceivers,
                                    const std::vector<std::size_t>& aReceiverEnds, int aWidth, int aHeight,
                                    std::vector<bool>* aReached = nullptr);

private:
    struct Backdrop {
        std::vector<std::uint32_t> key;
        std::shared_ptr<RenderTexture> picture;
        // Over an opaque backdrop: the picture with the receivers drawn again
        // under the foreground's shadows, and the shadow maps' draw count
        // (KeptShadows::GetDrawCount) it was drawn with (-1: none yet).
        std::shared_ptr<RenderTexture> shadowed;
        int shadowedWith = -1;
        // The backdrop's triangles in world space, where shadows can fall.
        std::vector<glm::vec3> triangles;
        std::vector<std::size_t> ends;
        std::vector<MeshRenderer*> receivers;
        std::uint64_t used = 0;
    };
    bool FullDraw(Camera& aCamera, std::string aReason);
    bool DrawShadowed(Camera& aCamera, Backdrop& aBackdrop, const std::vector<MeshRenderer*>& aForeground);
    static void Release(Backdrop& aBackdrop);

    std::vector<Backdrop> _kept;
    KeptShadows _shadows;
    std::uint64_t _clock = 0;
    int _backdropDraws = 0;
    int _keptDraws = 0;
    int _fullDraws = 0;
    int _shadowedDraws = 0;
    int _shadowedKept = 0;
    std::string _fullReason;
    glm::ivec4 _lastRegion{0};
    int _lastRedrawn = 0;
};

} // namespace Render
