/*
 * Exposes the bake settings by name, the cube map through Asset and the plain values through
 * Field; a setting added to the class needs an entry here to join them.
 */
#include "src/toolkit/effects/ReflectionProbe.h"
#include "platform/render/Cubemap.h"
#include "platform/engine/PropertyTable.h"

namespace AssetProject {

void ReflectionProbe::DescribeProperties(Engine::PropertyTable<ReflectionProbe> aTable)
{
    aTable.Asset("OutputTexture", &ReflectionProbe::OutputTexture)
        .Field("Size", &ReflectionProbe::Size)
        .Field("Blur", &ReflectionProbe::Blur)
        .Field("BrightnessScale", &ReflectionProbe::BrightnessScale)
        .Field("RenderPath", &ReflectionProbe::RenderPath)
        .Field("Antialiasing", &ReflectionProbe::Antialiasing);
}

} // namespace AssetProject
