#pragma once

#include <filesystem>
#include <string>

namespace DemoContent {

// The built-in pieces of bike select that need geometry: the carousel
// template "Prefabs/Components/BikesCarousel" (spacing, the picture quad of
// a bike not stored with its collider, the tinted lock over it), its quad
// mesh, materials and lock picture.
class BrowsingContent {
public:
    static constexpr const char* CAROUSEL = "Prefabs/Components/BikesCarousel";
    // Between two bikes of the row.
    static constexpr float SPACING = 4.0f;

    static bool Write(const std::filesystem::path& aResources, std::string& aError);
};

} // namespace DemoContent
