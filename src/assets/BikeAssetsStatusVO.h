#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Download status of one bike group.
class BikeAssetsStatusVO {
public:
    BikeAssetsStatusVO() = default;
    BikeAssetsStatusVO(std::vector<std::string> aAssetBundles, std::vector<std::string> aModelCodes, std::string aName,
                       std::int64_t aSize, bool aDownloaded, bool aOutOfStock)
        : AssetBundleNames(std::move(aAssetBundles)), ModelCodes(std::move(aModelCodes)), Name(std::move(aName)),
          Size(aSize), Downloaded(aDownloaded), OutOfStock(aOutOfStock)
    {}

    std::vector<std::string> AssetBundleNames;
    std::vector<std::string> ModelCodes;
    std::string Name;
    // Bytes of the group's own bundle files still to fetch; -1 when the file
    // manifest lists none of them.
    std::int64_t Size = 0;
    // Every bundle of the group is stored, with its dependencies.
    bool Downloaded = false;
    // The download hub's choice.
    bool Selected = false;
    bool OutOfStock = false;

    std::string ToString() const { return Name; }
};
