#pragma once

#include "tools/democontent/SegmentTheme.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Render {
class Texture2D;
}

namespace DemoContent {

// The onboarding's slide pictures and the sign-in slide's icons, written to
// <resources>/Onboarding/: each picture is a segment's showroom (its wall,
// floor and accent under a spotlight) with a render of one of its bikes.
class OnboardingPictures {
public:
    static constexpr const char* FOLDER = "Onboarding";
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 720;

    struct Showroom {
        SegmentTheme Theme;
        std::shared_ptr<Render::Texture2D> Bike;
    };

    // aShowrooms in catalogue order, one per segment; at least one.
    static bool Write(const std::filesystem::path& aResources, const std::vector<Showroom>& aShowrooms,
                      std::string& aError);
};

} // namespace DemoContent
