/*
 * Joins the catalogue, the bike mapping and the asset manager to tell which bundles a segment or
 * model needs and how many bytes are stored or missing. Models are first gathered into groups that
 * share bundles; the segment status is then built from those groups and the manager's file sizes.
 * Both results are cached, so ResetAssetCache must run before changed downloads show in them. The
 * scene and stored-size queries ask the manager on each call and do not depend on the cached
 * status. Per-model answers look for the cached group that lists the model code and read its
 * figures.
 */
#include "src/assets/SegmentAssetsProxy.h"

#include "src/assets/AssetManagerProxy.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/ThemesProxy.h"
#include "platform/text/Ascii.h"

#include "platform/mvc/Facade.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& aList, const std::string& aName)
{
    return std::find(aList.begin(), aList.end(), aName) != aList.end();
}

} // namespace

SegmentAssetsProxy::SegmentAssetsProxy() : Mvc::Proxy(NAME)
{}

// Looked up on each call and null while the proxy has no facade, so callers test the result before
// using it.
AssetManagerProxy* SegmentAssetsProxy::GetAssetManager() const
{
    Mvc::Facade* facade = GetFacade();
    return facade ? facade->Retrieve<AssetManagerProxy>() : nullptr;
}

ProductDataProxy* SegmentAssetsProxy::GetProductData() const
{
    Mvc::Facade* facade = GetFacade();
    return facade ? facade->Retrieve<ProductDataProxy>() : nullptr;
}

// The segment's name and the suffix are lower-cased together: a segment named "Sport" gives
// "sport/scene".
std::string SegmentAssetsProxy::GetSceneBundleName(Segments aSegment)
{
    return Text::ToLowerAscii(ProductDataProxy::GetSegmentNameByEnum(aSegment) + "/scene");
}

std::string SegmentAssetsProxy::GetSegmentAssetBundleName(Segments aSegment)
{
    return Text::ToLowerAscii(ProductDataProxy::GetSegmentNameByEnum(aSegment) + "/assets");
}

// Drops both caches together, because the status is derived from the groups. References returned
// earlier by GetSegmentsStatus and GetSegmentAssetBikeMapping dangle afterwards; records held by
// shared pointer live on with their old figures. The image table is left alone.
void SegmentAssetsProxy::ResetAssetCache()
{
    _SegmentStatus.reset();
    _SegmentAssetBikeMapping.reset();
}

// --- Bike groups ------------------------------------------------------------------------

std::optional<std::vector<std::string>> SegmentAssetsProxy::GetBundlesOfModel(const ModelVO& aModel)
{
    Mvc::Facade* facade = GetFacade();
    auto* mapping = facade ? facade->Retrieve<AssetMappingProxy>() : nullptr;
    // A model without details is looked up with year 0.
    const int year = aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
    std::shared_ptr<AssetMapVO> map = mapping ? mapping->GetAssetMapOfBike(aModel.Code, year) : nullptr;
    // No map is reported as none, which keeps an unmapped model apart from a mapped one whose
    // bundle list is empty: the former is left out of the groups, the latter gets a group of its
    // own.
    if (!map) {
        return std::nullopt;
    }
    return map->AssetBundles;
}

const SegmentAssetsProxy::BikeGroupMap& SegmentAssetsProxy::GetSegmentAssetBikeMapping()
{
    if (!_SegmentAssetBikeMapping) {
        _SegmentAssetBikeMapping = CreateModelToBundleMapping();
    }
    return *_SegmentAssetBikeMapping;
}

// Every catalogue segment gets an entry, inactive ones included; CreateSegmentStatus does the
// filtering. Without product data the map is empty, and that empty map is cached as well.
SegmentAssetsProxy::BikeGroupMap SegmentAssetsProxy::CreateModelToBundleMapping()
{
    BikeGroupMap mapping;
    ProductDataProxy* productData = GetProductData();
    if (!productData) {
        return mapping;
    }
    for (const auto& segment : productData->GetSegments()) {
        // Built apart, so that in-stock and out-of-stock models never share a group.
        BikeGroups groups = CreateModelMapOfModels(segment->Models, false);
        BikeGroups outOfStock = CreateModelMapOfModels(segment->OutOfStockModels, true);
        // In-stock groups come first, so a search through the list meets them before the
        // out-of-stock ones.
        groups.insert(groups.end(), outOfStock.begin(), outOfStock.end());
        mapping[segment->SegmentID] = std::move(groups);
    }
    return mapping;
}

// Walks the models in catalogue order and either joins each to the first group that shares a
// bundle with it or opens a new group. The result therefore depends on the order of the models.
SegmentAssetsProxy::BikeGroups
SegmentAssetsProxy::CreateModelMapOfModels(const std::vector<std::shared_ptr<ModelVO>>& aModels, bool aIsOutOfStock)
{
    BikeGroups groups;
    for (const auto& model : aModels) {
        if (!model) {
            continue;
        }
        const std::optional<std::vector<std::string>> bundles = GetBundlesOfModel(*model);
        if (!bundles) {
            continue;
        }
        const std::string productName = model->ModelDetails ? model->ModelDetails->ProductName : "";
        // Joining adds only the code and the name; the group's bundle list stays as it was. With
        // models A {a, b}, B {b, c} and C {c}, B joins A through b, but C finds no c in that group
        // and opens its own.
        if (std::shared_ptr<SegmentAssetBikeMappingVO> group = GetAssetBikeMappingVO(*bundles, groups)) {
            group->ModelCodes.push_back(model->Code);
            group->Name += " / " + productName;
            continue;
        }
        auto group = std::make_shared<SegmentAssetBikeMappingVO>();
        group->AssetBundles = *bundles;
        group->Name = productName;
        group->ModelCodes.push_back(model->Code);
        group->OutOfStock = aIsOutOfStock;
        groups.push_back(std::move(group));
    }
    return groups;
}

// One shared bundle name is enough for a match, and the earliest matching group wins. An empty
// bundle list matches nothing and gives null.
std::shared_ptr<SegmentAssetBikeMappingVO>
SegmentAssetsProxy::GetAssetBikeMappingVO(const std::vector<std::string>& assetBundles, const BikeGroups& aList)
{
    for (const auto& group : aList) {
        for (const std::string& name : assetBundles) {
            if (Contains(group->AssetBundles, name)) {
                return group;
            }
        }
    }
    return nullptr;
}

// --- Segment status ---------------------------------------------------------------------

const SegmentAssetsProxy::StatusList& SegmentAssetsProxy::GetSegmentsStatus()
{
    // Tests whether the list was built, not whether it has entries, so an empty list counts as a
    // valid cached answer.
    if (!_SegmentStatus) {
        _SegmentStatus = CreateSegmentStatus();
    }
    return *_SegmentStatus;
}

SegmentAssetsProxy::StatusList SegmentAssetsProxy::CreateSegmentStatus()
{
    StatusList list;
    AssetManagerProxy* manager = GetAssetManager();
    ProductDataProxy* productData = GetProductData();
    // The empty list returned here is cached like any other. Initialize the asset manager before
    // the first status query, or call ResetAssetCache once it is ready.
    if (!manager || !manager->IsInitialized() || !productData) {
        return list;
    }
    // This refers into the cached map, which the size calls in the loop read too, so nothing
    // inside the loop may call ResetAssetCache.
    const BikeGroupMap& mapping = GetSegmentAssetBikeMapping();
    for (const auto& segment : productData->GetSegments()) {
        // Models holds the in-stock bikes, so a segment with only out-of-stock ones gets no status
        // record.
        if (segment->Models.empty() || !segment->IsActive) {
            continue;
        }
        auto status = std::make_shared<SegmentAssetsStatusVO>();
        status->Segment = segment->SegmentID;
        status->ShortName = segment->ShortName;
        status->LongName = segment->Title;
        if (auto* themes = GetFacade() ? GetFacade()->Retrieve<ThemesProxy>() : nullptr) {
            if (auto theme = themes->GetSegmentColorTheme(segment->SegmentID, ThemesProxy::SEGMENT_THEME_ID)) {
                status->SegmentColor = theme->color;
            }
        }
        if (const auto groups = mapping.find(segment->SegmentID); groups != mapping.end()) {
            // Both totals run across all groups of the segment; CreateBikeStatus adds to them by
            // reference.
            std::int64_t notDownloaded = 0;
            std::int64_t downloaded = 0;
            for (const auto& group : groups->second) {
                status->SegmentBikes.push_back(CreateBikeStatus(*group, notDownloaded, downloaded));
            }
            status->NotDownloadedSize = notDownloaded;
            status->DownloadedSize = downloaded;
            status->DependencySize = GetSegmentDependencyFileSize(segment->SegmentID, true, false);
            status->TotalDependencySize = GetSegmentDependencyFileSize(segment->SegmentID, false, false);
            // Tested first, so a segment with nothing stored and nothing left to fetch counts as
            // NOTHING_DOWNLOADED. With 60 bytes stored and 40 missing it is partial; with 100
            // stored and 0 missing it is full.
            if (downloaded == 0) {
                status->Status = SEGMENT_ASSETS_STATUS::NOTHING_DOWNLOADED;
            } else if (notDownloaded == 0) {
                status->Status = SEGMENT_ASSETS_STATUS::FULLY_DOWNLOADED;
            } else {
                status->Status = SEGMENT_ASSETS_STATUS::PARTIALLY_DOWNLOADED;
            }
        }
        list.push_back(std::move(status));
    }
    return list;
}

// Builds the record of one group and adds its bytes to the segment's totals. The manager is used
// without a test here, so the caller must have checked it, as CreateSegmentStatus does.
std::shared_ptr<BikeAssetsStatusVO> SegmentAssetsProxy::CreateBikeStatus(const SegmentAssetBikeMappingVO& aGroup,
                                                                         std::int64_t& aNotDownloaded,
                                                                         std::int64_t& aDownloaded)
{
    AssetManagerProxy* manager = GetAssetManager();
    // The group's figures cover all its bundles: what is left to fetch, and
    // downloaded only when every one is stored.
    std::int64_t remainingOfGroup = 0;
    bool anyListed = false;
    // A group without bundles starts as false and so never counts as downloaded.
    bool allStored = !aGroup.AssetBundles.empty();
    for (const std::string& name : aGroup.AssetBundles) {
        allStored = allStored && manager->IsAssetDownloaded(name);
        const std::int64_t remaining = manager->GetAssetFileSize(name, false, true, false);
        const std::int64_t full = manager->GetAssetFileSize(name, false, false, false);
        // A size of -1 marks an unlisted bundle. It is skipped so that the -1 does not distort the
        // sums.
        if (remaining == -1 || full == -1) {
            continue;
        }
        anyListed = true;
        remainingOfGroup += remaining;
        // Missing bytes of out-of-stock bikes are left out of the segment's total, so they cannot
        // keep it from being fully downloaded. Their stored bytes still count: 100 of 100 in stock
        // plus 0 of 80 out of stock gives 100 downloaded and 0 missing.
        aNotDownloaded += aGroup.OutOfStock ? 0 : remaining;
        aDownloaded += full - remaining;
    }
    // One bundle with 40 bytes left beside an unlisted one gives 40; unlisted bundles alone give
    // -1; a group without bundles gives 0.
    const std::int64_t size = anyListed || aGroup.AssetBundles.empty() ? remainingOfGroup : -1;
    return std::make_shared<BikeAssetsStatusVO>(aGroup.AssetBundles, aGroup.ModelCodes, aGroup.Name, size, allStored,
                                                aGroup.OutOfStock);
}

// Null for a segment that CreateSegmentStatus passed over, such as an inactive one.
std::shared_ptr<SegmentAssetsStatusVO> SegmentAssetsProxy::GetSingleSegmentStatus(Segments aSegment)
{
    for (const auto& status : GetSegmentsStatus()) {
        if (status->Segment == aSegment) {
            return status;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<BikeAssetsStatusVO>> SegmentAssetsProxy::GetBikeStatusOfSegment(Segments segment,
                                                                                            bool aFilterAvailable)
{
    std::vector<std::shared_ptr<BikeAssetsStatusVO>> bikes;
    if (const auto status = GetSingleSegmentStatus(segment)) {
        for (const auto& bike : status->SegmentBikes) {
            // With the filter on, the bikes already downloaded are dropped and those still to
            // fetch remain.
            if (!aFilterAvailable || !bike->Downloaded) {
                bikes.push_back(bike);
            }
        }
    }
    return bikes;
}

// Answers from the cached status, and for the whole group: a model is available only when all
// bundles of its group are stored. An unknown model gives false.
bool SegmentAssetsProxy::IsBikeAvailable(Segments segment, const std::string& aModelCode)
{
    for (const auto& bike : GetBikeStatusOfSegment(segment, false)) {
        if (Contains(bike->ModelCodes, aModelCode)) {
            return bike->Downloaded;
        }
    }
    return false;
}

// --- Sizes ------------------------------------------------------------------------------

bool SegmentAssetsProxy::IsSceneAvailable(Segments aSegment)
{
    // Looks only at the scene and assets bundles; what the bikes depend on is left out.
    return GetSegmentDependencyFileSize(aSegment, true, true) == 0;
}

std::vector<std::string> SegmentAssetsProxy::GetRequiredBundlesOfSegment(Segments aSegment, bool aSkipDownloaded)
{
    std::vector<std::string> names;
    AssetManagerProxy* manager = GetAssetManager();
    if (!manager) {
        return names;
    }
    for (const std::string& name : {GetSceneBundleName(aSegment), GetSegmentAssetBundleName(aSegment)}) {
        // Requiring more than 0 drops unlisted bundles and, when aSkipDownloaded is set, those
        // with nothing left to fetch. The scene bundle stays ahead of the assets bundle.
        if (manager->GetAssetFileSize(name, true, aSkipDownloaded, false) > 0) {
            names.push_back(name);
        }
    }
    return names;
}

namespace {

// What of a bundle is on the device; 0 when the file manifest does not list it.
std::int64_t StoredSize(AssetManagerProxy& aManager, const std::string& aName)
{
    const std::int64_t full = aManager.GetAssetFileSize(aName, false, false, false);
    const std::int64_t remaining = aManager.GetAssetFileSize(aName, false, true, false);
    // Either size can be negative for an unlisted bundle; without this test, a full size of 100
    // and a remaining size of -1 would count as 101 bytes stored.
    return full < 0 || remaining < 0 ? 0 : full - remaining;
}

} // namespace

std::int64_t SegmentAssetsProxy::GetStoredSizeOfBikes(const BikeAssetsStatusVO& aGroup)
{
    AssetManagerProxy* manager = GetAssetManager();
    std::int64_t stored = 0;
    for (const std::string& name : aGroup.AssetBundleNames) {
        stored += manager ? StoredSize(*manager, name) : 0;
    }
    return stored;
}

std::int64_t SegmentAssetsProxy::GetStoredSceneSize(Segments aSegment)
{
    AssetManagerProxy* manager = GetAssetManager();
    std::int64_t stored = 0;
    for (const std::string& name : {GetSceneBundleName(aSegment), GetSegmentAssetBundleName(aSegment)}) {
        stored += manager ? StoredSize(*manager, name) : 0;
    }
    return stored;
}

// Adds what the segment's bikes depend on to the sizes of the scene and assets bundles. With
// aOnlyScene the bike part stays 0 and the groups are not consulted.
std::int64_t SegmentAssetsProxy::GetSegmentDependencyFileSize(Segments aSegment, bool aSkipDownloaded, bool aOnlyScene)
{
    AssetManagerProxy* manager = GetAssetManager();
    if (!manager) {
        return 0;
    }
    std::int64_t bikeDependencies = 0;
    if (!aOnlyScene) {
        const BikeGroupMap& mapping = GetSegmentAssetBikeMapping();
        if (const auto groups = mapping.find(aSegment); groups != mapping.end()) {
            for (const auto& group : groups->second) {
                for (const std::string& name : group->AssetBundles) {
                    // Takes the largest figure instead of a sum, treating the dependencies as
                    // shared between bikes: 30, 50 and 50 give 50, not 130. Starting from 0 also
                    // discards the -1 of an unlisted bundle.
                    bikeDependencies =
                        std::max(bikeDependencies, manager->GetAssetFileSize(name, true, aSkipDownloaded, true));
                }
            }
        }
    }
    std::int64_t required = 0;
    for (const std::string& name : GetRequiredBundlesOfSegment(aSegment, true)) {
        required += manager->GetAssetFileSize(name, true, aSkipDownloaded, false);
    }
    return bikeDependencies + required;
}

std::optional<std::vector<std::string>>
SegmentAssetsProxy::GetAssetBundleNamesOfModel(Segments segment, const std::string& aModelCode,
                                               bool aIncludeRequiredBundlesIfNotDownloaded)
{
    GetSegmentsStatus();
    std::vector<std::string> names;
    if (aIncludeRequiredBundlesIfNotDownloaded && !IsSceneAvailable(segment)) {
        // The segment's own bundles go in front of the bike's.
        for (const std::string& name : GetRequiredBundlesOfSegment(segment, true)) {
            if (!Contains(names, name)) {
                names.push_back(name);
            }
        }
    }
    for (const auto& bike : GetBikeStatusOfSegment(segment, false)) {
        if (Contains(bike->ModelCodes, aModelCode)) {
            names.insert(names.end(), bike->AssetBundleNames.begin(), bike->AssetBundleNames.end());
            return names;
        }
    }
    // An unknown model gives none, even if required bundles were collected above.
    return std::nullopt;
}

std::int64_t SegmentAssetsProxy::GetDownloadSizeOfModel(Segments aSegment, const std::string& aModelCode)
{
    GetSegmentsStatus();
    // The segment's share counts only while its scene or assets bundle is incomplete. With 30
    // bytes left there, 50 of bike dependencies and 200 for the group, the answer is 280; with
    // both stored it is 200.
    std::int64_t size = IsSceneAvailable(aSegment) ? 0 : GetSegmentDependencyFileSize(aSegment, true, false);
    for (const auto& bike : GetBikeStatusOfSegment(aSegment, false)) {
        if (Contains(bike->ModelCodes, aModelCode)) {
            size += bike->Size;
        }
    }
    return size;
}

// --- Names of bundles --------------------------------------------------------------------

std::string SegmentAssetsProxy::GetModelNamesOfAssetBundle(const std::string& aBundle)
{
    ProductDataProxy* productData = GetProductData();
    if (aBundle.empty() || !productData) {
        return "";
    }
    const BikeGroupMap& mapping = GetSegmentAssetBikeMapping();
    for (const auto& segment : productData->GetSegments()) {
        const auto groups = mapping.find(segment->SegmentID);
        if (groups == mapping.end()) {
            continue;
        }
        for (const auto& group : groups->second) {
            // The name must match exactly, and the answer is the joined name of the whole group,
            // not of a single model.
            if (Contains(group->AssetBundles, aBundle)) {
                return group->Name;
            }
        }
    }
    return "";
}

std::string SegmentAssetsProxy::GetSegmentNameOfAssetBundle(const std::string& aBundle)
{
    ProductDataProxy* productData = GetProductData();
    if (aBundle.empty() || !productData) {
        return "";
    }
    for (const auto& segment : productData->GetSegments()) {
        // Matches the lower-cased segment name anywhere in the bundle name, and the first segment
        // in catalogue order wins. The bundle name is not lower-cased, so one in capitals finds
        // nothing.
        if (aBundle.find(Text::ToLowerAscii(segment->Name)) != std::string::npos) {
            return segment->Title;
        }
    }
    return "";
}
