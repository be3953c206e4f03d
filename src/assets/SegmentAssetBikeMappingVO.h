#pragma once

#include <string>
#include <vector>

// A bike group: models of one segment whose bundle lists overlap, so that
// they download together.
class SegmentAssetBikeMappingVO {
public:
    // The bundle list of the group's first model.
    std::vector<std::string> AssetBundles;
    std::vector<std::string> ModelCodes;
    // The models' product names joined with " / ", in catalogue order.
    std::string Name;
    bool OutOfStock = false;
};
