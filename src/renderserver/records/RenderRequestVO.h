#pragma once

#include <string>
#include <vector>

// One render request: the bike (model, year, colour, parts), the segment scene
// to show it in, the camera and the image size. Empty texts and lists stand
// for "not given". Requests are compared by identity only, so the queue and the
// channel hold them by shared_ptr.
class RenderRequestVO {
public:
    std::string EnvironmentId;
    std::string BikeId;
    std::string BikeColor;
    std::vector<std::string> PartIds;
    std::vector<std::string> Options;
    std::string Camera;
    std::string Format;
    std::string ImagePath;

    std::string ToString() const;
};
