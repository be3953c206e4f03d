#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

// One area of the generated city: a segment's world-map name and the code
// its camera positions carry.
struct CityArea {
    std::string Name;
    std::string Code;
};

// The world map's two built-in scenes in the generated resources:
// "Scenes/Environment.scene" (root "WorldMapView_Environment", a city of
// eleven segment areas about 350 x 200 units, with the camera positions,
// look targets and sound anchors the world map finds by name) and
// "Scenes/UI.scene" (root "WorldMapView_UI").
class CityContent {
public:
    static constexpr float WIDTH = 350.0f;
    static constexpr float DEPTH = 200.0f;

    static const std::vector<CityArea>& Areas();

    // aContentDir: the built-in resources (themes.json gives the areas' colours).
    static bool Write(const std::filesystem::path& aContentDir, const std::filesystem::path& aResources,
                      std::string& aError);
};

} // namespace DemoContent
