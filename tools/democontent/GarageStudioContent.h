#pragma once

#include "tools/democontent/SegmentTheme.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

// The garage of a segment folder, from one layout table and one camera: the
// off-screen studio "Segments/<folder>/Resources/Environment/StudioSetup"
// (lights, "Camera", "CompareCamera", a reference point per garage slot and
// one for the comparison) and the garage picture
// "Segments/<folder>/Resources/UI/Views/BikeloftBackground", whose empty
// spots are where the studio's camera sees the bike of each slot.
class GarageStudioContent {
public:
    // The picture's size; the studio's camera has its aspect.
    static constexpr int PICTURE_WIDTH = 1280;
    static constexpr int PICTURE_HEIGHT = 720;

    struct Spot {
        glm::vec3 floor; // where the bike stands, studio-local
        float yaw;       // its turn about the vertical, degrees
    };

    // The garage slots of a segment: 8, or 4 for the side-by-side segments.
    static const std::vector<Spot>& Layout(int aSlots);
    static int SlotsOf(const std::string& aSegmentName);
    // A studio-local point in the picture, pixels from the top left.
    static glm::vec2 Project(const glm::vec3& aPoint);

    static bool Write(const std::filesystem::path& aResources, const std::string& aSegmentName,
                      const SegmentTheme& aTheme, std::string& aError);
};

} // namespace DemoContent
