#pragma once

#include "tools/democontent/StudioRenderer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace DemoContent {

// The in-store attract screen's content in the generated resources: a
// 6 s clip of a bike turning on a showroom floor (VP8 in WebM) and the
// touch-hint ring.
class AttractClip {
public:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 360;
    static constexpr int FRAMES_PER_SECOND = 24;
    static constexpr int SECONDS = 6;
    // Below the generated resources.
    static constexpr const char* CLIP_RESOURCE = "Videos/InStoreAttract.webm";
    static constexpr const char* HINT_RESOURCE = "Prefabs/Views/InStore/TouchHint.png";

    // Picture aFrame of the clip (RGBA rows bottom-up): the bike turned by
    // 60 degrees a second over a floor whose light follows the turn.
    static std::vector<Render::Color32> Frame(const std::vector<StudioItem>& aBike, int aFrame);
    static bool Write(const std::vector<StudioItem>& aBike, const std::filesystem::path& aResources,
                      std::string& aError);
};

} // namespace DemoContent
