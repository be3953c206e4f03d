/*
 * Start caches the renderer, and Update computes the offset from the clock without accumulating
 * it. Changing scrollSpeed therefore makes the texture jump: at time 10, going from 1 to 2 moves
 * the offset from 10 to 20.
 */
#include "src/toolkit/effects/ScrollingTexture.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void ScrollingTexture::Start()
{
    rend = GetComponent<Render::MeshRenderer>();
}

void ScrollingTexture::Update()
{
    if (!rend) {
        return;
    }
    if (const auto material = rend->GetMaterial()) {
        material->SetMainTextureOffset(glm::vec2(Engine::Time::GetTime() * scrollSpeed, 0.0f));
    }
}

void ScrollingTexture::DescribeProperties(Engine::PropertyTable<ScrollingTexture> aTable)
{
    aTable.Field("scrollSpeed", &ScrollingTexture::scrollSpeed);
}
