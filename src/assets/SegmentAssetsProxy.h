#pragma once

#include <cstdint>

#include "src/assets/AssetManagerRequestResult.h"
#include "src/assets/SegmentAssetBikeMappingVO.h"
#include "src/assets/SegmentAssetsStatusVO.h"
#include "src/catalogue/Segments.h"
#include "src/shared/widgets/SegmentImageAccess.h"

#include "platform/content/AssetBundle.h"
#include "platform/engine/Ref.h"
#include "platform/mvc/Proxy.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AssetManagerProxy;
class ModelVO;
class ProductDataProxy;

namespace Render {
class Sprite;
class Texture2D;
} // namespace Render

// What the menus, the download hub, the world map and the garage ask before
// they show or fetch 3D content: a segment's scene bundles, which bikes share
// which bundle files, how much is stored or still to fetch, and the sprites
// and textures of the segments' image bundles. Joins the catalogue, the bike
// mapping and the asset manager; computed on first use and kept until
// ResetAssetCache.
class SegmentAssetsProxy : public Mvc::Proxy, public SegmentImageAccess {
public:
    using SegmentAssetsStatusVO = ::SegmentAssetsStatusVO;
    using BikeAssetsStatusVO = ::BikeAssetsStatusVO;
    using SegmentAssetBikeMappingVO = ::SegmentAssetBikeMappingVO;
    using StatusList = std::vector<std::shared_ptr<SegmentAssetsStatusVO>>;
    using BikeGroups = std::vector<std::shared_ptr<SegmentAssetBikeMappingVO>>;
    using BikeGroupMap = std::map<Segments, BikeGroups>;

    static constexpr const char* NAME = SegmentImageAccess::PROXY_NAME;
    static constexpr const char* FALLBACK_SPRITE = "PartImages/fallback";

    SegmentAssetsProxy();

    // Kept for the callers; the proxy's own operations neither set nor read it.
    bool IsInitialized() const { return _Initialized; }
    void SetInitialized(bool aValue) { _Initialized = aValue; }

    // --- Status (built on first use) -----------------------------------------------
    // The records handed out are the cached ones.
    const StatusList& GetSegmentsStatus();
    std::shared_ptr<SegmentAssetsStatusVO> GetSingleSegmentStatus(Segments aSegment);
    std::vector<std::shared_ptr<BikeAssetsStatusVO>> GetBikeStatusOfSegment(Segments segment, bool aFilterAvailable);
    bool IsBikeAvailable(Segments segment, const std::string& aModelCode);
    // None when no bike group lists the model.
    std::optional<std::vector<std::string>> GetAssetBundleNamesOfModel(Segments segment, const std::string& aModelCode,
                                                                       bool aIncludeRequiredBundlesIfNotDownloaded);
    std::int64_t GetDownloadSizeOfModel(Segments aSegment, const std::string& aModelCode);
    bool IsSceneAvailable(Segments aSegment);
    std::vector<std::string> GetRequiredBundlesOfSegment(Segments aSegment, bool aSkipDownloaded);
    std::int64_t GetSegmentDependencyFileSize(Segments aSegment, bool aSkipDownloaded, bool aOnlyScene);
    // Bytes stored on the device, which deleting them frees: of a bike
    // group's bundles, and of the segment's showroom (its scene and assets
    // bundles; the dependencies they share with the bikes stay).
    std::int64_t GetStoredSizeOfBikes(const BikeAssetsStatusVO& aGroup);
    std::int64_t GetStoredSceneSize(Segments aSegment);
    const BikeGroupMap& GetSegmentAssetBikeMapping();
    static std::shared_ptr<SegmentAssetBikeMappingVO>
    GetAssetBikeMappingVO(const std::vector<std::string>& assetBundles, const BikeGroups& aList);
    // Empty for an empty name or no match.
    std::string GetModelNamesOfAssetBundle(const std::string& aBundle);
    std::string GetSegmentNameOfAssetBundle(const std::string& aBundle);
    void ResetAssetCache();

    // The segment's showroom scene bundle and shared assets bundle.
    static std::string GetSceneBundleName(Segments aSegment);
    static std::string GetSegmentAssetBundleName(Segments aSegment);

    // --- Images ------------------------------------------------------------------
    // Rebuilds the image-bundle table from the result of a request for all image bundles.
    void ImageAssetBundles(const std::vector<AssetManagerRequestResult::BundleEntry>& aAssetBundleResult);
    // A copy of the sprite, the fallback sprite, or null.
    std::shared_ptr<Render::Sprite> GetImageAsset(const std::string& aName, Segments aSegment,
                                                  bool aShowFallback) override;
    std::shared_ptr<Render::Texture2D> GetTextureAsset(const std::string& aName, Segments aSegment);

private:
    BikeGroupMap CreateModelToBundleMapping();
    BikeGroups CreateModelMapOfModels(const std::vector<std::shared_ptr<ModelVO>>& aModels, bool aIsOutOfStock);
    StatusList CreateSegmentStatus();
    std::shared_ptr<BikeAssetsStatusVO> CreateBikeStatus(const SegmentAssetBikeMappingVO& aGroup,
                                                         std::int64_t& aNotDownloaded, std::int64_t& aDownloaded);
    // The model's bundles from the bike mapping; none for an unmapped model.
    std::optional<std::vector<std::string>> GetBundlesOfModel(const ModelVO& aModel);
    std::shared_ptr<Render::Sprite> GetFallbackSprite(bool aShowFallback);
    AssetManagerProxy* GetAssetManager() const;
    ProductDataProxy* GetProductData() const;

    std::optional<StatusList> _SegmentStatus;
    std::optional<BikeGroupMap> _SegmentAssetBikeMapping;
    std::map<Segments, std::vector<Engine::Ref<Engine::AssetBundle>>> _ImageAssets;
    bool _Initialized = false;
};
