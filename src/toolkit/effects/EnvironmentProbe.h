#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "src/toolkit/effects/RenderingPath.h"

#include <memory>

class LightingSettings;

// Authoring data of the tool that bakes a scene's lighting settings. Of it
// the application reads only OutputSettings: the showroom's own lighting,
// handed to the bike's materials when the scene becomes the active one.
class EnvironmentProbe : public Engine::ComponentT<EnvironmentProbe> {
public:
    static void DescribeProperties(Engine::PropertyTable<EnvironmentProbe> aTable);
    std::shared_ptr<LightingSettings> OutputSettings;
    float BrightnessScale = 1.0f;
    float DesaturateStartAmount = 0.0f;
    float DesaturateEndAmount = 0.3f;
    RenderingPath RenderPath = RenderingPath::Forward;
    int Antialiasing = 2;
};
