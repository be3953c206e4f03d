#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

namespace Render {
class MeshRenderer;
}

// Scrolls the main texture of its renderer's own material sideways; the
// vertical offset is held at 0.
class ScrollingTexture : public Engine::ComponentT<ScrollingTexture> {
public:
    static void DescribeProperties(Engine::PropertyTable<ScrollingTexture> aTable);
    float scrollSpeed = 1.0f;
    Engine::Ref<Render::MeshRenderer> rend;

    void Start() override;
    void Update() override;
};
