#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

namespace Render {
class MeshRenderer;
}

// Scrolls the main texture of its renderer's own material sideways, keeping
// the vertical offset the material had at the start.
class scrollTexture : public Engine::ComponentT<scrollTexture> {
public:
    static void DescribeProperties(Engine::PropertyTable<scrollTexture> aTable);
    // Texture widths per second.
    float scrollSpeed = 1.0f;
    Engine::Ref<Render::MeshRenderer> rend;
    float offY = 0.0f;

    void Start() override;
    void Update() override;
};
