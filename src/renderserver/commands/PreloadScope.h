#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ModelVO;
class SegmentVO;

namespace Mvc {
class Facade;
}

namespace Server {

// What one run has to preload. A server that serves requesters needs every
// segment scene and model; a one-shot render needs only its bike's bundles
// and the scene it is shown in, so it starts in a fraction of the time.
struct PreloadScope {
    std::shared_ptr<ModelVO> Model;
    // Null when the bike's segment has no scene.
    std::shared_ptr<SegmentVO> Segment;
    // The bike's model bundles (never empty).
    std::vector<std::string> Bundles;

    // The scope of the run's settings; nothing means everything (no one-shot
    // bike set, or a bike the catalogue or the bike mapping does not know:
    // the render reports that once the server is ready).
    static std::optional<PreloadScope> Of(Mvc::Facade& aFacade);
};

} // namespace Server
