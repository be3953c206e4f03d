#pragma once

#include "src/catalogue/Segments.h"

#include "platform/render/Color.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UI {
class Font;
}

// The world map's state: the segments the city offers with their names and
// colours, its own current segment (apart from the catalogue's), the bike
// picked in the carousel, the scenes loaded for it and the overlay's fonts.
class DataVO {
public:
    std::string version;
    std::string currentEnvironment;
    std::string currentEnvironmentPath;
    std::string defaultEnvironment;
    std::string currentUI;
    std::string defaultUI;
    int currentBikeCarouselID = 0;
    std::string currentBikeCode;
    // Index 0 the world-map colour, index 1 the segment colour.
    std::map<Segments, std::vector<Render::Color32>> segmentColours;
    std::map<Segments, std::string> segmentNames;
    std::map<Segments, std::string> segmentStrapLines;
    Segments currentSegment = Segments::NONE;
    std::string currentSegmentBike;
    std::map<std::string, std::shared_ptr<UI::Font>> fonts;
};
