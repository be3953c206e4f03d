#pragma once

#include <filesystem>
#include <string>

namespace DemoContent {

// The world-map overlay's pictures, drawn in code (white on clear, tinted by
// their images): the segment buttons' plate, marker and counter badge, and
// the carousel card's background, outline, corner brackets and edit mark,
// into <resources>/UI/WorldMapView/Sprites/<name>.png.
class WorldMapSprites {
public:
    static constexpr const char* FOLDER = "UI/WorldMapView/Sprites";

    // The resource path of one picture, as images name their sprite.
    static std::string PathOf(const std::string& aName) { return std::string(FOLDER) + "/" + aName; }

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
};

} // namespace DemoContent
