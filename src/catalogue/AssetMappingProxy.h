#pragma once

#include "platform/mvc/Proxy.h"
#include "src/catalogue/AssetAudioMapVO.h"
#include "src/catalogue/AssetMapVO.h"
#include "src/core/notes/FeedTypes.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

class PartVO;

// The three feeds that tie the catalogue to the 3D assets: the bike mapping
// (bundles, default colour and configurable parts per model code and year),
// the audio mapping (a sound per part) and the superseded part codes.
//
// A feed read again replaces what the last reading of that feed gave, so
// look-ups never return stale entries. A text that does not parse changes
// nothing; a reading that stops at a malformed entry keeps the entries read
// before it.
class AssetMappingProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "AssetMappingProxy";

    AssetMappingProxy();

    void OnDataLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void OnAudioDataLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);
    void OnSupersededMappingLoaded(const std::string& aId, FeedTypes aType, const std::string& aObj);

    // The first entry of that exact model code listing the year; null when none.
    std::shared_ptr<AssetMapVO> GetAssetMapOfBike(const std::string& aModel, int aModelYear) const;
    // The first row of the model code and year whose part category (rows for
    // standard parts) or part number matches aIdentifier ignoring case.
    std::shared_ptr<AssetAudioMapVO> GetAudioAssetMapOfBike(const std::string& aModelCode, int aModelYear,
                                                            const std::string& aIdentifier) const;
    // The new code of a superseded part; "" when the code is not superseded.
    std::string GetSupersededMapOfPart(const std::string& aPartID) const;
    // Renames superseded part ids in the bike mapping to their successors,
    // where aParts holds the successor.
    void DoSupersededMapping(const std::vector<std::shared_ptr<PartVO>>& aParts);

    const std::vector<std::shared_ptr<AssetMapVO>>& GetAssetMaps() const { return _AssetMaps; }
    const std::vector<std::shared_ptr<AssetAudioMapVO>>& GetAssetAudioMaps() const { return _AssetAudioMaps; }
    const std::map<std::string, std::string>& GetAssetSupersededMaps() const { return _AssetSupersededMaps; }

private:
    std::vector<std::shared_ptr<AssetMapVO>> _AssetMaps;
    std::vector<std::shared_ptr<AssetAudioMapVO>> _AssetAudioMaps;
    std::map<std::string, std::string> _AssetSupersededMaps;
    // Built with each reading of a feed, for the look-ups made per model and
    // part: the positions of the bike maps per model code, and the audio rows
    // per model code and year with their keys in lower case, in feed order.
    std::unordered_map<std::string, std::vector<std::size_t>> _mapsByModel;
    std::map<std::pair<std::string, int>, std::vector<std::pair<std::string, std::size_t>>> _audioRowsByModel;
};
