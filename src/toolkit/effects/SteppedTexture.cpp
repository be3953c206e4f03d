/*
 * Start caches the renderer and launches PlayLoop, an endless coroutine that waits, advances both
 * offsets and writes them to the material. The offset fields hold the running state, so their
 * initial values set where the animation begins.
 */
#include "src/toolkit/effects/SteppedTexture.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Waits.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void SteppedTexture::Start()
{
    rend = GetComponent<Render::MeshRenderer>();
    StartCoroutine(PlayLoop());
}

Engine::Routine SteppedTexture::PlayLoop()
{
    bool pause = false;
    while (true) {
        co_await Engine::WaitForSeconds{stepDelay};
        // With a step of 0.25 the offset runs 0, 0.25, 0.5, 0.75 and then returns to 0, so it
        // stays below 1.
        if (offsetStepX < 1.0f - stepSizeX) {
            offsetStepX += stepSizeX;
        } else {
            offsetStepX = 0.0f;
        }
        if (offsetStepY < 1.0f - stepSizeY) {
            offsetStepY += stepSizeY;
        } else {
            offsetStepY = 0.0f;
            pause = true;
        }
        if (rend) {
            if (const auto material = rend->GetMaterial()) {
                material->SetMainTextureOffset(glm::vec2(offsetStepX, offsetStepY));
            }
        }
        // The pause follows the material update, so the wrapped offset is what shows meanwhile. A
        // zero vertical step starting from 0 never wraps and never pauses.
        if (pause) {
            pause = false;
            co_await Engine::WaitForSeconds{pauseOnFullYOffset};
        }
    }
}

void SteppedTexture::DescribeProperties(Engine::PropertyTable<SteppedTexture> aTable)
{
    aTable.Field("offsetStepX", &SteppedTexture::offsetStepX)
        .Field("offsetStepY", &SteppedTexture::offsetStepY)
        .Field("stepSizeX", &SteppedTexture::stepSizeX)
        .Field("stepSizeY", &SteppedTexture::stepSizeY)
        .Field("stepDelay", &SteppedTexture::stepDelay)
        .Field("pauseOnFullYOffset", &SteppedTexture::pauseOnFullYOffset);
}
