#pragma once

#include "platform/engine/Ref.h"
#include "platform/render/EnvironmentCapture.h"
#include "platform/render/ImageFile.h"
#include "platform/render/KeptBackdrop.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace Render {
class Camera;
class RenderTexture;
class Texture2D;
} // namespace Render

// The off-screen target and the read-back image of the render server's
// captures. They are kept from render to render and made again only when
// the size or the samples change; the queue owns them, every render uses them.
class RenderCapture {
public:
    RenderCapture() = default;
    ~RenderCapture();

    RenderCapture(const RenderCapture&) = delete;
    RenderCapture& operator=(const RenderCapture&) = delete;

    // Draws the main camera off-screen at aWidth x aHeight (aAntiAliasing:
    // the samples, or RenderServerSettings::EDGE_FILTER) and reads the frame
    // back as RGBA pixels; nothing (and a warning) when there is no camera or
    // target, or the draw gives no image. With aBike, the showroom around it
    // is kept from capture to capture (Render::KeptBackdrop): the picture is
    // the same, only the part the bike changes is drawn again.
    std::optional<Render::ImageData> Take(int aWidth, int aHeight, int aAntiAliasing,
                                          Engine::GameObject* aBike = nullptr);

    // The bike's metal reflects and is lit by the room it stands in: the
    // room seen from the bike's centre (the bike left out), captured once
    // per scene key and centre, becomes the reflection map of every renderer
    // of the bike with a metal material. Nothing without a bike.
    void ReflectRoom(Engine::GameObject* aBike, const std::string& aSceneKey);

    // The target of the last capture; null before the first.
    const std::shared_ptr<Render::RenderTexture>& GetTarget() const { return AARenderTexture; }
    // The kept showrooms of the captures with a bike.
    Render::KeptBackdrop& GetBackdrop() { return Backdrop; }
    // Off: every capture draws the whole scene (the bench compares both).
    void SetKeepBackdrop(bool aKeep) { KeepBackdrop = aKeep; }
    // The bike of the last capture; null when gone.
    Engine::GameObject* GetLastBike() const { return LastBike.Get(); }
    void Release();

private:
    Engine::Ref<Render::Camera> MainCam;
    std::shared_ptr<Render::RenderTexture> AARenderTexture;
    std::shared_ptr<Render::Texture2D> Screenshot;
    Render::EnvironmentCapture Rooms;
    Render::KeptBackdrop Backdrop;
    bool KeepBackdrop = true;
    Engine::Ref<Engine::GameObject> LastBike;
};
