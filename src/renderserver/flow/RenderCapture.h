#pragma once

#include "platform/engine/Ref.h"
#include "platform/render/EnvironmentCapture.h"
#include "platform/render/ImageFile.h"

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
    // target, or the draw gives no image.
    std::optional<Render::ImageData> Take(int aWidth, int aHeight, int aAntiAliasing);

    // The bike's metal reflects and is lit by the room it stands in: the
    // room seen from the bike's centre (the bike left out), captured once
    // per scene key and centre, becomes the reflection map of every renderer
    // of the bike with a metal material. Nothing without a bike.
    void ReflectRoom(Engine::GameObject* aBike, const std::string& aSceneKey);

    // The target of the last capture; null before the first.
    const std::shared_ptr<Render::RenderTexture>& GetTarget() const { return AARenderTexture; }
    void Release();

private:
    Engine::Ref<Render::Camera> MainCam;
    std::shared_ptr<Render::RenderTexture> AARenderTexture;
    std::shared_ptr<Render::Texture2D> Screenshot;
    Render::EnvironmentCapture Rooms;
};
