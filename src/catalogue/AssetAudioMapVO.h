#pragma once

#include <string>

// The sound file of a part of one model year. Rows for standard parts match
// by part category, the others by part number.
struct AssetAudioMapVO {
    bool DefaultPart = false;
    std::string ModelCode;
    int ModelYear = 0;
    std::string PartNumber;
    std::string PartCategory;
    std::string File;
};
