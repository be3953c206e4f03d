/*
 * Binds the component's public members to the property names scenes set them by; OutputSettings
 * goes in as an asset reference, the others as plain values.
 */
#include "src/toolkit/effects/EnvironmentProbe.h"
#include "src/toolkit/effects/LightingSettings.h"
#include "platform/engine/PropertyTable.h"

void EnvironmentProbe::DescribeProperties(Engine::PropertyTable<EnvironmentProbe> aTable)
{
    aTable.Asset("OutputSettings", &EnvironmentProbe::OutputSettings)
        .Field("BrightnessScale", &EnvironmentProbe::BrightnessScale)
        .Field("DesaturateStartAmount", &EnvironmentProbe::DesaturateStartAmount)
        .Field("DesaturateEndAmount", &EnvironmentProbe::DesaturateEndAmount)
        .Field("RenderPath", &EnvironmentProbe::RenderPath)
        .Field("Antialiasing", &EnvironmentProbe::Antialiasing);
}
