#pragma once

#include "platform/render/Color.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Render {
class Material;
class Mesh;
class Texture2D;
} // namespace Render

namespace DemoContent {

// One mesh with its materials by submesh, as a template would show it.
struct StudioItem {
    std::shared_ptr<Render::Mesh> Mesh;
    std::vector<std::shared_ptr<Render::Material>> Materials;
};

// Headless product shots: the items in a lit studio, framed to fit, on a
// transparent background (rendered on black and on white, alpha from the
// difference).
class StudioRenderer {
public:
    // Starts the headless device without any display; false with a reason.
    static bool Start(std::string& aError);

    // aYaw turns the camera from the vehicle's right side towards its front,
    // aPitch raises it (degrees).
    static std::shared_ptr<Render::Texture2D> RenderCutout(const std::vector<StudioItem>& aItems, int aWidth,
                                                           int aHeight, float aYaw, float aPitch,
                                                           float aMargin = 1.08f);
};

} // namespace DemoContent
