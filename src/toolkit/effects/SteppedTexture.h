#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Render {
class MeshRenderer;
}

// A flip-book over a texture sheet: the main texture offset of its
// renderer's own material steps through the sheet at a fixed delay, with an
// optional pause each time the vertical offset wraps.
class SteppedTexture : public Engine::ComponentT<SteppedTexture> {
public:
    static void DescribeProperties(Engine::PropertyTable<SteppedTexture> aTable);
    float offsetStepX = 0.0f;
    float offsetStepY = 0.0f;
    float stepSizeX = 0.1f;
    float stepSizeY = 0.0f;
    // Seconds.
    float stepDelay = 0.1f;
    float pauseOnFullYOffset = 0.0f;
    Engine::Ref<Render::MeshRenderer> rend;

    void Start() override;

private:
    Engine::Routine PlayLoop();
};
