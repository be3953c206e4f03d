#pragma once

#include <memory>

namespace Render {

class Camera;
class Texture2D;

// Renders the camera once into a target of its own (24-bit depth, 4x
// multisampling) and reads the picture back; null when no target could be
// made or read. The camera draws to the screen again afterwards.
std::shared_ptr<Texture2D> RenderToImage(Camera& aCamera, int aWidth, int aHeight);

} // namespace Render
