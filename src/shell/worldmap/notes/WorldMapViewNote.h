#pragma once

#include "platform/mvc/Note.h"
#include "src/catalogue/Segments.h"
#include "src/core/notes/ApplicationNotes.h"

#include <memory>
#include <optional>
#include <string>

class AssetManagerRequestResult;

namespace WorldMapView {

// The world map's own notification names: bare strings without a table
// prefix, as the world-map views and commands send them.
class Note {
public:
    static constexpr Mvc::Note<> APPLICATION_READY{"applicationReady"};
    static constexpr Mvc::Note<> APPLICATION_RESET{"applicationReset"};
    // The scene name; no body is an error the command logs.
    static constexpr Mvc::Note<std::optional<std::string>> LOAD_ENVIRONMENT{"loadEnvironment"};
    static constexpr Mvc::Note<> UNLOAD_ENVIRONMENT{"unloadEnvironment"};
    // No body for the city; the scene's path for a segment showroom. Declared
    // with the core's notes: the audio mediator hears it too.
    static constexpr const auto& ENVIRONMENT_LOADED = ApplicationNotes::ENVIRONMENT_LOADED;
    static constexpr Mvc::Note<std::optional<std::string>> LOAD_UI{"loadUI"};
    static constexpr Mvc::Note<std::string> UI_LOADED{"uiLoaded"};
    static constexpr Mvc::Note<> SHOW_BLACKOUT{"showBlackout"};
    static constexpr Mvc::Note<> HIDE_BLACKOUT{"hideBlackout"};
    static constexpr Mvc::Note<> BLACKOUT_IS_OPAQUE{"blackoutIsOpaque"};
    static constexpr Mvc::Note<> BLACKOUT_IS_TRANSPARENT{"blackoutIsTransparent"};
    static constexpr Mvc::Note<Segments> WORLD_MAP_SEGMENT_UPDATED{"worldMapSegmentUpdated"};
    // No body after a failed bundle request.
    static constexpr Mvc::Note<std::shared_ptr<AssetManagerRequestResult>> ENVIRONMENT_BUNDLE_LOAD_RESULT{
        "ENVIRONMENT_BUNDLE_LOAD_RESULT"};
    static constexpr Mvc::Note<> REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT{"REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT"};
};

} // namespace WorldMapView
