#pragma once

#include "platform/engine/ComponentT.h"

#include <memory>

namespace Render {

class Material;

// A camera's own sky box: used instead of the scene's when the camera clears
// to the sky box and this component is enabled with a material.
class Skybox : public Engine::ComponentT<Skybox, Engine::Behaviour> {
public:
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> aMaterial) { _material = std::move(aMaterial); }

private:
    std::shared_ptr<Material> _material;
};

} // namespace Render
