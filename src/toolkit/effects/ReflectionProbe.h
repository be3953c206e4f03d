#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "src/toolkit/effects/RenderingPath.h"

#include <memory>

namespace Render {
class Cubemap;
}

namespace AssetProject {

// Authoring data of the tool that bakes reflection cube maps; the
// application never reads it.
class ReflectionProbe : public Engine::ComponentT<ReflectionProbe> {
public:
    static void DescribeProperties(Engine::PropertyTable<ReflectionProbe> aTable);
    std::shared_ptr<Render::Cubemap> OutputTexture;
    int Size = 256;
    float Blur = 0.0f;
    float BrightnessScale = 1.0f;
    RenderingPath RenderPath = RenderingPath::Forward;
    int Antialiasing = 2;
};

} // namespace AssetProject
