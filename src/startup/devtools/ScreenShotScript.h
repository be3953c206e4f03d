#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Ref.h"

#include <ctime>
#include <memory>
#include <string>

namespace Render {
class Camera;
class Material;
} // namespace Render

// Developer tool: when TakeScreenShot is set, renders its camera at
// Upscale × Width by Upscale × Height over a white and a black background
// and writes the picture with the alpha those two renders give as
// "../Screen Shot <date> at <time>.png". Pictures larger than a render
// target may be are rendered in tiles.
class ScreenShotScript : public Engine::ComponentT<ScreenShotScript> {
public:
    static void DescribeProperties(Engine::PropertyTable<ScreenShotScript> aTable);
    int Width = 2731;
    int Height = 1536;
    int AntiAliasing = 1;
    int Upscale = 2;
    bool TakeScreenShot = false;
    // None: the camera on the same object.
    Engine::Ref<Render::Camera> MyCamera;

    void Awake() override;
    void LateUpdate() override;

    // Largest tile side; the device's target limit unless set lower (tests).
    static int GetMaxTileSize();
    static void SetMaxTileSize(int aSize);

    // "2019-03-08 at 14.05.09" for the local time aTime.
    static std::string FormatTime(std::time_t aTime);

private:
    void Capture();

    static std::shared_ptr<Render::Material> _BlitMaterial;
};
