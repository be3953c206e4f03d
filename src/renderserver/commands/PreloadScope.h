#pragma once

#include <memory>
#include <optional>
#include <string>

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

    // The scope of the run's settings; nothing means everything (no one-shot
    // bike set, or a bike the catalogue does not know: the render reports that).
    static std::optional<PreloadScope> Of(Mvc::Facade& aFacade);
};

} // namespace Server
