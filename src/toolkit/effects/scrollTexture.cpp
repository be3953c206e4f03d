/*
 * Start records the vertical offset once, and Update then rewrites the whole offset each frame
 * from that value and the clock.
 */
#include "src/toolkit/effects/scrollTexture.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void scrollTexture::Start()
{
    rend = GetComponent<Render::MeshRenderer>();
    if (rend) {
        if (const auto material = rend->GetMaterial()) {
            offY = material->GetMainTextureOffset().y;
        }
    }
}

void scrollTexture::Update()
{
    if (!rend) {
        return;
    }
    if (const auto material = rend->GetMaterial()) {
        // Derived from total time, not accumulated, so skipped frames cause no drift: speed 0.5 at
        // 4 seconds gives 2.
        material->SetMainTextureOffset(glm::vec2(Engine::Time::GetTime() * scrollSpeed, offY));
    }
}

void scrollTexture::DescribeProperties(Engine::PropertyTable<scrollTexture> aTable)
{
    aTable.Field("scrollSpeed", &scrollTexture::scrollSpeed);
}
